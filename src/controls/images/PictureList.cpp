/*
 * Shows pictures in a grid of square cells and lets the user pick one by mouse or keyboard. The
 * frame passes its viewport width to FitToWidth, which sets the columns, and ResizeToGrid derives
 * the rows and the widget's size from them. Hover follows the pointer, while the cursor follows
 * the arrow keys and the last choice. Both input paths end in Choose, which records the picture
 * and notifies the owner.
 */
#include "controls/images/PictureList.h"

#include "controls/Appearance.h"
#include "controls/ControlIds.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr QColor kBorderColor{0x7C, 0x59, 0xEB};
constexpr QColor kColumnLineColor{0x4E, 0x9B, 0xC1};
constexpr QColor kRowLineColor{0xFF, 0xFF, 0xFF};

/// What the grid is wider and higher than its cells.
constexpr int kBorders = 2;
constexpr QPoint kImageOffset{4, 4};
constexpr QPoint kPressedImageOffset{6, 6};

} // namespace

PictureList::PictureList(QWidget* parent) : QWidget(parent), CNotifySender(this)
{
    // Without tracking, moves would arrive only while a button is held, and hovering would not
    // highlight a cell.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    ResizeToGrid();
}

void PictureList::SetPictures(std::vector<const PictureInfo*> pictures)
{
    // The list keeps plain pointers, so the pictures must outlive their stay here. The chosen
    // picture and the cursor refer to the old list and are dropped with it.
    m_pictures = std::move(pictures);
    m_pChosen = nullptr;
    m_nCursor = kNoCell;
    ResizeToGrid();
}

void PictureList::FitToWidth(int width)
{
    // At least one column, however narrow the frame, because ResizeToGrid and GetCellRect divide
    // by this number.
    m_nColumns = std::max((width - kBorders) / kCellSize, 1);
    ResizeToGrid();
}

void PictureList::ResizeToGrid()
{
    // Rounds up: 10 pictures in 4 columns give (10 + 3) / 4 = 3 rows, and no pictures give 0.
    m_nRows = (Count() + m_nColumns - 1) / m_nColumns;
    m_nHover = kNoCell;
    resize(m_nColumns * kCellSize + kBorders, m_nRows * kCellSize + kBorders);
    update();
}

QRect PictureList::GetCellRect(int index) const
{
    return {index % m_nColumns * kCellSize, index / m_nColumns * kCellSize, kCellSize, kCellSize};
}

int PictureList::IndexAt(QPoint point) const
{
    // The visible region leaves out what is scrolled away, where a drag can still take the pointer.
    if (!visibleRegion().contains(point))
        return kNoCell;
    // A cell's right and bottom lines count as part of it, hence the 1 taken off. At the far left,
    // -1 / kCellSize still truncates to column 0. The last pixel of the right border yields column
    // m_nColumns, which must be refused or it would hit the first cell of the next row.
    const int column = (point.x() - 1) / kCellSize;
    const int index = (point.y() - 1) / kCellSize * m_nColumns + column;
    return column < m_nColumns && index < Count() ? index : kNoCell;
}

bool PictureList::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto& help = static_cast<const QHelpEvent&>(*event);
    const int index = IndexAt(help.pos());
    ShowPlainToolTip(*this, help, index != kNoCell ? m_pictures[index]->m_strName : QString(), GetCellRect(index));
    return true;
}

void PictureList::mousePressEvent(QMouseEvent* event)
{
    TrackPointer(*event);
}

void PictureList::mouseMoveEvent(QMouseEvent* event)
{
    TrackPointer(*event);
}

void PictureList::mouseReleaseEvent(QMouseEvent* event)
{
    // Updates the hover to the point of release first, so the picture under the pointer now is
    // chosen, not the one pressed. Releasing outside the cells chooses nothing.
    TrackPointer(*event);
    if (event->button() == Qt::LeftButton && m_nHover != kNoCell)
        Choose(m_nHover);
}

void PictureList::Choose(int index)
{
    m_nCursor = index;
    // Set before Notify, so the owner already finds the new choice when it handles the
    // notification.
    m_pChosen = m_pictures[index];
    update();
    Notify(PICN_SELECT);
}

