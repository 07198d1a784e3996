#pragma once

#include "model/Fwd.h"
#include "model/Ref.h"

#include <QRect>

#include <vector>

class CCuiRibbonElement;
class CZelkRibbonButtonsGroup;
class QFontMetrics;
class QPainter;

inline constexpr int kRibbonSmallImageSize = 16;
inline constexpr int kRibbonLargeImageSize = 32;

/// The height of a small button or combo box. A large button is three times as high.
int RibbonRowHeight(const QFontMetrics& metrics);
int RibbonLargeHeight(const QFontMetrics& metrics);

/// One thing that the panel preview draws. It has its own copy of all that it shows, so it can outlive its model item.
/// Laying out takes two passes: Measure finds the sizes from the leaves up, SetRect hands out the places.
class CCuiRibbonElement
{
public:
    virtual ~CCuiRibbonElement() = default;

    QSize Measure(const QFontMetrics& metrics) { return m_size = GetRegularSize(metrics); }
    /// What Measure found; the rectangle can be larger.
    QSize GetSize() const { return m_size; }
    virtual void SetRect(const QRect& rect) { m_rect = rect; }
    QRect GetRect() const { return m_rect; }
    const CZelkRibbonButtonsGroup* GetParentGroup() const { return m_pParent; }

    /// `hot` is the element under the pointer.
    virtual void OnDraw(QPainter& painter, const CCuiRibbonElement* hot) const = 0;
    /// Both find buttons, separators and combo boxes, never a group.
    virtual const CCuiRibbonElement* HitTest(QPoint point) const;
    virtual const CCuiRibbonElement* FindElementByItem(const CNyRibbonItem* item) const;
    /// Appends what HitTest can find, in the order of the panel's items.
    virtual void CollectLeaves(std::vector<const CCuiRibbonElement*>& leaves) const;

    CNyRef<CNyRibbonItem> m_pItem;

protected:
    virtual QSize GetRegularSize(const QFontMetrics& metrics) = 0;

private:
    friend class CZelkRibbonButtonsGroup;

    const CZelkRibbonButtonsGroup* m_pParent = nullptr;
    QSize m_size;
    QRect m_rect;
};
