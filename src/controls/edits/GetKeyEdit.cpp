#include "controls/edits/GetKeyEdit.h"

#include "base/KeyCombination.h"
#include "base/KeyNames.h"
#include "controls/Input.h"
#include "platform/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

/// The newest key-capture edit. It gets F10 and Escape wherever the focus is.
QPointer<CGetKeyEdit> g_pHookTarget;

} // namespace

CGetKeyEdit::CGetKeyEdit(QWidget* parent) : CInPlaceEdit(parent)
{
    setReadOnly(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    if (g_pHookTarget)
        qApp->removeEventFilter(g_pHookTarget);
    g_pHookTarget = this;
    qApp->installEventFilter(this);
}

void CGetKeyEdit::SetShortcut(const QString& modifiers, const QString& key)
{
    m_strModifiers = modifiers;
    m_strKey = key;
    setText(CombineShortcutKeyText(modifiers, key));
}

void CGetKeyEdit::CaptureKey(int virtualKey, Qt::KeyboardModifiers held)
{
    const QString key = FindKeyName(virtualKey);
    if (key.isEmpty())
        return;
    const QString modifiers = ModifiersToText(held, ModifierOrder::kShiftFirst);
    SetShortcut(modifiers, modifiers.isEmpty() && IsLetterOrDigitKey(virtualKey) ? QString() : key);
}

bool CGetKeyEdit::event(QEvent* event)
{
    // Keys that would trigger a mnemonic or a shortcut of the application have to arrive here as key presses.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return CInPlaceEdit::event(event);
}

bool CGetKeyEdit::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const int virtualKey = VirtualKeyOf(key);
    if (virtualKey != kVkF10 && virtualKey != kVkEscape)
        return false;
    if (event->type() == QEvent::KeyPress && !key.isAutoRepeat()) {
        // The Escape that closes a message box is released over this edit, but isn't meant for it.
        const QWidget* modal = QApplication::activeModalWidget();
        m_heldAtPress = modal && modal != window() ? std::nullopt : std::optional(key.modifiers());
    } else if (m_heldAtPress && isVisible()) {
        CaptureKey(virtualKey, *m_heldAtPress);
    }
    return false;
}

void CGetKeyEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(*event))
        CInPlaceEdit::keyPressEvent(event);
    else
        CaptureKey(VirtualKeyOf(*event), event->modifiers());
}
