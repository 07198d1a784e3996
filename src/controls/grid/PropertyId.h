#pragma once

/// The property that a line of the property grid shows. The drop-down lists, the help texts and the commits key on it.
enum PropertyId : unsigned
{
    kPropName = 0,        ///< Also the display text of ribbon tabs, buttons and toggles.
    kPropDescription = 1, ///< Also the display text of a ribbon panel.
    kPropAliases = 2,
    kPropElementId = 3,
    kPropCommandName = 4, ///< The name of the command behind an entry.
    kPropMacro = 5,
    kPropSmallImage = 6,
    kPropLargeImage = 7,
    kPropToolbarDefaultDisplay = 8,
    kPropOrientation = 9,
    kPropDefaultX = 10,
    kPropDefaultY = 11,
    kPropRows = 12, ///< Of a toolbar.
    kPropIsSeparator = 13,
    kPropFileName = 14,
    kPropDisplayName = 15,
    kPropSourceToolbar = 16,
    kPropUseOwnIcon = 17,
    kPropControl = 18,
    kPropKeys = 19,
    kPropKeyTip = 20,
    kPropContextualDisplayType = 21,
    kPropTabDefaultDisplay = 22,
    kPropWorkspaceBehavior = 23,
    kPropBehavior = 24,
    kPropSplitButtonListStyle = 25,
    kPropButtonStyle = 26,
    kPropTooltipTitle = 27,
    kPropGroupName = 28,
    kPropTopJustify = 29,
    kPropResizePriority = 30,
    kPropSubPanelResizeStyle = 31,
    kPropGalleryDisplayMode = 32,
    kPropMinimumWidth = 33,
    kPropMaximumWidth = 34,
    kPropSeparatorStyle = 35,
    kPropPanelRefResizeStyle = 36,
    kPropGrouped = 37,
    kPropExtendedHelp = 38,
    kPropCommandDisplayName = 39,
    kPropTags = 40,

    // Workspaces and their references.
    kPropWsName = 41,
    kPropWsDescription = 42,
    kPropWsStartOn = 43,
    kPropWsMenuBar = 44,
    kPropWsStatusBar = 45,
    kPropWsNavigationBar = 46,
    kPropWsModelLayoutTabs = 47,
    kPropWsScreenMenus = 48,
    kPropWsScrollBars = 49,
    kPropWsQatOrientation = 50,
    kPropWsToolbarOrientation = 51,
    kPropWsToolbarDefaultX = 52,
    kPropWsToolbarDefaultY = 53,
    kPropWsToolbarRows = 54,
    kPropWsTabShow = 55,
    kPropWsPanelShow = 56,
    kPropWsPanelOrientation = 57,
    kPropWsPanelResizeOrder = 58,
    kPropWsPaletteShow = 59,
    kPropWsPaletteOrientation = 60,
    kPropWsPaletteAllowDocking = 61,
    kPropWsPaletteAutoHide = 62,
    kPropWsPaletteUseTransparency = 63,
    kPropWsPaletteWidth = 64,
    kPropWsPaletteHeight = 65,

    kPropObjectName = 66,
    kPropControlId = 67, ///< Of a ribbon control, a gallery or a standard item of a quick access toolbar.
    kPropTabletRows = 68,
    kPropTabletColumns = 69,
    kPropSlideLibrary = 70,
    kPropSlideLabel = 71,
};

/// The editor that the "..." button of a line opens.
enum PropertyButtonKind : unsigned
{
    kButtonNone = 0,
    kButtonMacro = 1,
    kButtonImage = 2,
    kButtonKeys = 3,
    kButtonAliases = 4,
    kButtonTags = 5,
};
