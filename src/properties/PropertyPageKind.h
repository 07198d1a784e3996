#pragma once

/// The page that the Properties pane of the Elements page shows. The help texts key on it.
enum PropertyPageKind : int
{
    kPageCommand = 0,
    kPageMenuItem = 1,
    kPagePopMenu = 2,
    kPageToolbarItem = 3,
    kPageToolbar = 4,
    kPageShortcut = 5,
    kPageDoubleClickAction = 6,
    kPageDoubleClickItem = 7,
    kPageImageTileMenu = 8,
    kPageImageTileMenuItem = 9,
    kPageQuickAccessToolbar = 10,
    kPageQatStandardItem = 11,
    kPageRibbonPanel = 12,
    kPageRibbonTab = 13,
    kPageContextualTabState = 14, ///< Reserved.
    kPageDialogBoxLauncher = 15,
    kPageSplitButton = 16,
    kPageSplitButtonCommand = 17,
    kPageCommandButton = 18,
    kPageRibbonButton = 19,
    kPageToggleButton = 20,
    kPageDataBoundDropDown = 21,
    kPageSubPanel = 22,
    kPageGallery = 23,
    kPagePanelBreak = 24,
    kPageRibbonRow = 25,
    kPageRibbonControl = 26,
    kPageRibbonSeparator = 27,
    kPagePanelRef = 28,
    kPageTabletMenu = 29,
    kPageTabletMenuRow = 30,
    kPageTabletMenuItem = 31,
    kPageDigitizerButtonGroup = 32,
    kPageDigitizerButton = 33,
    kPageFile = 34,
    /// A control element of the command list.
    kPageControlElement = 35,
};
