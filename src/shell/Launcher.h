#pragma once

#include "base/DialogMode.h"

class CCUIDlg;

/// Opens the customization dialog on the host's loaded files and returns at once. Does nothing while one is open.
void LaunchCuiDialog(CuiDialogMode mode);

/// The dialog that is open, or null.
CCUIDlg* GetOpenCuiDialog();

/// Deletes the dialog, open or ended, without saving. Its code is about to be unloaded.
void DestroyCuiDialogs();

/// Has the host unload its main menu group and load it again from its file.
void ReloadMainMenuGroup(bool deleteToolbarsKey);
