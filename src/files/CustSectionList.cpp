/*
 * Keeps the working copies in one vector with the main file at index 0, and answers lookups by
 * scanning it. Operations on partial files therefore accept indexes from 1 on, and update the main
 * file's own references along with the vector. A restore loads the new content first and swaps it
 * in only on success. Each change of the vector raises m_nVersion, which together with the model's
 * count of changes tells when the table of double-click actions is stale.
 */
#include "files/CustSectionList.h"

#include "base/Text.h"
#include "files/FileLoading.h"
#include "model/CustSection.h"
#include "model/DoubleClickActions.h"
#include "model/MenuGroup.h"
#include "model/Toolbars.h"
#include "model/Workspaces.h"
#include "platform/Paths.h"
#include "rules/FlyoutResolver.h"
#include "services/LoadedSections.h"

#include <QHash>

#include <algorithm>

namespace {

using Sections = std::vector<std::unique_ptr<CNyCustSection>>;

// The first match in list order wins, so the main file goes before a partial file that matches
// too.
template <typename Predicate>
CNyCustSection* FindFirst(const Sections& sections, Predicate matches)
{
    const auto found = std::ranges::find_if(sections, [&](const auto& section) { return matches(*section); });
    return found == sections.end() ? nullptr : found->get();
}

/// The content of `contentPath`, as an unsaved change of the file at `filePath`.
std::unique_ptr<CNyCustSection> LoadInPlaceOf(const QString& contentPath, const QString& filePath)
{
    auto section = LoadForEditing(contentPath);
    if (section) {
        // A later save must go to `filePath`, not over the backup. LoadForEditing gives an
        // unmodified file, so the flag has to be set here for the restored content to count as
        // unsaved.
        section->SetFilePath(filePath);
        section->SetModified(true);
    }
    return section;
}

} // namespace

/// For each type of object, in case-folded letters, the action that the host runs.
struct CCustSectionList::DoubleClickWinners
{
    quint64 listVersion = 0;
    quint64 modelChanges = 0;
    QHash<QString, const CNyDoubleClickAction*> byType;
};

// Defined here, where DoubleClickWinners is complete: the header only declares it, and unique_ptr
// needs the whole type to delete it.
CCustSectionList::CCustSectionList() = default;
CCustSectionList::~CCustSectionList() = default;

CNyCustSection* CCustSectionList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_sections[index].get() : nullptr;
}

std::vector<CNyCustSection*> CCustSectionList::All() const
{
    std::vector<CNyCustSection*> sections;
    for (const auto& section : m_sections)
        sections.push_back(section.get());
    return sections;
}

CNyCustSection* CCustSectionList::FindByMenuGroupName(const QString& name) const
{
    // Without this, an empty name would match a file whose own group name is empty.
    if (name.isEmpty())
        return nullptr;
    return FindFirst(m_sections, [&](const auto& section) { return EqualsNoCase(section.GetMenuGroupName(), name); });
}

CNyCustSection* CCustSectionList::FindByPath(const QString& path) const
{
    return FindFirst(m_sections, [&](const auto& section) { return qvutPathIsSame(section.GetFilePath(), path); });
}

CPathIndex CCustSectionList::IndexPaths() const
{
    CPathIndex index;
    for (int i = 0; i < GetCount(); ++i)
        index.Add(m_sections[i]->GetFilePath(), i);
    return index;
}

int CCustSectionList::IndexOf(const CNyCustSection* section) const
{
    // Compares addresses only, so `section` is not dereferenced, and another copy of the same file
    // is not taken for it.
    const auto found = std::ranges::find(m_sections, section, &std::unique_ptr<CNyCustSection>::get);
    return found == m_sections.end() ? -1 : static_cast<int>(found - m_sections.begin());
}

bool CCustSectionList::IsAnyModified() const
{
    return std::ranges::any_of(m_sections, &CNyCustSection::IsModified);
}

CNyCustSection* CCustSectionList::Append(std::unique_ptr<CNyCustSection> section)
{
    ++m_nVersion;
    // The pointer stays good when the vector grows, because the vector moves the unique_ptrs and
    // not the sections.
    return m_sections.emplace_back(std::move(section)).get();
}

void CCustSectionList::RemoveAt(int index)
{
    if (GetAt(index)) {
        ++m_nVersion;
        m_sections.erase(m_sections.begin() + index);
    }
}

void CCustSectionList::Clear()
{
    ++m_nVersion;
    m_sections.clear();
}

CNyCustSection* CCustSectionList::AddPartial(std::unique_ptr<CNyCustSection> partial)
{
    // The main file must be in the list by now. It is told first because `partial` is null once it
    // has been moved into the list.
    GetMainSection()->AddPartialSection(partial.get());
    return Append(std::move(partial));
}

bool CCustSectionList::RemovePartial(int index)
{
    if (index < 1 || index >= GetCount())
        return false;
    // The path comes from the section that RemoveAt destroys, so the main file has to be told
    // first.
    GetMainSection()->RemovePartialFile(GetAt(index)->GetFilePath());
    RemoveAt(index);
    return true;
}

bool CCustSectionList::SavePartialAs(int index, const QString& newPath)
{
    CNyCustSection* partial = index >= 1 ? GetAt(index) : nullptr;
    if (!partial)
        return false;
    // Kept from before SaveAs, since the main file's reference is found by the old path.
    const QString oldPath = partial->GetFilePath();
    if (!partial->SaveAs(newPath))
        return false;
    GetMainSection()->ReplacePartialFile(oldPath, partial->GetFilePath());
    return true;
}

