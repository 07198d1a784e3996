#include "shell/Launcher.h"

#include "base/strings/Messages.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "services/Images.h"
#include "services/LoadedSections.h"
#include "services/Profile.h"
#include "services/System.h"
#include "services/UiService.h"
#include "shell/CUIDlg.h"

#include <QApplication>

namespace {

/// An ended dialog is among them until the event loop deletes it.
QList<CCUIDlg*> AllDialogs()
{
    QList<CCUIDlg*> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<CCUIDlg*>(window))
            dialogs << dialog;
    }
    return dialogs;
}

void DeleteProfileToolbarsKey()
{
    CNySystem::instance().GetSettingsStore().DeleteKey(GetProfileKey("Toolbars"));
}

} // namespace

void LaunchCuiDialog(CuiDialogMode mode)
{
    if (g_nOpenCuiDialogs > 0)
        return;
    CNyMenuGroupManager& files = CNySystem::instance().GetMenuGroupManager();
    // What kept the main file out may be over: another save has let go of it, or the file has been mended.
    if (GetLoadedSections().GetCount() == 0 && !files.GetFailedMainFile().isEmpty())
        files.LoadMainFile(files.GetFailedMainFile());
    if (GetLoadedSections().GetCount() == 0) {
        // A main file that was refused is defined all the same, and the user needs to know why it was refused.
        const QString error = files.GetMainFileError();
        Prompts().ShowNotice(
            qvedGetZelkFrame(),
            {.text = error.isEmpty() ? LoadResString(kStrNoMainFile) : FormatResString(kStrMainFileNotLoaded, error)});
        return;
    }
    const CNyImageLookupScope imageLookups;
    // A dialog centres itself on its parent, and this one deletes itself.
    auto* dialog = new CCUIDlg(qvedGetZelkFrame(), GetLoadedSections(), mode, ReloadMainMenuGroup);
    dialog->show();
}

CCUIDlg* GetOpenCuiDialog()
{
    for (CCUIDlg* dialog : AllDialogs()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

void DestroyCuiDialogs()
{
    qDeleteAll(AllDialogs());
}

void ReloadMainMenuGroup(bool deleteToolbarsKey)
{
    const CNyCustSection* main = GetLoadedSections().GetAt(0);
    if (!main)
        return;
    const QString path = main->GetFilePath();
    qvedUnloadMenuGroup(main->GetMenuGroupName());
    if (deleteToolbarsKey)
        DeleteProfileToolbarsKey();
    qvedLoadMenuGroup(path, true);
}
