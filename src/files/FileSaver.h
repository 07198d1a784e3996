#pragma once

#include "model/CustSection.h"
#include "model/Ref.h"

#include <QString>

#include <vector>

class CCustSectionList;
class QWidget;

/// Backs files up and writes them, for Apply, OK, Save All and the Transfer panels, and remembers whether the host's
/// loaded files have fallen behind the disk. An operation stops at its first failure, tells the user in a message box
/// over `parent`, and answers false.
class CFileSaver
{
public:
    explicit CFileSaver(CCustSectionList& sections) : m_sections(sections) {}

    /// Takes note of one of the host's loaded files. Its backup is written at most once while the dialog is open.
    void AddLiveSection(CNyCustSection* liveSection);

    /// Takes note of a file that a Transfer panel holds by itself, for as long as that file lives. Null is ignored.
    void AddPanelFile(CNyCustSection* section);

    /// Whether a working copy or a panel's file other than `except` has this path. Saving that one would undo whatever
    /// else is written there.
    bool IsPathInUse(const QString& path, const CNyCustSection* except) const;

    /// Backs up each live file whose working copy is modified.
    bool WriteBackups(QWidget* parent);
    bool SaveWorkingCopies(QWidget* parent);

    /// Saves a Transfer panel's file, which may be the main working copy, if it is modified.
    bool SavePanelFile(QWidget* parent, CNyCustSection& section);

    /// Takes note of a write that went past this class: a file was saved under a name of the user's choice.
    void OnFileWritten(const QString& path);

    /// Whether a change to one of the host's files has reached the disk, so that the host must load them again.
    bool IsReloadNeeded() const { return m_bPageSaved; }

private:
    struct LiveFile
    {
        CNyRef<CNyCustSection> section;
        bool backupWritten = false;
    };

    bool WriteBackup(QWidget* parent, LiveFile& file);
    bool Save(QWidget* parent, CNyCustSection& section);
    std::vector<CNyCustSection*> FindCopies(const QString& path, const CNyCustSection* except) const;

    CCustSectionList& m_sections;
    std::vector<LiveFile> m_liveSections;
    std::vector<CNyRef<CNyCustSection>> m_panelFiles;
    /// A partial file can be open twice, as a working copy and in a panel. These copies lack what the other has saved.
    std::vector<CNyRef<CNyCustSection>> m_outdated;
    bool m_bPageSaved = false;
};

/// Tells the user that `section` could not be written to `path`, and prints the reason on the host's command line.
void ReportSaveFailure(QWidget* parent, const CNyCustSection& section, const QString& path);
