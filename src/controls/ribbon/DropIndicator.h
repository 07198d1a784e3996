#pragma once

#include <QRect>

class CCuiRibbonElement;
class QPainter;

/// Where something that is dropped on an element of the panel preview goes.
enum PreviewDropZone
{
    kDropLeft = 0,  ///< Before the element in its row.
    kDropRight = 1, ///< After it.
    kDropAbove = 2, ///< Into a new row above the element's row.
    kDropBelow = 3, ///< Into a new row below it.
};

constexpr bool MakesNewRow(PreviewDropZone zone)
{
    return zone == kDropAbove || zone == kDropBelow;
}

PreviewDropZone GetDropZone(const QRect& element, QPoint point);

/// The bar beside the element, or along the edge of its row as far as the widest of the rows there reaches.
QRect GetDropIndicatorRect(const CCuiRibbonElement& element, PreviewDropZone zone);
void DrawDropIndicator(QPainter& painter, const CCuiRibbonElement& element, PreviewDropZone zone);
