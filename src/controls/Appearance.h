#pragma once

#include <QColor>
#include <QFont>

class QHelpEvent;
class QPainter;
class QPixmap;
class QRect;
class QWidget;

/// Behind the tab pages, their panes and the splitter bars.
inline constexpr QColor kPageBackground{0xFC, 0xFC, 0xFC};
/// Around the tree, the property grid and the help box.
inline constexpr QColor kControlFrame{0x7F, 0x9D, 0xB9};

/// The font of pane captions, the property grid and its help box.
QFont ControlFont(QFont::Weight weight = QFont::Normal);

/// Fills the widget with the window colour and frames it. For use in its paint event.
void PaintFramedBackground(QWidget& widget);

/// One pixel wide, inside the rectangle.
void DrawFrame(QPainter& painter, const QRect& rect, QColor color);
/// The keyboard focus of a control that draws itself: two pixels of the highlight colour, inside the rectangle, as
/// plain to see as a focused push button.
void DrawFocusFrame(QPainter& painter, const QRect& rect);
/// An image that is larger than its room is squeezed into it.
void DrawCentred(QPainter& painter, const QRect& room, const QPixmap& image);

/// Answers a request for a tooltip with a text that is never read as markup, and that shows while the pointer is
/// within `area`. An empty text hides the tooltip.
void ShowPlainToolTip(QWidget& widget, const QHelpEvent& request, const QString& text, const QRect& area);
