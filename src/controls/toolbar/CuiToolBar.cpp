/*
 * Shows a toolbar as a strip of buttons and turns mouse and arrow keys into notifications to its
 * owner. SetButtons lays out the strip; m_buttons and m_buttonRects share one index, which is also
 * what the hit test answers and the drawing uses. A press stores its button in m_nPressedButton,
 * moves set the insert mark, and the release decides between a click and a drop. The owner reads
 * the public members when it is notified, so they are set before Notify is called. As the owner
 * may call SetButtons from there, Notify comes last in each handler.
 */
#include "controls/toolbar/CuiToolBar.h"

#include "controls/Appearance.h"
#include "controls/Geometry.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace {

constexpr int kStripHeight = 50;
constexpr int kCaptionHeight = 20;
constexpr int kSideMargin = 8;
constexpr int kButtonTop = 24;
constexpr int kButtonHeight = 22;
/// A strip with few buttons grows up to this width to show its caption.
constexpr int kCaptionRoom = 120;

constexpr QColor kCaptionColor{0xD3, 0xDF, 0xEE};
constexpr QColor kInsertMarkColor{0x00, 0x00, 0xC8};

constexpr int WidthOf(ToolBarButton::Kind kind)
{
    // Indexed by Kind, so the widths must stay in the order of the enumerators, and a new kind
    // needs an entry here.
    constexpr int kWidths[] = {23, 8, 70};
    return kWidths[kind];
}

} // namespace

CCuiToolComBox::CCuiToolComBox(QWidget* parent) : QComboBox(parent)
{
    // Neither focus nor mouse stops at the combo box, so the keys also stay with the strip.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

CCuiToolBar::CCuiToolBar(QWidget* parent) : QWidget(parent), CNotifySender(this)
{
    // Tab reaches it. A press takes the focus before it arrives, so that a value being typed elsewhere is committed
    // first.
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and the hot button could
    // not follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void CCuiToolBar::SetButtons(const QString& caption, QList<ToolBarButton> buttons)
{
    // Pressing a control makes the owner show the same toolbar again, and that must not end the drag.
    if (buttons.size() != m_buttons.size())
        m_bPressed = false;
    m_strCaption = caption;
    m_buttons = std::move(buttons);
    m_buttonRects.clear();
    qDeleteAll(std::exchange(m_previewItems, {}));
    m_nHotButton = -1;
    m_nMarkX.reset();
    // A key position beyond the new end is dropped, since paintEvent uses it as an index into
    // m_buttonRects.
    if (m_nKeyButton >= m_buttons.size())
        m_nKeyButton = -1;

    int width = 0;
    for (const ToolBarButton& button : std::as_const(m_buttons)) {
        m_buttonRects.append({kSideMargin + width, kButtonTop, WidthOf(button.kind), kButtonHeight});
        width += WidthOf(button.kind);
        if (button.kind == ToolBarButton::kControl) {
            auto* combo = m_previewItems.emplace_back(new CCuiToolComBox(this));
            combo->setGeometry(m_buttonRects.last());
            // A child that is added to a visible widget stays hidden until it is shown explicitly.
            combo->show();
        }
    }
    // Two buttons and a separator take 54 pixels; with a caption of 90 the strip is max(54, 91) +
    // 16 = 107 wide. A caption of 200 counts as 120 and is shortened when painted.
    const int captionWidth = std::min(fontMetrics().horizontalAdvance(caption) + 1, kCaptionRoom);
    setFixedSize(std::max(width, captionWidth) + 2 * kSideMargin, kStripHeight);
    update();
}

int CCuiToolBar::HitTestButton(QPoint point) const
{
    const auto found = std::ranges::find_if(m_buttonRects, [point](const QRect& rect) { return rect.contains(point); });
    return found == m_buttonRects.end() ? -1 : static_cast<int>(found - m_buttonRects.begin());
}

bool CCuiToolBar::IsInLeftHalf(int button, QPoint point) const
{
    // The button must be a valid index. A button 23 wide has its first 11 pixels in the left half.
    const QRect rect = m_buttonRects[button];
    return point.x() < rect.left() + rect.width() / 2;
}

bool CCuiToolBar::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto& help = static_cast<const QHelpEvent&>(*event);
    const int button = HitTestButton(help.pos());
    // Off the buttons the index is -1, for which value() and GetButtonRect give an empty text and
    // an empty rectangle.
    ShowPlainToolTip(*this, help, m_buttons.value(button).toolTip, GetButtonRect(button));
    return true;
}

void CCuiToolBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press beside the buttons leaves -1 here and starts no drag.
    m_nPressedButton = HitTestButton(event->pos());
    m_bPressed = m_nPressedButton >= 0;
    if (m_bPressed)
        m_nKeyButton = m_nPressedButton;
    m_bMoved = false;
    update();
    // Separators and controls cannot be pushed in, so they count as clicked at once.
    if (m_bPressed && m_buttons[m_nPressedButton].kind != ToolBarButton::kButton)
        Notify(CTBN_BUTTONCLICK);
}

