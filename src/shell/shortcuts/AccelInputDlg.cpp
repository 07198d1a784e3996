#include "shell/shortcuts/AccelInputDlg.h"

#include "base/KeyCombination.h"
#include "base/KeyNames.h"
#include "base/strings/Editors.h"
#include "controls/DialogControls.h"
#include "controls/Input.h"
#include "model/Accelerators.h"
#include "model/Commands.h"
#include "platform/KeyCodes.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kWidth = 380;

QString StoredKeyText(int virtualKey)
{
    const QString name = FindKeyName(virtualKey);
    return name.isEmpty() ? QString(QChar(virtualKey)) : name;
}

/// The codes of the keypad's operators are those of small letters, so the host would take them for letter keys.
bool CanBeStored(int virtualKey)
{
    return virtualKey != kVkNone && VirtualKeyFromText(StoredKeyText(virtualKey)) == virtualKey;
}

} // namespace

/// Shows the keys that were pressed in it last. Tab and a plain Enter are left to the dialog, which could otherwise
/// not be worked without a mouse.
class CAccelKeyEdit final : public QLineEdit
{
public:
    CAccelKeyEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
    {
        setReadOnly(true);
        setContextMenuPolicy(Qt::PreventContextMenu);
    }

    std::optional<PressedKeys> m_pressed;

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        const PressedKeys keys{event->modifiers() & kShortcutModifiers, VirtualKeyOf(*event)};
        if (IsEnter(*event) && !keys.modifiers) {
            event->ignore();
        } else if (CanBeStored(keys.virtualKey)) {
            m_pressed = keys;
            setText(KeyCombination{ModifiersToText(keys.modifiers, ModifierOrder::kCtrlFirst),
                                   StoredKeyText(keys.virtualKey)}
                        .ToText());
        }
    }
};

void SetAcceleratorKeys(CNyMenuAccelerator& shortcut, const PressedKeys& keys)
{
    shortcut.SetKeys(ModifiersToText(keys.modifiers, ModifierOrder::kCtrlFirst), StoredKeyText(keys.virtualKey),
                     VirtualKeyFlagText(!FindKeyName(keys.virtualKey).isEmpty()));
}

CAccelInputDlg::CAccelInputDlg(QWidget* parent, const CNyMenuMacro& command, const QString& keysText)
    : CQvUiDialog(parent), m_pKeyCtrl(new CAccelKeyEdit(keysText, this))
{
    setWindowTitle(LoadResString(kStrKeyEditorTitle));
    auto* form = new QFormLayout(this);
    form->addRow(LoadResString(kStrEditorCommand), CreateNameLabel(this, "IDC_COMMAND_NAME", command.GetName()));
    form->addRow(LoadResString(kStrKeyEditorPrompt), m_pKeyCtrl);
    form->addRow(CreateOkCancelButtons(this));
    setFixedSize(kWidth, sizeHint().height());
    m_pKeyCtrl->setFocus();
}

QString CAccelInputDlg::GetKeysText() const
{
    return m_pKeyCtrl->text();
}

std::optional<PressedKeys> CAccelInputDlg::GetPressedKeys() const
{
    return m_pKeyCtrl->m_pressed;
}
