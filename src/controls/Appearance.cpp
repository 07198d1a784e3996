/*
 * Holds the drawing and font helpers that give controls a common look. Every frame comes down to
 * DrawFrame, which fills four strips with a plain colour; the background and the focus frame
 * differ in the colour and in how many frames they nest.
 */
#include "controls/Appearance.h"

#include "base/strings/Common.h"
#include "controls/Geometry.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

QFont ControlFont(QFont::Weight weight)
{
    constexpr int kFontHeight = 12;
    QFont font(LoadResString(kStrFontFace));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontHeight);
    font.setWeight(weight);
    return font;
}

void PaintFramedBackground(QWidget& widget)
{
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), widget.palette().base());
    DrawFrame(painter, widget.rect(), kControlFrame);
}

void DrawFocusFrame(QPainter& painter, const QRect& rect)
{
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    DrawFrame(painter, rect, highlight);
    DrawFrame(painter, rect.adjusted(1, 1, -1, -1), highlight);
}

void DrawFrame(QPainter& painter, const QRect& rect, QColor color)
{
    // On a screen of high density a pen would straddle the edge, and lose half of its width on two sides.
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, color);
    // bottom() and right() name the last pixel inside: with a top of 0 and a height of 10 this
    // strip fills row 9.
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, color);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), color);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), color);
}

void DrawCentred(QPainter& painter, const QRect& room, const QPixmap& image)
{
    // Width and height are capped separately, so an image of 32 by 16 in a room of 16 by 16 is
    // drawn 16 by 16, without its proportions.
    if (!image.isNull())
        painter.drawPixmap(CentredIn(room, image.deviceIndependentSize().toSize().boundedTo(room.size())), image);
}

void ShowPlainToolTip(QWidget& widget, const QHelpEvent& request, const QString& text, const QRect& area)
{
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(request.globalPos(), Qt::convertFromPlainText(text), &widget, area);
}
