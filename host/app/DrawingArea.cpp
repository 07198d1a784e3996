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

} // namespace

CDrawingArea::CDrawingArea(QWidget* parent) : QMdiArea(parent)
{
    setBackground(GridTile());
    setFocusPolicy(Qt::NoFocus);
}

QWidget* CDrawingArea::AddFloating(QWidget* content, const QString& title, QPoint position)
{
    // New toolbars all start at the same position, where one would hide the others.
    for (const QMdiSubWindow* other : subWindowList()) {
        if (other->pos() == position)
            position.ry() += other->height();
    }
    QMdiSubWindow* frame = addSubWindow(content, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    frame->setWindowTitle(title);
    frame->setSystemMenu(nullptr);
    const int titleWidth = std::min(frame->fontMetrics().horizontalAdvance(title) + kTitlePadding, kMaxTitleWidth);
    frame->setFixedSize(frame->sizeHint().expandedTo({titleWidth, 0}));
    frame->move(position);
    if (isVisible())
        KeepInSight(*frame);
    frame->show();
    return frame;
}

void CDrawingArea::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    for (QMdiSubWindow* frame : subWindowList())
        KeepInSight(*frame);
}

void CDrawingArea::KeepInSight(QWidget& frame) const
{
    const QSize room = (viewport()->size() - frame.size()).expandedTo({0, 0});
    frame.move(std::clamp(frame.x(), 0, room.width()), std::clamp(frame.y(), 0, room.height()));
}
