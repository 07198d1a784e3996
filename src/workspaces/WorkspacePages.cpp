/*
 * Builds the property page for one node of the workspaces tree. MakeWorkspacePage tries the node's
 * object as one class after another, and the first that fits picks the builder. A builder returns
 * categories of rows, each joining a label, an id, the value read at that moment and a way to
 * write a new one into the same object. The values are thus a snapshot, and the page has to be
 * updated when the object changes by another route.
 */
#include "workspaces/WorkspacePages.h"

#include "base/strings/PropertyLabels.h"
#include "controls/tree/CuiTreeNode.h"
#include "properties/RenameMessages.h"
#include "properties/pages/CommonRows.h"
#include "rules/WorkspaceAction.h"

#include <QTreeWidgetItem>

namespace {

PropertyCategory GeneralCategory(CNyWorkspace& workspace, QTreeWidgetItem* item, QWidget* page)
{
    // The callback runs later, when the user edits the name. It holds the workspace by reference
    // and the item as a plain pointer, so both must still exist then.
    const auto rename = [&workspace, item, page](const QString& name) {
        // The name goes through the action and not a plain setter, so that the rename can be
        // refused. On false the row in the tree keeps its old text.
        if (!CheckRenameResult(page, GetWorkspaceAction(&workspace, workspace.GetCustSection())->Rename(name), name))
            return false;
        // Nothing here refreshes the tree, so the row would go on showing the old name without
        // this.
        item->setText(0, name);
        return true;
    };
    // The description takes a further setter, for its XlsId, beside the getter and setter of the
    // text.
    return {kStrGroupGeneral,
            {
                TextRow(kStrPropName, kPropWsName, workspace.GetName(), rename),
                TranslatableRow(kStrPropDescription, kPropWsDescription, workspace, &CNyWorkspace::GetDescription,
                                &CNyWorkspace::SetDescription, &CNyWorkspace::SetDescriptionXlsId),
            }};
}

// These settings are written straight to the workspace, with no rename check and no text in the
// tree to update. In each row the label, id, getter and setter must belong to the same setting: a
// getter paired with the setter of another would show one value and change the other.
PropertyCategory DisplayCategory(CNyWorkspace& workspace)
{
    return {kStrGroupDisplay,
            {
                ChoiceRow(kStrPropStartOn, kPropWsStartOn, workspace.GetStartOn(),
                          WriteWith(workspace, &CNyWorkspace::SetStartOn)),
                ChoiceRow(kStrPropMenuBar, kPropWsMenuBar, workspace.GetMenuBar(),
                          WriteWith(workspace, &CNyWorkspace::SetMenuBar)),
                ChoiceRow(kStrPropStatusBar, kPropWsStatusBar, workspace.GetStatusBar(),
                          WriteWith(workspace, &CNyWorkspace::SetStatusBar)),
                ChoiceRow(kStrPropNavigationBar, kPropWsNavigationBar, workspace.GetNavigationBar(),
                          WriteWith(workspace, &CNyWorkspace::SetNavigationBar)),
                ChoiceRow(kStrPropModelLayoutTabs, kPropWsModelLayoutTabs, workspace.GetModelLayoutTabs(),
                          WriteWith(workspace, &CNyWorkspace::SetModelLayoutTabs)),
                ChoiceRow(kStrPropScreenMenus, kPropWsScreenMenus, workspace.GetScreenMenus(),
                          WriteWith(workspace, &CNyWorkspace::SetScreenMenus)),
                ChoiceRow(kStrPropScrollBars, kPropWsScrollBars, workspace.GetScrollBars(),
                          WriteWith(workspace, &CNyWorkspace::SetScrollBars)),
            }};
}

// Only for the reference row: the folder above it has the same object, and the caller keeps it
// out.
PropertyTable QatRefPage(CNyWSQATRoot& toolbar)
{
    return {{kStrGroupAppearance,
             {ChoiceRow(kStrPropOrientation, kPropWsQatOrientation, toolbar.GetOrientation(),
                        WriteWith(toolbar, &CNyWSQATRoot::SetOrientation))}}};
}

// The number rows get the page as the parent for their messages; the choice rows need none.
PropertyTable ToolbarRefPage(CNyWSToolbar& toolbar, QWidget* page)
{
    return {{kStrGroupAppearance,
             {
                 ChoiceRow(kStrPropOrientation, kPropWsToolbarOrientation, toolbar.GetOrientation(),
                           WriteWith(toolbar, &CNyWSToolbar::SetOrientation)),
                 NumberRow(kStrPropDefaultXLocation, kPropWsToolbarDefaultX, toolbar.GetDefaultX(), page,
                           WriteWith(toolbar, &CNyWSToolbar::SetDefaultX)),
                 NumberRow(kStrPropDefaultYLocation, kPropWsToolbarDefaultY, toolbar.GetDefaultY(), page,
                           WriteWith(toolbar, &CNyWSToolbar::SetDefaultY)),
                 NumberRow(kStrPropRows, kPropWsToolbarRows, toolbar.GetRows(), page,
                           WriteWith(toolbar, &CNyWSToolbar::SetRows)),
             }}};
}

// The outer braces are the table and each inner pair is a category, a title followed by its rows.
// This page has two, so a new row has to go inside the inner list of the right one.
PropertyTable PaletteRefPage(CNyWSPalette& palette, QWidget* page)
{
    return {
        {kStrGroupAppearance,
         {
             ChoiceRow(kStrPropShow, kPropWsPaletteShow, palette.GetShow(), WriteWith(palette, &CNyWSPalette::SetShow)),
             ChoiceRow(kStrPropOrientation, kPropWsPaletteOrientation, palette.GetOrientation(),
                       WriteWith(palette, &CNyWSPalette::SetOrientation)),
             ChoiceRow(kStrPropAllowDocking, kPropWsPaletteAllowDocking, palette.GetAllowDocking(),
                       WriteWith(palette, &CNyWSPalette::SetAllowDocking)),
             ChoiceRow(kStrPropAutoHide, kPropWsPaletteAutoHide, palette.GetAutoHide(),
                       WriteWith(palette, &CNyWSPalette::SetAutoHide)),
             ChoiceRow(kStrPropUseTransparency, kPropWsPaletteUseTransparency, palette.GetUseTransparency(),
                       WriteWith(palette, &CNyWSPalette::SetUseTransparency)),
         }},
        {kStrGroupSize,
         {
             NumberRow(kStrPropWidth, kPropWsPaletteWidth, palette.GetWidth(), page,
                       WriteWith(palette, &CNyWSPalette::SetWidth)),
             NumberRow(kStrPropHeight, kPropWsPaletteHeight, palette.GetHeight(), page,
                       WriteWith(palette, &CNyWSPalette::SetHeight)),
         }}};
}

// The panels in the tab are not listed here; each has its own node and so its own page.
PropertyTable RibbonTabRefPage(CNyWSRibbonTabSource& tab)
{
    return {{kStrGroupAppearance,
             {ChoiceRow(kStrPropShow, kPropWsTabShow, tab.GetShow(), WriteWith(tab, &CNyWSRibbonTabSource::SetShow))}}};
}

// The resize order is a number row and so needs the page, which is why this builder takes it and
// the one for tabs doesn't.
PropertyTable PanelRefPage(CNyWSRibbonPanelSource& panel, QWidget* page)
{
    return {{kStrGroupAppearance,
             {
                 ChoiceRow(kStrPropShow, kPropWsPanelShow, panel.GetShow(),
                           WriteWith(panel, &CNyWSRibbonPanelSource::SetShow)),
                 ChoiceRow(kStrPropOrientation, kPropWsPanelOrientation, panel.GetOrientation(),
                           WriteWith(panel, &CNyWSRibbonPanelSource::SetOrientation)),
                 NumberRow(kStrPropPanelResizeOrder, kPropWsPanelResizeOrder, panel.GetResizeOrder(), page,
                           WriteWith(panel, &CNyWSRibbonPanelSource::SetResizeOrder)),
             }}};
}

} // namespace

