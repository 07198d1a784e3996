#pragma once

#include <QRect>

class CSplitterBar;
class StretchShrinkWnd;

// How the pages arrange their panes: two columns with a bar between them, and in a column two panes with a bar.

/// Where the left column of every page ends until the user drags the bar.
inline constexpr int kLeftColumnWidth = 500;

/// A bar without a grip.
CSplitterBar* CreatePlainBar(Qt::Orientation orientation, QWidget* page);

/// Makes two panes each other's neighbour when one collapses, with the bar between them.
void LinkPanes(StretchShrinkWnd& upper, CSplitterBar& bar, StretchShrinkWnd& lower);

/// Fills `column` with two linked panes. The upper one has the height that the user chose as long as the lower one has
/// room.
void FitPaneColumn(StretchShrinkWnd& upper, CSplitterBar& bar, StretchShrinkWnd& lower, const QRect& column);

struct PageColumns
{
    QRect left;
    QRect right;
};

/// Divides a page and puts the bar between its columns. `leftWidth` is the left one's width now; it gets the width that
/// the user chose as long as the right one has room.
PageColumns FitColumns(CSplitterBar& bar, int leftWidth, QSize page);
