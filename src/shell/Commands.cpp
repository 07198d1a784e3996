#include "shell/Commands.h"

#include "shell/CUIDlg.h"
#include "shell/Launcher.h"
#include "shell/shortcuts/CustomizeAccelDlg.h"

#include <QScopedValueRollback>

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
    // The customization dialog would overwrite the saved shortcuts with its older copies of the files. That holds in
    // either order, and CUI is transparent: when typed ahead, it runs while this command waits for the user.
    if (g_nOpenCuiDialogs > 0)
        return;
    const QScopedValueRollback open(g_nOpenCuiDialogs, 1);
    CCustomizeAccelDlg().DoModal();
}
