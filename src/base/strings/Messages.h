/*
 * Supplies the texts of the message boxes and some of their captions. A text with "%s" is meant
 * for FormatResString, which fills the placeholders from left to right, so their number and order
 * are an agreement with the caller that a translation must keep. Texts without a placeholder need
 * only LoadResString. The failures to save and to back up are split by cause, with a general text
 * for the rest.
 */
#pragma once

#include "base/ResString.h"

// Texts and captions of message boxes.

// Files.
inline constexpr ResString kStrNoMainFile{
    29020, u"You have not defined a main customization file. You must define a\nmain customization file to add or "
           u"modify customization content. To define a main customization file, type cuiload at the Command prompt (or "
           u"on the ribbon, click Manage tab > Customization pane"};
// The argument is the reason, which gets a paragraph of its own after the blank line.
inline constexpr ResString kStrMainFileNotLoaded{
    29034, u"The main customization file could not be loaded, so there is nothing to customize.\n\n%s"};
inline constexpr ResString kStrDiscardChanges{28334, u"Discard the unsaved changes and exit the dialog box"};
// States the rule that two loaded files can't share a group name, and the two ways out of the
// conflict.
inline constexpr ResString kStrGroupNameAlreadyLoaded{
    28300, u"The customization group name you are attempting to load already exists. You cannot load two customization "
           u"files that have the same customization group name. On the Transfer tab, you can either transfer content "
           u"from this file or change this file's customization group name to a unique name."};
// Restoring goes back to the backup, so what is lost is the work since the editor was opened. The
// reset below goes back to the installed version and loses any change ever made to the file. The
// argument is the file in both.
inline constexpr ResString kStrConfirmRestore{
    28322, u"The selected CUIx file will be replaced by the previous backup version. Do you want to "
           u"continue?\n\nRestoring the selected CUIx file will result in the loss of any changes made since the CUI "
           u"Editor was opened.\n\nCurrent file: %s"};
inline constexpr ResString kStrConfirmReset{
    28323, u"The selected CUIx file will be replaced by the originally installed version. Do you want to "
           u"continue?\n\nRestoring the selected CUIx file will result in the loss of any changes made to the "
           u"file.\n\nCurrent file: %s"};
inline constexpr ResString kStrFileDoesNotExist{28324, u"The file is not existed!"};
inline constexpr ResString kStrSaveChangedFile{28327, u"This file has changed. Do you want to save your changes?"};
inline constexpr ResString kStrConfirmReplaceFile{28328, u"File %s already exists. \nDo you want to replace it?"};
// The argument fills "is loaded in %s": it says where the file is loaded, and is not the name of
// the file to be saved.
inline constexpr ResString kStrFileIsLoaded{28329,
                                            u"A file of the same name already exists in this location and is loaded in "
                                            u"%s. Please try again and choose a different location or file name."};
inline constexpr ResString kStrFileIsLoadedCaption{28330, u"Cannot Overwrite another Loaded customization File."};
inline constexpr ResString kStrFileOpenInOtherPanel{28331, u"The file '%s' has been opened on the other panel."};
inline constexpr ResString kStrUnableToOpenFile{
    28332, u"Unable to open customization file:\n'%s'\nThis file has been moved, renamed, or deleted. To find and "
           u"reload this file, type CUILOAD at the Command prompt."};
// The curly quotes are not ASCII, so the compiler has to read this header as UTF-8 for them to
// come out right.
inline constexpr ResString kStrUnableToSave{
    29018,
    u"Unable to save to the following location:\n  “%s”\n\nPlease choose a new file name or location and try again."};

// One id with two fallbacks, which is why the string table has no entry for it.
inline constexpr ResString kStrErrorWritingFile{29017, u"Error writing file '%s'."};
// If the library held a text for 29017, it would replace both fallbacks, and a write-protected
// file could no longer be told from another write error.
inline constexpr ResString kStrFileWriteProtected{29017, u"Customization file '%s' is write protected."};
inline constexpr ResString kStrSaveNoSpace{
    31022, u"Customization file '%s' can't be saved: there is no space left on the disk."};
