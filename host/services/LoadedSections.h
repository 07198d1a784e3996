#pragma once

#include "platform/FileTransaction.h"
#include "platform/Workers.h"
#include "services/HostResult.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

class CNyCustSection;
class CNyMenuMacro;
class QWidget;

/// The host's live customization files: the main file, then its partial files in load order. Each stays valid until
/// its menu group is unloaded.
class CNyLoadedSectionList final : public QObject
{
    Q_OBJECT

public:
    CNyLoadedSectionList();
    ~CNyLoadedSectionList() override;

    int GetCount() const { return static_cast<int>(m_sections.size()); }
    /// Null for an index outside the list.
    CNyCustSection* GetAt(int index) const;
    std::vector<CNyCustSection*> GetAll() const;

    /// Null when no file has that group name, in any letter case.
    CNyCustSection* FindByMenuGroupName(const QString& name) const;
    /// The first command of any file with that element id.
    CNyMenuMacro* FindMacroById(const QString& id) const;

    /// Whoever has edited and saved live files calls this, so that the host's interface follows.
    void OnSectionsSaved() { Q_EMIT Changed(); }

Q_SIGNALS:
    /// Files were loaded, unloaded or saved.
    void Changed();

private:
    friend class CNyMenuGroupManager;

    std::vector<std::unique_ptr<CNyCustSection>> m_sections;
};

/// A load waits this long for another save of the main file's: a killed process can take a second or more to die, and
/// holds the lock until then.
inline constexpr std::chrono::seconds kSavePatience{30};

/// Whether a thread of a load waits for another save to let go of the files, and since when. The thread that waits
/// may touch no widget, so it tells the GUI's thread through this, which that thread reads while it waits in turn.
class CLockWait
{
public:
    using Clock = std::chrono::steady_clock;

    /// On the thread that waits, again and again while it does.
    void Waiting()
    {
        Clock::rep none = kNone;
        m_since.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
    }
    /// On the thread that waited, once it holds the lock or has given up.
    void Ended() { m_since = kNone; }
    /// How long the wait has lasted; zero while there is none.
    Clock::duration Lasted() const
    {
        const Clock::rep since = m_since;
        return since == kNone ? Clock::duration::zero() : Clock::now().time_since_epoch() - Clock::duration(since);
    }

private:
    static constexpr Clock::rep kNone = 0;
    std::atomic<Clock::rep> m_since = kNone;
};

/// Reads a main file and its partial files on other threads while the program starts, so that the reading overlaps
/// the rest of the start. The threads touch only the model and the disk: interrupted saves beside the files are
/// completed first, as a load does, and the files are then read. What they found is told by the load that takes
/// them, CNyMenuGroupManager::LoadMainFile, as its own reading would have told it.
class CNyReadAhead
{
public:
    explicit CNyReadAhead(const QString& mainPath);
    /// Waits for the threads.
    ~CNyReadAhead();
    /// Until the threads have read everything.
    void Wait() { m_result.Wait(); }
    CNyReadAhead(const CNyReadAhead&) = delete;
    CNyReadAhead& operator=(const CNyReadAhead&) = delete;

    /// What the threads found.
    struct Result
    {
        /// What each folder looked at held of interrupted saves.
        QHash<QString, InterruptedSaves> interruptedSaves;
        /// Why nothing was read: another save beside the main file held it for too long.
        QString busy;
        /// The files read, by full path; one that could not be read is missing.
        std::map<QString, std::unique_ptr<CNyCustSection>> sections;
    };

private:
    friend class CNyMenuGroupManager;

    QString m_strMainPath;
    /// Before the threads that tell it, which end first.
    CLockWait m_wait;
    CBesideTask<Result> m_result;
};

/// Loads and unloads the live files. Why a file was left out is printed on the command line.
class CNyMenuGroupManager
{
public:
    /// LoadMainFile takes what it has read if its path is the same and the files are still as read.
    void AdoptReadAhead(std::unique_ptr<CNyReadAhead> readAhead) { m_pReadAhead = std::move(readAhead); }

