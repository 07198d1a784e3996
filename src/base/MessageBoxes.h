#pragma once

#include "platform/Prompts.h"

// The message boxes of the dialog and its pages. Unless they name a caption, they share one.

Answer ShowMessage(QWidget* parent, const QString& text, MessageButtons buttons = MessageButtons::Ok,
                   MessageIcon icon = MessageIcon::Exclamation);

void ShowMessageWithCaption(QWidget* parent, const QString& text, const QString& caption);

/// Asks a question that is answered Yes or No; true for Yes.
bool Confirm(QWidget* parent, const QString& question);

/// Asks whether an element really is to be deleted; true for Yes.
bool ConfirmDeleteElement(QWidget* parent);
