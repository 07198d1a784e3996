/*
 * Holds the explanations shown for the category nodes of the tree, as pairs of a resource id and
 * an English fallback. LoadResString looks up the id and returns the library's text if there is
 * one, so an edit to a fallback shows only where the library lacks that id. A translation is cut
 * after 999 characters, which leaves room for several paragraphs but not for a long article. The
 * constants are inline constexpr, so several source files can include the header without defining
 * them twice.
 */
#pragma once

#include "base/ResString.h"

// What the information pane says of a category node. The first line is shown as the title.

inline constexpr ResString kStrAboutToolbars{
    28167,
    u"Toolbars\n\nThis node lists the toolbars of all workspaces. Select a toolbar to edit its properties, and drag "
    u"commands from the command list onto it to add buttons. The Workspace Customization tab says which workspaces "
    u"show it.\n\nAll workspaces share one version of a toolbar, so a change made here shows in each of them.\n\n"};
// The title ends at the first "\n", here after "Menus", and the second "\n" makes the blank line
// before the body. A rewrite or translation has to keep that first break, or the body would become
// part of the title.
inline constexpr ResString kStrAboutMenus{
    28168,
    u"Menus\n\nThis node lists the pull-down menus of all workspaces. Select a menu to edit its properties, and drag "
    u"commands from the command list onto it to add entries. The Workspace Customization tab says which workspaces "
    u"show it.\n\nAll workspaces share one version of a menu, so a change made here shows in each of them.\n\n"};
// The compiler joins neighbouring literals with nothing between them. The space before a closing
// quote, as in "Drag commands ", is what keeps two words apart. The text also quotes the menu
// entry kStrMenuNewSubMenu, so the two must be reworded together.
inline constexpr ResString kStrAboutShortcutMenus{
    28169, u"Shortcut Menus\n\nA shortcut menu opens on a right click, or when a script calls for it.\n\nDrag commands "
           u"from the command list onto a shortcut menu to add entries. To add a sub-menu, right-click the menu or one "
           u"of its entries and choose New Sub-menu.\n\n"};
// The ids are lookup keys and not a count: 28169 is followed by 28171 here and by 28174 below.
inline constexpr ResString kStrAboutKeyboardShortcuts{
    28171,
    u"Shortcut Keys\n\nA shortcut key runs a command from the keyboard.\n\nChoose a command in the shortcut list or in "
    u"the tree, or drag one from the command list onto this node, and then set its keys in the Properties pane.\n\n"};
// "New Double Click Action" repeats the label of kStrMenuNewDoubleClickAction; if that entry is
// renamed, this instruction has to follow.
inline constexpr ResString kStrAboutDoubleClickActions{
    28174,
    u"Double Click Action\n\nA double click action runs a command when an object of a given type is double-clicked. "
    u"For a type without an action, the Properties palette opens.\n\nTo make an action, right-click this node, choose "
    u"New Double Click Action and set the object name. Then drag a command from the command list onto the action.\n\n"};
// The order in the tree carries meaning for the user, since the text promises that it is the load
// order. "Transfer" is the title in kStrTransferTab.
inline constexpr ResString kStrAboutPartialFiles{
    28177,
    u"Partial Customization Files\n\nPartial files are loaded on top of the main file and add their elements to it. "
    u"The tree lists them in the order in which they are loaded.\n\nVelmora shows only the workspaces of the main "
    u"file. To use a workspace that a partial file defines, first copy it to the main file on the Transfer tab.\n\n"};
inline constexpr ResString kStrAboutLegacy{28179, u"Legacy\n\nThis node holds the less common interface elements: "
                                                  u"tablet menus, digitizer buttons and image tile menus.\n\n"};
inline constexpr ResString kStrAboutTabletMenus{
    30100, u"Tablet Menus\n\nThere are four tablet menus, each divided into rows and columns.\n\nDrag a command onto a "
           u"column to assign it to that cell. A command dragged onto a row goes to the first empty cell of the row; "
           u"once all of its cells are assigned, the row takes no more.\n\n"};
// The user sees the title "Tablet Buttons", while the legacy text above speaks of digitizer
// buttons; both mean the same node.
inline constexpr ResString kStrAboutDigitizerButtons{
    30101, u"Tablet Buttons\n\nThe buttons of a digitizer are grouped by the keys that are held during the click, and "
           u"are numbered within each group.\n\nDrag a command onto a button to assign it. Drag a command onto a "
           u"group, such as Click, to add a button.\n\n"};
inline constexpr ResString kStrAboutImageTileMenus{
    28180, u"Image Tile Menus\n\nAn image tile menu shows a set of slides, each of which runs a macro.\n\nSelect a "
           u"slide to edit it in the Properties pane.\n\n"};
inline constexpr ResString kStrAboutQuickAccessToolbars{
    28193, u"Quick Access Toolbars\n\nA file can hold several quick access toolbars, and each workspace shows one of "
           u"them.\n\nThe current workspace decides which one is active.\n\n"};
inline constexpr ResString kStrAboutRibbon{
    28195, u"Ribbon\n\nPanels organize the tools of the ribbon, and are made under Panels. Tabs organize the panels, "
           u"and are made under Tabs.\n\nA tab shows because the current workspace has it, or because of the selection "
           u"or the active command.\n\n"};
// The angle brackets of <SLIDEOUT> belong to the text, so it has to be shown as plain text. Rich
// text would take the word for an unknown tag and drop it.
inline constexpr ResString kStrAboutRibbonPanels{
    28196, u"Ribbon Panels\n\nA panel is made of rows of buttons and controls. The rows below the panel separator, "
           u"<SLIDEOUT>, show only while the panel is expanded.\n\nDrag commands from the command list onto a row to "
           u"add them. To start from a toolbar, right-click it and choose Copy To Ribbon Panels.\n\nAll tabs and "
           u"workspaces share one version of a panel.\n\n"};
inline constexpr ResString kStrAboutRibbonTabs{
    28197, u"Ribbon Tabs\n\nA tab is made of panels. Drag a panel from Panels onto a tab to add it.\n\nAll workspaces "
           u"that have a tab share one version of it.\n\n"};
