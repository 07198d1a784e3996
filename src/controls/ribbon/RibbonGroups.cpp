/*
 * Arranges ribbon elements in nested rows and columns, and puts the whole into a panel with a
 * caption. Layout runs in two passes: Measure goes down the tree and settles the sizes, then
 * SetRect hands out positions from those sizes, so the order cannot be turned round. Drawing, hit
 * tests and searches pass through the groups to the elements inside them. CCuiRibbonPanel::Layout
 * runs both passes, and has to come before GetRect and OnDraw, which use the rectangles it stores.
 */
#include "controls/ribbon/RibbonGroups.h"

#include "controls/Appearance.h"
#include "controls/ribbon/RibbonColors.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Takes ownership. The element points back to this group, so the group must stay at its address
// while it holds elements.
void CZelkRibbonButtonsGroup::Add(std::unique_ptr<CCuiRibbonElement> element)
{
    element->m_pParent = this;
    m_elements.push_back(std::move(element));
}

QSize CZelkRibbonButtonsGroup::GetRegularSize(const QFontMetrics& metrics)
{
    // Lengths add up along the axis and the largest counts across it: 20 x 22 and 30 x 18 side by
    // side give 50 x 22. A group without elements is 0 x 0.
    QSize sum(0, 0);
    QSize largest(0, 0);
    for (const auto& element : m_elements) {
        sum += element->Measure(metrics);
        largest = largest.expandedTo(element->GetSize());
    }
    return m_axis == Qt::Horizontal ? QSize(sum.width(), largest.height()) : QSize(largest.width(), sum.height());
}

void CZelkRibbonButtonsGroup::SetRect(const QRect& rect)
{
    CCuiRibbonElement::SetRect(rect);
    QPoint next = rect.topLeft();
    for (const auto& element : m_elements) {
        // The size is the one from the last Measure. Along the axis nothing is stretched, so spare
        // length stays empty at the end; across it each element fills the group.
        const QSize size = element->GetSize();
        if (m_axis == Qt::Horizontal) {
            element->SetRect({next, QSize(size.width(), rect.height())});
            next.rx() += size.width();
        } else {
            element->SetRect({next, QSize(rect.width(), size.height())});
            next.ry() += size.height();
        }
    }
}

void CZelkRibbonButtonsGroup::OnDraw(QPainter& painter, const CCuiRibbonElement* hot) const
{
    for (const auto& element : m_elements)
        element->OnDraw(painter, hot);
}

const CCuiRibbonElement* CZelkRibbonButtonsGroup::HitTest(QPoint point) const
{
    // A group never answers itself: a point that no element claims gives null.
    for (const auto& element : m_elements) {
        if (const CCuiRibbonElement* found = element->HitTest(point))
            return found;
    }
    return nullptr;
}

const CCuiRibbonElement* CZelkRibbonButtonsGroup::FindElementByItem(const CNyRibbonItem* item) const
{
    for (const auto& element : m_elements) {
        if (const CCuiRibbonElement* found = element->FindElementByItem(item))
            return found;
    }
    return nullptr;
}

void CZelkRibbonButtonsGroup::CollectLeaves(std::vector<const CCuiRibbonElement*>& leaves) const
{
    // Leaves arrive in the order of the elements, and the group does not add itself.
    for (const auto& element : m_elements)
        element->CollectLeaves(leaves);
}

void CCuiRibbonPanel::Layout(QPoint topLeft, const QFontMetrics& metrics)
{
    constexpr int kMargin = 4;
    constexpr int kCaptionPadding = 4;

    const QSize rows = m_rows.Measure(metrics);
    const int captionWidth = metrics.horizontalAdvance(m_strCaption) + 2 * kCaptionPadding;
    // With rows 100 wide, a caption text of 120 and a narrower image, this is max(100, 128) + 8 =
    // 136, and the rows start 18 pixels from the left. The image size keeps an empty panel from
    // collapsing.
    const int width = std::max({rows.width(), captionWidth, kRibbonLargeImageSize}) + 2 * kMargin;
    // At least the height of a large button, so panels with fewer rows come out as tall as those
    // with one. The rows stay at the top.
    const int bodyHeight = std::max(rows.height(), RibbonLargeHeight(metrics)) + 2 * kMargin;

    m_rows.SetRect({topLeft + QPoint((width - rows.width()) / 2, kMargin), rows});
    m_captionRect = {topLeft.x(), topLeft.y() + bodyHeight, width, metrics.height() + kCaptionPadding};
    // Ends at the caption's last pixel, so the panel covers body and caption exactly.
    m_rect = {topLeft, m_captionRect.bottomRight()};
}

void CCuiRibbonPanel::OnDraw(QPainter& painter, const CCuiRibbonElement* hot, bool highlighted) const
{
    // The fills come first, since they would cover the frame and the rows.
    painter.fillRect(m_rect, highlighted ? kRibbonPanelHotFace : kRibbonPanelFace);
    painter.fillRect(m_captionRect, kRibbonCaptionFace);
    painter.setPen(kRibbonText);
    painter.drawText(m_captionRect, Qt::AlignCenter | Qt::TextSingleLine, m_strCaption);
    DrawFrame(painter, m_rect, kRibbonPanelFrame);
    m_rows.OnDraw(painter, hot);
}
