#include "services/LoadedSections.h"

#include "model/Commands.h"
#include "model/CustSection.h"
#include "model/MenuGroup.h"
#include "platform/FileTransaction.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/SaveJournal.h"
#include "platform/Workers.h"
#include "services/CommandLine.h"
#include "services/Profile.h"
#include "services/System.h"
#include "services/UiService.h"

#include <QDir>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace {

void ReportNotLoaded(const QString& reason)
{
    qvedPrintError("Customization file not loaded: " + reason);
}

QString FullPathOf(const QString& path)
{
    return QDir::cleanPath(QDir().absoluteFilePath(WithForwardSlashes(path)));
}

/// Where the main file's partial files lie, in its order: a relative path starts at the main file's folder.
QStringList PartialFilePaths(const CNyCustSection& main)
{
    const QDir folder(FolderOf(main.GetFilePath()));
    QStringList paths;
    for (int i = 0; i < main.GetPartialFileCount(); ++i)
        paths.append(folder.filePath(WithForwardSlashes(main.GetPartialFilePath(i))));
    return paths;
}

/// The lock on the saves of a main file, held while its files are read; null where it can't be had, and then the
/// look for interrupted saves says why. Throws FileError while another save still holds it after `patience`. Tells
/// `wait` while it waits.
std::unique_ptr<CSaveLock> LockSavesOf(const QString& mainPath, std::chrono::milliseconds patience, CLockWait& wait)
{
    const auto ended = qScopeGuard([&] { wait.Ended(); });
    try {
        return std::make_unique<CSaveLock>(SavePlaceOf(mainPath), patience, CSaveLock::kCreate,
                                           [&] { wait.Waiting(); });
    } catch (const FileError& error) {
        if (error.code == CSaveLock::kBusyCode)
            throw;
        return nullptr;
    }
}

/// What the user is told while a load waits for another save.
const QString kWaitingForSave = QStringLiteral("Waiting for another Velmora to finish saving your customization "
                                               "files\u2026");
/// A save that ends soon is not worth a window that comes and goes at once.
constexpr std::chrono::milliseconds kWaitShownAfter{250};
/// How often the GUI's thread looks up from a wait, to paint or to show the notice.
constexpr std::chrono::milliseconds kWaitPoll{20};

/// Waits on the GUI's thread for the work of another, and tells the user over `parent` for as long as that thread waits
/// for another save.
template <typename T>
void AwaitTellingOfSaves(const CBesideTask<T>& work, const CLockWait& wait, QWidget* parent)
{
    const auto isDone = [&] { return work.IsDone(kWaitPoll); };
    while (!isDone()) {
        if (wait.Lasted() >= kWaitShownAfter) {
            Prompts().ShowWhileWaiting(parent, kWaitingForSave,
                                       [&] { return !isDone() && wait.Lasted() > CLockWait::Clock::duration::zero(); });
        }
    }
}

/// Runs `begin`, which may wait for the lock of another save and tells its CLockWait meanwhile, on a thread of the
/// pool, so that this one can tell the user over `parent` while it waits.
template <typename Begin>
auto AwaitBeside(QWidget* parent, const Begin& begin)
{
    CLockWait wait;
    CBesideTask<std::invoke_result_t<const Begin&, CLockWait&>> task([&] {
        const auto ended = qScopeGuard([&] { wait.Ended(); });
        return begin(wait);
    });
    AwaitTellingOfSaves(task, wait, parent);
    return task.TakeAnswer();
}

/// Takes the lock of a main file's saves, telling the user while another save holds it.
std::unique_ptr<CSaveLock> AwaitSavesOf(const QString& mainPath, std::chrono::milliseconds patience)
{
    return AwaitBeside(qvedGetZelkFrame(), [&](CLockWait& wait) { return LockSavesOf(mainPath, patience, wait); });
}

