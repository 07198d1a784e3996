/*
 * Supplies the words of the dialog's frame: tabs, pane captions, tooltips, file chooser entries
 * and file dialog filters. Besides plain labels it holds texts whose form matters: one takes an
 * argument, and the filters follow a fixed syntax that a translation has to keep.
 */
#pragma once

#include "base/ResString.h"

// Texts of the dialog, its pages and their panes.

inline constexpr ResString kStrMessageCaption{28003, u"ZELK"};
// A font name and not a sentence: the library can replace it, for instance with a face that covers
// another script.
inline constexpr ResString kStrFontFace{28133, u"MS Sans Serif"};

// The tabs of the dialog.
inline constexpr ResString kStrElementsTab{28000, u"Elements Customization"};
inline constexpr ResString kStrTransferTab{28001, u"Transfer"};
inline constexpr ResString kStrWorkspaceTab{28002, u"Workspace Customization"};

// Pane captions.
inline constexpr ResString kStrCustomizationListPane{28012, u"Customization List:"};
inline constexpr ResString kStrCommandListPane{28013, u"Command List:"};
inline constexpr ResString kStrToolbarPreviewPane{28014, u"Toolbar Preview"};
inline constexpr ResString kStrInformationPane{28015, u"Information"};
inline constexpr ResString kStrPropertiesPane{28017, u"Properties"};
inline constexpr ResString kStrPanelPreviewPane{28290, u"Panel Preview"};
inline constexpr ResString kStrCustomizationPane{28181, u"Customization"};
// Takes one argument: with "main.cuix" it gives "Customizations in main.cuix". A translation
// without "%s" would lose the name.
inline constexpr ResString kStrCustomizationsIn{29012, u"Customizations in %s"};

// Buttons and their tooltips.
inline constexpr ResString kStrLoadPartialFile{28018, u"Load partial customization file"};
inline constexpr ResString kStrSaveAllFiles{28019, u"Save all current customization files"};
inline constexpr ResString kStrFindCommandOrText{28020, u"Find command or text"};
inline constexpr ResString kStrCreateNewCommand{28021, u"Create a new command"};
inline constexpr ResString kStrFilterCommands{28023, u"Filter the commands"};
inline constexpr ResString kStrSortCategorized{28026, u"Sort properties according to categories"};
inline constexpr ResString kStrSortAlphabetically{28027, u"Sort properties alphabetically"};
inline constexpr ResString kStrResetDefaults{28029, u"Reset Defaults"};
inline constexpr ResString kStrCreateNewFile{28311, u"Create a new customization file"};
inline constexpr ResString kStrOpenFile{28312, u"Open customization file"};
inline constexpr ResString kStrSaveCurrentFile{28313, u"Save the current customization file"};

// Entries of the file choosers.
inline constexpr ResString kStrMainCustomizationFile{28155, u"Main Customization File"};
inline constexpr ResString kStrAllCustomizationFiles{28184, u"All Customization Files"};
inline constexpr ResString kStrNewFile{28314, u"New File"};

// File dialogs.
inline constexpr ResString kStrSelectImageFile{28298, u"Select Image File"};
// Pairs of a label and a pattern, parted by '|' and closed by "||", as the MFC file dialog takes
// them. QFileDialog expects filters parted by ";;" instead, so the text needs converting for it.
// Two of the five labels share their wording, and only the pattern in brackets tells *.mnu from
// *.mns.
inline constexpr ResString kStrOpenFileFilter{28299,
                                              u"自定义文件 (*.cuix)|*.cuix|传统自定义文件 (*.cui)|*.cui|传统菜单项 "
                                              u"(*.mnu)|*.mnu|传统菜单项 (*.mns)|*.mns|所有文件 (*.*)|*.*||"};
// A single pair, so this filter offers *.cuix alone.
inline constexpr ResString kStrSaveFileFilter{28326, u"Customization files|*.cuix||"};
// Patterns within one pair are parted by ';'. The first pair is the union of the other two, so a
// new format has to be added there as well, in both label and pattern.
inline constexpr ResString kStrImageFileFilter{
    29100, u"Supported Images(*.bmp,*.rle,*.dib,*.png)|*.bmp;*.rle;*.dib;*.png|Windows Bitmap "
           u"(*.bmp,*.rle,*.dib)|*.bmp;*.rle;*.dib|Portable Network(*.png)|*.png||"};
