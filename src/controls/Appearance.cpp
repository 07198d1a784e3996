#include "controls/Appearance.h"

#include "base/strings/Common.h"
#include "controls/Colors.h"

#include <QPainter>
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
    painter.fillRect(widget.rect(), kControlFrame);
    painter.fillRect(widget.rect().adjusted(1, 1, -1, -1), widget.palette().base());
}