InterruptedSaves CompleteSaves(const QString& folder, const CSaveLock* lock)
{
    // A folder of another main file's saves is not waited for: its owner may be waiting for ours.
    return lock && qvutPathIsSame(lock->Folder(), folder) ? CompleteInterruptedSaves(*lock)
                                                          : CompleteInterruptedSaves(folder, {});
}

/// Those who read a main file's partial files at once; a few, for each is a read from the disk and a parse.
constexpr unsigned kMaxPartialFileReaders = 4;

/// The read-ahead's own work, on a thread of the pool: no widget, no service, no command line.
CNyReadAhead::Result ReadAhead(const QString& mainPath, CLockWait& wait)
{
    CNyReadAhead::Result result;
    std::unique_ptr<CSaveLock> lock;
    try {
        lock = LockSavesOf(mainPath, kSavePatience, wait);
    } catch (const FileError& error) {
        result.busy = error.reason;
        return result;
    }
    // Before any file in a folder is read, as a load does.
    const auto completeSavesIn = [&](const QString& folder) {
        if (!result.interruptedSaves.contains(folder))
            result.interruptedSaves.insert(folder, CompleteSaves(folder, lock.get()));
    };
    for (const QString& place : SavePlacesOf(mainPath))
        completeSavesIn(place);
    completeSavesIn(FolderOf(mainPath));
    auto main = CNyCustSection::CreateCustSection();
    if (!main->Load(mainPath))
        return result;
    std::vector<QString> partialPaths;
    for (const QString& path : PartialFilePaths(*main))
        partialPaths.push_back(FullPathOf(path));
    result.sections.emplace(mainPath, std::move(main));
    for (const QString& path : partialPaths)
        completeSavesIn(FolderOf(path));

    std::vector<std::unique_ptr<CNyCustSection>> partials(partialPaths.size());
    RunInPieces(
        partialPaths.size(),
        [&](size_t i) {
            auto section = CNyCustSection::CreateCustSection();
            if (section->Load(partialPaths[i]))
                partials[i] = std::move(section);
        },
        std::min(WorkerThreadCount(), static_cast<int>(kMaxPartialFileReaders)));
    for (size_t i = 0; i < partials.size(); ++i) {
        if (partials[i])
            result.sections.emplace(partialPaths[i], std::move(partials[i]));
    }
    return result;
}

/// What the read-ahead found of interrupted saves in folders that the load did not tell is left for a later look, as if
/// this start had ended before it said it.
void LeaveUntold(const CNyReadAhead::Result& result, const QSet<QString>& told)
{
    for (auto found = result.interruptedSaves.begin(); found != result.interruptedSaves.end(); ++found) {
        if (!told.contains(found.key()))
            LeaveSaid(found.value());
    }
}

/// A file read ahead stands for reading it while the disk still has it as it was read.
bool IsAsRead(const CNyCustSection& section, const QString& fullPath)
{
    const FileStamp& stamp = section.GetDiskStamp();
    return section.GetFilePath() == fullPath && stamp.IsKnown() && qvutPathIsSame(stamp.path, fullPath) &&
           CheckFile(stamp) == DiskChange::kUnchanged;
}

} // namespace

std::unique_ptr<CFileTransaction> BeginSaveOf(QWidget* parent, const QString& mainPath)
{
    return AwaitBeside(
        parent, [&](CLockWait& wait) { return std::make_unique<CFileTransaction>(mainPath, [&] { wait.Waiting(); }); });
}

CNyReadAhead::CNyReadAhead(const QString& mainPath)
    : m_strMainPath(FullPathOf(mainPath)), m_result([this] { return ReadAhead(m_strMainPath, m_wait); })
{}

CNyReadAhead::~CNyReadAhead() = default;

