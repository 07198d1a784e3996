/*
 * Supplies the help lines of the property grid, grouped by the kind of element that a property
 * belongs to. The grouping doesn't follow the ids, which are only the keys of the lookup in the
 * resource library. Several texts are nearly alike, since aliases, element ids and descriptions
 * recur from one kind to the next; each still has its own id, so a change of wording has to be
 * repeated in its siblings and in the library. None of them holds a placeholder.
 */
#pragma once

#include "base/ResString.h"

// The help shown below the property grid for the selected row.

// Commands.
inline constexpr ResString kStrHelpCommandName{28097, u"Displays the name of the Macro."};
// The ids 28086, 28088 and 28089 fall among those of the menu items, 28084, 28085 and 28087, so
// take care not to give a number in that range to a new text.
inline constexpr ResString kStrHelpMacro{28086,
                                         u"Specifies the command to run when the interface element is selected."};
// The value has two forms, a resource ID or a filename, and the code that reads it has to tell
// them apart. This text and the next differ only in the size they name, 32 or 16 pixels.
inline constexpr ResString kStrHelpLargeImage{28088,
                                              u"Specifies the image to use for large images (32 x 32 pixels). Images "
                                              u"can be specified as either an existing resource ID or a filename."};
inline constexpr ResString kStrHelpSmallImage{28089,
                                              u"Specifies the image to use for small images (16 X 16 pixels). Images "
                                              u"can be specified as either an existing resource ID or a filename."};
inline constexpr ResString kStrHelpExtendedHelp{
    29003, u"Specifies the extended help content to show in the progressive tooltip."};
// Not the same as the name in kStrHelpCommandName: this is what the tooltip shows in its command
// line section.
inline constexpr ResString kStrHelpCommandDisplayName{
    29005, u"Specifies how the command will be displayed in the command line section of the tooltip."};
// The tags serve two ends, the search and the tooltip, so a tag entered for searching is also seen
// by the user. The tag editor takes them one to a line.
inline constexpr ResString kStrHelpTags{
    29007, u"Specifies the tags that are searched in the Application menu, and are displayed in the command tooltip."};
inline constexpr ResString kStrHelpKeys{
    28094, u"Specifies a keystroke combination to be used as a shortcut to run this command."};

// Files.
inline constexpr ResString kStrHelpFileName{
    28095, u"Sets the name of the customization group associated with the customization file."};
// Worded like kStrHelpToolbarMenuName below, but for a file instead of a toolbar. The separate
// ids, 28257 and 28096, let the library phrase them differently.
inline constexpr ResString kStrHelpFileDisplayName{28257, u"Name to display in toolbar right click menu."};

// Toolbars.
inline constexpr ResString kStrHelpToolbarName{28075, u"Displays the name of the Toolbar."};
// The second sentence recurs word for word in the descriptions of menu items, menus and image
// menus, so a change here belongs in those three too.
inline constexpr ResString kStrHelpToolbarDescription{28076,
                                                      u"Describes the toolbar. Used as the status line help string for "
                                                      u"toolbar buttons, toolbar flyouts and menu options."};
inline constexpr ResString kStrHelpToolbarDefaultDisplay{28077,
                                                         u"Specifies whether the toolbar is displayed by default."};
// This row is about a docked toolbar, while the X, Y and row count below are about an undocked
// one. A change to one set therefore needn't show while the toolbar is in the other state.
inline constexpr ResString kStrHelpToolbarOrientation{
    28078, u"Specifies the location of a docked toolbar (top, bottom, left, or right)."};
inline constexpr ResString kStrHelpToolbarX{28079, u"Specifies the default X location for an undocked toolbar."};
inline constexpr ResString kStrHelpToolbarY{28080, u"Specifies the default Y location for an undocked toolbar."};
inline constexpr ResString kStrHelpToolbarRows{28081, u"Specifies the number of rows for an undocked toolbar."};
// Unique means unique regardless of letter case, as aliases are compared with EqualsNoCase: "Draw"
// and "DRAW" count as the same alias.
inline constexpr ResString kStrHelpToolbarAliases{
    28082, u"Specifies a unique alias used to reference the toolbar programmatically."};
// Unlike an alias, an id is given to the element by the program and is there without the user's
// doing. Ids too are compared ignoring letter case, so changing only the case doesn't make a new
// one.
inline constexpr ResString kStrHelpToolbarElementId{
    28083, u"Specifies a unique identification string for the toolbar. The program automatically assigns a default ID, "
           u"which can be changed to a logical ID for programmatic references."};
inline constexpr ResString kStrHelpToolbarMenuName{28096, u"Name to display in toolbar right click menu."};
// The controls to choose from are those named in CommandList.h, from kStrLayerControl on. The pane
// that the text mentions has its caption in kStrCommandListPane.
inline constexpr ResString kStrHelpToolbarControl{
    29033, u"Specifies the type of control element, or drop-down list, to be displayed in the toolbar. Control "
           u"elements can be dragged to a toolbar from the Command List pane."};

