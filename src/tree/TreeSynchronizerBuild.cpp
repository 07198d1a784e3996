// How CTreeSynchronizer makes the roots of a tree, and the partial files below the main file.

#include "tree/TreeSynchronizer.h"

#include "base/Icons.h"
#include "base/strings/TreeLabels.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "platform/Paths.h"
#include "tree/FileCombo.h"
#include "tree/Labels.h"
#include "tree/NodeLookup.h"
#include "tree/NodeTypes.h"

#include <unordered_set>

namespace {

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
