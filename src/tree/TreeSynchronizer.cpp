#include "tree/TreeSynchronizer.h"

#include "base/Text.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "model/Accelerators.h"
#include "model/Commands.h"
#include "model/Menus.h"
#include "model/Toolbars.h"
#include "rules/CommandImport.h"
#include "tree/NodeLookup.h"
#include "tree/NodeTypes.h"

#include <QHash>
#include <QSet>

#include <algorithm>

/// Walks the existing children of an item while the list that they should match is walked beside it.
class CTreeSynchronizer::ChildCursor
{
public:
    ChildCursor(CCuiTreeCtrl& tree, QTreeWidgetItem* parent)
        : m_tree(tree), m_pParent(parent), m_pCurrent(parent->child(0))
    {}

    int GetPosition() const { return m_nPosition; }
    void Advance() { m_pCurrent = m_pParent->child(++m_nPosition); }

    void DeleteCurrent()
    {
        m_tree.DeleteItem(m_pCurrent);
        m_pCurrent = m_pParent->child(m_nPosition);
    }

    /// The item of the wanted node among those from the current one on, else null.
    QTreeWidgetItem* Find(const WantedNode& wanted)
    {
        if (wanted.Matches(GetNode(m_pCurrent)))
            return m_pCurrent;
        if (!std::exchange(m_bIndexed, true))
            IndexRemainingItems();
        return m_remaining.value({wanted.object, static_cast<int>(wanted.type->kind)});
    }

    /// Deletes the items from the current one up to `end`, or up to the last. False when there were none.
    bool DeleteUpTo(const QTreeWidgetItem* end)
    {
        const bool any = m_pCurrent != end;
        while (m_pCurrent != end)
            DeleteCurrent();
        return any;
    }

private:
    void IndexRemainingItems()
    {
        for (int index = m_nPosition; index < m_pParent->childCount(); ++index) {
            if (const CuiTreeNode* node = GetNode(m_pParent->child(index)))
                m_remaining.insert({node->object.Get(), static_cast<int>(node->kind)}, node->item);
        }
    }

    CCuiTreeCtrl& m_tree;
    QTreeWidgetItem* m_pParent;
    QTreeWidgetItem* m_pCurrent;
    int m_nPosition = 0;
    /// Made at the first mismatch, so that many new objects don't each search all the siblings.
    QHash<std::pair<const CNyObject*, int>, CTreeItemRef> m_remaining;
    bool m_bIndexed = false;
};

namespace {

/// What is due, by object, each at the latest version that it is due with.
struct DueObjects
{
    DueObjects(std::span<const CTreeGroup::Due> due, const CTreeSynchronizer& follower)
    {
        for (const CTreeGroup::Due& entry : due) {
            if (const CNyObject* object = entry.object; object && entry.source != &follower) {
                quint64& version = (entry.commands ? commandFiles : versions)[object];
                version = std::max(version, entry.version);
                latest = std::max(latest, entry.commands ? 0 : entry.version);
                files.insert(object->GetCustSection());
                anyContainer |= !entry.commands &&
                                (dynamic_cast<const CNyToolbar*>(object) || dynamic_cast<const CNyPopMenu*>(object));
            }
        }
    }

    /// The version that the node is due with, if it shows something due.
    std::optional<quint64> Of(const CuiTreeNode& node, const CCustSectionList& sections) const
    {
        const CNyObject* shown[] = {node.kind == CuiNodeKind::kFile ? node.section.Get() : node.object.Get(),
                                    anyContainer ? GetShownToolbar(&node, sections) : nullptr,
                                    anyContainer ? GetShownMenu(&node) : nullptr};
        std::optional<quint64> version;
        for (const CNyObject* object : shown) {
            if (const auto found = object ? versions.constFind(object) : versions.constEnd();
                found != versions.constEnd())
                version = std::max(version.value_or(0), *found);
        }
        return version;
    }

    QHash<const CNyObject*, quint64> versions;
    quint64 latest = 0;
    QHash<const CNyObject*, quint64> commandFiles;
    /// Those of the objects, whose nodes this tree may show.
    QSet<const CNyCustSection*> files;
    /// A toolbar or menu is among them, which the flyouts and sub-menus of other files show too.
    bool anyContainer = false;
};

} // namespace

QTreeWidgetItem* CTreeSynchronizer::GetRootItem() const
{
    return m_tree.GetRootItem();
}

CTreeSynchronizer::CTreeSynchronizer(CCuiTreeCtrl& tree, const CCustSectionList& sections)
    : m_tree(tree), m_sections(sections), m_group(CTreeGroup::Join(*this))
{
    m_tree.SetChangeHandlers([this] { m_group->BeginChange(); }, [this] { m_group->EndChange(); });
}

