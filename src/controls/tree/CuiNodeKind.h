#pragma once

#include <QtGlobal>

#include <initializer_list>

/// What a tree node shows; one numbering for all trees. A category and its elements may share a kind, and are then
/// told apart by the flags of the record.
enum class CuiNodeKind : int
{
    kFile = 0,

    kWorkspaces = 1,
    kWorkspace = 2,
    kWsMenus = 3,
    kWsMenuRef = 4,
    kWsToolbars = 5,
    kWsToolbarRef = 6,
    kWsQuickAccessToolbars = 7,
    kWsQuickAccessToolbarRef = 8,
    kWsPalettes = 9,
    kWsPaletteRef = 10,
    kWsRibbonTabs = 11,
    kWsRibbonTabRef = 12,
    kWsRibbonPanelRef = 13,

    kToolbar = 14,      ///< The category, a toolbar, or a toolbar item.
    kMenu = 15,         ///< The category, a pull-down menu, or a command or separator in one.
    kShortcutMenu = 16, ///< The same for shortcut menus.
    kSubMenu = 17,
    kShortcutSubMenu = 18,
    kKeyboardShortcut = 19, ///< The category or a shortcut.
    kLispFiles = 20,        ///< Reserved.
    kPartialFiles = 21,

    kLegacy = 22,
    kTabletMenus = 23,
    kTabletMenu = 24,
    kTabletMenuRow = 25,
    kTabletMenuItem = 26,
    kDigitizerButtons = 27,
    kDigitizerButtonGroup = 28,
    kDigitizerButton = 29,
    kImageTileMenus = 30,
    kImageTileMenu = 31,
    kImageTileMenuItem = 32,

    kDoubleClickActions = 33,
    kDoubleClickAction = 34,
    kDoubleClickActionItem = 35,

    kQuickAccessToolbars = 36,
    kQuickAccessToolbar = 37,
    kQuickAccessToolbarStandardItem = 38,

    kRibbon = 39,
    kRibbonPanels = 40,
    kRibbonTabs = 41,
    kRibbonContextualTabStates = 42, ///< Reserved.
    kRibbonPanel = 43,
    kRibbonTab = 44,
    kRibbonContextualTabState = 45, ///< Reserved.
    kRibbonStateTab = 46,           ///< Reserved.
    kRibbonPanelRef = 47,
    kRibbonRow = 48,
    kRibbonSubPanel = 49,
    kRibbonPanelBreak = 50,
    kRibbonButton = 51,
    kRibbonCommandButton = 52,
    kRibbonSplitButton = 53,
    kRibbonSeparator = 54,
    kRibbonToggleButton = 55,
    kRibbonControl = 56,
    kRibbonGalleryControl = 57,
    kRibbonDataBoundDropDown = 58,
    kRibbonDialogBoxLauncher = 59,
    kRibbonSplitButtonCommand = 60,
};

/// A set of node kinds, for the rows of rule tables.
class NodeKindSet
{
public:
    constexpr NodeKindSet() = default;
    constexpr NodeKindSet(std::initializer_list<CuiNodeKind> kinds)
    {
        for (const CuiNodeKind kind : kinds)
            m_bits |= Bit(kind);
    }

    constexpr bool Contains(CuiNodeKind kind) const { return (m_bits & Bit(kind)) != 0; }
    constexpr NodeKindSet operator|(NodeKindSet other) const
    {
        other.m_bits |= m_bits;
        return other;
    }

private:
    static constexpr quint64 Bit(CuiNodeKind kind) { return quint64{1} << static_cast<int>(kind); }

    quint64 m_bits = 0;
};