    CNyLoadedSectionList& GetLoadedSections() { return m_loaded; }

    /// Lets the loads until ForgetSaved() copy a file that has just been saved from memory, which is many times faster
    /// than reading it. Only while the file on disk is as `saved` wrote it; `saved` must live until then.
    void OfferSaved(const CNyCustSection& saved) { m_offers.push_back(&saved); }
    void ForgetSaved() { m_offers.clear(); }

    /// Replaces all files by this one and its partial files. When it can't be read, nothing changes but what
    /// GetMainFileError() says.
    bool LoadMainFile(const QString& path);
    /// Why the main file that was last asked for could not be read, as the command line was told: the path and the
    /// reason. Empty once a main file is loaded or unloaded.
    QString GetMainFileError() const { return m_strMainFileError; }
    /// The full path of the main file that GetMainFileError() is about; empty with it.
    QString GetFailedMainFile() const { return m_strFailedMainFile; }
    /// How long a load waits for another save of the main file's before it gives up; kSavePatience unless set.
    void SetSavePatience(std::chrono::milliseconds patience) { m_savePatience = patience; }
    /// Adds one file, unless its group is loaded already.
    bool LoadPartialFile(const QString& path);
    /// The partial files go with the main file. False when no file has that group name.
    bool Unload(const QString& groupName);

private:
    /// What one load has found so far, so that each file costs one look-up and not a search through the others:
    /// with thousands of partial files that would take the square of their number.
    struct LoadScope
    {
        /// The group names of the loaded files, in one letter case.
        QSet<QString> groups;
        /// Where interrupted saves have been looked for.
        QSet<QString> checkedFolders;
        /// What was read ahead for this load; null when nothing was.
        CNyReadAhead::Result* readAhead = nullptr;
        /// Held while a main file and its partial files are read, so that no save puts some of them in place
        /// meanwhile. Null where no save can be made.
        std::unique_ptr<CSaveLock> lock;
        /// Why the last file that could not be read was not.
        QString error;
    };

    QSet<QString> LoadedGroups() const;
    /// Unless its group is among those loaded, which it then joins.
    bool Append(const QString& path, LoadScope& scope);
    /// Completes the saves that were cut short in the folder of a file about to be read, once for each load.
    void CompleteSavesIn(const QString& folder, LoadScope& scope) const;
    std::unique_ptr<CNyCustSection> ReadFile(const QString& path, LoadScope& scope) const;

    CNyLoadedSectionList m_loaded;
    std::vector<const CNyCustSection*> m_offers;
    std::unique_ptr<CNyReadAhead> m_pReadAhead;
    QString m_strMainFileError;
    QString m_strFailedMainFile;
    std::chrono::milliseconds m_savePatience = kSavePatience;
};

/// Short for the list of CNySystem::GetMenuGroupManager().
CNyLoadedSectionList& GetLoadedSections();

bool qvedLoadMenuGroup(const QString& path, bool asMainFile);
bool qvedUnloadMenuGroup(const QString& groupName);

/// Begins a save of the files of `mainPath`: makes its transaction on another thread, while this one, the GUI's, tells
/// the user over `parent` for as long as it waits for another Velmora's save, as a load does. Throws FileError.
std::unique_ptr<CFileTransaction> BeginSaveOf(QWidget* parent, const QString& mainPath);

/// Tells on the command line what completing or abandoning interrupted saves did, with full paths; what was kept of it
/// for a later start is forgotten once the window has shown it.
void ReportInterruptedSaves(const InterruptedSaves& saves);

/// Finds a file by its full path, else in the main file's folder, else among the user's support files. The path
/// found is spelled as CNyCustSection::GetFilePath would spell it.
HostResult qvedFindFile(const QString& name, QString& fullPath);