CTreeSynchronizer::~CTreeSynchronizer()
{
    m_tree.SetChangeHandlers({}, {});
    m_group->Leave(*this);
}

void CTreeSynchronizer::RefreshTreeItem(QTreeWidgetItem* item, const RefreshOptions& options)
{
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    // Whatever it reaches, a refresh has the trees follow their files' commands at least.
    m_group->MarkRefreshed();
    NodePath path;
    if (!GetNode(item) || item == options.skipItem || !Describe(*GetNode(item), path))
        return;
    NoteInStep(item);
    while (options.clearFirst && item->childCount() > 0)
        m_tree.DeleteItem(item->child(0));
    Refresh(path.back(), item, options, false);
    if (std::exchange(m_bRepaired, false))
        DeleteRepairedNodes();
}

void CTreeSynchronizer::NoteInStep(QTreeWidgetItem* item)
{
    if (!m_group->IsFollowing())
        m_inStep.push_back({item, m_group->GetVersion()});
    m_group->MarkRefreshed();
}

void CTreeSynchronizer::RefreshAll(const RefreshOptions& options)
{
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    RefreshTreeItem(GetRootItem(), options);
    for (QTreeWidgetItem* file : CollectFileNodes(GetRootItem())) {
        if (file != GetRootItem())
            RefreshTreeItem(file, options);
    }
}

QTreeWidgetItem* CTreeSynchronizer::RefreshCategory(const CNyCustSection* file, CuiNodeKind kind,
                                                    const RefreshOptions& options)
{
    const CTreeItemRef category = FindCategoryNode(GetRootItem(), file, kind);
    RefreshTreeItem(category, options);
    return category;
}

void CTreeSynchronizer::RefreshNodesShowing(const CNyObject* toolbarOrMenu, const RefreshOptions& options)
{
    const auto* toolbar = dynamic_cast<const CNyToolbar*>(toolbarOrMenu);
    const auto* menu = dynamic_cast<const CNyPopMenu*>(toolbarOrMenu);
    // One of these nodes may lie below another, and go when that is refreshed.
    std::vector<CTreeItemRef> items;
    for (QTreeWidgetItem* file : CollectFileNodes(GetRootItem())) {
        const auto found =
            toolbar ? CollectFlyoutReferenceNodes(file, toolbar, m_sections) : CollectSubMenuReferenceNodes(file, menu);
        items.insert(items.end(), found.begin(), found.end());
    }
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    for (const CTreeItemRef& item : items)
        RefreshTreeItem(item, options);
}

void CTreeSynchronizer::RefreshMainShortcutsFolder(const CNyMenuMacro& command)
{
    const CNyCustSection* file = command.GetCustSection();
    const auto runsCommand = [&](const CuiTreeNode& node) {
        const auto* shortcut = node.Object<CNyMenuAccelerator>();
        return shortcut && FindMacroById(file, shortcut->GetMacroId()) == &command;
    };
    QTreeWidgetItem* folder = FindCategoryNode(GetRootItem(), file, CuiNodeKind::kKeyboardShortcut);
    for (QTreeWidgetItem* item : CollectNodes(folder, runsCommand))
        CCuiTreeItem::From(item)->SetText(command.GetName());
}

void CTreeSynchronizer::RefreshCommandName(const CNyMenuMacro& command)
{
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    if (const CNyCustSection* file = command.GetCustSection())
        m_group->MarkCommandsChanged(*file);
    RefreshMainShortcutsFolder(command);
}

bool CTreeSynchronizer::SeeCommandSet(const CNyCustSection& file)
{
    const quint64 changes = file.GetCommandSetChangeCount();
    const auto [found, added] = m_commandSets.try_emplace(&file, CommandSetSeen{&file, changes});
    if (added) {
        ForgetGoneCommandSets();
        return false;
    }
    if (!found->second.file.RefersTo(&file)) {
        found->second = {&file, changes};
        return false;
    }
    return std::exchange(found->second.changes, changes) == changes;
}

void CTreeSynchronizer::ForgetGoneCommandSets()
{
    constexpr size_t kLeastToForget = 64;
    if (m_commandSets.size() < m_nForgetGoneAt)
        return;
    std::erase_if(m_commandSets, [](const auto& entry) { return !entry.second.file; });
    m_nForgetGoneAt = std::max(kLeastToForget, 2 * m_commandSets.size());
}

bool CTreeSynchronizer::IsOnShow() const
{
    for (const QWidget* widget = &m_tree; !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->isHidden())
            return false;
    }
    return true;
}

