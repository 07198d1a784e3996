#include "controls/IconButton.h"

#include "base/Icons.h"
#include "controls/Appearance.h"

#include <QPainter>

#include <utility>

CIconButton::CIconButton(QWidget* parent, const QString& name, int iconId, const ResString& toolTip)
    : QToolButton(parent)
{
    setObjectName(name);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    // Taking the focus commits a value that is still being typed, before the button acts.
    setFocusPolicy(Qt::StrongFocus);
    setIconSize({16, 16});
    resize(kSize, kSize);
    SetIcon(iconId);
    SetToolTip(toolTip);
}

void CIconButton::SetIcon(int iconId)
{
    m_nDueIcon = iconId;
    if (isVisible())
        LoadDueIcon();
}

void CIconButton::LoadDueIcon()
{
    if (const std::optional<int> iconId = std::exchange(m_nDueIcon, std::nullopt))
        setIcon(LoadResIcon(*iconId));
}

void CIconButton::showEvent(QShowEvent* event)
{
    LoadDueIcon();
    QToolButton::showEvent(event);
}

void CIconButton::SetToolTip(const ResString& toolTip)
{
    setToolTip(LoadResString(toolTip));
    setAccessibleName(QToolButton::toolTip());
    // Shown only in place of a missing icon.
    setText(QToolButton::toolTip().left(1));
}

void CIconButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    // A flat button would otherwise show the focus by no more than a faint line, if at all.
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusFrame(painter, rect());
    }
}
