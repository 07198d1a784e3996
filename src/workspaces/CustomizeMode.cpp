/*
 * Keeps the boxes of the tree in step with the references of one workspace. A click edits the
 * workspace through the ReferenceKind table. Then m_contents is collected anew from the workspace,
 * and the boxes below the root are set from it, so a tick that the rules refuse goes off again.
 * Entering or leaving the mode runs the same update without an edit. While a click is being
 * handled, m_contents also serves to skip needless edits and to find the place of a new reference.
 */
#include "workspaces/CustomizeMode.h"

#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "model/Workspaces.h"
#include "rules/ElementIds.h"
#include "rules/WSReferenceAction.h"
#include "workspaces/ReferenceKinds.h"

#include <algorithm>
#include <tuple>

namespace {

/// The folders whose box stands for all their elements. A workspace has only one quick access toolbar, so theirs is
/// not among them.
constexpr NodeKindSet kTickableFolders{CuiNodeKind::kToolbar, CuiNodeKind::kMenu, CuiNodeKind::kRibbonTabs};

} // namespace

CCustomizeMode::WorkspaceContentRecord::WorkspaceContentRecord(CuiNodeKind kind, const QString& groupName,
                                                               const QString& elementId)
    : elementKind(kind), group(groupName.toCaseFolded()), id(elementId.toCaseFolded())
{}

// The set takes two records as equal when neither is less, so all three fields must take part.
// With the folding above, a menu "ID_File" in group "Main" and one "id_file" in "MAIN" are one
// entry.
bool CCustomizeMode::WorkspaceContentRecord::operator<(const WorkspaceContentRecord& other) const
{
    return std::tie(elementKind, id, group) < std::tie(other.elementKind, other.id, other.group);
}

void CCustomizeMode::SetWorkspace(CNyWorkspace* workspace)
{
    m_pCustomizedWorkspace = workspace;
    m_tree.m_bCheckBoxes = workspace != nullptr;
    UpdateCheckStates();
}

void CCustomizeMode::OnCustomizationTreeCheckChanged()
{
    // The toggled item is read from m_hDragItem, and its box already shows the new state, which is
    // taken as the wish.
    const CuiTreeNode* node = m_tree.m_hDragItem.Node();
    if (node && m_pCustomizedWorkspace) {
        const bool add = node->item->checkState(0) == Qt::Checked;
        // The file is searched once for the ids of all new references.
        const CIdScope ids(m_pCustomizedWorkspace->GetCustSection());
        // For a folder this call does nothing, for no reference kind fits it, and the loop does
        // the work. The loop goes one level down only.
        ToggleReference(*node, add);
        for (const CuiTreeNode* child = node->firstChild; child; child = child->nextSibling)
            ToggleReference(*child, add);
    }
    UpdateCheckStates();
}

CCustomizeMode::WorkspaceContentRecord CCustomizeMode::RecordOf(const CuiTreeNode& element)
{
    // Reads the section and the object unchecked, so callers make sure that the node has an
    // object.
    return {element.kind, element.section->GetMenuGroupName(), element.Object<CNyElement>()->GetElementId()};
}

bool CCustomizeMode::IsInCustomizedWorkspace(const CuiTreeNode& element) const
{
    return element.object && m_contents.contains(RecordOf(element));
}

void CCustomizeMode::ToggleReference(const CuiTreeNode& element, bool add)
{
    const ReferenceKind* kind = FindReferenceKind(element);
    // An element already in the wanted state is left alone. Ticking a folder with three of its
    // five elements in the workspace adds just the other two, with no duplicates.
    if (!kind || IsInCustomizedWorkspace(element) == add)
        return;
    // An added element is recorded at once, for GetInsertPos looks it up when the next sibling of
    // the same folder is added. A removed one stays in m_contents until the update at the end of
    // the click.
    if (!add)
        kind->remove(*m_pCustomizedWorkspace, element.object);
    else if (kind->add(*m_pCustomizedWorkspace, element.object, GetInsertPos(element, *kind)))
        m_contents.insert(RecordOf(element));
}

/// Keeps the references in the order of the tree: a new one follows that of the nearest earlier sibling, or else
/// those into the files that are loaded before its own.
int CCustomizeMode::GetInsertPos(const CuiTreeNode& element, const ReferenceKind& kind) const
{
    const std::vector<CNyWSReference*> references = kind.list(*m_pCustomizedWorkspace);
    const CuiTreeNode* sibling = element.prevSibling;
    while (sibling && !IsInCustomizedWorkspace(*sibling))
        sibling = sibling->prevSibling;
    if (sibling) {
        const auto* earlier = sibling->Object<CNyNamedElement>();
        const auto found =
            std::ranges::find_if(references, [&](const CNyWSReference* each) { return RefersTo(each, earlier); });
        // With references to A and C, a new B that follows A in the tree finds A at 0 and goes to
        // 1, between them.
        return static_cast<int>(found - references.begin()) + 1;
    }
    const int ownFile = m_sections.IndexOf(element.section);
    // With references into files 0, 0 and 2, the first one into file 1 gets position 2, ahead of
    // that into file 2. References whose group has no loaded file are not counted.
    return static_cast<int>(std::ranges::count_if(references, [&](const CNyWSReference* reference) {
        const CNyCustSection* file = m_sections.FindByMenuGroupName(reference->GetMenuGroupName());
        return file && m_sections.IndexOf(file) < ownFile;
    }));
}

void CCustomizeMode::CollectContents()
{
    m_contents.clear();
    if (!m_pCustomizedWorkspace)
        return;
    for (const ReferenceKind& kind : GetReferenceKinds()) {
        for (const CNyWSReference* reference : kind.list(*m_pCustomizedWorkspace)) {
            // The row for quick access toolbars lists its one reference unconditionally, so a
            // reference without a target has to be dropped here.
            if (!reference->GetMenuGroupName().isEmpty() && !reference->GetTargetId().isEmpty())
                m_contents.emplace(kind.element, reference->GetMenuGroupName(), reference->GetTargetId());
        }
    }
}

void CCustomizeMode::UpdateCheckStates()
{
    CollectContents();
    if (const CuiTreeNode* root = GetNode(m_tree.GetRootItem()))
        UpdateCheckStates(*root);
}

/// Answers whether the node is ticked.
bool CCustomizeMode::UpdateCheckStates(const CuiTreeNode& node)
{
    // A folder starts as ticked only if it has children, so an empty one stays unticked. The &=
    // below calls the function for each child even after one was unticked; a short-circuiting &&
    // would leave the later boxes out of date.
    bool ticked = node.isItem ? IsInCustomizedWorkspace(node) : node.firstChild != nullptr;
    for (const CuiTreeNode* child = node.firstChild; child; child = child->nextSibling)
        ticked &= UpdateCheckStates(*child);
    if (m_pCustomizedWorkspace && (node.isItem || kTickableFolders.Contains(node.kind)))
        node.item->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    else
        CCuiTreeCtrl::ClearCheckState(node.item);
    return ticked;
}