// Menus.
inline constexpr ResString kStrHelpMenuItemName{28084, u"Displays the name of the Menu Item."};
inline constexpr ResString kStrHelpMenuItemDescription{28085,
                                                       u"Describes the Menu Item. Used as the status line help string "
                                                       u"for toolbar buttons, toolbar flyouts and menu options."};
inline constexpr ResString kStrHelpMenuItemElementId{
    28087, u"Specifies a unique identification string for the Menu Item. The program automatically assigns a default "
           u"ID, which can be changed to a logical ID for programmatic references."};
// "PopMenu" and "pop menu" in these texts mean the pull-down menus that the tree lists under
// "Menus".
inline constexpr ResString kStrHelpMenuName{28090, u"Displays the name of the PopMenu."};
inline constexpr ResString kStrHelpMenuDescription{28091,
                                                   u"Describes the pop menu. Used as the status line help string for "
                                                   u"toolbar buttons, toolbar flyouts and menu options."};
inline constexpr ResString kStrHelpMenuAliases{
    28092, u"Specifies a unique alias used to reference the pop menu programmatically."};
inline constexpr ResString kStrHelpMenuElementId{
    28093, u"Specifies a unique identification string for the pop menu. The program automatically assigns a default "
           u"ID, which can be changed to a logical ID for programmatic references."};

// Double click actions.
inline constexpr ResString kStrHelpDoubleClickName{29030, u"Displays the name of the double click action."};
inline constexpr ResString kStrHelpDoubleClickDescription{29031, u"Describes the double click action"};
inline constexpr ResString kStrHelpDoubleClickElementId{
    29032, u"Specifies a unique identification string for the double click command. The program automatically assigns "
           u"a default ID, which can be changed to a logical ID for programmatic references."};
// The dxfname is the type name that an object has in a DXF file, such as LINE, CIRCLE or
// LWPOLYLINE. It decides which objects the action answers to, whereas the name in
// kStrHelpDoubleClickName is only for display.
inline constexpr ResString kStrHelpDoubleClickObjectName{29009,
                                                         u"Specifies the dxfname of the double click action object."};

// Quick access toolbars.
inline constexpr ResString kStrHelpQuickAccessToolbarName{28251, u"Displays the name of the Quick Access Toolbar."};
inline constexpr ResString kStrHelpQuickAccessToolbarElementId{
    28255, u"Specifies a unique identification string for the Quick Access Toolbar. The program automatically assigns "
           u"a default ID, which can be changed to a logical ID for programmatic references."};
inline constexpr ResString kStrHelpCommandId{
    28256, u"Specifies a unique identification string for the command. The program automatically assigns a default ID, "
           u"which can be changed to a logical ID for programmatic references."};

// Ribbon tabs and panels.
inline constexpr ResString kStrHelpTabName{28258, u"Specifies the display name of the Ribbon Tab."};
// A choice of two: the contextual tabs join those on the ribbon, or take their place.
inline constexpr ResString kStrHelpContextualDisplayType{
    28259, u"Specifies whether the associated ribbon tabs are merged with the ribbon tabs on the ribbon or replace the "
           u"ribbon tabs on the ribbon."};
// This setting and the next are about a file loaded as a partial one. The words in brackets are
// the values the user can pick, so they have to match those offered in the grid.
inline constexpr ResString kStrHelpTabDefaultDisplay{
    28260, u"Specifies if the ribbon tab is displayed by default on the ribbon when this CUIx file is loaded as a "
           u"partial customization file. (Show or Hide)"};
inline constexpr ResString kStrHelpTabWorkspaceBehavior{
    28261, u"Specifies how the ribbon tab is merged or added to the ribbon when this CUIx file is loaded as a partial "
           u"customization file. (Add tab only, Merge tab only, or Merge or add tab)"};
// The limit of 3 is written out in the text and not taken from a constant: "ABC" fits and "ABCD"
// doesn't. Whoever changes the limit has to change this text and its translations as well.
inline constexpr ResString kStrHelpKeyTip{
    28262, u"Specifies the keytip sequence for this control. The maximum length for a keytip is 3 characters."};
inline constexpr ResString kStrHelpTabElementId{
    28263, u"Specifies a unique identification string for the ribbon tab. The program automatically assigns a default "
           u"ID, which can be changed to a logical ID for programmatic references."};
inline constexpr ResString kStrHelpTabAliases{
    28264, u"Specifies a unique alias used to reference the ribbon tab programmatically."};
// For the panel as a whole; kStrHelpSubPanelResizeStyle is the text for a sub-panel within a row.
inline constexpr ResString kStrHelpPanelResizeStyle{28268, u"Set the resize style of the Ribbon Panel."};
// The name identifies the panel, while the next text is about the words shown on it.
inline constexpr ResString kStrHelpPanelName{28269, u"Specifies the name of the Ribbon Panel."};
inline constexpr ResString kStrHelpPanelDisplayText{28270, u"Display the text of the Ribbon Panel."};
inline constexpr ResString kStrHelpPanelAliases{
    28271, u"Specifies a unique alias used to reference the ribbon programmatically."};
inline constexpr ResString kStrHelpRibbonElementId{
    28272, u"Specifies a unique identification string for the ribbon. The program automatically assigns a default ID, "
           u"which can be changed to a logical ID for programmatic references."};

