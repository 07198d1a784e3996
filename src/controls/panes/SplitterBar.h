#pragma once

#include "controls/Notify.h"

#include <QWidget>

#include <optional>

class QRubberBand;

/// Sent to the owner of a splitter bar after a drop has moved the bar.
inline constexpr int kSplitterMoved = 1;

/// Where the part before a bar ends, as the user chose it. A layout returns to it whenever the window has room again:
/// its own squeezing is no choice, while a size that anything else gave the part (a drop, a pane that expanded) is.
class CChosenSplit
{
public:
    /// Where the part ends now that it must lie between `first` and `last`; `current` is where it ends at present.
    int Fit(int current, int first, int last);

private:
    std::optional<int> m_nChosen;
    std::optional<int> m_nFitted;
};

/// A thin bar that the user drags to share space between the windows on its two sides. A tracker follows the pointer;
/// on release the siblings that border the bar have their near edge moved by the distance it travelled.
class CSplitterBar : public QWidget, public CNotifySender
{
public:
    static constexpr int kDefaultThickness = 9;

    /// A horizontal bar is dragged up and down.
    CSplitterBar(Qt::Orientation orientation, QWidget* parent, int thickness = kDefaultThickness);

    /// Puts the bar at `rect`, cut to its thickness.
    void Place(const QRect& rect);

    /// The least room that a layout leaves between the bar and the start, or the end, of its parent: `wanted`, unless
    /// the user has dropped the bar closer than that.
    int GetRoomBefore(int wanted) const;
    int GetRoomAfter(int wanted) const;

    /// Where the bar may be dropped, in the coordinates of its parent.
    QRect m_rcLimits;
    /// Of the column before the bar, when it divides a page.
    CChosenSplit m_columnSplit;
    /// A plain bar has no grip.
    bool m_bPlain = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    /// Also resize the siblings that don't lie across the bar's whole extent.
    bool m_bAnySibling = false;

private:
    enum class Side
    {
        kNone,
        kBefore,
        kAfter,
    };

    /// Positions, starts and ends are coordinates in the direction of the drag.
    int Position(QPoint point) const;
    int End(const QRect& rect) const;
    QRect RectAt(int position) const;
    int DropPosition(QPoint pointInParent) const;

    void EndDrag();
    void MoveTo(int position);
    Side SideOf(const QRect& sibling) const;
    void MoveNearEdge(QWidget& sibling, Side side, int distance) const;
    void PaintGrip(QPainter& painter) const;

    const bool m_bHorizontal;
    const int m_nThickness;
    int m_nGrabOffset = 0;
    std::optional<int> m_nRoomBeforeDrop;
    std::optional<int> m_nRoomAfterDrop;
    /// Exists while a drag is running.
    QRubberBand* m_pTracker = nullptr;
};
