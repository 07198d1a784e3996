/*
 * Turns a mouse drag into a new division of the space between sibling widgets. A press creates the
 * tracker and moves shift it inside m_rcLimits, while the bar and its siblings stay put until the
 * release; then DropPosition computes the target, MoveTo applies it and the owner is notified.
 * MoveTo also records the room left on both sides, which lowers what GetRoomBefore and
 * GetRoomAfter answer to later layouts. CChosenSplit works without the bar: it compares the
 * current size with its own last result to tell a choice from a squeeze.
 */
#include "controls/panes/SplitterBar.h"

#include "controls/Appearance.h"
#include "controls/Geometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// How near a sibling must be to border the bar.
constexpr int kReachAboveAndBelow = 10;
constexpr int kReachRight = 5;
constexpr int kOverlapLeft = 3;

constexpr int kParentBorder = 1;

constexpr QColor kGripColor{0x80, 0x80, 0x80};
constexpr int kGripMargin = 5;

} // namespace

int CChosenSplit::Fit(int current, int first, int last)
{
    // The first call finds m_nFitted empty, which differs from any int, so m_nChosen is set before
    // it is read below. Example: with 500 chosen and `last` at 400 the result is 400; the next
    // call passes 400 as `current`, keeps 500, and returns to it once `last` allows.
    if (current != m_nFitted)
        m_nChosen = current;
    // `first` is applied last and so wins when the range is empty.
    m_nFitted = std::max(std::min(*m_nChosen, last), first);
    return *m_nFitted;
}

CSplitterBar::CSplitterBar(Qt::Orientation orientation, QWidget* parent, int thickness)
    : QWidget(parent), CNotifySender(this), m_bHorizontal(orientation == Qt::Horizontal), m_nThickness(thickness)
{
    setCursor(m_bHorizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
}

void CSplitterBar::Place(const QRect& rect)
{
    setGeometry(rect.x(), rect.y(), m_bHorizontal ? rect.width() : m_nThickness,
                m_bHorizontal ? m_nThickness : rect.height());
}

int CSplitterBar::GetRoomBefore(int wanted) const
{
    // A drop can only lower the room: with 120 wanted, a drop at 60 gives 60 and a drop at 200
    // still gives 120.
    return std::min(wanted, m_nRoomBeforeDrop.value_or(wanted));
}

int CSplitterBar::GetRoomAfter(int wanted) const
{
    return std::min(wanted, m_nRoomAfterDrop.value_or(wanted));
}

int CSplitterBar::Position(QPoint point) const
{
    return m_bHorizontal ? point.y() : point.x();
}

int CSplitterBar::End(const QRect& rect) const
{
    return m_bHorizontal ? BottomEdge(rect) : RightEdge(rect);
}

QRect CSplitterBar::RectAt(int position) const
{
    return {m_bHorizontal ? QPoint(x(), position) : QPoint(position, y()), size()};
}

void CSplitterBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pTracker)
        return;
    // Keeps the grabbed point of the bar under the pointer, both for the tracker and for the drop.
    m_nGrabOffset = Position(event->pos());
    m_pTracker = new QRubberBand(QRubberBand::Rectangle, parentWidget());
    m_pTracker->setGeometry(geometry());
    m_pTracker->show();
}

void CSplitterBar::mouseMoveEvent(QMouseEvent* event)
{
    // Outside the limits, in either direction, the tracker stays where it last was.
    const QPoint point = mapToParent(event->pos());
    if (m_pTracker && m_rcLimits.contains(point))
        m_pTracker->setGeometry(RectAt(Position(point) - m_nGrabOffset));
}

void CSplitterBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pTracker)
        return;
    // The tracker is a child of the same parent, so it must be gone before MoveTo looks for
    // siblings to resize.
    EndDrag();
    const int position = DropPosition(mapToParent(event->pos()));
    if (position == Position(pos()))
        return;
    MoveTo(position);
    Notify(kSplitterMoved);
}

void CSplitterBar::hideEvent(QHideEvent*)
{
    // A hidden bar never sees the release.
    EndDrag();
}

void CSplitterBar::EndDrag()
{
    delete std::exchange(m_pTracker, nullptr);
}

// Pulls the pointer back into the limits along the drag axis only, then keeps the bar inside the
// parent's border. With limits from 25 to 575, a thickness of 9 and a grab offset of 4, a pointer
// at 10 gives 21 and one at 600 gives 562.
int CSplitterBar::DropPosition(QPoint pointInParent) const
{
    int pointer = Position(pointInParent);
    if (pointer < Position(m_rcLimits.topLeft()))
        pointer = Position(m_rcLimits.topLeft());
    else if (pointer > End(m_rcLimits))
        pointer = End(m_rcLimits) - m_nThickness;

    const int position = pointer - m_nGrabOffset;
    if (position <= 0)
        return kParentBorder;
    return std::min(position, End(parentWidget()->rect()) - kParentBorder - m_nThickness);
}

