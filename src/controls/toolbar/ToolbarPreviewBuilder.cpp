/*
 * Fills the toolbar strip from a toolbar of the model and links it to the tree. Fill makes one
 * button per item and keeps the items in m_previewButtons in the same order, so that a button
 * index from the strip leads to an item and from there to its tree node. A click in the strip
 * selects that node; a drag is passed on through the signal ButtonMoved, and the model is not
 * changed here. When tree items are deleted, the strip is filled again or cleared.
 */
#include "controls/toolbar/ToolbarPreviewBuilder.h"

#include "controls/ControlElements.h"
#include "controls/ControlIds.h"
#include "controls/toolbar/CuiToolBar.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "model/Commands.h"
#include "model/Toolbars.h"
#include "rules/CommandImport.h"
#include "services/Images.h"

#include <QSet>

#include <algorithm>

namespace {

ToolBarButton MakeButton(const CCustSectionList& sections, const CNyToolbarItemBase& item)
{
    const CNyCustSection* file = item.GetCustSection();
    const auto load = [file](const QString& name) {
        // Images are looked up from the path of the file that the item belongs to.
        return zelkLoadImage(file->GetFilePath(), name, kImageSmall).pixmap;
    };
    switch (item.GetType()) {
    case kToolbarItemButton:
        if (const CNyMenuMacro* command = FindMacroById(file, static_cast<const CNyToolbarButton&>(item).GetMacroId()))
            return {ToolBarButton::kButton, load(command->GetSmallImage()), command->GetName()};
        break;
    case kToolbarItemSeparator:
        return {ToolBarButton::kSeparator, {}, {}};
    case kToolbarItemControl:
        return {ToolBarButton::kControl,
                {},
                ControlIdToDisplayName(static_cast<const CNyToolbarControl&>(item).GetControlId())};
    case kToolbarItemFlyout:
        return {ToolBarButton::kButton, load(GetFlyoutImageName(sections, static_cast<const CNyToolbarFlyout*>(&item))),
                item.GetName()};
    }
    // A button whose command is not found still gets a blank place, because leaving it out would
    // shift the index of all that follow.
    return {};
}

} // namespace

QString GetFlyoutImageName(const CCustSectionList& sections, const CNyToolbarFlyout* flyout)
{
    // Flyouts can lead back to a toolbar already seen. That ends the search with an empty name
    // instead of an endless loop.
    QSet<const CNyToolbar*> visited;
    while (flyout && !flyout->GetUseOwnIcon()) {
        const CNyToolbar* toolbar = sections.FindFlyoutToolbar(flyout);
        if (!toolbar || visited.contains(toolbar))
            return {};
        visited.insert(toolbar);

        // A flyout that comes before the first command decides in its place.
        const CNyCustSection* file = flyout->GetCustSection();
        for (flyout = nullptr; const CNyToolbarItemBase* item : toolbar->Items()) {
            const auto* button = dynamic_cast<const CNyToolbarButton*>(item);
            if (const CNyMenuMacro* command = button ? FindMacroById(file, button->GetMacroId()) : nullptr)
                return command->GetSmallImage();
            // Null for other items, so separators, controls and buttons without a known command
            // are passed over. With a separator followed by a flyout that has its own icon, that
            // flyout's image is the result, whatever comes after it.
            flyout = dynamic_cast<const CNyToolbarFlyout*>(item);
            if (flyout)
                break;
        }
    }
    // Null here means that no flyout was given, or that the last toolbar held neither a known
    // command nor a flyout.
    return flyout ? flyout->GetSmallImage() : QString();
}

// The strip becomes a sibling of the panel preview, and their common parent widget deletes it.
CToolbarPreviewBuilder::CToolbarPreviewBuilder(QWidget& panelPreview, CCuiTreeCtrl& tree,
                                               const CCustSectionList& sections)
    : m_toolbarPreview(new CCuiToolBar(panelPreview.parentWidget())),
      m_panelPreview(panelPreview),
      m_tree(tree),
      m_sections(sections)
{
    m_toolbarPreview->SetOwner(this, IDC_TOOLBAR_PREVIEW, "IDC_TOOLBAR_PREVIEW");
    m_toolbarPreview->hide();
    connect(&tree, &CCuiTreeCtrl::ItemsDeleted, this, &CToolbarPreviewBuilder::OnTreeItemsDeleted);
}

