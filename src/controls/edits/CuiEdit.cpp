/*
 * Turns Qt's change signals into CUIN_CHANGE notifications to the owner, whose answer is ignored,
 * and paints the combo box with a shortened text.
 */
#include "controls/edits/CuiEdit.h"

#include <QStylePainter>

CCuiEdit::CCuiEdit(QWidget* parent) : QLineEdit(parent), CNotifySender(this)
{
    connect(this, &QLineEdit::textChanged, this, [this] { Notify(CUIN_CHANGE); });
}

CCuiComboBox::CCuiComboBox(QWidget* parent) : QComboBox(parent), CNotifySender(this)
{
    connect(this, &QComboBox::activated, this, [this] { Notify(CUIN_CHANGE); });
}

/// Qt would cut a text that is too long in the middle of a letter.
void CCuiComboBox::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The field loses a pixel on each side, so a width of 80 leaves 78 for the text. Only the copy
    // in the option is shortened, not the item.
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.adjusted(1, 0, -1, 0).width());

    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
