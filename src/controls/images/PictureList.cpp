#include "controls/images/PictureList.h"

#include "controls/Appearance.h"
#include "controls/ControlIds.h"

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
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::PointingHandCursor);
    ResizeToGrid();
}

void PictureList::SetPictures(std::vector<const PictureInfo*> pictures)
{
    m_pictures = std::move(pictures);
    m_pChosen = nullptr;
    ResizeToGrid();
}

void PictureList::FitToWidth(int width)
{
    m_nColumns = std::max((width - kBorders) / kCellSize, 1);
    ResizeToGrid();
}

void PictureList::ResizeToGrid()
{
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
    TrackPointer(*event);
    if (event->button() != Qt::LeftButton || m_nHover == kNoCell)
        return;
    m_pChosen = m_pictures[m_nHover];
    Notify(PICN_SELECT);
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
    const int end = std::min((lastRow + 1) * m_nColumns, Count());
    for (int index = firstRow * m_nColumns; index < end; ++index) {
        const QPoint offset = m_bPressed && index == m_nHover ? kPressedImageOffset : kImageOffset;
        DrawItemImage(painter, m_pictures[index], GetCellRect(index).topLeft() + offset);
    }
    PaintGridLines(painter, firstRow, lastRow);

    painter.setPen(kBorderColor);
    painter.drawRect(0, 0, m_nColumns * kCellSize, m_nRows * kCellSize);
    if (m_nHover != kNoCell)
        painter.drawRect(GetCellRect(m_nHover));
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
    UpdateScrollBar();
}

void PictureListFrame::LayoutContent()
{
    m_pList->FitToWidth(viewport()->width());
}
