#include "properties/PropertyHelp.h"

#include "base/strings/PropertyHelp.h"
#include "base/strings/WorkspaceHelp.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesInfoShow.h"

#include <QLabel>

#include <algorithm>

namespace {

/// One bit for each kind of page.
using PageSet = quint64;

constexpr PageSet kAnyPage = ~PageSet{0};

constexpr PageSet On(std::initializer_list<PropertyPageKind> pages)
{
    PageSet set = 0;
    for (const PropertyPageKind page : pages)
        set |= PageSet{1} << page;
    return set;
}

struct HelpText
{
    PropertyId id;
    ResString text;
    PageSet pages = kAnyPage;
};

constexpr HelpText kHelpTexts[] = {
    {kPropName, kStrHelpToolbarName, On({kPageToolbar})},
    {kPropName, kStrHelpMenuItemName, On({kPageMenuItem, kPageToolbarItem, kPageShortcut, kPageImageTileMenuItem})},
    {kPropName, kStrHelpMenuName, On({kPagePopMenu})},
    {kPropName, kStrHelpFileName, On({kPageFile})},
    {kPropName, kStrHelpCommandName, On({kPageCommand})},
    {kPropName, kStrHelpImageMenuName, On({kPageImageTileMenu})},
    {kPropName, kStrHelpQuickAccessToolbarName, On({kPageQuickAccessToolbar})},
    {kPropName, kStrHelpRibbonControlName,
     On({kPageQatStandardItem, kPageRibbonButton, kPageToggleButton, kPageDataBoundDropDown, kPageGallery,
         kPageRibbonControl})},
    {kPropName, kStrHelpTabName, On({kPageRibbonTab})},
    {kPropName, kStrHelpPanelName, On({kPageRibbonPanel})},
    {kPropName, kStrHelpRibbonItemName, On({kPageSplitButton, kPageCommandButton})},
    {kPropName, kStrHelpDoubleClickName, On({kPageDoubleClickAction})},
    {kPropDescription, kStrHelpToolbarDescription, On({kPageToolbar})},
    {kPropDescription, kStrHelpMenuItemDescription,
     On({kPageCommand, kPageMenuItem, kPageToolbarItem, kPageShortcut, kPageDoubleClickItem, kPageImageTileMenuItem,
         kPageCommandButton, kPageTabletMenuItem, kPageDigitizerButton})},
    {kPropDescription, kStrHelpMenuDescription, On({kPagePopMenu})},
    {kPropDescription, kStrHelpImageMenuDescription, On({kPageImageTileMenu})},
    {kPropDescription, kStrHelpPanelDisplayText, On({kPageRibbonPanel})},
    {kPropDescription, kStrHelpSplitButtonDescription, On({kPageSplitButton})},
    {kPropDescription, kStrHelpDoubleClickDescription, On({kPageDoubleClickAction})},
    {kPropAliases, kStrHelpToolbarAliases, On({kPageToolbar})},
    {kPropAliases, kStrHelpMenuAliases, On({kPagePopMenu})},
    {kPropAliases, kStrHelpImageMenuAliases, On({kPageImageTileMenu})},
    {kPropAliases, kStrHelpTabAliases, On({kPageRibbonTab})},
    {kPropAliases, kStrHelpPanelAliases, On({kPageRibbonPanel})},
    {kPropAliases, kStrHelpTabletMenuAliases, On({kPageTabletMenu, kPageTabletMenuRow})},
    {kPropAliases, kStrHelpButtonGroupAliases, On({kPageDigitizerButtonGroup})},
    {kPropElementId, kStrHelpToolbarElementId, On({kPageToolbar})},
    {kPropElementId, kStrHelpMenuItemElementId,
     On({kPageCommand, kPageMenuItem, kPageToolbarItem, kPageShortcut, kPageImageTileMenuItem, kPageDialogBoxLauncher,
         kPageSplitButtonCommand, kPageCommandButton, kPageTabletMenuItem, kPageDigitizerButton})},
    {kPropElementId, kStrHelpMenuElementId, On({kPagePopMenu})},
    {kPropElementId, kStrHelpQuickAccessToolbarElementId, On({kPageQuickAccessToolbar})},
    {kPropElementId, kStrHelpTabElementId, On({kPageRibbonTab})},
    {kPropElementId, kStrHelpRibbonElementId,
     On({kPageRibbonPanel, kPageSplitButton, kPageRibbonButton, kPageToggleButton, kPageDataBoundDropDown,
         kPageSubPanel})},
    {kPropElementId, kStrHelpDoubleClickElementId, On({kPageDoubleClickAction})},
    {kPropCommandName, kStrHelpCommandName},
    {kPropMacro, kStrHelpMacro},
    {kPropSmallImage, kStrHelpSmallImage},
    {kPropLargeImage, kStrHelpLargeImage},
    {kPropToolbarDefaultDisplay, kStrHelpToolbarDefaultDisplay, On({kPageToolbar})},
    {kPropOrientation, kStrHelpToolbarOrientation, On({kPageToolbar})},
    {kPropDefaultX, kStrHelpToolbarX, On({kPageToolbar})},
    {kPropDefaultY, kStrHelpToolbarY, On({kPageToolbar})},
    {kPropRows, kStrHelpToolbarRows, On({kPageToolbar})},
    {kPropFileName, kStrHelpToolbarMenuName},
    {kPropDisplayName, kStrHelpFileDisplayName, On({kPageFile})},
    {kPropControl, kStrHelpToolbarControl, On({kPageToolbarItem})},
    {kPropKeys, kStrHelpKeys},
    {kPropKeyTip, kStrHelpKeyTip},
    {kPropContextualDisplayType, kStrHelpContextualDisplayType},
    {kPropTabDefaultDisplay, kStrHelpTabDefaultDisplay},
    {kPropWorkspaceBehavior, kStrHelpTabWorkspaceBehavior},
    {kPropBehavior, kStrHelpSplitButtonBehavior},
    {kPropSplitButtonListStyle, kStrHelpSplitButtonListStyle},
    {kPropButtonStyle, kStrHelpButtonStyle},
    {kPropTooltipTitle, kStrHelpTooltipTitle},
    {kPropGroupName, kStrHelpGroupName},
    {kPropTopJustify, kStrHelpTopJustify},
    {kPropResizePriority, kStrHelpResizePriority},
    {kPropSubPanelResizeStyle, kStrHelpSubPanelResizeStyle},
    {kPropGalleryDisplayMode, kStrHelpGalleryDisplayMode},
    {kPropMinimumWidth, kStrHelpMinimumWidth},
    {kPropMaximumWidth, kStrHelpMaximumWidth},
    {kPropSeparatorStyle, kStrHelpSeparatorStyle},
    {kPropPanelRefResizeStyle, kStrHelpPanelResizeStyle},
    {kPropGrouped, kStrHelpGrouping},
    {kPropExtendedHelp, kStrHelpExtendedHelp},
    {kPropCommandDisplayName, kStrHelpCommandDisplayName},
    {kPropTags, kStrHelpTags},
    {kPropObjectName, kStrHelpDoubleClickObjectName, On({kPageDoubleClickAction})},
    {kPropControlId, kStrHelpCommandId, On({kPageQatStandardItem, kPageGallery, kPageRibbonControl})},
    {kPropTabletRows, kStrHelpTabletRows},
    {kPropTabletColumns, kStrHelpTabletColumns},
    {kPropSlideLibrary, kStrHelpSlideLibrary},
    {kPropSlideLabel, kStrHelpSlideLabel},

    // Workspaces and their references.
    {kPropWsName, kStrHelpWorkspaceName},
    {kPropWsDescription, kStrHelpWorkspaceDescription},
    {kPropWsStartOn, kStrHelpStartOn},
    {kPropWsMenuBar, kStrHelpMenuBar},
    {kPropWsStatusBar, kStrHelpStatusBar},
    {kPropWsNavigationBar, kStrHelpNavigationBar},
    {kPropWsModelLayoutTabs, kStrHelpModelLayoutTabs},
    {kPropWsScreenMenus, kStrHelpScreenMenus},
    {kPropWsScrollBars, kStrHelpScrollBars},
    {kPropWsQatOrientation, kStrHelpWsQuickAccessToolbarOrientation},
    {kPropWsToolbarOrientation, kStrHelpWsToolbarOrientation},
    {kPropWsToolbarDefaultX, kStrHelpWsToolbarX},
    {kPropWsToolbarDefaultY, kStrHelpWsToolbarY},
    {kPropWsToolbarRows, kStrHelpWsToolbarRows},
    {kPropWsTabShow, kStrHelpWsTabShow},
    {kPropWsPanelShow, kStrHelpWsPanelShow},
    {kPropWsPanelOrientation, kStrHelpWsPanelOrientation},
    {kPropWsPanelResizeOrder, kStrHelpWsPanelResizeOrder},
    {kPropWsPaletteShow, kStrHelpPaletteShow},
    {kPropWsPaletteOrientation, kStrHelpPaletteOrientation},
    {kPropWsPaletteAllowDocking, kStrHelpPaletteAllowDocking},
    {kPropWsPaletteAutoHide, kStrHelpPaletteAutoHide},
    {kPropWsPaletteUseTransparency, kStrHelpPaletteUseTransparency},
    {kPropWsPaletteWidth, kStrHelpPaletteWidth},
    {kPropWsPaletteHeight, kStrHelpPaletteHeight},
};

} // namespace

void ShowPropertyHelp(CPropertiesInfoShow& help, const PropertiesEdit& cell, std::optional<PropertyPageKind> page)
{
    help.m_title->setText(cell.m_pName->GetName());
    const PageSet pages = page ? On({*page}) : kAnyPage;
    const auto found = std::ranges::find_if(kHelpTexts, [&](const HelpText& entry) {
        return entry.id == cell.m_nPropertyId && (entry.pages & pages) != 0;
    });
    if (found != std::end(kHelpTexts))
        help.m_text->setText(LoadResString(found->text));
}
