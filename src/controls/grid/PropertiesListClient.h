#pragma once

#include <QWidget>

#include <functional>
#include <vector>

/// The scrolling surface of the property grid and the parent of its cells. It paints the category headers and the
/// ground that shows between the cells as grid lines.
class PropertiesListClient final : public QWidget
{
public:
    static constexpr int kHeaderHeight = 20;

    struct Header
    {
        QString title;
        bool expanded = true;
        int top = 0;
    };

    /// `onToggle` is given the position of a header whose box or title the user has pressed.
    PropertiesListClient(std::function<void(size_t)> onToggle, QWidget* parent);

    void SetContents(std::vector<Header> headers, int contentHeight);
    const std::vector<Header>& GetHeaders() const { return m_headers; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintHeader(QPainter& painter, const Header& header) const;

    const std::function<void(size_t)> m_onToggle;
    std::vector<Header> m_headers;
    int m_nContentHeight = 0;
};
