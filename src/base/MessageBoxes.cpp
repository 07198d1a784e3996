/*
 * Fills in caption, buttons and icon for the dialog's message boxes and leaves showing them to
 * Prompts().
 */
#include "base/MessageBoxes.h"

#include "base/strings/Common.h"
#include "base/strings/Messages.h"

Answer ShowMessage(QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon)
{
    return Prompts().ShowMessage(parent, {LoadResString(kStrMessageCaption), text, buttons, icon});
}

void ShowMessageWithCaption(QWidget* parent, const QString& text, const QString& caption)
{
    // Goes past ShowMessage, which would put in the shared caption.
    Prompts().ShowMessage(parent, {caption, text, MessageButtons::Ok, MessageIcon::Exclamation});
}

bool Confirm(QWidget* parent, const QString& question)
{
    // An answer other than Yes counts as no; the icon is the declaration's default, Exclamation.
    return ShowMessage(parent, question, MessageButtons::YesNo) == Answer::Yes;
}

bool ConfirmDeleteElement(QWidget* parent)
{
    return ShowMessage(parent, LoadResString(kStrConfirmDelete), MessageButtons::YesNo, MessageIcon::Question) ==
           Answer::Yes;
}
