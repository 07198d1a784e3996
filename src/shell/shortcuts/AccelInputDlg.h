#pragma once

#include "model/Fwd.h"
#include "services/UiDialog.h"

#include <optional>

class CAccelKeyEdit;

/// A key, by its virtual-key code, and the modifiers that were held with it.
struct PressedKeys
{
    Qt::KeyboardModifiers modifiers;
    int virtualKey = 0;
};

/// Stores the key by its name if it has one, and else as the character with its code.
void SetAcceleratorKeys(CNyMenuAccelerator& shortcut, const PressedKeys& keys);

/// Asks for the keys that are to run a command. Unlike the key editor of the customization dialog it takes any key.
class CAccelInputDlg final : public CQvUiDialog
{
public:
    /// `keysText` is shown until a key is pressed.
    CAccelInputDlg(QWidget* parent, const CNyMenuMacro& command, const QString& keysText = {});

    QString GetKeysText() const;
    /// Nothing when no key was pressed.
    std::optional<PressedKeys> GetPressedKeys() const;

private:
    CAccelKeyEdit* const m_pKeyCtrl;
};