void PictureList::keyPressEvent(QKeyEvent* event)
{
    if (m_pictures.empty() || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Without a cursor yet, any arrow starts at the first picture.
    const int from = m_nCursor == kNoCell ? 0 : m_nCursor;
    const bool started = m_nCursor != kNoCell;
    switch (event->key()) {
    case Qt::Key_Left:
        return MoveCursor(started ? from - 1 : from);
    case Qt::Key_Right:
        return MoveCursor(started ? from + 1 : from);
    case Qt::Key_Up:
        return MoveCursor(started ? from - m_nColumns : from);
    case Qt::Key_Down:
        return MoveCursor(started ? from + m_nColumns : from);
    case Qt::Key_Home:
        return MoveCursor(0);
    case Qt::Key_End:
        return MoveCursor(Count() - 1);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter picks here, and would otherwise press the dialog's default button.
        return Choose(from);
    default:
        QWidget::keyPressEvent(event);
    }
}

void PictureList::MoveCursor(int index)
{
    // A step off the grid leaves the cursor alone. With 10 pictures in 4 columns, Down goes from 5
    // to 9, but from 6 it would reach 10 and is ignored.
    if (index < 0 || index >= Count())
        return;
    m_nCursor = index;
    update();
    // Inside a scroll area the parent is the viewport and the grandparent the area itself;
    // elsewhere the cast gives null and nothing scrolls.
    if (auto* frame = dynamic_cast<CPixelScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        frame->ScrollIntoView(GetCellRect(index));
}

void PictureList::leaveEvent(QEvent*)
{
    SetHover(kNoCell, false);
}

void PictureList::TrackPointer(const QMouseEvent& event)
{
    SetHover(IndexAt(event.pos()), event.buttons().testFlag(Qt::LeftButton));
}

void PictureList::SetHover(int index, bool pressed)
{
    // Spares a repaint for every mouse move within the same cell.
    if (index == m_nHover && pressed == m_bPressed)
        return;
    m_nHover = index;
    m_bPressed = pressed;
    update();
}

void PictureList::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().button());
    if (m_pictures.empty())
        return;

    const int firstRow = event->rect().top() / kCellSize;
    const int lastRow = event->rect().bottom() / kCellSize;
    // Only exposed rows are drawn. The border pixels can push lastRow one past the last row, so
    // the end is capped at the picture count.
    const int end = std::min((lastRow + 1) * m_nColumns, Count());
    for (int index = firstRow * m_nColumns; index < end; ++index) {
        const QPoint offset = m_bPressed && index == m_nHover ? kPressedImageOffset : kImageOffset;
        DrawItemImage(painter, m_pictures[index], GetCellRect(index).topLeft() + offset);
    }
    PaintGridLines(painter, firstRow, lastRow);

    painter.setPen(kBorderColor);
    // Drawn after the grid lines to cover them at the edges. With a pen, drawRect reaches one
    // pixel beyond the given size, which is why the focus frame below is widened by 1.
    painter.drawRect(0, 0, m_nColumns * kCellSize, m_nRows * kCellSize);
    if (m_nHover != kNoCell)
        painter.drawRect(GetCellRect(m_nHover));
    if (hasFocus())
        DrawFocusFrame(painter, m_nCursor != kNoCell ? GetCellRect(m_nCursor).adjusted(0, 0, 1, 1) : rect());
}

void PictureList::PaintGridLines(QPainter& painter, int firstRow, int lastRow) const
{
    painter.setPen(kColumnLineColor);
    const int bottom = std::min(lastRow + 1, m_nRows) * kCellSize;
    for (int column = 1; column < m_nColumns; ++column)
        painter.drawLine(column * kCellSize, firstRow * kCellSize, column * kCellSize, bottom);
    painter.setPen(kRowLineColor);
    for (int row = firstRow; row <= lastRow; ++row)
        painter.drawLine(0, row * kCellSize, m_nColumns * kCellSize, row * kCellSize);
}

PictureListFrame::PictureListFrame(CNotifyWnd* owner, QWidget* parent)
    : CPixelScrollArea(parent), m_pList(new PictureList(viewport()))
{
    viewport()->setBackgroundRole(QPalette::Button);
    m_pList->SetOwner(owner, IDC_PICTURE_LIST, "IDC_PICTURE_LIST");
    SetContent(m_pList);
}

void PictureListFrame::SetPictures(std::vector<const PictureInfo*> pictures)
{
    m_pList->SetPictures(std::move(pictures));
    // The new pictures may have changed the list's height, so the scroll bar is updated after they
    // are set.
    UpdateScrollBar();
}

void PictureListFrame::LayoutContent()
{
    m_pList->FitToWidth(viewport()->width());
}
