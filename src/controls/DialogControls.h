#pragma once

#include "base/strings/Dialogs.h"

class QDialog;
class QDialogButtonBox;
class QLabel;
class QWidget;

// What the modal dialogs have in common.

/// The buttons that accept and reject the dialog. Enter presses the first.
QDialogButtonBox* CreateOkCancelButtons(QDialog* dialog, const ResString& okLabel = kStrButtonOk);

/// A label for a name that comes from a file: it shows no markup, and a long name doesn't widen the dialog.
QLabel* CreateNameLabel(QWidget* parent, const QString& objectName, const QString& text = {});
