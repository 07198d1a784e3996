#pragma once

#include "model/Fwd.h"
#include "rules/ActionTypes.h"

#include <initializer_list>

// The element clipboard: one per process, holding elements of one kind from any number of files. It does not own
// them. An element leaves the clipboard by itself once it, its container or its file is gone.

enum ElementClipboardKind : int
{
    kClipNone = -1,
    kClipWorkspace = 1,
    kClipWsToolbarRef = 3,
    kClipWsMenuRef = 4,
    kClipWsRibbonTabRef = 5,
    kClipWsRibbonPanelRef = 6,
    kClipQuickAccessToolbar = 8,
    kClipRibbonButton = 9,
    kClipRibbonCommandButton = 10,
    kClipRibbonDataBoundDropDown = 11,
    kClipRibbonSeparator = 12,
    kClipRibbonToggleButton = 13,
    kClipRibbonSplitButton = 14,
    kClipRibbonControl = 15,
    kClipRibbonGallery = 16,
    kClipRibbonRow = 17,
    kClipRibbonSubPanel = 18,
    kClipQuickAccessToolbarStandardItem = 19,
    kClipRibbonDialogBoxLauncher = 20,
    kClipRibbonSplitButtonCommand = 21,
    kClipToolbar = 22,
    kClipToolbarButton = 23,
    kClipToolbarSeparator = 24,
    kClipToolbarFlyout = 25,
    kClipToolbarControl = 26,
    kClipMenu = 27,
    kClipMenuItem = 28,
    kClipSubMenuRef = 29,
    kClipKeyboardShortcut = 30,
    kClipDoubleClickAction = 31,
    /// The entries are commands, copied from the command node of a double-click action.
    kClipDoubleClickActionItem = 32,
    kClipRibbonTab = 33,
    kClipRibbonPanelRef = 34,
    kClipRibbonPanel = 35,
    kClipTabletMenu = 38,
    kClipTabletMenuItem = 40,
    kClipDigitizerButton = 43,
    kClipImageTileMenu = 45,
    kClipImageTileMenuItem = 46,
    kClipCommand = 47,
};

/// With `startNew` the element replaces the content. Without, it is added only to entries of the same kind.
void PutElementOnClipboard(ElementClipboardKind kind, CNyObject* element, bool startNew);

/// Drops an element that stays in its file. `kClipNone` drops it whatever kind the clipboard holds.
void RemoveElementFromClipboard(const CNyObject* element, ElementClipboardKind kind);

/// Lets the entries of an element that is being moved name its successor.
void ReplaceElementOnClipboard(CNyObject* newElement, const CNyObject* oldElement);

void ClearElementClipboard();

/// `kClipNone` when there is no entry.
ElementClipboardKind GetClipboardKind();

/// A snapshot, in the order in which the entries were put. None is null.
ElementList<CNyObject> GetClipboardEntries();

/// Whether there is an entry of one of these kinds.
bool ClipboardHolds(std::initializer_list<ElementClipboardKind> kinds);
