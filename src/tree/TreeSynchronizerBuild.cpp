// How CTreeSynchronizer makes the roots of a tree, and the partial files below the main file.

#include "tree/TreeSynchronizer.h"

#include "base/Icons.h"
#include "base/strings/TreeLabels.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "model/Model.h"
#include "model/Schema.h"
#include "platform/Paths.h"
#include "platform/Workers.h"
#include "tree/FileCombo.h"
#include "tree/Labels.h"
#include "tree/NodeLookup.h"
#include "tree/NodeTypes.h"

#include <QScopeGuard>

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace {

/// From about this many objects in a file its categories are built on several threads; for fewer, starting the threads
/// would take about as long as they save.
constexpr size_t kShareFrom = 5000;
/// A category of about this many objects or more has the items of its children made on the thread that builds the
/// tree, and their filling shared out in runs, so that no thread is left with a large category while the others wait.
constexpr size_t kSplitFrom = 2000;
constexpr size_t kChildrenPerRun = 16;

/// Makes the tables of the lists that nodes look things up in, as the first look-up would, for the threads of a
/// shared build make none: without them each would be searched one by one.
void HashLookedUpLists(const CCustSectionList& sections)
{
    for (int index = 0; index < sections.GetCount(); ++index) {
        const CNyMenuGroup& group = *sections.GetAt(index)->GetMenuGroup();
        for (const CNyMacroGroup* commands : group.GetMacroGroups()->Items())
            commands->Items().HashIds();
        group.GetPopMenus()->Items().HashIds();
        group.GetToolbars()->Items().HashAliases();
        group.GetRibbonRoot()->GetPanelSourceCollection()->Items().HashIds();
    }
}

std::optional<QString> LocateBesideMainFile(const CNyCustSection& main, const QString& storedPath)
{
    if (qvutPathIsAbsolute(storedPath))
        return storedPath;
    QString found;
    return qvutFindOnPath(found, FolderOf(main.GetFilePath()), storedPath) ? std::optional(found) : std::nullopt;
}

} // namespace

void CTreeSynchronizer::BuildCustomizationTree(int fileEntry, const std::function<void()>& meanwhile)
{
    BuildFileTree(kElementsFileNode, fileEntry, LocateBesideMainFile, meanwhile);
}

void CTreeSynchronizer::BuildFileTree(const NodeType& fileType, int fileEntry, PartialLocator locatePartial,
                                      const std::function<void()>& meanwhile)
{
    m_pMeanwhile = meanwhile ? &meanwhile : nullptr;
    const auto forget = qScopeGuard([this] { m_pMeanwhile = nullptr; });
    [&] {
        const CCuiTreeCtrl::ChangeScope change(m_tree);
        m_tree.DeleteAllItems();
        m_pRootType = &fileType;
        CNyCustSection* file = fileEntry == kAllFilesEntry ? m_sections.GetMainSection() : m_sections.GetAt(fileEntry);
        if (!file)
            return;
        InsertRoot(file, false);
        if (fileEntry == kAllFilesEntry)
            AddPartialFileNodes(locatePartial);
        OpenAndSelectRoot();
    }();
    // Unless the build has run it while its threads worked.
    if (const std::function<void()>* due = std::exchange(m_pMeanwhile, nullptr))
        (*due)();
}

void CTreeSynchronizer::BuildPanelTree(CNyCustSection* file)
{
    ShowRoot(kPanelFileNode, file);
}

void CTreeSynchronizer::ShowRoot(const NodeType& type, CNyObject* object)
{
    if (!object)
        return;
    const CCuiTreeCtrl::ChangeScope change(m_tree);
    if (std::exchange(m_pRootType, &type) == &type && DescribeRoot(object).Matches(GetNode(GetRootItem()))) {
        GetRootItem()->setText(0, DescribeRoot(object).MakeLabel());
        RefreshTreeItem(GetRootItem());
    } else {
        m_tree.DeleteAllItems();
        InsertRoot(object, true);
    }
    OpenAndSelectRoot();
}

/// With a parent, the node of a partial file.
QTreeWidgetItem* CTreeSynchronizer::InsertRoot(CNyObject* object, bool recordsObject, QTreeWidgetItem* parent)
{
    const NodeContext context = DescribeRoot(object);
    CuiNodeData record = context.MakeRecord();
    if (!recordsObject)
        record.object = nullptr;
    const int image = CCuiTreeCtrl::GetImageIndex(parent ? kIconPartialFile : context.type->icon);
    if (context.section)
        SeeCommandSet(*context.section);
    return m_tree.InsertNode(std::move(record), context.MakeLabel(), image, parent, CCuiTreeCtrl::kLast,
                             [&](const CuiTreeNode& node) { FillChildren(context, node.item); });
}

void CTreeSynchronizer::AddPartialFileNodes(PartialLocator locatePartial)
{
    CNyCustSection* main = m_sections.GetMainSection();
    QTreeWidgetItem* folder = m_tree.InsertNode(
        {.kind = CuiNodeKind::kPartialFiles, .section = main, .isCategory = true},
        LoadResString(kStrPartialCustomizationFiles), CCuiTreeCtrl::GetImageIndex(kIconPartialFiles), GetRootItem());
    const CPathIndex paths = m_sections.IndexPaths();
    std::unordered_set<const CNyCustSection*> shown{main};
    for (int index = 0; index < main->GetPartialFileCount(); ++index) {
        const QString storedPath = main->GetPartialFilePath(index);
        const std::optional<QString> path = locatePartial(*main, storedPath);
        if (!path)
            continue;
        CNyCustSection* partial = m_sections.GetAt(paths.Find(*path));
        if (!partial) {
            m_tree.InsertNode({.kind = CuiNodeKind::kFile, .isCategory = true, .partialIndex = index},
                              GetUnresolvedFileLabel(storedPath), CCuiTreeCtrl::GetImageIndex(kIconPartialFile),
                              folder);
        } else if (shown.insert(partial).second) {
            // A file that is listed twice gets one node, for no edit would reach the second.
            InsertRoot(partial, false, folder)->setExpanded(true);
        }
    }
}

