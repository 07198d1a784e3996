/*
 * Lays out a captioned pane and trades its space with a linked neighbour. Place and the resize
 * event both end in OnSize, which lays out the children once per size, passes the new geometry on
 * to the linked panes' records and refreshes the limits of the bars. Collapse saves both
 * rectangles and stretches the neighbour; Expand puts them back and then lets m_pfnExpanded refit
 * the pair. In between, the sync functions keep those saved rectangles in step with resizes, so
 * that expanding fits the window as it is now.
 */
#include "controls/panes/StretchShrinkWnd.h"

#include "controls/Appearance.h"
#include "controls/Geometry.h"
#include "controls/PixelScrollArea.h"
#include "controls/panes/SplitterBar.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <utility>

namespace {

constexpr QColor kBandColor{0xC0, 0xC0, 0xC0};
constexpr QColor kHotCaptionColor{0x42, 0x8E, 0xFF};
constexpr int kBandRadius = 3;
constexpr int kCaptionIndent = 5;
constexpr int kChevronFromRight = 13;
constexpr int kChevronSize = 4;
constexpr qreal kChevronPenWidth = 1.6;

/// Between the right-anchored children of a row and those that share the rest.
constexpr int kRowSpacing = 8;
/// Between a splitter bar and the pane below it.
constexpr int kBarMargin = 3;

void TakeColumn(QRect& record, const QRect& rect)
{
    // The order matters: QRect::setLeft keeps the right edge and so changes the width, which
    // setWidth then corrects. Top and height stay as recorded.
    record.setLeft(rect.left());
    record.setWidth(rect.width());
}

/// The button of a pane's caption. The pane draws the chevrons below it; the button draws only its focus. Space
/// presses it, as any button.
class CCaptionToggle final : public QAbstractButton
{
public:
    explicit CCaptionToggle(QWidget* pane) : QAbstractButton(pane)
    {
        // Reached by Tab but not by a click, so that using the mouse doesn't take the focus from a
        // control.
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        if (hasFocus()) {
            QPainter painter(this);
            DrawFocusFrame(painter, rect());
        }
    }
};

} // namespace

SSWndClient::SSWndClient(QWidget* pane) : QWidget(pane)
{
    // Without a cursor of its own it would show the hand of the caption.
    setCursor(Qt::ArrowCursor);
}

void SSWndClient::SetContent(QWidget* content)
{
    delete m_pScrollArea;
    m_pScrollArea = new CPixelScrollArea(this);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setGeometry(rect());
    m_pScrollArea->SetContent(content);
    // A child created after its parent was shown stays hidden until it is shown explicitly.
    m_pScrollArea->show();
}

void SSWndClient::resizeEvent(QResizeEvent*)
{
    if (m_pScrollArea)
        m_pScrollArea->setGeometry(rect());
}

// The client and the button must exist before Place, which lays them out. m_laidOutSize starts out
// invalid, so that first Place does a layout.
StretchShrinkWnd::StretchShrinkWnd(const QString& caption, const QRect& rect, QWidget* parent)
    : QWidget(parent), m_client(new SSWndClient(this)), m_pToggle(new CCaptionToggle(this))
{
    connect(m_pToggle, &QAbstractButton::clicked, this, &StretchShrinkWnd::Toggle);
    // Unlike mouse moves, hover events also arrive while the pointer is over a child.
    setAttribute(Qt::WA_Hover);
    SetCaption(caption);
    Place(rect);
}

void StretchShrinkWnd::SetCaption(const QString& caption)
{
    m_strCaption = caption;
    setAccessibleName(caption);
    // The pane paints the text; the button is found by it.
    m_pToggle->setText(caption);
    m_pToggle->setEnabled(m_bCollapsible && !caption.isEmpty());
    update(CaptionRect());
}

void StretchShrinkWnd::Place(const QRect& rect)
{
    setGeometry(RectFromEdges(rect.left(), rect.top(), RightEdge(rect), BottomEdge(rect)));
    OnSize();
}

