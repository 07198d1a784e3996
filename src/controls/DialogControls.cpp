/*
 * Builds the button row and the name label that modal dialogs share, as children of the widget
 * passed in, which deletes them with itself.
 */
#include "controls/DialogControls.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

QDialogButtonBox* CreateOkCancelButtons(QDialog* dialog, const ResString& okLabel)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(LoadResString(okLabel), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(LoadResString(kStrButtonCancel), QDialogButtonBox::RejectRole);
    // The box emits these signals by the role of the button, so the label may be any text.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QLabel* CreateNameLabel(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // Ignored makes a layout disregard the width of the text, which is cut off where it doesn't
    // fit.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
