#pragma once

#include "controls/Notify.h"

#include <QComboBox>
#include <QLineEdit>

/// The one notification of CCuiEdit and CCuiComboBox.
inline constexpr int CUIN_CHANGE = 0x401;

/// An edit box that reports every change of its text, whether typed or set by the program.
class CCuiEdit final : public QLineEdit, public CNotifySender
{
    Q_OBJECT

public:
    explicit CCuiEdit(QWidget* parent = nullptr);
};

/// A combo box that reports the user's choices, but not a selection made by the program.
class CCuiComboBox final : public QComboBox, public CNotifySender
{
    Q_OBJECT

public:
    explicit CCuiComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
