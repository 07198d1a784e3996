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

QTreeWidgetItem* CTreeSynchronizer::GetRootItem() const
{
    return m_tree.GetRootItem();
}

CTreeSynchronizer::CTreeSynchronizer(CCuiTreeCtrl& tree, const CCustSectionList& sections)
    : m_tree(tree), m_sections(sections)
{
    m_tree.SetChangesEndingHandler([this] { FollowPendingCommandSets(); });
}

CTreeSynchronizer::~CTreeSynchronizer()
{
    m_tree.SetChangesEndingHandler({});
}

void CTreeSynchronizer::RefreshTreeItem(QTreeWidgetItem* item, const RefreshOptions& options)
{
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    RefreshItem(item, options);
    m_bFollowPending = true;
    if (item)
        m_pendingInStep.emplace_back(item);
}

void CTreeSynchronizer::FollowPendingCommandSets()
{
    if (!std::exchange(m_bFollowPending, false))
        return;
    std::vector<QTreeWidgetItem*> inStep;
    for (const CTreeItemRef& item : std::exchange(m_pendingInStep, {})) {
        if (item)
            inStep.push_back(item);
    }
    FollowCommandSets(inStep, kWithoutRepairs);
}

void CTreeSynchronizer::RefreshItem(QTreeWidgetItem* item, const RefreshOptions& options)
{
    NodePath path;
    if (!GetNode(item) || item == options.skipItem || !Describe(*GetNode(item), path))
        return;
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    while (options.clearFirst && item->childCount() > 0)
        m_tree.DeleteItem(item->child(0));
    Refresh(path.back(), item, options, false);
    if (std::exchange(m_bRepaired, false))
        DeleteRepairedNodes();
}

void CTreeSynchronizer::RefreshAll(const RefreshOptions& options)
{
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    RefreshItem(GetRootItem(), options);
    const std::vector<QTreeWidgetItem*> files = CollectFileNodes(GetRootItem());
    for (QTreeWidgetItem* file : files) {
        if (file != GetRootItem())
            RefreshItem(file, options);
    }
    FollowCommandSets(files, options);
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
    RefreshCommandNodes(FindFileNode(GetRootItem(), command.GetCustSection()), {}, kWithoutRepairs);
    RefreshMainShortcutsFolder(command);
}

void CTreeSynchronizer::FollowCommandSets(std::span<QTreeWidgetItem* const> inStep, const RefreshOptions& options)
{
    for (QTreeWidgetItem* fileItem : CollectFileNodes(GetRootItem())) {
        if (const CNyCustSection* file = GetNode(fileItem)->section; file && !SeeCommandSet(*file))
            RefreshCommandNodes(fileItem, inStep, options);
    }
}

/// What these refreshes insert or delete follows from the edit, but is not what it has made.
void CTreeSynchronizer::RefreshCommandNodes(QTreeWidgetItem* fileItem, std::span<QTreeWidgetItem* const> inStep,
                                            const RefreshOptions& options)
{
    const CNyCustSection* file = GetNode(fileItem) ? GetNode(fileItem)->section.Get() : nullptr;
    if (!file)
        return;
    const auto isInStep = [&](const QTreeWidgetItem* folder) {
        for (const QTreeWidgetItem* item = folder; item; item = item == fileItem ? nullptr : item->parent()) {
            if (std::ranges::find(inStep, item) != inStep.end())
                return true;
        }
        return false;
    };
    const CTreeItemRef firstInserted = m_hFirstInserted;
    const bool inserted = m_bInserted;
    const bool deleted = m_bDeleted;
    for (const CuiNodeKind kind : kCommandFolders) {
        if (QTreeWidgetItem* folder = FindCategoryNode(fileItem, file, kind); folder && !isInStep(folder))
            RefreshItem(folder, {.repair = false, .skipItem = options.skipItem});
    }
    m_hFirstInserted = firstInserted;
    m_bInserted = inserted;
    m_bDeleted = deleted;
}

bool CTreeSynchronizer::SeeCommandSet(const CNyCustSection& file)
{
    std::erase_if(m_commandSets, [](const CommandSetSeen& seen) { return !seen.file; });
    const quint64 changes = file.GetCommandSetChangeCount();
    const auto found =
        std::ranges::find_if(m_commandSets, [&](const CommandSetSeen& seen) { return seen.file.RefersTo(&file); });
    if (found == m_commandSets.end()) {
        m_commandSets.push_back({&file, changes});
        return false;
    }
    return std::exchange(found->changes, changes) == changes;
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

void CTreeSynchronizer::InsertChild(const NodeContext& context, QTreeWidgetItem* parent, int position)
{
    const auto fill = [this, &context](const CuiTreeNode& node) {
        // Categories are the frame of the tree, and nothing that an edit has added.
        if (context.parent->type->kind != CuiNodeKind::kFile) {
            if (!m_hFirstInserted)
                m_hFirstInserted = node.item;
            m_bInserted = true;
        }
        FillChildren(context, node.item);
    };
    m_tree.InsertNode(context.MakeRecord(), context.MakeLabel(), CCuiTreeCtrl::GetImageIndex(context.type->icon),
                      parent, position, fill);
}

void CTreeSynchronizer::FillChildren(const NodeContext& context, QTreeWidgetItem* item)
{
    const CNodeChildren children(context);
    for (const WantedNode& wanted : children.GetWanted())
        InsertChild(children.Describe(wanted), item, CCuiTreeCtrl::kLast);
}

void CTreeSynchronizer::Refresh(const NodeContext& context, QTreeWidgetItem* item, const RefreshOptions& options,
                                bool exactLabel)
{
    CCuiTreeItem& treeItem = *CCuiTreeItem::From(item);
    const std::optional<QString> label = context.type->label ? context.type->label(context) : std::nullopt;
    if (label && *label != treeItem.GetText() && (exactLabel || !EqualsNoCase(*label, treeItem.GetText())))
        treeItem.SetText(*label);
    // A file's icon depends on where it stands.
    if (context.parent)
        treeItem.SetImage(CCuiTreeCtrl::GetImageIndex(context.type->icon));
    if (context.type->children)
        RefreshChildren(context, item, options);
}

void CTreeSynchronizer::RefreshChildren(const NodeContext& context, QTreeWidgetItem* item,
                                        const RefreshOptions& options)
{
    const CNodeChildren children(context);
    const QTreeWidgetItem* skipItem = options.skipItem;
    ChildCursor cursor(m_tree, item);
    for (const WantedNode& wanted : children.GetWanted()) {
        const NodeContext child = children.Describe(wanted);
        if (QTreeWidgetItem* found = cursor.Find(wanted)) {
            m_bDeleted |= cursor.DeleteUpTo(found);
            if (options.repair && wanted.type->repair && wanted.type->repair(child)) {
                m_bRepaired = true;
                cursor.DeleteCurrent();
                continue;
            }
            if (found != skipItem)
                Refresh(child, found, options, options.exactLabels || wanted.type->exactLabel);
        } else {
            InsertChild(child, item, cursor.GetPosition());
        }
        cursor.Advance();
    }
    const bool isFile = context.type->kind == CuiNodeKind::kFile;
    m_bDeleted |= cursor.DeleteUpTo(isFile ? FindChildItemByKind(item, CuiNodeKind::kPartialFiles) : nullptr);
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
