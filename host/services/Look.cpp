#include "services/Look.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr int kFontPixels = 12;
constexpr QRgb kInactiveHighlight = 0xCFDDF0;

struct PaletteRow
{
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

constexpr PaletteRow kColors[] = {
    {QPalette::Window, 0xF3F4F6, 0xF3F4F6},      {QPalette::WindowText, 0x1F2328, 0x9AA0A6},
    {QPalette::Base, 0xFFFFFF, 0xF3F4F6},        {QPalette::AlternateBase, 0xF6F8FA, 0xF6F8FA},
    {QPalette::Text, 0x1F2328, 0x9AA0A6},        {QPalette::PlaceholderText, 0x80868C, 0x9AA0A6},
    {QPalette::Button, 0xF3F4F6, 0xF3F4F6},      {QPalette::ButtonText, 0x1F2328, 0x9AA0A6},
    {QPalette::Highlight, 0x2F6FBF, 0x9AA0A6},   {QPalette::HighlightedText, 0xFFFFFF, 0xFFFFFF},
    {QPalette::ToolTipBase, 0xFFFFF0, 0xFFFFF0}, {QPalette::ToolTipText, 0x1F2328, 0x1F2328},
    {QPalette::Light, 0xFFFFFF, 0xFFFFFF},       {QPalette::Midlight, 0xE4E7EB, 0xE4E7EB},
    {QPalette::Mid, 0xC4C9D0, 0xC4C9D0},         {QPalette::Dark, 0x9AA0A6, 0xB8BDC4},
    {QPalette::Shadow, 0x6E747B, 0x9AA0A6},      {QPalette::Link, 0x2F6FBF, 0x9AA0A6},
};

/// Fusion, with a few changes for legibility.
class CHostStyle final : public QProxyStyle
{
public:
    CHostStyle() : QProxyStyle("Fusion") {}

    /// Message boxes and file dialogs get the plain buttons of all other dialogs.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& icon, const QStyleOption* option) const override
    {
        if (mode != QIcon::Selected || icon.isNull())
            return QProxyStyle::generatedIconPixmap(mode, icon, option);
        QPixmap result = icon;
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        DrawIconPlate(painter, {{}, icon.deviceIndependentSize().toSize()});
        painter.end();
        return result;
    }

    /// The same icon each time. Fusion builds a new one for every call, and every floating toolbar's frame asks for
    /// those of its system menu as it is made, although the host never shows that menu. Every toolbar's extension
    /// button asks too, with a style option, but of the option only the layout direction tells in its icon.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        const bool isExtension =
            icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
        if (option && !isExtension)
            return QProxyStyle::standardIcon(icon, option, widget);
        const IconKey key{icon, option ? option->direction : QGuiApplication::layoutDirection(), QIcon::themeName()};
        if (const auto known = m_icons.constFind(key); known != m_icons.cend())
            return *known;
        return *m_icons.insert(key, QProxyStyle::standardIcon(icon, option, widget));
    }

    /// Fusion outlines check boxes and radio buttons in a shade of the window's colour, which is too faint on white.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button || (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionButton outlined = *button;
        outlined.palette.setBrush(QPalette::Window, button->palette.dark());
        QProxyStyle::drawPrimitive(element, &outlined, painter, widget);
    }

    /// Fusion paints the thumb of a scroll bar lighter than its groove, which with these colours is nearly the white of
    /// the list beside it. A long thumb then reads as part of the list, and the rest of the groove as the thumb, so
    /// that the bar seems to run backwards. Here the thumb is darker than the groove, and darker still under the
    /// pointer and while it is dragged.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || !bar->subControls.testFlag(SC_ScrollBarSlider)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider withoutThumb = *bar;
        withoutThumb.subControls.setFlag(SC_ScrollBarSlider, false);
        QProxyStyle::drawComplexControl(control, &withoutThumb, painter, widget);
        DrawThumb(*bar, subControlRect(control, bar, SC_ScrollBarSlider, widget), *painter);
    }

private:
    static void DrawThumb(const QStyleOptionSlider& bar, const QRect& thumb, QPainter& painter)
    {
        constexpr int kInset = 2;
        constexpr qreal kRadius = 2;
        const bool active = bar.activeSubControls.testFlag(SC_ScrollBarSlider);
        QPalette::ColorRole role = QPalette::Mid;
        if (active && bar.state.testFlag(State_Sunken))
            role = QPalette::Shadow;
        else if (active && bar.state.testFlag(State_MouseOver))
            role = QPalette::Dark;
        const QRect shape = bar.orientation == Qt::Vertical ? thumb.adjusted(kInset, 1, -kInset, -1)
                                                            : thumb.adjusted(1, kInset, -1, -kInset);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(bar.palette.color(role));
        painter.drawRoundedRect(shape, kRadius, kRadius);
        painter.restore();
    }

    struct IconKey
    {
        StandardPixmap icon;
        Qt::LayoutDirection direction;
        QString theme;

        bool operator==(const IconKey&) const = default;
        friend size_t qHash(const IconKey& key, size_t seed)
        {
            return qHashMulti(seed, key.icon, key.direction, key.theme);
        }
    };

    mutable QHash<IconKey, QIcon> m_icons;
};

} // namespace

void ApplyHostLook()
{
    QApplication::setStyle(new CHostStyle);

    QPalette palette(Qt::white);
    for (const PaletteRow& row : kColors) {
        palette.setColor(row.role, QColor(row.normal));
        palette.setColor(QPalette::Disabled, row.role, QColor(row.disabled));
    }
    // Several lists show a selection at once; only the one with the keyboard shows it in full colour.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(kInactiveHighlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);

    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    // In pixels, because the controls' rows and cells are.
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);
}

void DrawIconPlate(QPainter& painter, const QRect& icon)
{
    constexpr int kRadius = 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(icon, kRadius, kRadius);
    painter.restore();
}

QSize RoomOnScreen(const QWidget& window)
{
    // The real frame is known only once the window shows.
    constexpr QSize kFrame(16, 48);
    return window.screen()->availableSize() - kFrame;
}

void ResizeWithinScreen(QWidget& window, QSize wanted)
{
    window.resize(wanted.boundedTo(RoomOnScreen(window)));
}

void SetMinimumWithinScreen(QWidget& window, QSize minimum)
{
    window.setMinimumSize(minimum.boundedTo(RoomOnScreen(window)));
}

void KeepWithinScreen(QWidget& window)
{
    const QSize room = RoomOnScreen(window);
    if (const QSize minimum = window.minimumSize(); minimum != minimum.boundedTo(room))
        window.setMinimumSize(minimum.boundedTo(room));
    if (window.size() != window.size().boundedTo(room))
        window.resize(window.size().boundedTo(room));
}
