#pragma once

#include "model/CustSection.h"
#include "model/Ref.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class CCustSectionList;
class QWidget;

/// What one save writes, chosen while it holds the lock of the saves beside the main file.
struct FilesToSave
{
    std::vector<CNyCustSection*> files;
    /// Files whose content, as the disk has it now, goes to their backup files.
    std::vector<const CNyCustSection*> backups;
    /// What the user must agree to besides replacing a file that something else has changed on disk, each with the
    /// file it concerns, which isn't asked about again.
    std::vector<std::pair<const CNyCustSection*, QString>> questions;
};

/// Backs files up and writes them, for Apply, OK, Save All and the Transfer panels, and remembers whether the host's
/// loaded files have fallen behind the disk. Each save is one transaction: it asks first about files that something
/// else has changed on disk, then puts every file in place or none, and on a failure tells the user in a message box
/// over `parent` and answers false.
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

    /// Once any working copy is modified: saves every copy that is modified or whose file something else has changed,
    /// and backs up each of the host's files that is written for the first time since the dialog opened. With
    /// `panelFiles`, the modified files of the Transfer panels go with them.
    bool SaveWorkingCopies(QWidget* parent, bool panelFiles = false);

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

    bool NeedsWriting(CNyCustSection& section) const;
    bool IsOutdated(const CNyCustSection& section) const;
    void AddBackups(FilesToSave& save, std::vector<LiveFile*>& backups);
    /// Takes note of what a save has written.
    void OnSaved(const std::vector<CNyCustSection*>& files, const std::vector<LiveFile*>& backups);
    std::vector<CNyCustSection*> FindCopies(const QString& path, const CNyCustSection* except) const;

    CCustSectionList& m_sections;
    std::vector<LiveFile> m_liveSections;
    std::vector<CNyRef<CNyCustSection>> m_panelFiles;
    /// A partial file can be open twice, as a working copy and in a panel. These copies lack what the other has saved.
    std::vector<CNyRef<CNyCustSection>> m_outdated;
    bool m_bPageSaved = false;
};

/// Saves the files and backups that `choose` picks as one: every one of them is put in place, or none, also across a
/// kill. `choose` runs under the lock of the saves beside `mainPath`, so that what it and the check for files changed
/// on disk see stays true until the files are in place. The user is asked with the lock let go, and the files are
/// then chosen and checked again. A failure is reported with its cause, naming the file.
bool SaveFilesTogether(QWidget* parent, const QString& mainPath, const std::function<void(FilesToSave&)>& choose);

/// What the user is told when `path` could not be written: the cause in plain words where it is a common one, else the
/// system's `reason`.
QString WriteFailureText(const QString& path, bool isBackup, int code, const QString& reason);

/// Tells the user that `section` could not be written to `path`, and prints the reason on the host's command line.
void ReportSaveFailure(QWidget* parent, const CNyCustSection& section, const QString& path);