void CTreeSynchronizer::OpenAndSelectRoot()
{
    GetRootItem()->setExpanded(true);
    m_tree.SelectItemQuiet(GetRootItem());
}

bool CTreeSynchronizer::IsWorthSharing(const NodeContext& context)
{
    return context.type->kind == CuiNodeKind::kFile && context.section && WorkerThreadCount() > 1 &&
           CNySchema::EstimateObjects(*context.section->GetMenuGroup(), kShareFrom) >= kShareFrom;
}

bool CTreeSynchronizer::IsWorthSplitting(const NodeContext& context)
{
    return context.type->children && context.shown &&
           CNySchema::EstimateObjects(*context.shown, kSplitFrom) >= kSplitFrom;
}

/// What a shared build holds until its threads are done: the contexts of the nodes whose items are made here, which
/// the threads' nodes point to, and the shares in the order of the tree. The queue goes first, for it waits for them.
struct CTreeSynchronizer::Sharing
{
    explicit Sharing(int helpers) : queue(helpers) {}

    std::deque<NodeContext> contexts;
    std::deque<SharedFill> shares;
    CWorkQueue queue;
};

/// The categories of a large file are many thousands of items apart from one another. They go into the file's item
/// empty, as do the children of the large ones, and threads of the pool fill them, each category or run of children on
/// one thread, looking things up as CNySharedLookups lets threads do, while this one makes the next and then runs
/// `meanwhile`. Meanwhile the working copies are only read, by the threads and by `meanwhile`, and no one but the
/// threads touches the tree's new items. The records that the threads made get their references to their
/// objects and file here afterwards, for those take the objects' life tokens, which are counted without a lock. The
/// tree is the one that a single thread builds.
void CTreeSynchronizer::ShareOut(const NodeContext& file, const CNodeChildren& categories, QTreeWidgetItem* fileItem)
{
    HashLookedUpLists(m_sections);
    m_tree.m_bQuiet = true;
    const CNySharedLookups lookups;
    Sharing sharing(WorkerThreadCount() - 1);
    ShareChildren(categories, fileItem, sharing);
    if (const std::function<void()>* meanwhile = std::exchange(m_pMeanwhile, nullptr))
        (*meanwhile)();
    sharing.queue.Finish();
    // The objects lie apart in memory, and each is read for its token: a few are asked for ahead.
    constexpr size_t kReadAhead = 8;
    for (SharedFill& share : sharing.shares) {
        for (size_t index = 0; index < share.objects.size(); ++index) {
            if (index + kReadAhead < share.objects.size())
                __builtin_prefetch(share.objects[index + kReadAhead].second);
            const auto& [item, object] = share.objects[index];
            CuiTreeNode& node = *GetNode(item);
            node.object = object;
            node.section = file.section;
        }
        if (share.firstInserted)
            NoteInserted(share.firstInserted, nullptr);
    }
}

void CTreeSynchronizer::ShareChildren(const CNodeChildren& children, QTreeWidgetItem* item, Sharing& sharing)
{
    SharedFill* run = nullptr;
    const auto handOut = [&] {
        if (run && !run->nodes.empty()) {
            sharing.queue.Add([this, run] {
                const CNySharedLookups lookups;
                for (const auto& [node, nodeItem] : run->nodes)
                    FillChildren(*node, nodeItem, run);
            });
        }
        run = nullptr;
    };
    for (const WantedNode& wanted : children.GetWanted()) {
        const NodeContext& child = sharing.contexts.emplace_back(children.Describe(wanted));
        QTreeWidgetItem* childItem = m_tree.InsertNode(child.MakeRecord(), child.MakeLabel(),
                                                       CCuiTreeCtrl::GetImageIndex(child.type->icon), item);
        // As InsertChild reports it.
        const bool isReported = child.parent->type->kind != CuiNodeKind::kFile && !m_group->IsFollowing();
        if (IsWorthSplitting(child)) {
            // Splitting a list of rows that have no children only moves their making to this thread.
            if (const CNodeChildren grandchildren(child); std::ranges::any_of(
                    grandchildren.GetWanted(), [](const WantedNode& node) { return node.type->children; })) {
                handOut();
                sharing.shares.emplace_back().firstInserted = isReported ? childItem : nullptr;
                ShareChildren(grandchildren, childItem, sharing);
                continue;
            }
        }
        if (!run)
            run = &sharing.shares.emplace_back();
        if (isReported && !run->firstInserted)
            run->firstInserted = childItem;
        if (child.type->children)
            run->nodes.emplace_back(&child, childItem);
        // The children of the file, its categories, go out one by one.
        if (run->nodes.size() == (child.parent->type->kind == CuiNodeKind::kFile ? 1 : kChildrenPerRun))
            handOut();
    }
    handOut();
}
