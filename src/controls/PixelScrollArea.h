#pragma once

#include <QAbstractScrollArea>

/// Scrolls one content widget up and down: a pixel for a line, five pixels for a page or a notch of the wheel.
/// The scroll bar shows only while the content is taller than the area.
class CPixelScrollArea : public QAbstractScrollArea
{
public:
    explicit CPixelScrollArea(QWidget* parent);

    /// The area becomes the parent of the content.
    void SetContent(QWidget* content);
    /// To be called when the height of the content has changed.
    void UpdateScrollBar();

    int GetScrollPos() const;
    void ScrollToEnd();
    /// Scrolls as little as it takes to show this child of the content.
    void ScrollIntoView(const QWidget& child);
    /// The same for a rectangle of the content.
    void ScrollIntoView(const QRect& rect);

protected:
    /// Fits the content to a new size of the viewport.
    virtual void LayoutContent() {}

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void OnScrollAction(int action);

    QWidget* m_pContent = nullptr;
    /// Touchpads report fractions of a notch, which add up here.
    int m_nWheelRest = 0;
};