PropertyTable MakeWorkspacePage(const CuiTreeNode& node, QWidget* page)
{
    // The test is on the object, not on the kind or role of the node, so a workspace has the same
    // page below its folder and as the root in customize mode.
    if (auto* workspace = node.Object<CNyWorkspace>())
        return {GeneralCategory(*workspace, node.item, page), DisplayCategory(*workspace)};
    // The folder of the quick access toolbar has the same object as the reference in it.
    if (auto* toolbar = node.Object<CNyWSQATRoot>(); toolbar && node.isItem)
        return QatRefPage(*toolbar);
    // An object of another class gives null and the search goes on. For a palette, the tests for
    // workspace, quick access toolbar and toolbar fail, and the next returns a page with two
    // categories.
    if (auto* toolbar = node.Object<CNyWSToolbar>())
        return ToolbarRefPage(*toolbar, page);
    if (auto* palette = node.Object<CNyWSPalette>())
        return PaletteRefPage(*palette, page);
    if (auto* tab = node.Object<CNyWSRibbonTabSource>())
        return RibbonTabRefPage(*tab);
    if (auto* panel = node.Object<CNyWSRibbonPanelSource>())
        return PanelRefPage(*panel, page);
    // The quick access toolbar's folder ends here: its object passes the second test, but isItem
    // is false and no later class fits. A new class of reference shows no properties until it gets
    // a test above.
    return {};
}
