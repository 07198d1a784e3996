/*
 * Builds a ribbon panel from a toolbar. ConvertToolbarToPanel spreads the items over one or two
 * rows, and AppendItem turns each into its ribbon counterpart. A flyout goes on to
 * AppendSplitButton, which lists the items of the shown toolbar.
 */
#include "rules/ToolbarToPanel.h"

#include "model/Commands.h"
#include "model/Toolbars.h"
#include "rules/Collections.h"
#include "rules/CommandImport.h"
#include "rules/FlyoutResolver.h"
#include "rules/RibbonContainer.h"
#include "rules/RibbonPanelAction.h"

namespace {

/// Null unless the item is a button whose command exists.
CNyMenuMacro* CommandOf(const CNyToolbarItemBase* item)
{
    // The command is looked up in the button's own file, which need not be the file that gets the
    // panel.
    const auto* button = dynamic_cast<const CNyToolbarButton*>(item);
    return button ? FindMacroById(button->GetCustSection(), button->GetMacroId()) : nullptr;
}

// Looks at the toolbar's own buttons only and doesn't follow its flyouts, so flyouts that show
// each other can't cause endless recursion.
CNyMenuMacro* FirstCommandOf(const CNyToolbar& toolbar)
{
    for (const CNyToolbarItemBase* item : toolbar.Items()) {
        if (CNyMenuMacro* command = CommandOf(item))
            return command;
    }
    return nullptr;
}

void AppendSplitButton(const CRibbonContainer& row, const CNyToolbar& shown)
{
    CNyRibbonSplitButton* splitButton = row.AppendDropDown();
    splitButton->SetText(shown.GetName());
    const auto list = CRibbonContainer::Of(splitButton);
    for (const CNyToolbarItemBase* item : shown.Items()) {
        if (CNyMenuMacro* command = CommandOf(item)) {
            list->InsertCommand(command, kAppend);
            // The split button takes the images of the first command that has one. A command with
            // neither image leaves both empty, so the next command is tried.
            if (splitButton->GetSmallImage().isEmpty() && splitButton->GetLargeImage().isEmpty()) {
                splitButton->SetSmallImage(command->GetSmallImage());
                splitButton->SetLargeImage(command->GetLargeImage());
            }
        } else if (item->GetType() == kToolbarItemSeparator) {
            list->InsertNew<CNyRibbonSeparator>(kAppend);
        } else if (const CNyToolbar* nested = ShownToolbarOf(item)) {
            // Split buttons don't nest, so one command stands for the whole toolbar.
            list->InsertCommand(FirstCommandOf(*nested), kAppend);
        }
    }
}

void AppendItem(const CRibbonContainer& row, const CNyToolbarItemBase* item)
{
    if (CNyMenuMacro* command = CommandOf(item)) {
        row.InsertCommand(command, kAppend);
    } else if (item->GetType() == kToolbarItemSeparator) {
        row.InsertNew<CNyRibbonSeparator>(kAppend);
    } else if (const auto* source = dynamic_cast<const CNyToolbarControl*>(item)) {
        auto* control = row.InsertNew<CNyRibbonControl>(kAppend);
        control->SetId(source->GetControlId());
        // The control's id doubles as its text.
        control->SetText(source->GetControlId());
    } else if (const CNyToolbar* shown = ShownToolbarOf(item)) {
        AppendSplitButton(row, *shown);
    }
}

} // namespace

CNyRibbonPanelSource* ConvertToolbarToPanel(const CNyToolbar& toolbar, CNyCustSection& target)
{
    const CIdScope ids(&target);
    CNyRibbonPanelSource* panel = GetRibbonPanelSourceCollectionAction(PanelsOf(&target), &target)->AddNew();
    panel->SetName(toolbar.GetName());
    panel->SetText(toolbar.GetName());

    // With 5 items this is 3: items 0 to 2 stay in the first row, and items 3 and 4 go to the
    // second. With one or two items the loop ends before reaching it, so no second row is added.
    const int firstAfterBreak = toolbar.GetItemCount() / 2 + 1;
    CNyRibbonItem* row = panel->GetRowAt(0);
    for (int index = 0; index < toolbar.GetItemCount(); ++index) {
        if (index == firstAfterBreak)
            row = GetRibbonPanelSourceAction(panel, &target, nullptr)->AppendRow();
        AppendItem(*CRibbonContainer::Of(row), toolbar.GetItemAt(index));
    }
    return panel;
}