void StretchShrinkWnd::AddAnchoredChild(const AnchorRecord& record)
{
    m_anchors.push_back(record);
    LayoutChildren();
}

void StretchShrinkWnd::Collapse()
{
    if (!m_bCollapsible || !m_bExpanded)
        return;
    m_rcSaved = geometry();
    // Cleared before Place, because OnSize would otherwise record the caption-high rectangle as
    // the one this pane returns to when its neighbour expands.
    m_bExpanded = false;
    const int top = m_bCollapseDown ? BottomEdge(m_rcSaved) - kCaptionHeight : m_rcSaved.top();
    Place({x(), top, width(), kCaptionHeight});

    if (m_pNeighbour) {
        // The gap survives the collapse. With panes at 0 to 300 and 315 to 600, collapsing the
        // lower one puts its caption at 578 and stretches the upper to 563; collapsing the upper
        // one moves the lower's top to 37.
        QRect stretched = m_rcNeighbourSaved = m_pNeighbour->geometry();
        if (m_bCollapseDown)
            stretched.setHeight(top - kGap - stretched.top());
        else
            stretched.setTop(top + kCaptionHeight + kGap);
        // Must last until Place returns. With syncing on, the neighbour would take the stretch for
        // growth of the window and shift the saved rectangles.
        const QScopedValueRollback unsynced(m_pNeighbour->m_bSyncNeighbour, false);
        m_pNeighbour->Place(stretched);
        // Keeps the pair from being collapsed both at once; Expand lifts this again.
        m_pNeighbour->SetCollapsible(false);
    }
    ShowBars(false);
    update();
}

void StretchShrinkWnd::Expand()
{
    if (!m_bCollapsible || m_bExpanded)
        return;
    m_bExpanded = true;
    Place(m_rcSaved);
    if (m_pNeighbour) {
        m_pNeighbour->Place(m_rcNeighbourSaved);
        m_pNeighbour->SetCollapsible(true);
        // Runs once both panes are expanded and back in place, since a refit starts from their
        // geometry.
        if (m_pfnExpanded)
            m_pfnExpanded();
    }
    ShowBars(true);
    update();
}

void StretchShrinkWnd::SetCollapsible(bool collapsible)
{
    m_bCollapsible = collapsible;
    m_pToggle->setEnabled(collapsible && !m_strCaption.isEmpty());
}

void StretchShrinkWnd::FollowCaptionInTabOrder(const QList<QWidget*>& controls)
{
    QWidget* previous = m_pToggle;
    // Passes the old `previous` as the first argument and advances it, so the calls chain button,
    // first control, second control and so on.
    for (QWidget* control : controls)
        setTabOrder(std::exchange(previous, control), control);
}

void StretchShrinkWnd::Toggle()
{
    if (m_bExpanded)
        Collapse();
    else
        Expand();
}

void StretchShrinkWnd::ShowBars(bool show)
{
    for (CSplitterBar* bar : {m_pUpperBar, m_pLowerBar}) {
        if (bar)
            bar->setVisible(show);
    }
}

void StretchShrinkWnd::resizeEvent(QResizeEvent*)
{
    OnSize();
}

void StretchShrinkWnd::OnSize()
{
    // Place() and the resize event that follows it, at once or when the pane is shown, are one resize.
    if (size() != m_laidOutSize) {
        m_laidOutSize = size();
        LayoutChildren();
        // While collapsed, the pane still follows its column sideways, so it expands to the
        // current width at its saved height.
        if (!m_bExpanded)
            TakeColumn(m_rcSaved, geometry());
        if (!isHidden() && m_bSyncNeighbour)
            SyncLinkedPanes();
    }
    // Outside the size check, because a Place that only moves the pane shifts the limits too.
    UpdateBarLimits();
}

