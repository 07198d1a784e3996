#pragma once

#include <QRect>

#include <algorithm>

// The panes and previews are laid out by edges that lie just outside a rectangle, whereas QRect::right() and
// QRect::bottom() name its last pixel.

constexpr int RightEdge(const QRect& rect)
{
    return rect.x() + rect.width();
}

constexpr int BottomEdge(const QRect& rect)
{
    return rect.y() + rect.height();
}

/// Edges that have crossed give an empty rectangle.
constexpr QRect RectFromEdges(int left, int top, int right, int bottom)
{
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

constexpr QRect CentredIn(const QRect& room, QSize size)
{
    return {room.x() + (room.width() - size.width()) / 2, room.y() + (room.height() - size.height()) / 2, size.width(),
            size.height()};
}