/// What these refreshes insert or delete follows from the edit, but is not what it has made, so they don't report.
void CTreeSynchronizer::Follow(std::span<const CTreeGroup::Due> due)
{
    const DueObjects objects(due, *this);
    std::vector<CTreeItemRef> items;
    if (GetRootItem() && IsOnShow()) {
        bool showsDueFile = objects.files.contains(GetNode(GetRootItem())->section);
        // After a refresh of the whole tree nothing is left to look for.
        bool wholeInStep = IsInStep(GetRootItem(), objects.latest);
        for (QTreeWidgetItem* fileItem : CollectFileNodes(GetRootItem())) {
            const CNyCustSection* file = GetNode(fileItem)->section;
            if (!file)
                continue;
            showsDueFile |= objects.files.contains(file);
            wholeInStep &= IsInStep(fileItem, objects.latest);
            if (const bool moved = !SeeCommandSet(*file); moved || objects.commandFiles.contains(file))
                CollectCommandFolders(fileItem, moved ? 0 : objects.commandFiles.value(file), items);
        }
        if (!objects.versions.isEmpty() && !wholeInStep && (objects.anyContainer || showsDueFile)) {
            for (QTreeWidgetItem* item : CollectNodes(GetRootItem(), [&](const CuiTreeNode& node) {
                     const std::optional<quint64> version = objects.Of(node, m_sections);
                     return version && !IsInStep(node.item, *version);
                 }))
                items.emplace_back(item);
        }
    }
    m_inStep.clear();
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    // One of these nodes may lie below another, and go when that is refreshed.
    for (const CTreeItemRef& item : items)
        RefreshTreeItem(item, kWithoutRepairs);
}

void CTreeSynchronizer::CollectCommandFolders(QTreeWidgetItem* fileItem, quint64 version,
                                              std::vector<CTreeItemRef>& items) const
{
    const CNyCustSection* file = GetNode(fileItem)->section;
    for (const CuiNodeKind kind : kCommandFolders) {
        if (QTreeWidgetItem* folder = FindCategoryNode(fileItem, file, kind); folder && !IsInStep(folder, version))
            items.emplace_back(folder);
    }
}

/// A refresh of a file's node stops at its partial files.
bool CTreeSynchronizer::IsInStep(const QTreeWidgetItem* item, quint64 version) const
{
    for (const QTreeWidgetItem* above = item; above;
         above = GetNode(above) && GetNode(above)->kind == CuiNodeKind::kFile ? nullptr : above->parent()) {
        const auto found = std::ranges::find_if(
            m_inStep, [&](const InStep& entry) { return entry.item == above && entry.version >= version; });
        if (found != m_inStep.end())
            return true;
    }
    return false;
}

QTreeWidgetItem* CTreeSynchronizer::OnPopMenuTypeChanged(QTreeWidgetItem* menuItem, MenuKind oldKind, MenuKind newKind)
{
    if (oldKind == newKind || !GetNode(menuItem))
        return nullptr;
    const CNyCustSection* file = GetNode(menuItem)->section;
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    QTreeWidgetItem* category = nullptr;
    for (const MenuKind kind : {oldKind, newKind}) {
        // A menu that is only a sub-menu is listed in neither category.
        if (kind != kSubMenu) {
            ClearReport();
            category = RefreshCategory(file, kind == kPullDownMenu ? CuiNodeKind::kMenu : CuiNodeKind::kShortcutMenu);
        }
    }
    return SelectReported(category);
}

void CTreeSynchronizer::ClearReport()
{
    m_hFirstInserted = nullptr;
    m_bInserted = m_bDeleted = false;
}

QTreeWidgetItem* CTreeSynchronizer::SelectReported(const CTreeItemRef& afterDelete, const CTreeItemRef& otherwise)
{
    QTreeWidgetItem* item = m_hFirstInserted ? m_hFirstInserted : m_bDeleted ? afterDelete : otherwise;
    if (item)
        m_tree.SelectItemQuiet(item);
    return item;
}

NodeContext CTreeSynchronizer::DescribeRoot(CNyObject* object) const
{
    return {{m_pRootType, object}, &m_sections, object->GetCustSection(), nullptr, object};
}

/// A record doesn't know its row or its number: both come from walking the rows down to it. False when the model no
/// longer calls for the node, and for the folder of partial files, which only a build makes.
bool CTreeSynchronizer::Describe(const CuiTreeNode& node, NodePath& path) const
{
    if (node.kind == CuiNodeKind::kFile || !node.parent) {
        CNyObject* object = node.kind == CuiNodeKind::kFile ? node.section.Get() : node.object.Get();
        if (object && m_pRootType)
            path.push_back(DescribeRoot(object));
        return !path.empty();
    }
    if (!Describe(*node.parent, path))
        return false;
    const CNodeChildren siblings(path.back());
    for (const WantedNode& wanted : siblings.GetWanted()) {
        if (wanted.Matches(&node)) {
            path.push_back(siblings.Describe(wanted));
            return true;
        }
    }
    return false;
}

