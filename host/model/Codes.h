#pragma once

// The numbered codes of the model. The fields that take the value codes are plain ints, because a file may hold a
// code that has no name here and must keep it.

// What an element is

enum ToolbarItemType : int
{
    kToolbarItemButton = 0,
    kToolbarItemSeparator = 1,
    kToolbarItemControl = 2,
    kToolbarItemFlyout = 3,
};

enum PopMenuItemType : int
{
    kMenuItemCommand = 0,
    kMenuItemSeparator = 1,
    kMenuItemSubMenuRef = 2,
};

enum MenuKind : int
{
    kPullDownMenu = 0,
    kShortcutMenu = 1,
    kSubMenu = 2,
};

enum RibbonItemType : int
{
    kRibbonItemButton = 0,
    kRibbonItemCommandButton = 1,
    kRibbonItemDataBoundDropDown = 2,
    kRibbonItemSeparator = 3,
    kRibbonItemToggleButton = 4,
    kRibbonItemSplitButton = 5,
    kRibbonItemControl = 6,
    kRibbonItemGalleryControl = 7,
    kRibbonItemPanelBreak = 8,
    kRibbonItemRow = 9,
    kRibbonItemRowPanel = 10,
    kRibbonItemStandardItem = 11,
};

// Values of commands and toolbars

enum CommandCategory : int
{
    kCommandCategoryNone = 0,
    kCommandCategoryFile = 1,
    kCommandCategoryEdit = 2,
    kCommandCategoryView = 3,
    kCommandCategoryInsert = 4,
    kCommandCategoryFormat = 5,
    kCommandCategoryTools = 6,
    kCommandCategoryDraw = 7,
    kCommandCategoryDimension = 8,
    kCommandCategoryModify = 9,
    kCommandCategoryWindow = 10,
    kCommandCategoryHelp = 11,
    kCommandCategoryLegacy = 13,
};

/// Where a toolbar or palette sits. Only a palette can be left unchanged.
enum DockOrientation : int
{
    kOrientationFloating = 1,
    kOrientationTop = 2,
    kOrientationBottom = 3,
    kOrientationLeft = 4,
    kOrientationRight = 5,
    kOrientationUnchanged = 6,
};

// Values of the ribbon

enum RibbonButtonStyle : int
{
    kButtonStyleLargeVertical = 0,
    kButtonStyleLargeHorizontal = 1,
    kButtonStyleSmallWithText = 2,
    kButtonStyleSmallWithoutText = 3,
};

enum SplitButtonBehavior : int
{
    kBehaviorDropDownWithRecent = 1,
    kBehaviorDropDown = 2,
    kBehaviorSplitWithRecent = 3,
    kBehaviorSplit = 4,
    kBehaviorSplitWithRecentStaticText = 5,
};

enum RibbonListStyle : int
{
    kListStyleIcon = 1,
    kListStyleIconText = 2,
    kListStyleDescriptive = 3,
};

enum RibbonSeparatorStyle : int
{
    kSeparatorStyleLine = 1,
    kSeparatorStyleSpacer = 2,
};

enum GalleryDisplayMode : int
{
    kGalleryWindow = 0,
    kGalleryComboBox = 1,
    kGalleryLargeButton = 2,
    kGalleryStandardButton = 3,
};

enum SubPanelResizeStyle : int
{
    kResizeAsNeeded = 0,
    kResizeNeverHideText = 1,
    kResizeNeverWrap = 2,
    kResizeNeverShrink = 3,
    kResizeNever = 4,
};

enum PanelRefResizeStyle : int
{
    kCollapseAsNeeded = 0,
    kCollapseNever = 1,
    kCollapseLast = 2,
};

enum ContextualDisplayType : int
{
    kContextualDisplayFull = 0,
    kContextualDisplayMerged = 1,
};

enum TabDefaultDisplay : int
{
    kTabNotAddedToWorkspaces = 0,
    kTabAddedToWorkspaces = 1,
};

enum TabWorkspaceBehavior : int
{
    kTabAddOnly = 0,
    kTabMergeOnly = 1,
    kTabMergeOrAdd = 2,
};

/// Whether a command holder's id names a command of the file or a button that the host implements itself.
enum CommandHolderKind : int
{
    kHolderKindMacro = 1,
    kHolderKindBuiltIn = 2,
};

// Values of workspaces

enum WorkspaceStartOn : int
{
    kStartOnModel = 0,
    kStartOnLayout = 1,
    kStartOnUnchanged = 2,
};

/// Any code but 0 shows the menu bar.
enum WorkspaceMenuBar : int
{
    kMenuBarOff = 0,
    kMenuBarOn = 1,
    kMenuBarDefault = 2,
};

enum WorkspaceStatusBar : int
{
    kStatusBarApplicationOnly = 0,
    kStatusBarAllOff = 1,
    kStatusBarAllOn = 2,
    kStatusBarDrawingOnly = 3,
};

/// Mind that "on" is 0 here, while "yes" below is 1.
enum WorkspaceSwitch : int
{
    kSwitchOn = 0,
    kSwitchOff = 1,
    kSwitchUnchanged = 2,
};

enum WorkspaceChoice : int
{
    kChoiceNo = 0,
    kChoiceYes = 1,
    kChoiceUnchanged = 2,
};

enum QuickAccessOrientation : int
{
    kQatAboveRibbon = 0,
    kQatBelowRibbon = 1,
};

enum PanelOrientation : int
{
    kPanelDocked = 0,
    kPanelFloating = 1,
};