void CToolbarPreviewBuilder::BuildToolbarPreview(const CuiTreeNode* record, CNyToolbar* toolbar)
{
    // Hidden even when there is no toolbar to show, so neither preview is left visible then.
    m_panelPreview.hide();
    if (!record || !toolbar) {
        Clear();
        return;
    }
    m_hToolbarItem = record->item;
    m_pToolbar = toolbar;
    Fill();
    m_toolbarPreview->show();
}

void CToolbarPreviewBuilder::Fill()
{
    m_previewButtons.assign(m_pToolbar->Items().begin(), m_pToolbar->Items().end());
    QList<ToolBarButton> buttons;
    for (const CNyToolbarItemBase* item : m_pToolbar->Items())
        buttons.append(MakeButton(m_sections, *item));
    m_toolbarPreview->SetButtons(m_pToolbar->GetName(), std::move(buttons));
}

void CToolbarPreviewBuilder::Clear()
{
    m_hToolbarItem = nullptr;
    m_pToolbar = nullptr;
    m_previewButtons.clear();
    m_toolbarPreview->SetButtons({}, {});
    m_toolbarPreview->hide();
}

bool CToolbarPreviewBuilder::IsShowing(const CuiTreeNode* record, const CNyToolbar* toolbar) const
{
    // The comparison with m_pToolbar also ensures that it is not null before HasToolbarChanged
    // uses it. isHidden is false for a strip that is out of sight only because its parent is.
    return toolbar && toolbar == m_pToolbar && record == m_hToolbarItem.Node() && !m_toolbarPreview->isHidden() &&
           !HasToolbarChanged();
}

bool CToolbarPreviewBuilder::HasToolbarChanged() const
{
    const CNyList<CNyToolbarItemBase>& items = m_pToolbar->Items();
    // Compares length, order and identity of the items. A new name or image on the same item does
    // not count as a change.
    return !std::equal(items.begin(), items.end(), m_previewButtons.begin(), m_previewButtons.end());
}

void CToolbarPreviewBuilder::OnTreeItemsDeleted()
{
    // Tested first, as HasToolbarChanged and Fill both need the toolbar.
    if (!m_hToolbarItem || !m_pToolbar)
        Clear();
    else if (HasToolbarChanged())
        Fill();
}

QTreeWidgetItem* CToolbarPreviewBuilder::FindToolbarTreeItem(int button) const
{
    const CuiTreeNode* parent = m_hToolbarItem.Node();
    if (!parent || button < 0 || button >= std::ssize(m_previewButtons) || !m_previewButtons[button])
        return nullptr;
    // The node is found by its object, not by its position among the children.
    for (const CuiTreeNode* child = parent->firstChild; child; child = child->nextSibling) {
        if (child->object.Get() == m_previewButtons[button].Get())
            return child->item;
    }
    return nullptr;
}

int CToolbarPreviewBuilder::OnNotify(const Notification& notification)
{
    // Without a node for the pressed button there is nothing to select or move, and the
    // notification is dropped.
    QTreeWidgetItem* pressed = FindToolbarTreeItem(m_toolbarPreview->m_nPressedButton);
    if (!pressed)
        return 0;
    if (notification.code == CTBN_BUTTONCLICK) {
        m_tree.m_bQuiet = false;
        m_tree.SelectItem(pressed);
    } else if (QTreeWidgetItem* neighbour = FindToolbarTreeItem(m_toolbarPreview->m_nDropButton)) {
        Q_EMIT ButtonMoved(pressed, neighbour, m_toolbarPreview->m_bDropBefore);
    }
    return 0;
}