void CCuiToolBar::mouseMoveEvent(QMouseEvent* event)
{
    const int button = HitTestButton(event->pos());
    if (m_bPressed && event->buttons().testFlag(Qt::LeftButton)) {
        // Once set it stays set until the next press, even if the pointer comes back.
        m_bMoved = m_bMoved || button != m_nPressedButton;
        // Off the buttons the mark stays at its last place.
        if (button >= 0) {
            const QRect rect = m_buttonRects[button];
            m_nMarkX = IsInLeftHalf(button, event->pos()) ? rect.left() : RightEdge(rect);
        }
    }
    m_nHotButton = button;
    update();
}

void CCuiToolBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_nMarkX.reset();
    update();
    const int button = HitTestButton(event->pos());
    // The exchange stands first so that the press ends in every case. Letting go beside the
    // buttons does nothing.
    if (!std::exchange(m_bPressed, false) || button < 0)
        return;
    // The kinds other than kButton have already reported their click on the press, so here only a
    // kButton does.
    if (button != m_nPressedButton)
        Drop(button, event->pos());
    else if (m_buttons[button].kind == ToolBarButton::kButton)
        Notify(CTBN_BUTTONCLICK);
}

void CCuiToolBar::Drop(int button, QPoint point)
{
    // The gaps between the buttons are numbered like the button to their right.
    const int gap = IsInLeftHalf(button, point) ? button : button + 1;
    // The gaps on both sides of the pressed button would leave it where it is.
    if (!m_bMoved || gap == m_nPressedButton || gap == m_nPressedButton + 1)
        return;
    // Dragging button 1 to gap 4 reports "after button 3"; dragging button 3 to gap 1 reports
    // "before button 1". The neighbour is thus never the pressed button itself.
    m_bDropBefore = gap < m_nPressedButton;
    m_nDropButton = m_bDropBefore ? gap : gap - 1;
    Notify(CTBN_BUTTONMOVED);
}

void CCuiToolBar::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? 1
                     : event->key() == Qt::Key_Left || event->key() == Qt::Key_Up  ? -1
                                                                                   : 0;
    if (step == 0 || m_buttons.isEmpty() || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The first key goes to the first button, or to the last one going left.
    const int button = m_nKeyButton < 0 ? (step > 0 ? 0 : static_cast<int>(m_buttons.size()) - 1)
                                        : std::clamp(m_nKeyButton + step, 0, static_cast<int>(m_buttons.size()) - 1);
    // At either end the clamp yields the same button, and the key is used up without another
    // click.
    if (button == m_nKeyButton)
        return;
    // The owner learns the button from m_nPressedButton, so a key sets it just as a press does.
    m_nKeyButton = m_nPressedButton = button;
    update();
    Notify(CTBN_BUTTONCLICK);
}

void CCuiToolBar::leaveEvent(QEvent*)
{
    m_nHotButton = -1;
    update();
}

void CCuiToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    painter.fillRect(0, 0, width(), kCaptionHeight, kCaptionColor);
    const QRect caption = RectFromEdges(kSideMargin, 0, width() - kSideMargin, kCaptionHeight);
    painter.drawText(caption, Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(m_strCaption, Qt::ElideRight, caption.width()));
    DrawFrame(painter, rect(), kControlFrame);

    for (int button = 0; button < m_buttons.size(); ++button)
        DrawButton(painter, button);
    DrawInsertMark(painter);
    if (hasFocus())
        DrawFocusFrame(painter, m_nKeyButton >= 0 ? m_buttonRects[m_nKeyButton] : rect());
}

void CCuiToolBar::DrawButton(QPainter& painter, int button) const
{
    const QRect rect = m_buttonRects[button];
    if (m_buttons[button].kind == ToolBarButton::kSeparator) {
        painter.fillRect(rect.center().x(), rect.top() + 1, 1, rect.height() - 2, palette().mid());
    } else if (m_buttons[button].kind == ToolBarButton::kButton) {
        // While the mouse is held only the pressed button stands out, sunken; otherwise it is the
        // hot one, raised. Controls draw nothing here because their combo boxes paint themselves.
        if (button == (m_bPressed ? m_nPressedButton : m_nHotButton)) {
            QStyleOption option;
            option.initFrom(this);
            option.rect = rect;
            option.state |= m_bPressed ? QStyle::State_Sunken : QStyle::State_Raised;
            style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
        }
        DrawCentred(painter, rect, m_buttons[button].image);
    }
}

void CCuiToolBar::DrawInsertMark(QPainter& painter) const
{
    // It stands out above and below the buttons, so that it also shows between two combo boxes.
    constexpr int kOverhang = 2;
    // The two pixels lie on either side of the border between two buttons. With the overhang the
    // mark runs from 22 to 48, between the caption and the strip's lower edge.
    if (m_nMarkX)
        painter.fillRect(*m_nMarkX - 1, kButtonTop - kOverhang, 2, kButtonHeight + 2 * kOverhang, kInsertMarkColor);
}