void StretchShrinkWnd::LayoutChildren()
{
    m_client->setGeometry(RectFromEdges(0, kCaptionHeight, width(), height()));
    m_pToggle->setGeometry(RectFromEdges(width() - 2 * kChevronFromRight, 0, width(), kCaptionHeight));

    // In a row layout the order of the records counts. A right-anchored child has to precede those
    // that share the space, since rowEdge starts at 0 and is kept across groups until the next
    // such child sets it.
    int group = 0;
    int rowEdge = 0;
    for (const AnchorRecord& anchor : m_anchors) {
        QWidget* child = anchor.wnd;
        // The record outlives its widget; the QPointer turns null when the child is destroyed.
        if (!child)
            continue;
        if (!m_bRowLayout || anchor.group != group) {
            group = anchor.group;
            child->setGeometry(RectByMargins(anchor));
        } else if (anchor.rowRight) {
            child->move(width() - anchor.right - child->width(), anchor.top);
            rowEdge = child->x() - kRowSpacing;
        } else {
            // Example: a pane 400 wide and a right-anchored child 80 wide with margin 10 put
            // rowEdge at 302. A ratio of 0.5 then gives 151, from 0 with a left margin of 0, or
            // ending at 302 without one. In a very narrow pane rowEdge can be negative, hence the
            // lower bound.
            const int share = std::max(static_cast<int>(rowEdge * anchor.ratio), 0);
            const int left = anchor.left == kUnanchored ? rowEdge - share : anchor.left;
            child->setGeometry(left, anchor.top, share, child->height());
        }
    }
}

// A child tied to both opposite edges stretches between them; otherwise it keeps its size. In a
// width of 400 without an inset, margins of 10 on both sides give 10 to 390, while a child 80 wide
// tied only to the right gets 310 to 390.
QRect StretchShrinkWnd::RectByMargins(const AnchorRecord& anchor) const
{
    const QSize kept = anchor.wnd->size();
    const int clientHeight = height() - kCaptionHeight;
    const int left = anchor.left != kUnanchored ? anchor.left : width() - anchor.right - kept.width();
    const int top = anchor.top != kUnanchored ? anchor.top : clientHeight - anchor.bottom - kept.height();
    const bool stretchesRight = anchor.left != kUnanchored && anchor.right != kUnanchored;
    const bool stretchesDown = anchor.top != kUnanchored && anchor.bottom != kUnanchored;
    return RectFromEdges(left, top, stretchesRight ? width() - m_nRightInset - anchor.right : left + kept.width(),
                         stretchesDown ? clientHeight - m_nBottomInset - anchor.bottom : top + kept.height());
}

/// Keeps up to date where the linked panes will put this one back when they expand.
void StretchShrinkWnd::SyncLinkedPanes()
{
    if (m_pOuterPane && m_pOuterPane->m_pNeighbour == this)
        m_pOuterPane->m_rcNeighbourSaved = geometry();
    // The rest applies to two panes that name each other as neighbour, with at least one of them
    // expanded.
    if (!m_pNeighbour || m_pNeighbour->m_pNeighbour != this || (!m_bExpanded && !m_pNeighbour->m_bExpanded))
        return;

    // This record belongs to the neighbour but describes this pane: it is where this one goes when
    // the neighbour expands.
    QRect& record = m_pNeighbour->m_rcNeighbourSaved;
    TakeColumn(record, geometry());
    if (!m_bExpanded)
        return;
    if (m_pNeighbour->m_bExpanded)
        record = geometry();
    else if (m_pNeighbour->m_bCollapseDown)
        PushCollapsedNeighbour();
    else
        record.setBottom(geometry().bottom());
}