void CSplitterBar::MoveTo(int position)
{
    const int distance = position - Position(pos());
    const Side towards = distance > 0 ? Side::kAfter : Side::kBefore;

    // Hidden siblings count too, so that they fit when they are shown again. Those that give way go first.
    std::vector<std::pair<QWidget*, Side>> neighbours;
    // The sides are all judged before the first sibling moves, because resizing one may in turn
    // change others.
    for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A dialog can be a direct child too, but its geometry is in screen coordinates and can't
        // be compared with the bar's.
        const Side side = sibling == this || sibling->isWindow() ? Side::kNone : SideOf(sibling->geometry());
        if (side != Side::kNone)
            neighbours.emplace(side == towards ? neighbours.begin() : neighbours.end(), sibling, side);
    }
    for (const auto& [sibling, side] : neighbours)
        MoveNearEdge(*sibling, side, distance);
    setGeometry(RectAt(position));
    // Both rooms are measured after the move: in a parent 600 high, a bar 9 thick dropped at 100
    // records 100 and 491.
    m_nRoomBeforeDrop = position;
    m_nRoomAfterDrop = End(parentWidget()->rect()) - End(geometry());
}

// Unless m_bAnySibling is set, a horizontal bar accepts siblings that cover its whole width, while
// a vertical one accepts those that lie within its height.
CSplitterBar::Side CSplitterBar::SideOf(const QRect& sibling) const
{
    const QRect bar = geometry();
    const int gapBefore = Position(bar.topLeft()) - End(sibling);
    const int gapAfter = Position(sibling.topLeft()) - End(bar);
    if (m_bHorizontal) {
        if (!m_bAnySibling && (sibling.left() > bar.left() || RightEdge(sibling) < RightEdge(bar)))
            return Side::kNone;
        if (gapAfter > 0 && gapAfter < kReachAboveAndBelow)
            return Side::kAfter;
        return gapBefore >= 0 && gapBefore < kReachAboveAndBelow ? Side::kBefore : Side::kNone;
    }
    if (!m_bAnySibling && (sibling.top() < bar.top() || BottomEdge(sibling) > BottomEdge(bar)))
        return Side::kNone;
    if (gapAfter >= 0 && gapAfter < kReachRight)
        return Side::kAfter;
    return gapBefore >= -kOverlapLeft ? Side::kBefore : Side::kNone;
}

void CSplitterBar::MoveNearEdge(QWidget& sibling, Side side, int distance) const
{
    const QPoint travel = m_bHorizontal ? QPoint(0, distance) : QPoint(distance, 0);
    // The far edge stays fixed. For a distance of 20, a sibling after the bar from 515 to 1000
    // becomes 535 to 1000, and one before it from 0 to 500 becomes 0 to 520.
    const QPoint start = side == Side::kAfter ? travel : QPoint();
    const QPoint end = travel - start;
    const QRect rect = sibling.geometry();
    sibling.setGeometry(RectFromEdges(rect.left() + start.x(), rect.top() + start.y(), RightEdge(rect) + end.x(),
                                      BottomEdge(rect) + end.y()));
}

void CSplitterBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kPageBackground);
    if (!m_bPlain)
        PaintGrip(painter);
}

/// A slim frame along the bar, broken in the middle by a small triangle on each long edge.
void CSplitterBar::PaintGrip(QPainter& painter) const
{
    // A vertical grip is the horizontal one with the axes swapped.
    if (!m_bHorizontal)
        painter.setTransform(QTransform(0, 1, 1, 0, 0, 0));
    painter.setPen(kGripColor);

    const int length = m_bHorizontal ? width() : height();
    const int middle = length / 2;
    const int last = m_nThickness - 1;
    const int triangle = last / 2;
    // Each triangle starts as a point on the long edge and widens inwards. A thickness of 9 gives
    // four rows on each side and leaves the middle row free.
    for (int i = 0; i < triangle; ++i) {
        painter.drawLine(middle - i, i, middle + i, i);
        painter.drawLine(middle - i, last - i, middle + i, last - i);
    }

    const int inset = triangle / 2;
    const int opening = triangle + 2;
    // Two brackets, open towards the triangles. With a length of 200 and a thickness of 9 they run
    // from 5 to 94 and from 106 to 195.
    for (const auto& [outer, inner] :
         {std::pair(kGripMargin, middle - opening), std::pair(length - kGripMargin, middle + opening)})
        painter.drawPolyline(QPolygon({{inner, inset}, {outer, inset}, {outer, last - inset}, {inner, last - inset}}));
}
