#include "app/DrawingArea.h"

#include <QMdiSubWindow>
#include <QPainter>

namespace {

constexpr QRgb kPaperColor = 0x232A33;
constexpr QRgb kMinorLineColor = 0x29313B;
constexpr QRgb kMajorLineColor = 0x343E4B;
constexpr int kMinorStep = 20;
constexpr int kMajorStep = 100;
constexpr int kTitlePadding = 48;
constexpr int kMaxTitleWidth = 240;

QPixmap GridTile()
{
    QPixmap tile(kMajorStep, kMajorStep);
    tile.fill(QColor(kPaperColor));
    QPainter painter(&tile);
    for (int at = kMajorStep - kMinorStep; at >= 0; at -= kMinorStep) {
        painter.setPen(QColor(at == 0 ? kMajorLineColor : kMinorLineColor));
        painter.drawLine(at, 0, at, kMajorStep);
        painter.drawLine(0, at, kMajorStep, at);
    }
    return tile;
}

/// The wanted place, brought into the area. New toolbars all want the same one, so when it is taken the search goes on
/// to the right and down, and from the top again.
QPoint FindFreePlace(QRect wanted, QSize area, const QRegion& taken)
{
    const QSize room = (area - wanted.size()).expandedTo({0, 0});
    const QPoint start(std::clamp(wanted.x(), 0, room.width()), std::clamp(wanted.y(), 0, room.height()));
    for (int down = 0; down <= room.height(); down += kMinorStep) {
        for (int right = 0; right <= room.width(); right += kMinorStep) {
            const QPoint place((start.x() + right) % (room.width() + 1), (start.y() + down) % (room.height() + 1));
            if (!taken.intersects(QRect(place, wanted.size())))
                return place;
        }
    }
    return start;
}

} // namespace

CDrawingArea::CDrawingArea(QWidget* parent) : QMdiArea(parent)
{
    setBackground(GridTile());
    setFocusPolicy(Qt::NoFocus);
}

QWidget* CDrawingArea::AddFloating(QWidget* content, const QString& title, QPoint position)
{
    QMdiSubWindow* frame = addSubWindow(content, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    frame->setWindowTitle(title);
    frame->setSystemMenu(nullptr);
    const int titleWidth = std::min(frame->fontMetrics().horizontalAdvance(title) + kTitlePadding, kMaxTitleWidth);
    frame->setFixedSize(frame->sizeHint().expandedTo({titleWidth, 0}));
    frame->move(position);
    if (isVisible())
        Place(*frame);
    frame->show();
    return frame;
}

void CDrawingArea::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    Arrange();
}

void CDrawingArea::Place(QMdiSubWindow& frame)
{
    // The frames that came before it are in their places already, for each was placed as it came.
    QRegion taken;
    for (const QMdiSubWindow* other : subWindowList()) {
        if (other != &frame)
            taken += other->geometry();
    }
    frame.move(FindFreePlace(frame.geometry(), viewport()->size(), taken));
}

void CDrawingArea::Arrange()
{
    QRegion taken;
    for (QMdiSubWindow* frame : subWindowList()) {
        frame->move(FindFreePlace(frame->geometry(), viewport()->size(), taken));
        taken += frame->geometry();
    }
}
