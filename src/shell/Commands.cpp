#include "shell/Commands.h"

#include "shell/Launcher.h"

void CmdCui()
{
    LaunchCuiDialog(CuiDialogMode::kModeCui);
}

void CmdCuiExport()
{
    LaunchCuiDialog(CuiDialogMode::kModeExport);
}

void CmdCuiImport()
{
    LaunchCuiDialog(CuiDialogMode::kModeImport);
}

void CmdQuickCui()
{
    LaunchCuiDialog(CuiDialogMode::kModeQuick);
}

void CmdCustAcc() {}
