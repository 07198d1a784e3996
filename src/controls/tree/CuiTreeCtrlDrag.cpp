// The dragging half of CCuiTreeCtrl. The tree in which a drag began keeps the mouse, and tells its partner where
// the pointer is; the drag of a command is reported by the host's drag manager instead.

#include "controls/tree/CuiTreeCtrl.h"

#include "controls/Geometry.h"
#include "controls/Input.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

/// A pointer that leaves sooner after the press has only slipped during a click.
constexpr quint64 kMinDragDelayMs = 60;
constexpr int kDragScrollIntervalMs = 100;
constexpr int kDragExpandDelayMs = 1000;
/// The height of the bands at the top and the bottom in which the tree scrolls.
constexpr int kEdgeBand = 10;

constexpr QColor kMarkColor{0x33, 0x99, 0xFF};
constexpr int kMarkRightMargin = 10;

/// Two pixels high, with an arrow head at each end.
void PaintLineMark(QPainter& painter, int left, int right, int y)
{
    painter.fillRect(RectFromEdges(left, y, right, y + 2), kMarkColor);
    painter.drawPolygon(QPolygon{{left + 3, y}, {left, y - 3}, {left, y + 4}, {left + 3, y + 1}});
    painter.drawPolygon(QPolygon{{right - 3, y}, {right, y - 3}, {right, y + 4}, {right - 3, y + 1}});
}

/// A triangle that points at the label from its right.
void PaintIntoMark(QPainter& painter, const QRect& label)
{
    const int right = RightEdge(label);
    painter.drawPolygon(QPolygon{{right + 3, label.top() + label.height() / 2},
                                 {right + 8, label.top() + 4},
                                 {right + 8, BottomEdge(label) - 4}});
}

} // namespace

void CCuiTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        // Another window has taken the release.
        if (m_bDragging)
            EndDrag();
        m_press = {};
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    // The base class must not see these moves, for it would select whatever the pointer passes.
    if (m_press.item && IsDragDistance(m_press.point, event->pos()))
        BeginDrag(*event);
    if (!m_bDragging)
        return;
    const QPoint screenPoint = event->globalPosition().toPoint();
    TrackDrag(MapIfInside(screenPoint));
    if (m_pOtherTree)
        m_pOtherTree->TrackDrag(m_pOtherTree->MapIfInside(screenPoint));
}

void CCuiTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_press = {};
    const QPoint screenPoint = event->globalPosition().toPoint();
    if (m_bDragging) {
        CCuiTreeCtrl* tree = m_pOtherTree && m_pOtherTree->MapIfInside(screenPoint) ? m_pOtherTree.get() : this;
        tree->Drop(tree->MapIfInside(screenPoint));
        EndDrag();
    } else if (!m_bPressMoved) {
        QTreeWidget::mouseReleaseEvent(event);
    }
    m_bFocusingClick = false;
}

void CCuiTreeCtrl::BeginDrag(const QMouseEvent& event)
{
    const Press press = std::exchange(m_press, {});
    m_bPressMoved = true;
    if (event.timestamp() - press.time < kMinDragDelayMs || m_bCommandDrag)
        return;
    EndDrag();
    const CuiTreeNode* node = press.item.Node();
    if (!node || !node->isCategory) {
        m_hDragItem = press.item;
        m_bDragging = true;
    }
    if (m_bNotifyArmed && !m_bQuiet)
        Notify(CTN_BEGINDRAG);
    // The owner may have called the drag off.
    if (!m_bDragging)
        EndDrag();
}

void CCuiTreeCtrl::OfferDragToOtherTree()
{
    if (!m_pOtherTree || !m_bDragging)
        return;
    m_pOtherTree->m_bOtherTreeDrag = true;
    m_pOtherTree->m_hDragItem = m_hDragItem;
}

void CCuiTreeCtrl::BeginCommandDrag()
{
    EndDrag();
    m_bCommandDrag = true;
}

void CCuiTreeCtrl::EndDrag()
{
    ClearDragState();
    if (m_pOtherTree)
        m_pOtherTree->ClearDragState();
}

void CCuiTreeCtrl::ClearDragState()
{
    TrackDrag(std::nullopt);
    m_bDragging = m_bCommandDrag = m_bOtherTreeDrag = false;
    m_hDragItem = m_hDropTarget = nullptr;
}

void CCuiTreeCtrl::OnDropWndDragOver(QPoint point, Qt::KeyboardModifiers)
{
    OnUserInput();
    TrackDrag(point);
}

void CCuiTreeCtrl::OnDropWndDragLeave()
{
    TrackDrag(std::nullopt);
}

