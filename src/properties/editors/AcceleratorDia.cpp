/*
 * Lets the user press a key combination and looks up who has it already. Each change in the key
 * edit runs OnKeysChanged, which shows the owner and notes in m_bAssignedToOther whether OnOK has
 * to ask first. The result is read with GetKeys.
 */
#include "properties/editors/AcceleratorDia.h"

#include "base/strings/Editors.h"
#include "base/strings/Shortcuts.h"
#include "controls/DialogControls.h"
#include "controls/edits/GetKeyEdit.h"
#include "lists/ShortcutKeys.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int kWidth = 400;

} // namespace

CAcceleratorDia::CAcceleratorDia(QWidget* parent, const CCustSectionList& sections, const CNyMenuAccelerator& shortcut)
    : CQvUiDialog(parent),
      m_sections(sections),
      m_pAccelerator(&shortcut),
      m_pKeyEdit(new CGetKeyEdit(this)),
      m_pOwnerName(CreateNameLabel(this, "IDC_ASSIGNED_TO"))
{
    setWindowTitle(LoadResString(kStrKeyEditorTitle));
    auto* form = new QFormLayout(this);
    form->addRow(LoadResString(kStrKeyEditorPrompt), m_pKeyEdit);
    form->addRow(LoadResString(kStrKeyEditorOwner), m_pOwnerName);
    form->addRow(CreateOkCancelButtons(this, kStrKeyEditorAssign));
    // The height comes from the layout, so this has to follow the last row.
    setFixedSize(kWidth, sizeHint().height());

    const KeyCombination keys = GetShortcutKeys(shortcut);
    // The edit works with empty modifiers where a KeyCombination has kNoModifiers; GetKeys makes
    // the opposite step.
    m_pKeyEdit->SetShortcut(keys.HasModifiers() ? keys.modifiers : QString(), keys.key);
    m_pKeyEdit->setFocus();
    // Connected after the first keys are set, so OnKeysChanged is called once by hand to fill in
    // the owner.
    connect(m_pKeyEdit, &QLineEdit::textChanged, this, &CAcceleratorDia::OnKeysChanged);
    OnKeysChanged();
}

KeyCombination CAcceleratorDia::GetKeys() const
{
    const QString& modifiers = m_pKeyEdit->m_strModifiers;
    return {modifiers.isEmpty() ? QString(kNoModifiers) : modifiers, m_pKeyEdit->m_strKey};
}

void CAcceleratorDia::OnKeysChanged()
{
    const KeyCombination keys = GetKeys();
    // Shortcuts that have no key yet are not in each other's way.
    const CNyMenuAccelerator* owner = keys.key.isEmpty() ? nullptr : FindShortcutByKeys(m_sections, keys, nullptr);
    // The shortcut being edited may own the keys itself. Its command is then shown, but keeping
    // its own keys is no conflict.
    m_bAssignedToOther = owner && owner != m_pAccelerator;
    m_pOwnerName->setText(owner ? GetShortcutCommandName(*owner) : LoadResString(kStrShortcutUnassigned));
}

void CAcceleratorDia::keyPressEvent(QKeyEvent* event)
{
    // Escape can be a shortcut's key, so it must not close the editor.
    if (event->key() != Qt::Key_Escape)
        CQvUiDialog::keyPressEvent(event);
}

void CAcceleratorDia::OnOK()
{
    // The question is asked only on a conflict. A refusal skips the base class, so the dialog
    // stays open.
    if (!m_bAssignedToOther || ConfirmSharedKeys(this, m_pKeyEdit->text(), m_pOwnerName->text()))
        CQvUiDialog::OnOK();
    else
        // The warning hands the focus back to Assign, where the next key would be lost.
        m_pKeyEdit->setFocus(Qt::OtherFocusReason);
}
