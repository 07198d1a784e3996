/*
 * Maps key combinations from the loaded files to macro texts and runs them from an event filter.
 * Reload builds the table, so no shortcut works before its first call, and it must run again when
 * the files change. A lookup matches because Reload and eventFilter form the same pair of modifier
 * bits and virtual-key code.
 */
#include "app/Shortcuts.h"

#include "app/Workspace.h"
#include "model/Model.h"
#include "platform/KeyCodes.h"
#include "services/LoadedSections.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <ranges>

CShortcuts::CShortcuts(const QWidget& window, MacroRunner run) : m_window(window), m_run(std::move(run))
{
    // Key events go to the focused widget, so a filter on the window alone would miss them.
    qApp->installEventFilter(this);
}

void CShortcuts::Reload()
{
    m_macros.clear();
    // Thousands of shortcuts spell their modifiers in a handful of ways.
    QHash<QString, int> modifiersOf;
    const auto modifiers = [&](const QString& text) {
        auto known = modifiersOf.constFind(text);
        if (known == modifiersOf.cend())
            known = modifiersOf.insert(text, ModifiersFromText(text).toInt());
        return *known;
    };
    const std::vector<CNyCustSection*> sections = GetLoadedSections().GetAll();
    // Inserting replaces an equal key, so walking the files backwards leaves the earliest file's
    // macro in place.
    for (const CNyCustSection* section : std::views::reverse(sections)) {
        for (const CNyMenuAccelerator* shortcut : section->GetMenuGroup()->GetAccelerators()->Items()) {
            const int key = VirtualKeyFromText(shortcut->GetKey());
            const CNyMenuMacro* command = ResolveCommand(*shortcut, shortcut->GetMacroId());
            if (key != kVkNone && command)
                m_macros.insert({modifiers(shortcut->GetModifiers()), key}, command->GetMacro());
        }
    }
}

bool CShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    // The application's filter also sees events sent to objects that aren't widgets.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const auto macro = m_macros.constFind({(key.modifiers() & kShortcutModifiers).toInt(), VirtualKeyOf(key)});
    if (macro == m_macros.constEnd())
        return false;
    // Accepting the override keeps the keys from the menu bar, and brings them back as a key press.
    if (event->type() == QEvent::KeyPress)
        m_run(*macro);
    event->accept();
    return true;
}
