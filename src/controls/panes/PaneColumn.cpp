#include "controls/panes/PaneColumn.h"

#include "controls/Geometry.h"
#include "controls/panes/SplitterBar.h"
#include "controls/panes/StretchShrinkWnd.h"

#include <algorithm>

namespace {

constexpr int kCaption = StretchShrinkWnd::kCaptionHeight;
constexpr int kGap = StretchShrinkWnd::kGap;
constexpr int kBarThickness = CSplitterBar::kDefaultThickness;
constexpr int kBarMargin = (kGap - kBarThickness) / 2;

/// How close to the edges of the page a bar may be dropped.
constexpr int kColumnBarLimit = 100;
constexpr int kPaneBarLimit = 25;

} // namespace

CSplitterBar* CreatePlainBar(Qt::Orientation orientation, QWidget* page)
{
    auto* bar = new CSplitterBar(orientation, page);
    bar->m_bPlain = true;
    return bar;
}

void LinkPanes(StretchShrinkWnd& upper, CSplitterBar& bar, StretchShrinkWnd& lower)
{
    upper.m_pNeighbour = &lower;
    upper.m_pLowerBar = &bar;
    lower.m_pNeighbour = &upper;
    lower.m_pUpperBar = &bar;
    lower.m_bCollapseDown = true;
}

void FitPaneColumn(StretchShrinkWnd& upper, CSplitterBar& bar, StretchShrinkWnd& lower, const QRect& column)
{
    const int left = column.left();
    const int right = RightEdge(column);
    const int bottom = BottomEdge(column);
    const int lowestSplit = std::max(bottom - kCaption - kGap, kCaption);
    const int split = lower.m_bExpanded ? std::min(BottomEdge(upper.geometry()), lowestSplit) : lowestSplit;

    // The bar goes first: a pane that grows above a collapsed one moves it on to where it will be needed.
    const int barTop = upper.m_bExpanded && lower.m_bExpanded ? split + kBarMargin : bar.y();
    bar.Place({left, barTop, column.width(), kBarThickness});
    upper.Place(RectFromEdges(left, column.top(), right, split));
    lower.Place(RectFromEdges(left, split + kGap, right, bottom));
    bar.m_rcLimits = RectFromEdges(left, kPaneBarLimit, right, bottom - kPaneBarLimit);
}

PageColumns FitColumns(CSplitterBar& bar, int leftWidth, QSize page)
{
    const int split = std::min(leftWidth, page.width() - kColumnBarLimit - kBarMargin);
    bar.Place({split + kBarMargin, 0, kBarThickness, page.height()});
    bar.m_rcLimits = RectFromEdges(kColumnBarLimit, 0, page.width() - kColumnBarLimit, page.height());
    return {RectFromEdges(0, 0, split, page.height()), RectFromEdges(split + kGap, 0, page.width(), page.height())};
}
