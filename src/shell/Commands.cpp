#include "shell/Commands.h"

#include "shell/CUIDlg.h"
#include "shell/Launcher.h"
#include "shell/shortcuts/CustomizeAccelDlg.h"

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

void CmdCustAcc()
{
    // The customization dialog would overwrite the saved shortcuts with its older copies of the files.
    if (g_nOpenCuiDialogs == 0)
        CCustomizeAccelDlg().DoModal();
}
