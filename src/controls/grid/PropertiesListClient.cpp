/*
 * Paints the category headers of the grid and turns left presses on them into toggle calls.
 * SetContents stores the headers with their tops and asks for a repaint; paintEvent and
 * mousePressEvent then read that same list. Both take a header's box and title from BoxRect and
 * TitleRect, so the area that reacts is the area that was drawn.
 */
#include "controls/grid/PropertiesListClient.h"

#include "controls/Appearance.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

/// The box with the plus or minus, relative to its header.
constexpr QRect kBox{4, 5, 9, 9};
constexpr int kSignInset = 2;
constexpr int kTitleLeft = 18;

QRect BoxRect(const PropertiesListClient::Header& header)
{
    return kBox.translated(0, header.top);
}

QRect TitleRect(const PropertiesListClient::Header& header)
{
    // Measured in the bold font that paintEvent sets; with another font the clickable width would
    // no longer match the drawn title.
    const int width = QFontMetrics(ControlFont(QFont::Bold)).horizontalAdvance(header.title);
    return {kTitleLeft, header.top, width, PropertiesListClient::kHeaderHeight};
}

} // namespace

PropertiesListClient::PropertiesListClient(std::function<void(size_t)> onToggle, QWidget* parent)
    : QWidget(parent), m_onToggle(std::move(onToggle))
{
    setFont(ControlFont());
}

void PropertiesListClient::SetContents(std::vector<Header> headers, int contentHeight)
{
    m_headers = std::move(headers);
    m_nContentHeight = contentHeight;
    update();
}

void PropertiesListClient::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->pos();
    for (size_t position = 0; position < m_headers.size(); ++position) {
        // Returning along with the callback ends the loop, so the callback may call SetContents
        // and replace m_headers.
        if (BoxRect(m_headers[position]).contains(point) || TitleRect(m_headers[position]).contains(point))
            return m_onToggle(position);
    }
}

void PropertiesListClient::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.fillRect(0, 0, width(), m_nContentHeight, palette().button());
    painter.setFont(ControlFont(QFont::Bold));
    for (const Header& header : m_headers)
        PaintHeader(painter, header);
}

void PropertiesListClient::PaintHeader(QPainter& painter, const Header& header) const
{
    const QRect box = BoxRect(header);
    painter.fillRect(box, palette().dark());
    painter.fillRect(box.adjusted(1, 1, -1, -1), palette().base());

    painter.setPen(palette().color(QPalette::ButtonText));
    const QPoint centre = box.center();
    // The box spans x 4 to 12 and y 5 to 13 below the header's top, so this stroke runs from x 6
    // to 10 at y 9. A collapsed header gets the upright stroke too, which makes the minus a plus.
    painter.drawLine(box.left() + kSignInset, centre.y(), box.right() - kSignInset, centre.y());
    if (!header.expanded)
        painter.drawLine(centre.x(), box.top() + kSignInset, centre.x(), box.bottom() - kSignInset);
    painter.drawText(TitleRect(header), Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, header.title);
}