bool CCustSectionList::RestoreFromBackup(const QString& backupPath, const QString& filePath, bool partial, int index)
{
    if (backupPath.isEmpty() || filePath.isEmpty())
        return false;
    auto restored = LoadInPlaceOf(backupPath, filePath);
    if (!restored)
        return false;
    if (partial)
        return ReplacePartial(index, std::move(restored));
    ReplaceAll(std::move(restored));
    return true;
}

// With main, A, B, C in the list, replacing index 1 leaves main, B, C, A. As the last file wins
// for double-click actions, the new order can change which of them is in force.
bool CCustSectionList::ReplacePartial(int index, std::unique_ptr<CNyCustSection> partial)
{
    if (index < 1 || index >= GetCount())
        return false;
    // The new copy has the old one's path, which the main file names already as the user wrote it, and where: it
    // changes only if it had lost the name.
    RemoveAt(index);
    GetMainSection()->AddPartialSection(partial.get());
    Append(std::move(partial));
    return true;
}

void CCustSectionList::ReplaceAll(std::unique_ptr<CNyCustSection> main)
{
    // Destroys the old partial files too, with any unsaved edits; pointers to the old copies are
    // invalid from here on.
    Clear();
    const CNyCustSection* newMain = Append(std::move(main));
    CPathIndex paths = IndexPaths();
    for (int i = 0; i < newMain->GetPartialFileCount(); ++i) {
        QString path;
        // Skips a name that leads to no file, and a path that is loaded already: the main file
        // itself, or a partial file named twice.
        if (qvedFindFile(newMain->GetPartialFilePath(i), path) != kHostFound || paths.Find(path) >= 0)
            continue;
        // Left unmodified, or the next save would write it over what a Transfer panel has saved there meanwhile.
        auto partial = LoadForEditing(path);
        // A file whose group name is taken is left out, as a lookup by name would only reach the
        // earlier one. An empty name never counts as taken.
        if (partial && !FindByMenuGroupName(partial->GetMenuGroupName())) {
            // Before the append, GetCount is the index that the file is about to get: 1 for the
            // first partial file.
            paths.Add(partial->GetFilePath(), GetCount());
            Append(std::move(partial));
        }
    }
}

CNyCustSection* CCustSectionList::FindFlyoutGroup(const CNyToolbarFlyout& flyout) const
{
    const QString group = SplitFlyoutReference(flyout.GetToolbarRef()).group;
    CNyCustSection* own = flyout.GetCustSection();
    // The flyout's own file is returned even when it is not in the list. Null means that no
    // working copy has the named group.
    return group.isEmpty() || EqualsNoCase(group, own->GetMenuGroupName()) ? own : FindByMenuGroupName(group);
}

CNyToolbar* CCustSectionList::FindFlyoutToolbar(const CNyToolbarFlyout* flyout) const
{
    if (!flyout)
        return nullptr;
    const QString reference = flyout->GetToolbarRef();
    const CNyCustSection* own = flyout->GetCustSection();
    // For "A.B.C" the group is "A.B" and the alias "C". If another file has that group but not the
    // toolbar, the search goes on below with the whole text "A.B.C" in the flyout's own file.
    if (const CNyCustSection* group = FindFlyoutGroup(*flyout); group && group != own) {
        if (auto* toolbar = group->GetMenuGroup()->GetToolbars()->FindByAlias(SplitFlyoutReference(reference).alias))
            return toolbar;
    }
    return FindOwnFlyoutToolbar(own, reference);
}

bool CCustSectionList::IsFlyoutDangling(const CNyToolbarFlyout* flyout) const
{
    // A flyout whose group lacks the toolbar is still sound if the search in its own file finds
    // one.
    return flyout && FindFlyoutGroup(*flyout) && !FindFlyoutToolbar(flyout);
}

bool CCustSectionList::IsDoubleClickActionInForce(const CNyDoubleClickAction& action) const
{
    // A tree asks this for every action of every file, so the answers come from one table for all of them.
    DoubleClickWinners* winners = m_pDoubleClickWinners.get();
    // Both counters are needed: one sees files come and go, the other sees edits within them. The
    // table holds plain pointers to actions, so an outdated one must not be read.
    if (!winners || winners->listVersion != m_nVersion || winners->modelChanges != CNyObject::CountAllChanges()) {
        m_pDoubleClickWinners = std::make_unique<DoubleClickWinners>(m_nVersion, CNyObject::CountAllChanges());
        winners = m_pDoubleClickWinners.get();
        for (const auto& section : m_sections) {
            // Later entries overwrite earlier ones: "Line" in the main file and "LINE" in a
            // partial file share the key "line", and the partial file's action stays.
            for (const CNyDoubleClickAction* each : section->GetMenuGroup()->GetDoubleClickActions()->Items())
                winners->byType.insert(each->GetObjectName().toCaseFolded(), each);
        }
        // Actions without a type would all share the empty key, and one would seem to beat the
        // rest.
        winners->byType.remove({});
    }
    // A type missing from the table yields `action` itself, hence true. An action from outside the
    // list is false once a listed one has its type.
    return winners->byType.value(action.GetObjectName().toCaseFolded(), &action) == &action;
}

bool CCustSectionList::QueryCurrentWorkspace() const
{
    if (const CNyCustSection* main = GetMainSection()) {
        // The first current workspace decides, even when its flag is false; with no main file or
        // no current workspace the answer is false.
        for (const CNyWorkspace* workspace : *main->GetWorkspaceRoot()) {
            if (workspace->IsCurrent())
                return workspace->GetToolbarResetFlag();
        }
    }
    return false;
}
