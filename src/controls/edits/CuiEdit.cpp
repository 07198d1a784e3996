#include "controls/edits/CuiEdit.h"

CCuiEdit::CCuiEdit(QWidget* parent) : QLineEdit(parent), CNotifySender(this)
{
    connect(this, &QLineEdit::textChanged, this, [this] { Notify(CUIN_CHANGE); });
}

CCuiComboBox::CCuiComboBox(QWidget* parent) : QComboBox(parent), CNotifySender(this)
{
    connect(this, &QComboBox::activated, this, [this] { Notify(CUIN_CHANGE); });
}
