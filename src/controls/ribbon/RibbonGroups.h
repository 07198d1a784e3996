#pragma once

#include "controls/ribbon/CuiRibbonElement.h"

#include <QString>

#include <memory>
#include <vector>

/// Elements in a line along one axis. Each takes its own size along it, and the group's across.
class CZelkRibbonButtonsGroup : public CCuiRibbonElement
{
public:
    void Add(std::unique_ptr<CCuiRibbonElement> element);

    void SetRect(const QRect& rect) override;
    void OnDraw(QPainter& painter, const CCuiRibbonElement* hot) const override;
    const CCuiRibbonElement* HitTest(QPoint point) const override;
    const CCuiRibbonElement* FindElementByItem(const CNyRibbonItem* item) const override;
    void CollectLeaves(std::vector<const CCuiRibbonElement*>& leaves) const override;

protected:
    explicit CZelkRibbonButtonsGroup(Qt::Orientation axis) : m_axis(axis) {}

    QSize GetRegularSize(const QFontMetrics& metrics) override;

private:
    Qt::Orientation m_axis;
    std::vector<std::unique_ptr<CCuiRibbonElement>> m_elements;
};

/// A row: elements side by side.
class CCuiRibbonRow final : public CZelkRibbonButtonsGroup
{
public:
    CCuiRibbonRow() : CZelkRibbonButtonsGroup(Qt::Horizontal) {}
};

/// A sub-panel, or the body of a panel: rows stacked.
class CCuiRibbonRowPanel final : public CZelkRibbonButtonsGroup
{
public:
    CCuiRibbonRowPanel() : CZelkRibbonButtonsGroup(Qt::Vertical) {}
};

/// A whole panel: its rows in a frame, above its caption. It always gets the size that shows all of it.
class CCuiRibbonPanel
{
public:
    explicit CCuiRibbonPanel(QString caption) : m_strCaption(std::move(caption)) {}

    CCuiRibbonRowPanel& GetRows() { return m_rows; }
    const CCuiRibbonRowPanel& GetRows() const { return m_rows; }

    void Layout(QPoint topLeft, const QFontMetrics& metrics);
    QRect GetRect() const { return m_rect; }
    void OnDraw(QPainter& painter, const CCuiRibbonElement* hot, bool highlighted) const;

private:
    QString m_strCaption;
    CCuiRibbonRowPanel m_rows;
    QRect m_rect;
    QRect m_captionRect;
};
