// The pages of toolbars and quick access toolbars. The ribbon items of the latter have the ribbon's pages.

#include "controls/ControlElements.h"
#include "files/CustSectionList.h"
#include "model/Commands.h"
#include "model/QuickAccessToolbars.h"
#include "model/Toolbars.h"
#include "properties/PropertyEdits.h"
#include "properties/pages/CommonRows.h"
#include "rules/CommandImport.h"
#include "rules/QuickAccessToolbarAction.h"
#include "rules/ToolbarAction.h"
#include "rules/ToolbarItemAction.h"
#include "services/LoadedSections.h"

#include <algorithm>

namespace {

PropertyTable ToolbarTable(const PageContext& context, CNyToolbar& toolbar)
{
    const auto rename = [&toolbar](const QString& name) {
        return GetToolbarAction(&toolbar, toolbar.GetCustSection(), nullptr)->Rename(name);
    };
    const auto setAliases = [context, &toolbar](const QStringList& aliases) {
        return context.edits.SetToolbarAliases(toolbar, aliases);
    };
    QWidget* window = context.edits.GetWindow();
    return {
        {kStrGroupGeneral, {NameRow(context, toolbar.GetName(), rename), DescriptionRow(toolbar)}},
        {kStrGroupAppearance,
         {ChoiceRow(kStrPropDefaultDisplay, kPropToolbarDefaultDisplay, toolbar.GetDefaultDisplay(),
                    WriteWith(toolbar, &CNyToolbar::SetDefaultDisplay)),
          ChoiceRow(kStrPropOrientation, kPropOrientation, toolbar.GetOrientation(),
                    WriteWith(toolbar, &CNyToolbar::SetOrientation)),
          NumberRow(kStrPropDefaultXLocation, kPropDefaultX, toolbar.GetDefaultX(), window,
                    WriteWith(toolbar, &CNyToolbar::SetDefaultX)),
          NumberRow(kStrPropDefaultYLocation, kPropDefaultY, toolbar.GetDefaultY(), window,
                    WriteWith(toolbar, &CNyToolbar::SetDefaultY)),
          NumberRow(kStrPropRows, kPropRows, toolbar.GetRows(), window, WriteWith(toolbar, &CNyToolbar::SetRows))}},
        {kStrGroupAdvanced, {AliasesRow(toolbar, setAliases), ElementIdRow(toolbar.GetElementId())}},
    };
}

PropertyRow ItemNameRow(const PageContext& context, CNyToolbarItemBase& item)
{
    return NameRow(context, item.GetName(), [&item](const QString& name) {
        return GetToolbarItemBaseAction(&item, item.GetCustSection(), nullptr)->Rename(name);
    });
}

PropertyTable ControlTable(const PageContext& context, CNyToolbarControl& control)
{
    const auto write = [context, &control](const QString& text) { return context.edits.SetControl(control, text); };
    return {{kStrGroupGeneral,
             {{.label = kStrPropControl,
               .id = kPropControl,
               .value = ControlIdToDisplayName(control.GetControlId()),
               .input = PropertyRow::Input::kChosen,
               .write = write}}}};
}

PropertyTable FlyoutTable(const PageContext& context, CNyToolbarFlyout& flyout)
{
    const CNyToolbar* shown = context.edits.GetSections().FindFlyoutToolbar(&flyout);
    if (!shown)
        return {};
    // The description is that of the toolbar, and is edited on the toolbar's page.
    const auto refuse = [](const QString&) { return false; };
    PropertyCategory images = ImagesCategory(flyout);
    std::ranges::reverse(images.rows);
    return {
        {kStrGroupGeneral,
         {ItemNameRow(context, flyout), TextRow(kStrPropDescription, kPropDescription, shown->GetDescription(), refuse),
          ReadOnlyRow(kStrPropSourceToolbar, kPropSourceToolbar, flyout.GetToolbarRef())}},
        {kStrGroupAppearance,
         {ChoiceRow(kStrPropUseOwnIcon, kPropUseOwnIcon, flyout.GetUseOwnIcon(),
                    WriteWith(flyout, &CNyToolbarFlyout::SetUseOwnIcon))}},
        images};
}

PropertyPage ItemPage(const PageContext& context, CNyToolbarItemBase& item)
{
    PropertyPage page{.kind = kPageToolbarItem,
                      .layout = PageLayout::kToolbarPreview,
                      .toolbar = static_cast<CNyToolbar*>(item.GetParent()),
                      .toolbarNode = context.node.parent};
    switch (item.GetType()) {
    case kToolbarItemButton:
        page.command = FindMacroById(context.File(), context.Element<CNyToolbarButton>().GetMacroId());
        if (page.command)
            page.table = CommandEntryTable(context, ItemNameRow(context, item), *page.command);
        break;
    case kToolbarItemSeparator:
        page.table = {SeparatorCategory()};
        break;
    case kToolbarItemControl:
        page.table = ControlTable(context, context.Element<CNyToolbarControl>());
        break;
    case kToolbarItemFlyout:
        page.table = FlyoutTable(context, context.Element<CNyToolbarFlyout>());
        break;
    }
    return page;
}

PropertyTable StandardItemTable(const CNyRibbonItem& item)
{
    // A standard item is the host's, so it goes by the files as the host has them.
    const CNyMenuMacro* command = GetLoadedSections().FindMacroById(item.GetId());
    return {{kStrGroupDisplay, {ReadOnlyRow(kStrPropName, kPropName, command ? command->GetName() : QString())}},
            {kStrGroupAdvanced, {ReadOnlyRow(kStrPropId, kPropControlId, item.GetId())}}};
}

} // namespace

PropertyPage DescribeToolbarPage(const PageContext& context)
{
    if (context.node.isItem)
        return ItemPage(context, context.Element<CNyToolbarItemBase>());
    auto& toolbar = context.Element<CNyToolbar>();
    return {.kind = kPageToolbar,
            .layout = PageLayout::kToolbarPreview,
            .table = ToolbarTable(context, toolbar),
            .toolbar = &toolbar,
            .toolbarNode = &context.node};
}

PropertyPage DescribeQuickAccessToolbarPage(const PageContext& context)
{
    if (context.node.kind == CuiNodeKind::kQuickAccessToolbarStandardItem)
        return {.kind = kPageQatStandardItem, .table = StandardItemTable(context.Element<CNyRibbonItem>())};

    auto& toolbar = context.Element<CNyQuickAccessToolbar>();
    const auto rename = [&toolbar](const QString& name) {
        return GetQuickAccessToolbarAction(&toolbar, toolbar.GetCustSection(), nullptr)->Rename(name);
    };
    return {.kind = kPageQuickAccessToolbar,
            .table = {{kStrGroupGeneral, {NameRow(context, toolbar.GetName(), rename), DescriptionRow(toolbar)}},
                      {kStrGroupAdvanced, {AliasesRow(toolbar), ElementIdRow(toolbar.GetElementId())}}}};
}