void CTreeSynchronizer::InsertChild(const NodeContext& context, QTreeWidgetItem* parent, int position,
                                    SharedFill* share)
{
    const auto fill = [this, &context, share](const CuiTreeNode& node) {
        // Categories are the frame of the tree, and nothing that an edit has added.
        if (context.parent->type->kind != CuiNodeKind::kFile && !m_group->IsFollowing())
            NoteInserted(node.item, share);
        if (share)
            share->objects.emplace_back(node.item, context.object);
        FillChildren(context, node.item, share);
    };
    m_tree.InsertNode(share ? context.MakeBareRecord() : context.MakeRecord(), context.MakeLabel(),
                      CCuiTreeCtrl::GetImageIndex(context.type->icon), parent, position, fill);
}

void CTreeSynchronizer::NoteInserted(QTreeWidgetItem* item, SharedFill* share)
{
    if (share) {
        if (!share->firstInserted)
            share->firstInserted = item;
        return;
    }
    if (!m_hFirstInserted)
        m_hFirstInserted = item;
    m_bInserted = true;
}

void CTreeSynchronizer::FillChildren(const NodeContext& context, QTreeWidgetItem* item, SharedFill* share)
{
    // Most nodes of a tree are of rows that have no children.
    if (!context.type->children)
        return;
    const CNodeChildren children(context);
    if (!share && IsWorthSharing(context)) {
        ShareOut(context, children, item);
        return;
    }
    for (const WantedNode& wanted : children.GetWanted())
        InsertChild(children.Describe(wanted), item, CCuiTreeCtrl::kLast, share);
}

/// What differs here differs wherever the object is shown, so it is due in the other trees.
void CTreeSynchronizer::Refresh(const NodeContext& context, QTreeWidgetItem* item, const RefreshOptions& options,
                                bool exactLabel)
{
    CCuiTreeItem& treeItem = *CCuiTreeItem::From(item);
    const std::optional<QString> label = context.type->label ? context.type->label(context) : std::nullopt;
    bool changed = false;
    if (label && *label != treeItem.GetText() && (exactLabel || !EqualsNoCase(*label, treeItem.GetText()))) {
        treeItem.SetText(*label);
        changed = true;
    }
    // A file's icon depends on where it stands.
    if (context.parent)
        treeItem.SetImage(CCuiTreeCtrl::GetImageIndex(context.type->icon));
    if (context.type->children)
        changed |= RefreshChildren(context, item, options);
    if (changed && context.object)
        m_group->MarkChanged(context.shown ? *context.shown : *context.object, *this);
}

bool CTreeSynchronizer::RefreshChildren(const NodeContext& context, QTreeWidgetItem* item,
                                        const RefreshOptions& options)
{
    const CNodeChildren children(context);
    const QTreeWidgetItem* skipItem = options.skipItem;
    ChildCursor cursor(m_tree, item);
    bool inserted = false;
    bool deleted = false;
    for (const WantedNode& wanted : children.GetWanted()) {
        const NodeContext child = children.Describe(wanted);
        if (QTreeWidgetItem* found = cursor.Find(wanted)) {
            deleted |= cursor.DeleteUpTo(found);
            if (options.repair && wanted.type->repair && wanted.type->repair(child)) {
                // The file itself has changed now, below whatever shows the container.
                m_group->MarkChangedNow(*context.shown, *this);
                m_bRepaired = true;
                cursor.DeleteCurrent();
                continue;
            }
            if (found != skipItem)
                Refresh(child, found, options, options.exactLabels || wanted.type->exactLabel);
        } else {
            InsertChild(child, item, cursor.GetPosition());
            inserted = true;
        }
        cursor.Advance();
    }
    const bool isFile = context.type->kind == CuiNodeKind::kFile;
    deleted |= cursor.DeleteUpTo(isFile ? FindChildItemByKind(item, CuiNodeKind::kPartialFiles) : nullptr);
    m_bDeleted |= deleted && !m_group->IsFollowing();
    return inserted || deleted;
}

/// A flyout that a repair has removed has further nodes wherever its toolbar is shown.
void CTreeSynchronizer::DeleteRepairedNodes()
{
    const auto found = CollectNodes(GetRootItem(), [](const CuiTreeNode& node) {
        return node.kind == CuiNodeKind::kToolbar && node.isItem && !node.object;
    });
    for (const CTreeItemRef& item : std::vector<CTreeItemRef>(found.begin(), found.end()))
        m_tree.DeleteItem(item);
}
