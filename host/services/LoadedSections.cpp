#include "services/LoadedSections.h"

#include "model/Commands.h"
#include "model/CustSection.h"
#include "model/FileTransaction.h"
#include "model/MenuGroup.h"
#include "platform/Paths.h"
#include "services/CommandLine.h"
#include "services/Profile.h"
#include "services/System.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

void ReportNotLoaded(const QString& reason)
{
    qvedPrintError("Customization file not loaded: " + reason);
}

/// A save that was cut short by a kill or a power cut is finished before its files are read (or its left-overs
/// removed, when it had not reached the point from which it is finished).
void CompleteInterruptedSavesBeside(const QString& path, QSet<QString>& checkedFolders)
{
    // Once for each folder: looking costs a listing of the folder, which may hold thousands of partial files.
    const QString folder = FolderOf(path);
    if (checkedFolders.contains(folder))
        return;
    checkedFolders.insert(folder);
    QStringList completed = CompleteInterruptedSaves(folder);
    if (completed.isEmpty())
        return;
    std::ranges::transform(completed, completed.begin(), FileNameOf);
    qvedPrintLine("A save of your customization files was interrupted, and has now been completed: " +
                  completed.join(", ") + '.');
}

} // namespace

std::unique_ptr<CNyCustSection> CNyMenuGroupManager::ReadFile(const QString& path, QSet<QString>& checkedFolders) const
{
    const QString fullPath = QDir::cleanPath(QDir().absoluteFilePath(WithForwardSlashes(path)));
    auto section = CNyCustSection::CreateCustSection();
    CompleteInterruptedSavesBeside(fullPath, checkedFolders);
    const auto offer = std::ranges::find_if(m_offers, [&](const CNyCustSection* saved) {
        const FileStamp& stamp = saved->GetDiskStamp();
        return saved->GetFilePath() == fullPath && stamp.IsKnown() && qvutPathIsSame(stamp.path, fullPath) &&
               CheckFile(stamp) == DiskChange::kUnchanged;
    });
    if (offer != m_offers.end()) {
        // What was saved reads back as it was, so a copy stands for reading it.
        section->CopyFrom(*offer);
        section->SetModified(false);
        return section;
    }
    if (section->Load(fullPath))
        return section;
    ReportNotLoaded(section->GetLastError());
    return nullptr;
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
    auto section = ReadFile(path, scope.checkedFolders);
    if (!section)
        return false;
    const CNyCustSection& main = *section;
    m_loaded.m_sections.clear();
    m_loaded.m_sections.push_back(std::move(section));

    const QDir folder(FolderOf(main.GetFilePath()));
    scope.groups = LoadedGroups();
    for (int i = 0; i < main.GetPartialFileCount(); ++i)
        Append(folder.filePath(WithForwardSlashes(main.GetPartialFilePath(i))), scope);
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
    auto section = ReadFile(path, scope.checkedFolders);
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
