#pragma once

#include "base/ResString.h"

#include <QToolButton>

/// A small flat button that shows an icon of the resource library, and says what it does in a tooltip.
class CIconButton final : public QToolButton
{
public:
    static constexpr int kSize = 22;

    /// `name` becomes the object name of the button.
    CIconButton(QWidget* parent, const QString& name, int iconId, const ResString& toolTip);

    void SetIcon(int iconId);
    void SetToolTip(const ResString& toolTip);

protected:
    void paintEvent(QPaintEvent* event) override;
};