// Ribbon items.
inline constexpr ResString kStrHelpRibbonControlName{28252, u"Specifies the name of the Ribbon Control."};
inline constexpr ResString kStrHelpRibbonItemName{28274, u"Specifies the name of the Ribbon Item."};
// The description serves as a tooltip only under one value of Behavior, "Drop Down Menu".
// kStrHelpTooltipTitle names the same condition, so if that value is renamed, both texts have to
// follow.
inline constexpr ResString kStrHelpSplitButtonDescription{
    28275, u"Displays the description for the user interface element. Used as the tooltip for the drop-down menu when "
           u"its Behavior property is set to Drop Down Menu."};
// The property settles two things at once: whether a click runs a command or opens the list, and
// whether the button shows the command used last or a fixed one.
inline constexpr ResString kStrHelpSplitButtonBehavior{
    28276,
    u"Specifies whether the button flyout executes a command or displays the flyout. Additionally, you can have the "
    u"most recently used command displayed on the button of the flyout or have the default button always displayed."};
// Affects the entries in the opened list; the look of the button itself is the matter of
// kStrHelpButtonStyle.
inline constexpr ResString kStrHelpSplitButtonListStyle{
    28277, u"Specifies how the commands on the drop-down will be displayed. (Icon, IconText, or Descriptive)"};
inline constexpr ResString kStrHelpButtonStyle{
    28278, u"Sets the display mode for the button to display a large icon and text, or a small icon and text."};
inline constexpr ResString kStrHelpTooltipTitle{28279, u"Specifies the alternate title for the tooltip of a drop-down "
                                                       u"when its Behavior property is set to Drop Down Menu."};
// Grouping is the switch, and the group name below counts only while it is set to Yes. A name
// entered under No has no visible effect.
inline constexpr ResString kStrHelpGrouping{
    28281,
    u"Specifies whether commands under a drop-down are grouped together using their assigned group names. (Yes or No)"};
inline constexpr ResString kStrHelpGroupName{
    28282, u"Specifies the group name for the command when grouping is enabled for a drop-down."};
// Take three items with the priorities 50, 100 and 100. When shrinking, the 50 gives way first,
// then the last of the two equal ones, then the first. When growing the order is reversed: the
// first 100, the last 100, then the 50.
inline constexpr ResString kStrHelpResizePriority{
    28283, u"Range 1-1000, defaults to 100. Lower values resize first when shrinking. Higher values resize first when "
           u"growing. When equal, the last Fold or Sub Panel evaluates first when shrinking, and the first Fold or Sub "
           u"Panel evaluates first when growing."};
// Matters only in a row where a large button makes room above or below the sub-panels; False
// centers them in that room.
inline constexpr ResString kStrHelpTopJustify{
    28284, u"When a row contains a large button and sub panels, TopJustify vertically positions sub-panels to the top "
           u"of the row. If False, panels are centered vertically in current row."};
inline constexpr ResString kStrHelpSubPanelResizeStyle{28285, u"Determines how panel resizes."};
// Four forms are named, and a combo box or a button takes less room on the panel than the window
// does.
inline constexpr ResString kStrHelpGalleryDisplayMode{
    28286, u"Sets the display mode for the gallery control to display as a window, combo box, large or small button."};
// This text and the next describe the two ends of one range, so the minimum shouldn't exceed the
// maximum.
inline constexpr ResString kStrHelpMinimumWidth{28287, u"Specifies the minimum width this control will stretch."};
inline constexpr ResString kStrHelpMaximumWidth{28288, u"Specifies the maximum width this control will stretch."};
inline constexpr ResString kStrHelpSeparatorStyle{28289, u"Set the separator style to Line, Spacer, or Invisible."};

// Legacy elements.
inline constexpr ResString kStrHelpImageMenuName{28098, u"Displays the name of the ImageMenu."};
inline constexpr ResString kStrHelpImageMenuDescription{
    28099, u"Describes the image menu. Used as the status line help string for toolbar buttons, toolbar flyouts and "
           u"menu options."};
inline constexpr ResString kStrHelpImageMenuAliases{28100, u""};
// The library and the label work as a pair: the label is looked up as an image name in this
// library, or else is itself the name of an image file.
inline constexpr ResString kStrHelpSlideLibrary{
    28101, u"Specifies the name of the slide library that contains the slide image."};
inline constexpr ResString kStrHelpSlideLabel{
    28102, u"Specifies either the name of the image in the slide library or name of the image file."};
// Lowering this number or the column count removes cells from the end, which is what the warning
// kStrTabletMenuShrinks is worded for.
inline constexpr ResString kStrHelpTabletRows{30102, u"Specifies the number of tablet menu rows."};
inline constexpr ResString kStrHelpTabletColumns{30103, u"Specifies the number of tablet menu columns."};
inline constexpr ResString kStrHelpTabletMenuAliases{
    30104, u"Specifies a unique alias used to reference the tablet menu programmatically."};
inline constexpr ResString kStrHelpButtonGroupAliases{
    30105, u"Specifies a unique alias used to reference the button group programmatically."};
