#pragma once

class QPainter;
class QRect;
class QSize;
class QWidget;

/// Gives the application its one look, whatever the desktop's: Fusion, a light palette and a sans-serif font.
/// The editor paints parts of its controls in fixed light colours, which a dark theme would make unreadable.
void ApplyHostLook();

/// Goes behind the icon of a selected row, whose blue strokes would vanish in the highlight.
void DrawIconPlate(QPainter& painter, const QRect& icon);

// A window never needs more than its screen has: a screen at twice the scale has half the room, and a button beyond
// its edge can't be reached. What a window is given beyond that, its panes give up.

/// What a window can take of its screen's available area, with room left for the frame around it.
QSize RoomOnScreen(const QWidget& window);
/// Gives a window the size that it wants, or as much of it as leaves room for its frame on its screen.
void ResizeWithinScreen(QWidget& window, QSize wanted);
/// Lets a window get no smaller than this, or than the room on its screen if that is less.
void SetMinimumWithinScreen(QWidget& window, QSize minimum);
/// For when a window shows: whatever gave it its size or its least size, neither is more than its screen's room.
void KeepWithinScreen(QWidget& window);