/// The collapsed neighbour below keeps the height it returns to, so this pane's growth moves it and the bar down.
void StretchShrinkWnd::PushCollapsedNeighbour()
{
    QRect& record = m_pNeighbour->m_rcNeighbourSaved;
    QRect& neighbour = m_pNeighbour->m_rcSaved;
    // Zero as long as the pane has just the height that the collapse gave it. With 300 recorded
    // and a neighbour of 285, that is 563; at 613 the growth is 50, so the record becomes 350 high
    // and the neighbour's top moves from 315 to 365. Computed before setTop, which changes the
    // record's height.
    const int growth = height() - record.height() - neighbour.height() + kCaptionHeight;
    record.setTop(y());
    record.adjust(0, 0, 0, growth);
    neighbour.translate(0, growth);
    if (m_pLowerBar)
        m_pLowerBar->move(m_pLowerBar->x(), neighbour.top() - kBarMargin - m_pLowerBar->height());
}

void StretchShrinkWnd::UpdateBarLimits()
{
    // A caption's height is left at each end, so that no pane can be dragged out of sight.
    const auto limitsBetween = [this](const QWidget* upper, const QWidget* lower) {
        return RectFromEdges(x(), (upper ? upper : this)->y() + kCaptionHeight, RightEdge(geometry()),
                             BottomEdge((lower ? lower : this)->geometry()) - kCaptionHeight);
    };
    if (m_pLowerBar)
        m_pLowerBar->m_rcLimits = limitsBetween(this, m_pNeighbour);
    // A pane with bars on both sides is the middle one of three, and the pane above its upper bar
    // is then m_pOuterPane, not its neighbour.
    if (m_pUpperBar)
        m_pUpperBar->m_rcLimits = limitsBetween(m_pLowerBar ? m_pOuterPane : m_pNeighbour, this);
}

QRect StretchShrinkWnd::CaptionRect() const
{
    return {0, 0, width(), kCaptionHeight};
}

bool StretchShrinkWnd::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
        SetCaptionHot(m_bCollapsible && CaptionRect().contains(static_cast<QHoverEvent*>(event)->position().toPoint()));
    else if (event->type() == QEvent::HoverLeave)
        SetCaptionHot(false);
    return QWidget::event(event);
}

void StretchShrinkWnd::SetCaptionHot(bool hot)
{
    // Hover moves arrive in a stream; without this each would set the cursor and repaint the
    // caption.
    if (hot == m_bCaptionHot)
        return;
    m_bCaptionHot = hot;
    setCursor(hot ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update(CaptionRect());
}

void StretchShrinkWnd::mousePressEvent(QMouseEvent* event)
{
    // A pane that isn't collapsible needs no check here, as Collapse and Expand both return at
    // once.
    if (event->button() == Qt::LeftButton && CaptionRect().contains(event->pos()))
        Toggle();
}

void StretchShrinkWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kPageBackground);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRect band = CaptionRect().adjusted(0, 1, 0, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBandColor);
    painter.drawRoundedRect(band, kBandRadius, kBandRadius);

    // The right margin keeps a long caption, which is elided, clear of the chevrons.
    const QRect textRect = band.adjusted(kCaptionIndent, 0, -2 * kChevronFromRight, 0);
    painter.setFont(ControlFont(QFont::Bold));
    painter.setPen(m_bCaptionHot ? kHotCaptionColor : QColor(Qt::black));
    painter.drawText(textRect, Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_strCaption, Qt::ElideRight, textRect.width()));
    // Comes last, because it leaves the painter translated and scaled.
    PaintChevrons(painter);
}

/// They point up while the pane is expanded and down while it is collapsed.
void StretchShrinkWnd::PaintChevrons(QPainter& painter) const
{
    painter.translate(width() - kChevronFromRight, (kCaptionHeight + 1) / 2.0);
    // The two chevrons span -4 to 4 around the translated origin, so mirroring turns them over in
    // place.
    painter.scale(1, m_bExpanded ? 1 : -1);
    painter.setPen(QPen(Qt::black, kChevronPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const int tip : {-kChevronSize, 0})
        painter.drawPolyline(
            QPolygon({{-kChevronSize, tip + kChevronSize}, {0, tip}, {kChevronSize, tip + kChevronSize}}));
}
