#pragma once

#include "base/ResString.h"

#include <QToolButton>

#include <optional>

/// A small flat button that shows an icon of the resource library, and says what it does in a tooltip.
class CIconButton final : public QToolButton
{
public:
    static constexpr int kSize = 22;

    /// `name` becomes the object name of the button.
    CIconButton(QWidget* parent, const QString& name, int iconId, const ResString& toolTip);

    /// Read from the resource library as the button shows: reading an icon parses its file, and many buttons are on
    /// pages or panes that may never be shown.
    void SetIcon(int iconId);
    void SetToolTip(const ResString& toolTip);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LoadDueIcon();

    /// The icon that the button is to show as soon as it shows, if it has not shown it yet.
    std::optional<int> m_nDueIcon;
};
