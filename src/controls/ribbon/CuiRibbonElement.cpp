/*
 * Gives a single preview element its default hit test, item lookup and leaf collection, and
 * derives the two button heights from the font.
 */
#include "controls/ribbon/CuiRibbonElement.h"

#include <QFontMetrics>

#include <algorithm>

int RibbonRowHeight(const QFontMetrics& metrics)
{
    // A font 15 pixels high gives max(15, 16) + 6 = 22, so a large button gets 66.
    constexpr int kPadding = 6;
    return std::max(metrics.height(), kRibbonSmallImageSize) + kPadding;
}

int RibbonLargeHeight(const QFontMetrics& metrics)
{
    return 3 * RibbonRowHeight(metrics);
}

const CCuiRibbonElement* CCuiRibbonElement::HitTest(QPoint point) const
{
    return m_rect.contains(point) ? this : nullptr;
}

const CCuiRibbonElement* CCuiRibbonElement::FindElementByItem(const CNyRibbonItem* item) const
{
    // A null item must not match an element whose own item is null.
    return item && item == m_pItem ? this : nullptr;
}

void CCuiRibbonElement::CollectLeaves(std::vector<const CCuiRibbonElement*>& leaves) const
{
    leaves.push_back(this);
}