std::unique_ptr<CNyCustSection> CNyMenuGroupManager::ReadFile(const QString& path, LoadScope& scope) const
{
    const QString fullPath = FullPathOf(path);
    CompleteSavesIn(FolderOf(fullPath), scope);
    if (scope.readAhead) {
        if (const auto read = scope.readAhead->sections.find(fullPath); read != scope.readAhead->sections.end()) {
            std::unique_ptr<CNyCustSection> section = std::move(read->second);
            scope.readAhead->sections.erase(read);
            if (IsAsRead(*section, fullPath))
                return section;
        }
    }
    auto section = CNyCustSection::CreateCustSection();
    const auto offer =
        std::ranges::find_if(m_offers, [&](const CNyCustSection* saved) { return IsAsRead(*saved, fullPath); });
    if (offer != m_offers.end()) {
        // What was saved reads back as it was, so a copy stands for reading it.
        section->CopyFrom(*offer);
        section->SetModified(false);
        return section;
    }
    if (section->Load(fullPath))
        return section;
    scope.error = section->GetLastError();
    ReportNotLoaded(scope.error);
    return nullptr;
}

void CNyMenuGroupManager::CompleteSavesIn(const QString& folder, LoadScope& scope) const
{
    // A save that was cut short by a kill or a power cut is finished before its files are read (or its left-overs
    // removed, when it had not reached its commit). Once for each folder: looking costs a listing of the folder, which
    // may hold thousands of partial files.
    if (scope.checkedFolders.contains(folder))
        return;
    scope.checkedFolders.insert(folder);
    const bool completedAhead = scope.readAhead && scope.readAhead->interruptedSaves.contains(folder);
    ReportInterruptedSaves(completedAhead ? scope.readAhead->interruptedSaves.value(folder)
                                          : CompleteSaves(folder, scope.lock.get()));
}

void ReportInterruptedSaves(const InterruptedSaves& saves)
{
    if (!saves.completed.isEmpty())
        qvedPrintLine("A save of your customization files was interrupted, and has now been completed: " +
                      saves.completed.join(", ") + '.');
    for (const QString& note : saves.notes)
        qvedPrintLine(note);
    if (!saves.records.isEmpty())
        CNySystem::instance().GetCommandLine().ForgetOnceShown(saves);
}

CNyLoadedSectionList::CNyLoadedSectionList() = default;

CNyLoadedSectionList::~CNyLoadedSectionList() = default;

CNyCustSection* CNyLoadedSectionList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_sections[index].get() : nullptr;
}

std::vector<CNyCustSection*> CNyLoadedSectionList::GetAll() const
{
    std::vector<CNyCustSection*> all;
    for (const auto& section : m_sections)
        all.push_back(section.get());
    return all;
}

CNyCustSection* CNyLoadedSectionList::FindByMenuGroupName(const QString& name) const
{
    for (const auto& section : m_sections) {
        if (section->GetMenuGroupName().compare(name, Qt::CaseInsensitive) == 0)
            return section.get();
    }
    return nullptr;
}

CNyMenuMacro* CNyLoadedSectionList::FindMacroById(const QString& id) const
{
    for (const auto& section : m_sections) {
        if (CNyMenuMacro* command = section->GetMenuGroup()->GetMacroGroups()->FindMacroById(id))
            return command;
    }
    return nullptr;
}

