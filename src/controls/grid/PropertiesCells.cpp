#include "controls/grid/PropertiesCells.h"

#include "controls/Appearance.h"
#include "controls/Geometry.h"
#include "controls/Input.h"
#include "controls/grid/PropertiesList.h"
#include "controls/grid/PropertiesListClient.h"
#include "controls/grid/PropertyValues.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <limits>

namespace {

constexpr int kTextIndent = 2;

/// A menu only borrows the focus: the user hasn't left the cell.
bool IsBorrowed(const QFocusEvent& event)
{
    return event.reason() == Qt::PopupFocusReason;
}

/// Plain Up and Down move the active line, also from a value that is chosen from a list.
bool OpensDropDown(const QKeyEvent& event)
{
    const bool altArrow =
        (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up) && event.modifiers().testFlag(Qt::AltModifier);
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_F4 || altArrow;
}

/// Home and End belong to a text that can be typed.
bool IsTextKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Home || event.key() == Qt::Key_End;
}

} // namespace

void PropertiesItem::OnFocusIn() const
{
    if (m_pList)
        m_pList->SetActiveLine(m_pValueCell);
}

void PropertiesItem::OnFocusOut(const QFocusEvent& event) const
{
    if (!m_pList || IsBorrowed(event))
        return;
    // When the focus goes to another cell, that cell names the active line. Another window takes the focus only until
    // the user comes back, but what was typed counts already: the user may never come back.
    if (!m_pList->HasFocusInCell())
        m_pList->SetActiveLine(nullptr);
    m_pValueCell->Commit();
}

PropertiesNameWnd::PropertiesNameWnd(PropertiesList* list, PropertiesEdit* valueCell, const QString& name)
    : QWidget(list->GetClient()), PropertiesItem(list, valueCell), m_strName(name)
{
    setFocusPolicy(Qt::ClickFocus);
}

void PropertiesNameWnd::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

void PropertiesNameWnd::keyPressEvent(QKeyEvent* event)
{
    if (!m_pList || !m_pList->OnLineKey(*m_pValueCell, *event))
        QWidget::keyPressEvent(event);
}

void PropertiesNameWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pValueCell->Activate();
    if (m_pList)
        m_pList->CommitEdit();
}

void PropertiesNameWnd::focusInEvent(QFocusEvent*)
{
    OnFocusIn();
}

void PropertiesNameWnd::focusOutEvent(QFocusEvent* event)
{
    OnFocusOut(*event);
}

void PropertiesNameWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_bSelected ? palette().highlight() : palette().base());
    painter.setPen(palette().color(m_bSelected ? QPalette::HighlightedText : QPalette::Text));
    const QRect textRect = rect().adjusted(kTextIndent, 0, 0, 0);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(m_strName, Qt::ElideRight, textRect.width()));
}

PropertiesButton::PropertiesButton(PropertiesList* list, PropertiesEdit* valueCell, PropertyButtonKind kind)
    : QToolButton(list->GetClient()), PropertiesItem(list, valueCell), m_nButtonCode(kind)
{
    setText(QStringLiteral("..."));
    hide();
    // Only the keyboard gets as far as a click; the mouse reports on the press.
    connect(this, &QToolButton::clicked, this, &PropertiesButton::Report);
}

void PropertiesButton::mousePressEvent(QMouseEvent* event)
{
    // The editor that opens takes the release, so the button is never shown pressed: it would stay down.
    if (event->button() == Qt::LeftButton)
        Report();
}

void PropertiesButton::Report()
{
    // Taking the focus from the value commits what was typed, and that may rebuild the grid.
    m_pValueCell->Activate();
    if (m_pList)
        m_pList->Report(PLN_BUTTONCLICK, this);
}

void PropertiesButton::focusInEvent(QFocusEvent* event)
{
    QToolButton::focusInEvent(event);
    OnFocusIn();
}

void PropertiesButton::focusOutEvent(QFocusEvent* event)
{
    QToolButton::focusOutEvent(event);
    OnFocusOut(*event);
}

PropertiesComBox::PropertiesComBox(PropertiesList* list, PropertiesEdit* valueCell)
    : QComboBox(list->GetClient()), PropertiesItem(list, valueCell)
{
    addItems(GetPropertyChoices(valueCell->m_nPropertyId));
    setMaxVisibleItems(count());
    setCurrentIndex(findText(valueCell->GetValue(), Qt::MatchFixedString));
    setAccessibleName(valueCell->accessibleName());
    connect(this, &QComboBox::activated, this, [this] {
        if (m_pList)
            m_pList->CommitDropDown();
    });
}

void PropertiesComBox::keyPressEvent(QKeyEvent* event)
{
    // Neither key may reach the dialog, which would close.
    if (m_pList && (IsEnter(*event) || event->key() == Qt::Key_Escape))
        m_pList->CommitEdit();
    else
        QComboBox::keyPressEvent(event);
}

void PropertiesComBox::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls the grid; it must not change a value on the way.
    event->ignore();
}

void PropertiesComBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    OnFocusIn();
}

void PropertiesComBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    OnFocusOut(*event);
}

PropertiesEdit::PropertiesEdit(PropertiesList* list, const QString& name, PropertyId propertyId,
                               PropertyButtonKind button)
    : QLineEdit(list->GetClient()),
      PropertiesItem(list, this),
      m_nPropertyId(propertyId),
      m_pName(new PropertiesNameWnd(list, this, name)),
      m_pButton(button != kButtonNone ? new PropertiesButton(list, this, button) : nullptr)
{
    setFrame(false);
    setAccessibleName(name);
    // The usual limit would cut a long macro.
    setMaxLength(std::numeric_limits<int>::max());
}

void PropertiesEdit::SetInput(bool editable, bool dropDown, bool grey)
{
    m_bEditable = editable;
    m_bDropDown = dropDown && editable;
    setReadOnly(!editable || dropDown);
    if (!editable && grey) {
        constexpr QColor kGreyText{0x6D, 0x6D, 0x6D};
        QPalette colors = palette();
        colors.setColor(QPalette::Text, kGreyText);
        setPalette(colors);
    }
}

void PropertiesEdit::SetValue(const QString& text, bool setCommitted)
{
    setFont(ControlFont());
    if (setCommitted)
        m_strCommitted = text;
    ShowText(text);
}

void PropertiesEdit::ShowText(const QString& text)
{
    m_strValue = text;
    setText(text);
    // Of a long value, show the start.
    setCursorPosition(0);
}

void PropertiesEdit::SetBold()
{
    setFont(ControlFont(QFont::Bold));
}

QString PropertiesEdit::ValueOfText() const
{
    // In a macro a blank means Enter, also at its end.
    return m_nPropertyId == kPropMacro ? text() : text().trimmed();
}

bool PropertiesEdit::Commit()
{
    if (!m_pList || m_bCommitting || text() == m_strCommitted)
        return true;
    ShowText(ValueOfText());
    if (m_strValue == m_strCommitted)
        return true;

    SetBold();
    const QScopedValueRollback committing(m_bCommitting, true);
    const bool accepted = m_pList->Report(PLN_VALUECHANGED, this) != 0;
    if (IsRetired())
        return accepted;
    // The owner may have rewritten the cell with the value as it stored it, in the normal font.
    if (accepted) {
        m_strCommitted = ValueOfText();
        SetBold();
    } else {
        setFont(ControlFont());
    }
    ShowText(m_strCommitted);
    return accepted;
}

bool PropertiesEdit::CommitValue(const QString& text)
{
    ShowText(text);
    return Commit();
}

void PropertiesEdit::Activate()
{
    if (m_pList)
        m_pName->setFocus();
    // A window that isn't the active one sends no focus events.
    OnFocusIn();
    Commit();
}

void PropertiesEdit::ShowActive(bool active)
{
    m_pName->SetSelected(active);
    if (m_pButton) {
        m_pButton->setVisible(active);
        PlaceValue(m_rcValue);
    }
}

void PropertiesEdit::PlaceValue(const QRect& rect)
{
    m_rcValue = rect;
    const int buttonWidth = m_pButton && !m_pButton->isHidden() ? rect.height() : 0;
    const int split = RightEdge(rect) - buttonWidth;
    setGeometry(RectFromEdges(rect.left(), rect.top(), split, BottomEdge(rect)));
    if (m_pButton)
        m_pButton->setGeometry(split, rect.top(), buttonWidth, rect.height());
}

bool PropertiesEdit::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QLineEdit::event(event);
    const bool cutOff = fontMetrics().horizontalAdvance(text()) > width() - 2 * kTextIndent;
    ShowPlainToolTip(*this, *static_cast<QHelpEvent*>(event), cutOff ? text() : QString(), rect());
    return true;
}

void PropertiesEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(*event))
        OnEnter();
    else if (event->key() == Qt::Key_Escape && text() != m_strCommitted)
        ShowText(m_strCommitted);
    else if (m_pList && m_bDropDown && OpensDropDown(*event))
        m_pList->ShowDropDown(this)->showPopup();
    else if (!m_pList || (IsTextKey(*event) && !isReadOnly()) || !m_pList->OnLineKey(*this, *event))
        QLineEdit::keyPressEvent(event);
}

void PropertiesEdit::OnEnter()
{
    if (!m_bEditable)
        return;
    Commit();
    if (m_pList && hasFocus())
        m_pList->setFocus();
}

void PropertiesEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (!m_pList || event->button() != Qt::LeftButton)
        return;
    if (m_bDropDown)
        m_pList->ShowDropDown(this);
    else
        m_pList->CommitEdit();
}

void PropertiesEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_pList && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        m_pList->ScrollIntoView(*this);
    OnFocusIn();
}

void PropertiesEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    OnFocusOut(*event);
}

CPropertiesListSplitterBar::CPropertiesListSplitterBar(QWidget* parent) : CSplitterBar(Qt::Vertical, parent, kThickness)
{
    m_bPlain = true;
    m_bAnySibling = true;
}
