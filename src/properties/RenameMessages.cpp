/*
 * Turns the result of a rename into a yes or no, with a message box for some refusals. The check
 * for commands answers an empty name itself and leaves the other results to the general one.
 */
#include "properties/RenameMessages.h"

#include "base/MessageBoxes.h"
#include "base/strings/Messages.h"

bool CheckRenameResult(QWidget* parent, ActionResult result, const QString& name)
{
    if (result == kActionNameInUse)
        ShowMessageWithCaption(parent, FormatResString(kStrNameInUse, name), LoadResString(kStrNameInUseCaption));
    else if (result == kActionEmptyName)
        ShowMessageWithCaption(parent, LoadResString(kStrNameEmpty), LoadResString(kStrNameEmptyCaption));
    // Reached after a message as well, so telling the user never counts as success.
    return result == kActionOk;
}

bool CheckCommandRenameResult(QWidget* parent, ActionResult result, const QString& name)
{
    if (result != kActionEmptyName)
        return CheckRenameResult(parent, result, name);
    ShowMessage(parent, LoadResString(kStrCommandNameEmpty));
    return false;
}
