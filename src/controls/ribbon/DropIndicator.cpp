/*
 * Turns a point over an element into one of four drop zones, and draws the I-beam that shows where
 * the drop would go.
 */
#include "controls/ribbon/DropIndicator.h"

#include "controls/Geometry.h"
#include "controls/ribbon/RibbonColors.h"
#include "controls/ribbon/RibbonGroups.h"

#include <QPainter>

namespace {

constexpr int kEdgeZone = 2;
constexpr int kBarWidth = 2;

} // namespace

// The top and bottom strips are tested first, so a corner asks for a new row. With the top at 10
// and BottomEdge at 32, y up to 12 is above and y from 30 is below. Between them the middle
// decides, and a point exactly on it counts as left.
PreviewDropZone GetDropZone(const QRect& element, QPoint point)
{
    if (point.y() <= element.top() + kEdgeZone)
        return kDropAbove;
    if (point.y() >= BottomEdge(element) - kEdgeZone)
        return kDropBelow;
    return point.x() > (element.left() + RightEdge(element)) / 2 ? kDropRight : kDropLeft;
}

// The bar straddles its edge: for a left edge at 10 it covers x 9 and 10. For a new row the
// element must have a parent group, whose rectangle gives the length.
QRect GetDropIndicatorRect(const CCuiRibbonElement& element, PreviewDropZone zone)
{
    if (!MakesNewRow(zone)) {
        const QRect rect = element.GetRect();
        return {(zone == kDropLeft ? rect.left() : RightEdge(rect)) - 1, rect.top(), kBarWidth, rect.height()};
    }
    // Stacked rows are all as wide as the widest of them.
    const QRect row = element.GetParentGroup()->GetRect();
    return {row.left(), (zone == kDropAbove ? row.top() : BottomEdge(row)) - 1, row.width(), kBarWidth};
}

void DrawDropIndicator(QPainter& painter, const CCuiRibbonElement& element, PreviewDropZone zone)
{
    const QRect bar = GetDropIndicatorRect(element, zone);
    const int left = bar.left();
    const int top = bar.top();
    const int right = RightEdge(bar);
    const int bottom = BottomEdge(bar);
    painter.fillRect(bar, kRibbonDropIndicator);

    // A cap at each end makes the bar an I-beam.
    const auto drawCap = [&painter](const QList<QPoint>& corners) { painter.drawPolygon(corners, Qt::WindingFill); };
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRibbonDropIndicator);
    if (MakesNewRow(zone)) {
        drawCap({{left + 2, bottom}, {left, bottom + 2}, {left, top - 3}, {left + 2, top - 1}});
        drawCap({{right - 3, bottom}, {right, bottom + 3}, {right, top - 3}, {right - 3, top}});
    } else {
        drawCap({{left, top + 2}, {left - 2, top}, {right + 2, top}, {right, top + 2}});
        drawCap({{left, bottom - 3}, {left - 3, bottom}, {right + 3, bottom}, {right, bottom - 3}});
    }
}
