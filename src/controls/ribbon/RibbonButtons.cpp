/*
 * Sizes and draws three kinds of ribbon element: buttons, separators and closed combo boxes.
 * Sizing comes before drawing, because GetRegularSize of a large button also breaks its text into
 * m_lines, which DrawLarge then reads. Drawing works from the rectangle that layout has given the
 * element, which can be larger than the size it asked for. The element that is passed as hot is
 * recognised by its address, and a button or combo box that finds itself there draws its
 * highlight. A combo box reads its value once, in its constructor, and draws that text from then
 * on.
 */
#include "controls/ribbon/RibbonButtons.h"

#include "controls/Appearance.h"
#include "controls/Geometry.h"
#include "controls/ribbon/RibbonColors.h"
#include "services/Document.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr int kPadding = 3;
/// The room for an arrow, with the gap before it.
constexpr int kArrowWidth = 10;
// Text is not clipped to its room, so a caller that must keep it inside shortens it first, as the
// combo box does.
constexpr int kTextFlags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;

void DrawBox(QPainter& painter, const QRect& rect, QColor face, QColor frame)
{
    painter.fillRect(rect, face);
    DrawFrame(painter, rect, frame);
}

void DrawText(QPainter& painter, const QRect& room, const QString& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    painter.setPen(kRibbonText);
    painter.drawText(room, kTextFlags | alignment.toInt(), text);
}

// Paints a triangle that points down, from the tip upwards: rows 1, 3 and 5 pixels wide, each one
// pixel above the last and centred on the tip.
void DrawArrow(QPainter& painter, const QRect& room)
{
    constexpr int kHeight = 3;
    const QPoint tip = room.center() + QPoint(1, kHeight - 1);
    for (int line = 0; line < kHeight; ++line)
        painter.fillRect(tip.x() - line, tip.y() - line, 2 * line + 1, 1, kRibbonArrow);
}

// Color, lineweight, named view and UCS give fixed words without asking the drawing. The layer and
// the styles come from the current document's database, and are empty when no document is open.
// The kinds without a value give an empty string.
QString GetCurrentValue(PreviewValueKind kind)
{
    const auto setting = [](QString OdDbDatabase::*name) {
        QvApDocument* document = qvDocManagerPtr()->GetCurrentDocument();
        return document ? document->GetDatabase().*name : QString();
    };
    QString value;
    switch (kind) {
    case kValueColor:
    case kValueLineweight:
        return "ByLayer";
    case kValueNamedView:
        return "Current";
    case kValueUcs:
        return "World";
    case kValueLayer:
        return setting(&OdDbDatabase::clayer);
    case kValueLinetype:
        return setting(&OdDbDatabase::celtype);
    case kValueTextStyle:
        return setting(&OdDbDatabase::textstyle);
    case kValueDimStyle:
        return setting(&OdDbDatabase::dimstyle);
    case kValueMLeaderStyle:
        return setting(&OdDbDatabase::mleaderstyle);
    case kValuePlotStyle:
        qvedGetVar("CPLOTSTYLE", value);
        break;
    case kValueNone:
    case kValueWorkspace:
        break;
    }
    return value;
}

} // namespace

QSize CCuiRibbonButton::GetRegularSize(const QFontMetrics& metrics)
{
    // The text decides the width only when its longer line is wider than the image; 4 * kPadding
    // adds 12 pixels in all.
    if (m_bLarge)
        return {std::max(BreakLines(metrics), kRibbonLargeImageSize) + 4 * kPadding, RibbonLargeHeight(metrics)};
    // Without text its padding goes too, so an image-only button is the image plus 6 pixels. With
    // a text of 40 pixels and a menu it is the image plus 6 + 46 + 10.
    const int textWidth = m_strText.isEmpty() ? 0 : metrics.horizontalAdvance(m_strText) + 2 * kPadding;
    return {kRibbonSmallImageSize + 2 * kPadding + textWidth + (m_bHasMenu ? kArrowWidth : 0),
            RibbonRowHeight(metrics)};
}

int CCuiRibbonButton::GetSecondLineWidth(const QFontMetrics& metrics, const QString& line) const
{
    // The arrow of a large button follows the second line, so it counts towards that line's width
    // and shifts the best break to the left or right.
    return metrics.horizontalAdvance(line) + (m_bHasMenu ? kArrowWidth : 0);
}

/// Breaks the text at the blank that makes the button narrowest, and answers the width of the longer line.
int CCuiRibbonButton::BreakLines(const QFontMetrics& metrics)
{
    std::vector<qsizetype> blanks;
    for (qsizetype blank = m_strText.indexOf(u' '); blank >= 0; blank = m_strText.indexOf(u' ', blank + 1))
        blanks.push_back(blank);
    const auto firstWidth = [&](qsizetype blank) { return metrics.horizontalAdvance(m_strText.left(blank)); };
    const auto secondWidth = [&](qsizetype blank) { return GetSecondLineWidth(metrics, m_strText.mid(blank + 1)); };

    // The best blank is one of the two between which the first line becomes the longer one.
    const auto turn =
        std::ranges::partition_point(blanks, [&](qsizetype blank) { return firstWidth(blank) < secondWidth(blank); });
    // One line is the starting point, and stays the result when there is no blank or when each
    // break tried would be wider, which the arrow can cause with a very short text.
    m_lines = {m_strText, QString()};
    int narrowest = metrics.horizontalAdvance(m_strText);
    // Starts one blank before the turn, or at the turn if that is the first blank; the test for
    // the end covers a second line that is longer at every blank. Three words of 30 pixels with
    // blanks of 5 give 30 and 65 at the first blank, 65 and 30 at the second. Both need 65, and
    // since <= lets the later one win, the longer line comes first.
    for (auto blank = turn == blanks.begin() ? turn : turn - 1; blank != blanks.end() && blank <= turn; ++blank) {
        if (const int width = std::max(firstWidth(*blank), secondWidth(*blank)); width <= narrowest) {
            narrowest = width;
            m_lines = {m_strText.left(*blank), m_strText.mid(*blank + 1)};
        }
    }
    return narrowest;
}

