#pragma once

#include <vector>

/// What an operation of the rules answers. The rules show no message; that is left to the caller.
enum ActionResult : unsigned
{
    kActionOk = 0,
    kActionInvalidCharacter = 1,
    kActionEmptyName = 2,
    kActionNameTooLong = 3,
    kActionNameInUse = 4,
    kActionNotFound = 5,
    kActionNothingToPaste = 6,
    kActionCommandNotFound = 7,
    kActionNoFreeCell = 8,
    /// The rule is not bound, an argument is null, an insert gave nothing, or the kind has no such operation.
    kActionInvalidArgument = 11,
};

/// What holds a ribbon item.
enum RibbonParentKind : unsigned
{
    kParentQuickAccessToolbar = 0,
    kParentPanel = 1,
    kParentSplitButton = 2,
    kParentRow = 3,
    kParentSubPanel = 4,
};

/// What stands above a menu entry in a tree: its menu, or the entry that shows its menu as a sub-menu.
enum MenuParentKind : unsigned
{
    kParentMenu = 1,
    kParentSubMenuRef = 2,
};

/// The argument of the operations that take several elements.
template <typename Element>
using ElementList = std::vector<Element*>;