bool CNyMenuGroupManager::LoadMainFile(const QString& path)
{
    LoadScope scope;
    std::optional<CNyReadAhead::Result> readAhead;
    const auto leaveUntold = qScopeGuard([&] {
        if (readAhead)
            LeaveUntold(*readAhead, scope.checkedFolders);
    });
    if (const std::unique_ptr<CNyReadAhead> ahead = std::move(m_pReadAhead)) {
        // One of another main file is of no use but for what it found of interrupted saves.
        const bool taken = ahead->m_strMainPath == FullPathOf(path);
        if (taken)
            AwaitTellingOfSaves(ahead->m_result, ahead->m_wait, qvedGetZelkFrame());
        try {
            readAhead.emplace(ahead->m_result.TakeAnswer());
            scope.readAhead = taken ? &*readAhead : nullptr;
        } catch (...) {
            // Then the files are read here, which tells what went wrong.
        }
    }
    try {
        if (readAhead && !readAhead->busy.isEmpty())
            throw FileError{readAhead->busy};
        scope.lock = AwaitSavesOf(FullPathOf(path), m_savePatience);
    } catch (const FileError& error) {
        m_strMainFileError = FullPathOf(path) + ": " + error.reason;
        m_strFailedMainFile = FullPathOf(path);
        ReportNotLoaded(m_strMainFileError);
        return false;
    }
    for (const QString& place : SavePlacesOf(FullPathOf(path)))
        CompleteSavesIn(place, scope);
    auto section = ReadFile(path, scope);
    if (!section) {
        m_strMainFileError = scope.error;
        m_strFailedMainFile = FullPathOf(path);
        return false;
    }
    m_strMainFileError.clear();
    m_strFailedMainFile.clear();
    const CNyCustSection& main = *section;
    m_loaded.m_sections.clear();
    m_loaded.m_sections.push_back(std::move(section));

    scope.groups = LoadedGroups();
    for (const QString& partialPath : PartialFilePaths(main))
        Append(partialPath, scope);
    Q_EMIT m_loaded.Changed();
    return true;
}

bool CNyMenuGroupManager::LoadPartialFile(const QString& path)
{
    LoadScope scope{.groups = LoadedGroups()};
    if (!Append(path, scope))
        return false;
    Q_EMIT m_loaded.Changed();
    return true;
}

bool CNyMenuGroupManager::Unload(const QString& groupName)
{
    const CNyCustSection* section = m_loaded.FindByMenuGroupName(groupName);
    if (!section)
        return false;
    const bool isMain = section == m_loaded.GetAt(0);
    if (isMain) {
        m_strMainFileError.clear();
        m_strFailedMainFile.clear();
    }
    std::erase_if(m_loaded.m_sections, [&](const auto& loaded) { return isMain || loaded.get() == section; });
    Q_EMIT m_loaded.Changed();
    return true;
}

QSet<QString> CNyMenuGroupManager::LoadedGroups() const
{
    QSet<QString> groups;
    for (const auto& section : m_loaded.m_sections)
        groups.insert(section->GetMenuGroupName().toCaseFolded());
    return groups;
}

bool CNyMenuGroupManager::Append(const QString& path, LoadScope& scope)
{
    auto section = ReadFile(path, scope);
    if (!section)
        return false;
    const QString group = section->GetMenuGroupName();
    const QString folded = group.toCaseFolded();
    if (scope.groups.contains(folded)) {
        ReportNotLoaded(section->GetFilePath() + ": the group " + group + " is loaded already");
        return false;
    }
    scope.groups.insert(folded);
    m_loaded.m_sections.push_back(std::move(section));
    return true;
}

CNyLoadedSectionList& GetLoadedSections()
{
    return CNySystem::instance().GetMenuGroupManager().GetLoadedSections();
}

bool qvedLoadMenuGroup(const QString& path, bool asMainFile)
{
    CNyMenuGroupManager& manager = CNySystem::instance().GetMenuGroupManager();
    return asMainFile ? manager.LoadMainFile(path) : manager.LoadPartialFile(path);
}

bool qvedUnloadMenuGroup(const QString& groupName)
{
    return CNySystem::instance().GetMenuGroupManager().Unload(groupName);
}

HostResult qvedFindFile(const QString& name, QString& fullPath)
{
    const CNyCustSection* main = GetLoadedSections().GetAt(0);
    const bool found = (main && qvutFindOnPath(fullPath, FolderOf(main->GetFilePath()), name)) ||
                       qvutFindOnPath(fullPath, CNySystem::instance().GetProfileManager().GetSupportFolder(), name);
    return found ? kHostFound : kHostNotFound;
}