bool CCuiTreeCtrl::OnDropWndDrop(const CNyDragData&, QPoint point)
{
    Drop(point);
    EndDrag();
    return true;
}

std::optional<QPoint> CCuiTreeCtrl::MapIfInside(QPoint screenPoint) const
{
    const QPoint point = viewport()->mapFromGlobal(screenPoint);
    return isVisible() && viewport()->rect().contains(point) ? std::optional(point) : std::nullopt;
}

/// -1 in the upper edge band, 1 in the lower one, else 0.
int CCuiTreeCtrl::GetScrollStep(QPoint point) const
{
    if (point.y() < kEdgeBand)
        return -1;
    return point.y() > viewport()->height() - kEdgeBand ? 1 : 0;
}

DropPlace CCuiTreeCtrl::GetDropPlace(const QTreeWidgetItem* target) const
{
    if (m_bDragging)
        return GetItemDropPlace(m_hDragItem.Node(), GetNode(target));
    if (m_bOtherTreeDrag)
        return GetOtherTreeItemDropPlace(m_hDragItem.Node(), GetNode(target), m_bWorkspaceMode);
    return GetCommandDropPlace(GetNode(target));
}

CCuiTreeCtrl::MarkShape CCuiTreeCtrl::GetMarkShape(const QTreeWidgetItem* target, QPoint point) const
{
    if (GetDropPlace(target) == DropPlace::kInto)
        return MarkShape::kInto;
    const QRect row = visualItemRect(target);
    return point.y() < row.top() + row.height() / 2 ? MarkShape::kLineAbove : MarkShape::kLineBelow;
}

/// Follows the pointer; without a point it is not over this tree.
void CCuiTreeCtrl::TrackDrag(std::optional<QPoint> point)
{
    m_ptDrag = IsDragRunning() ? point : std::nullopt;
    m_expandTimer.stop();
    if (!m_ptDrag)
        m_scrollTimer.stop();
    else if (!m_scrollTimer.isActive())
        m_scrollTimer.start(kDragScrollIntervalMs, this);

    if (!m_ptDrag || GetScrollStep(*m_ptDrag) != 0) {
        DrawDropMark({});
    } else if (QTreeWidgetItem* target = itemAt(*m_ptDrag)) {
        // A refused target leaves the mark where it was.
        if (GetDropPlace(target) != DropPlace::kRefused)
            DrawDropMark({target, GetMarkShape(target, *m_ptDrag)});
        if (m_bDragging)
            m_expandTimer.start(kDragExpandDelayMs, this);
    }
}

/// Reports whatever item is under the pointer, marked or not: the owner's rules decide.
void CCuiTreeCtrl::Drop(std::optional<QPoint> point)
{
    TrackDrag(std::nullopt);
    if (m_pOtherTree)
        m_pOtherTree->TrackDrag(std::nullopt);
    QTreeWidgetItem* target = point && IsDragRunning() ? itemAt(*point) : nullptr;
    // Without an item the owner would take the drop for that of a command.
    if (!target || (!m_bCommandDrag && !m_hDragItem))
        return;
    m_hDropTarget = target;
    m_bDropAbove = GetMarkShape(target, *point) == MarkShape::kLineAbove;
    Notify(CTN_DROP);
}

void CCuiTreeCtrl::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_scrollTimer.timerId()) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + GetScrollStep(*m_ptDrag));
    } else if (event->timerId() == m_expandTimer.timerId()) {
        m_expandTimer.stop();
        if (QTreeWidgetItem* item = itemAt(*m_ptDrag))
            item->setExpanded(true);
    } else if (event->timerId() == m_clickEditTimer.timerId()) {
        OnClickEditDue();
    } else {
        QTreeWidget::timerEvent(event);
    }
}

void CCuiTreeCtrl::DrawDropMark(DropMark mark)
{
    if (mark.item != m_mark.item || mark.shape != m_mark.shape)
        viewport()->update();
    m_mark = std::move(mark);
}

void CCuiTreeCtrl::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (!m_mark.item)
        return;
    QPainter painter(viewport());
    painter.setPen(kMarkColor);
    painter.setBrush(kMarkColor);
    const QRect label = GetLabelRect(m_mark.item);
    if (m_mark.shape == MarkShape::kInto) {
        PaintIntoMark(painter, label);
    } else {
        const int edge = m_mark.shape == MarkShape::kLineAbove ? label.top() : BottomEdge(label);
        PaintLineMark(painter, label.left(), viewport()->width() - kMarkRightMargin, edge - 1);
    }
}
