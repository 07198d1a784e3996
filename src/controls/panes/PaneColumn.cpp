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

/// What the panes need to be of use. Only the user, by dragging a bar, gives them less.
constexpr int kLeftColumnRoom = 300;
constexpr int kRightColumnRoom = 300;
constexpr int kUpperPaneRoom = 120;
constexpr int kLowerPaneRoom = 240;

/// Where the part before the bar ends: as near to where the user chose as leaves both parts their room between 0 and
/// `end`. `current` is where it ends now.
int FitSplit(CChosenSplit& chosen, const CSplitterBar& bar, int current, int roomBefore, int roomAfter, int end)
{
    const int before = bar.GetRoomBefore(roomBefore);
    const int after = bar.GetRoomAfter(roomAfter);
    int first = before - kBarMargin;
    int last = end - after - kBarThickness - kBarMargin;
    // With less than both need, on a small screen, each part gives way in proportion to its room.
    if (first > last && before + after > 0)
        first = last = std::max(0, (end - kGap) * before / (before + after));
    return chosen.Fit(current, first, last);
}

/// Where the upper of two linked panes ends.
int FitPaneSplit(StretchShrinkWnd& upper, const CSplitterBar& bar, const StretchShrinkWnd& lower, int bottom)
{
    if (!lower.m_bExpanded)
        return bottom - kCaption - kGap;
    const int split = BottomEdge(upper.geometry());
    return upper.m_bExpanded ? FitSplit(upper.m_lowerSplit, bar, split, kUpperPaneRoom, kLowerPaneRoom, bottom) : split;
}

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
    // The window may have shrunk while a pane was collapsed, so that its old size no longer fits.
    upper.m_pfnExpanded = lower.m_pfnExpanded = [&upper, &bar, &lower] {
        FitPaneColumn(upper, bar, lower, {upper.x(), 0, upper.width(), bar.parentWidget()->height()});
    };
}

void FitPaneColumn(StretchShrinkWnd& upper, CSplitterBar& bar, StretchShrinkWnd& lower, const QRect& column)
{
    const int left = column.left();
    const int right = RightEdge(column);
    const int bottom = BottomEdge(column);
    const int split = std::max(FitPaneSplit(upper, bar, lower, bottom), kCaption);

    // The bar goes first: a pane that grows above a collapsed one moves it on to where it will be needed.
    const int barTop = upper.m_bExpanded && lower.m_bExpanded ? split + kBarMargin : bar.y();
    bar.Place({left, barTop, column.width(), kBarThickness});
    upper.Place(RectFromEdges(left, column.top(), right, split));
    lower.Place(RectFromEdges(left, split + kGap, right, bottom));
    bar.m_rcLimits = RectFromEdges(left, kPaneBarLimit, right, bottom - kPaneBarLimit);
}

PageColumns FitColumns(CSplitterBar& bar, int leftWidth, QSize page)
{
    const int split = FitSplit(bar.m_columnSplit, bar, leftWidth, kLeftColumnRoom, kRightColumnRoom, page.width());
    bar.Place({split + kBarMargin, 0, kBarThickness, page.height()});
    bar.m_rcLimits = RectFromEdges(kColumnBarLimit, 0, page.width() - kColumnBarLimit, page.height());
    return {RectFromEdges(0, 0, split, page.height()), RectFromEdges(split + kGap, 0, page.width(), page.height())};
}