void CCuiRibbonButton::OnDraw(QPainter& painter, const CCuiRibbonElement* hot) const
{
    if (hot == this)
        DrawBox(painter, GetRect(), kRibbonHotFace, kRibbonHotFrame);
    if (m_bLarge)
        DrawLarge(painter);
    else
        DrawSmall(painter);
}

void CCuiRibbonButton::DrawLarge(QPainter& painter) const
{
    const QRect rect = GetRect();
    const QRect image(rect.left(), rect.top() + kPadding, rect.width(), kRibbonLargeImageSize);
    DrawCentred(painter, image, m_image);

    // Taken from the measured size, not from the rectangle: a taller row must not pull the two
    // lines away from the image.
    const int lineHeight = (GetSize().height() - kRibbonLargeImageSize - 2 * kPadding) / 2;
    const QRect first(rect.left(), BottomEdge(image) + 1, rect.width(), lineHeight);
    DrawText(painter, first, m_lines[0], Qt::AlignHCenter);

    // Text and arrow are centred as one block. If the text fits in one line, the block is just the
    // arrow, centred below it.
    const int width = GetSecondLineWidth(painter.fontMetrics(), m_lines[1]);
    const QRect second(rect.left() + (rect.width() - width) / 2, BottomEdge(first), width, lineHeight);
    DrawText(painter, second, m_lines[1]);
    if (m_bHasMenu)
        DrawArrow(painter, second.adjusted(width - kArrowWidth, 0, 0, 0));
}

void CCuiRibbonButton::DrawSmall(QPainter& painter) const
{
    const QRect rect = GetRect();
    const int imageWidth = kRibbonSmallImageSize + 2 * kPadding;
    DrawCentred(painter, {rect.left(), rect.top(), imageWidth, rect.height()}, m_image);
    DrawText(painter, rect.adjusted(imageWidth + 1, 0, 0, 0), m_strText);
    // The arrow keeps to the right end, 3 pixels from the edge, however wide the rectangle is.
    if (m_bHasMenu)
        DrawArrow(painter, rect.adjusted(rect.width() - kArrowWidth - kPadding, 0, -kPadding, 0));
}

QSize CCuiRibbonSeparatorButton::GetRegularSize(const QFontMetrics&)
{
    constexpr int kWidth = 11;
    return {kWidth, kRibbonSmallImageSize};
}

void CCuiRibbonSeparatorButton::OnDraw(QPainter& painter, const CCuiRibbonElement*) const
{
    constexpr int kInset = 2;
    const QRect rect = GetRect();
    // With the regular width of 11 the line has 5 pixels free on either side. Its length follows
    // the rectangle, so it spans the height of its row less the insets.
    painter.fillRect(rect.left() + rect.width() / 2, rect.top() + kInset, 1, rect.height() - 2 * kInset,
                     kRibbonSeparator);
}

CCuiRibbonComboBox::CCuiRibbonComboBox(PreviewValueKind valueKind, int width, QPixmap image)
    : m_strValue(GetCurrentValue(valueKind)), m_nWidth(width), m_image(std::move(image))
{}

int CCuiRibbonComboBox::GetImageWidth() const
{
    // Zero without an image, so that the box then begins at the left edge.
    return m_image.isNull() ? 0 : kRibbonSmallImageSize + 2 * kPadding;
}

QSize CCuiRibbonComboBox::GetRegularSize(const QFontMetrics& metrics)
{
    return {GetImageWidth() + m_nWidth, RibbonRowHeight(metrics)};
}

void CCuiRibbonComboBox::OnDraw(QPainter& painter, const CCuiRibbonElement* hot) const
{
    // The box keeps its measured size and is centred vertically, so it does not stretch when it
    // shares a row with taller elements.
    QRect line(GetRect().topLeft(), GetSize());
    line.translate(0, (GetRect().height() - line.height()) / 2);
    DrawCentred(painter, {line.left(), line.top(), GetImageWidth(), line.height()}, m_image);

    const QRect box = line.adjusted(GetImageWidth() + 1, 1, -1, -1);
    // The last 16 pixels of the box. The value ends where this part begins.
    const QRect arrow = box.adjusted(box.width() - kArrowWidth - 2 * kPadding, 0, 0, 0);
    DrawBox(painter, box, Qt::white, hot == this ? kRibbonHotFrame : kRibbonPanelFrame);
    if (hot == this)
        DrawBox(painter, arrow, kRibbonHotFace, kRibbonHotFrame);
    DrawArrow(painter, arrow);

    const QRect value = RectFromEdges(box.left() + kPadding + 1, box.top(), arrow.left(), BottomEdge(box));
    // Shortened to its room, because DrawText would otherwise let a long value run over the arrow.
    DrawText(painter, value, painter.fontMetrics().elidedText(m_strValue, Qt::ElideRight, value.width()));
}