inline constexpr ResString kStrSaveFolderInTheWay{
    31023, u"Customization file '%s' can't be saved: a folder of that name is in the way."};
inline constexpr ResString kStrSaveNoFolder{31027,
                                            u"Customization file '%s' can't be saved: its folder doesn't exist."};
// Takes two arguments, the file and then its folder: "a.cuix" and "D:/cad" give "Customization
// file 'a.cuix' can't be saved: its folder D:/cad can't be written."
inline constexpr ResString kStrSaveFolderProtected{
    31028, u"Customization file '%s' can't be saved: its folder %s can't be written."};
// For causes without a text of their own. The first argument is the file, the second the reason.
inline constexpr ResString kStrSaveFailed{31024, u"Customization file '%s' can't be saved: %s"};
// The backup texts mirror those for saving, cause by cause and with the same order of arguments;
// the counterpart of kStrBackupWriteProtected is kStrFileWriteProtected.
inline constexpr ResString kStrBackupNoSpace{
    31025, u"The backup file '%s' can't be written: there is no space left on the disk."};
inline constexpr ResString kStrBackupFolderInTheWay{
    31026, u"The backup file '%s' can't be written: a folder of that name is in the way."};
inline constexpr ResString kStrBackupWriteProtected{31029,
                                                    u"The backup file '%s' can't be written: it is write protected."};
inline constexpr ResString kStrBackupFolderProtected{
    31030, u"The backup file '%s' can't be written: its folder %s can't be written."};
inline constexpr ResString kStrBackupNoFolder{31031,
                                              u"The backup file '%s' can't be written: its folder doesn't exist."};
inline constexpr ResString kStrBackupFailed{31032, u"The backup file '%s' can't be written: %s"};
// Its one argument is the reason. It names no file, because the text speaks of the customization
// files as a whole.
inline constexpr ResString kStrSaveLockUnusable{31033, u"Your customization files can't be saved: %s"};

// Names.
inline constexpr ResString kStrNameInUseCaption{28417, u"Workspace - Name Already Exists"};
inline constexpr ResString kStrNameInUse{28418,
                                         u"The name, %s, is already in use.\tYou will need to enter a different name."};
// Only the alias in question is dropped here, whereas the message below turns down the whole edit.
inline constexpr ResString kStrAliasInUse{28419, u"Alias '%s' is already in use and will be ignored."};
// Takes three arguments: the flyout, the toolbar that holds it, and what stands in the brackets
// after that toolbar. "This toolbar" is the one whose aliases are being edited.
inline constexpr ResString kStrAliasesLoseFlyout{
    31470, u"The flyout '%s' on the toolbar '%s' (%s) would lose this toolbar: it can use none of the new aliases. The "
           u"aliases stay as they were."};
inline constexpr ResString kStrGroupNameInUse{
    29015, u"The name %s is already in use.\n\nYou will need to enter a different name."};
inline constexpr ResString kStrNameEmpty{29024, u"The name must be at least one character long."};
inline constexpr ResString kStrNameEmptyCaption{29025, u"Workspace - Text Length"};
inline constexpr ResString kStrCommandNameEmpty{29026, u"Command name cannot be empty."};

// Edits.
inline constexpr ResString kStrValueMustBeNumber{28293, u"Value must be number."};
// The text names no users of the command but points to the highlighted nodes, so it makes sense
// only if they are highlighted when the box shows.
inline constexpr ResString kStrCommandInUse{
    29019,
    u"The selected command cannot be deleted because it is currently being used\nby the highlighted tree nodes."};
inline constexpr ResString kStrConfirmDelete{29027, u"Do you really want to delete this element?"};
// Going from 3 rows and 4 columns to 2 and 3 takes away the third row and the fourth column, which
// leaves 6 of the 12 cells.
inline constexpr ResString kStrTabletMenuShrinks{
    30200, u"You are reducing the total number of elements in the Tablet Menu.\nThe elements will be removed starting "
           u"from the last row and last column and working back."};
inline constexpr ResString kStrTabletRowFull{30201, u"All of the nodes in this menu have been assigned."};
