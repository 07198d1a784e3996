/*
 * Finds the thumb's place from the rectangles that the style computes, and its contrast from the
 * pixels of a grab of the painted bar. The grey levels are averaged along the middle line, once
 * within the thumb and once in the rest of the groove, and the two averages are compared.
 */
#include "support/core/Seen.h"

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace seen {
namespace {

/// Grey levels apart that the eye tells at a glance.
constexpr double kClearlyDarker = 16;

// QScrollBar's own way to fill this option is protected, so it is rebuilt from the public getters.
QStyleOptionSlider OptionOf(const QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

} // namespace

Thumb ThumbOf(QScrollBar& bar)
{
    const QStyleOptionSlider option = OptionOf(bar);
    const QStyle& style = *bar.style();
    const QRect groove = style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
    const QRect slider = style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    const QImage image = bar.grab().toImage();
    const bool vertical = bar.orientation() == Qt::Vertical;

    // Along the middle of the bar, leaving out the outline at the thumb's ends.
    double inside = 0;
    double outside = 0;
    int insideCount = 0;
    int outsideCount = 0;
    const int from = vertical ? groove.top() : groove.left();
    const int to = vertical ? groove.bottom() : groove.right();
    // For a thumb from 20 to 49, the pixels 22 to 47 count as inside, those below 20 or above 49
    // as outside, and 20, 21, 48 and 49 as neither.
    const int thumbFrom = (vertical ? slider.top() : slider.left()) + 2;
    const int thumbTo = (vertical ? slider.bottom() : slider.right()) - 2;
    for (int along = from; along <= to; ++along) {
        const QPoint point = vertical ? QPoint(groove.center().x(), along) : QPoint(along, groove.center().y());
        // The grab is in device pixels: at a ratio of 2, the point (5, 10) is read at (10, 20).
        const int grey = qGray(image.pixel(point * image.devicePixelRatio()));
        if (along >= thumbFrom && along <= thumbTo) {
            inside += grey;
            ++insideCount;
        } else if (along < thumbFrom - 2 || along > thumbTo + 2) {
            outside += grey;
            ++outsideCount;
        }
    }
    Thumb thumb;
    const int room = vertical ? groove.height() - slider.height() : groove.width() - slider.width();
    const int offset = vertical ? slider.top() - groove.top() : slider.left() - groove.left();
    // A groove of 100 with a thumb of 20 that starts 40 along gives 40 / 80 = 0.5. A thumb that
    // fills the groove has no room, and gives 0 instead of a division by zero.
    thumb.position = room > 0 ? static_cast<double>(offset) / room : 0;
    // Darker means a lower grey: 150 inside against 170 outside stands out, 160 against 170
    // doesn't. The counts are checked first, as they are divisors.
    thumb.standsOut =
        insideCount > 0 && outsideCount > 0 && inside / insideCount + kClearlyDarker < outside / outsideCount;
    return thumb;
}

} // namespace seen
