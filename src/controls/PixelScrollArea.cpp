/*
 * Moves a content widget within the viewport to follow the vertical scroll bar, whose value is the
 * scroll position in pixels. A change of that value, by wheel, bar or program, ends in
 * scrollContentsBy(), which places the content. The range depends on the heights of content and
 * viewport, so UpdateScrollBar() has to run after either changes.
 */
#include "controls/PixelScrollArea.h"

#include "controls/Appearance.h"
#include "controls/Geometry.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kLineStep = 1;
constexpr int kPageStep = 5;

} // namespace

CPixelScrollArea::CPixelScrollArea(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kLineStep);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &CPixelScrollArea::OnScrollAction);
}

void CPixelScrollArea::SetContent(QWidget* content)
{
    m_pContent = content;
    content->setParent(viewport());
    content->show();
    UpdateScrollBar();
}

void CPixelScrollArea::UpdateScrollBar()
{
    const int contentHeight = m_pContent ? m_pContent->height() : 0;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(contentHeight - viewport()->height(), 0));
}

int CPixelScrollArea::GetScrollPos() const
{
    return verticalScrollBar()->value();
}

void CPixelScrollArea::ScrollToEnd()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void CPixelScrollArea::ScrollIntoView(const QWidget& child)
{
    ScrollIntoView(child.geometry());
}

void CPixelScrollArea::ScrollIntoView(const QRect& rect)
{
    const int showingBottom = BottomEdge(rect) - viewport()->height();
    // With a viewport of 100 at position 0, a rectangle at 150 with a height of 20 gives 70, which
    // shows it at the bottom. The limit of rect.y() is applied last, so a rectangle taller than
    // the viewport shows its top.
    verticalScrollBar()->setValue(std::min(std::max(GetScrollPos(), showingBottom), rect.y()));
}

bool CPixelScrollArea::event(QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QAbstractScrollArea::event(event);
    PaintFramedBackground(*this);
    return true;
}

void CPixelScrollArea::resizeEvent(QResizeEvent*)
{
    // The layout comes first because it may change the height that the range is computed from.
    LayoutContent();
    UpdateScrollBar();
}

void CPixelScrollArea::wheelEvent(QWheelEvent* event)
{
    // 120 / 5 gives 24 units for a pixel: a delta of -30 scrolls down by 1 and leaves -6 for the
    // next event.
    constexpr int kAnglePerPixel = QWheelEvent::DefaultDeltasPerStep / kPageStep;
    m_nWheelRest += event->angleDelta().y();
    verticalScrollBar()->setValue(GetScrollPos() - m_nWheelRest / kAnglePerPixel);
    m_nWheelRest %= kAnglePerPixel;
    event->accept();
}

void CPixelScrollArea::scrollContentsBy(int, int)
{
    if (m_pContent)
        m_pContent->move(m_pContent->x(), -GetScrollPos());
}

// actionTriggered comes after the slider position is set but before the value follows, so a
// position set here replaces the bar's own step.
void CPixelScrollArea::OnScrollAction(int action)
{
    // The bar's own page step stays the height of the viewport, because it also sizes the thumb.
    if (action == QAbstractSlider::SliderPageStepAdd)
        verticalScrollBar()->setSliderPosition(GetScrollPos() + kPageStep);
    else if (action == QAbstractSlider::SliderPageStepSub)
        verticalScrollBar()->setSliderPosition(GetScrollPos() - kPageStep);
}
