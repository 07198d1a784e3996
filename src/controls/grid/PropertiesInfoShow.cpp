#include "controls/grid/PropertiesInfoShow.h"

#include "controls/Appearance.h"
#include "controls/Geometry.h"

#include <QLabel>

namespace {

constexpr int kMargin = 3;
constexpr int kRightMargin = 5;
constexpr int kTitleBottom = 20;

QLabel* CreateLabel(QFont::Weight weight, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setForegroundRole(QPalette::Text);
    label->setFont(ControlFont(weight));
    return label;
}

} // namespace

CPropertiesInfoShow::CPropertiesInfoShow(QWidget* parent)
    : QWidget(parent), m_title(CreateLabel(QFont::Bold, this)), m_text(CreateLabel(QFont::Normal, this))
{}

void CPropertiesInfoShow::Clear()
{
    m_title->clear();
    m_text->clear();
}

void CPropertiesInfoShow::resizeEvent(QResizeEvent*)
{
    const int right = width() - kRightMargin;
    m_title->setGeometry(RectFromEdges(kMargin, kMargin, right, kTitleBottom));
    m_text->setGeometry(RectFromEdges(kMargin, kTitleBottom + kMargin, right, height() - kMargin));
}

void CPropertiesInfoShow::paintEvent(QPaintEvent*)
{
    PaintFramedBackground(*this);
}
