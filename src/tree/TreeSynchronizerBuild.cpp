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

#include <unordered_set>

namespace {

/// From about this many objects in a file its categories are built on several threads; for fewer, starting the threads
/// would take about as long as they save.
constexpr size_t kShareFrom = 5000;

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

void CTreeSynchronizer::BuildCustomizationTree(int fileEntry)
{
    BuildFileTree(kElementsFileNode, fileEntry, LocateBesideMainFile);
}

void CTreeSynchronizer::BuildFileTree(const NodeType& fileType, int fileEntry, PartialLocator locatePartial)
{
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

/// The categories of a large file are many thousands of items apart from one another. They go into the file's item
/// empty, and each is filled on a thread of its own, looking things up as CNySharedLookups lets threads do; nothing
/// else reads the working copies or the tree meanwhile. The records below them get their references to their objects
/// and file here afterwards, for those take the objects' life tokens, which are counted without a lock. The tree is
/// the one that a single thread builds.
void CTreeSynchronizer::ShareOut(const NodeContext& file, const CNodeChildren& categories, QTreeWidgetItem* fileItem)
{
    HashLookedUpLists(m_sections);
    m_tree.m_bQuiet = true;
    const NodeList& wanted = categories.GetWanted();
    std::vector<NodeContext> contexts;
    contexts.reserve(wanted.size());
    std::vector<SharedFill> shares(wanted.size());
    for (size_t index = 0; index < wanted.size(); ++index) {
        const NodeContext& category = contexts.emplace_back(categories.Describe(wanted[index]));
        shares[index].category = m_tree.InsertNode(category.MakeRecord(), category.MakeLabel(),
                                                   CCuiTreeCtrl::GetImageIndex(category.type->icon), fileItem);
    }
    RunInPieces(
        wanted.size(),
        [&](size_t index) {
            const CNySharedLookups lookups;
            FillChildren(contexts[index], shares[index].category, &shares[index]);
        },
        WorkerThreadCount());
    // The objects lie apart in memory, and each is read for its token: a few are asked for ahead.
    constexpr size_t kReadAhead = 8;
    for (SharedFill& share : shares) {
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
