/*
 * Construction installs the object as the program's prompts and keeps the previous one, which
 * destruction puts back. The scripting methods add replies to the back of one queue per kind of
 * prompt, and the overrides that the program calls take them from the front, so order counts
 * within a kind but not between kinds. An unscripted question, file dialog or modal dialog adds a
 * test failure and gets a negative reply, so that the code under test can go on.
 */
#include "support/core/ScriptedPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The queue must not be empty, since front() would then be undefined; the callers check that
// first.
template <typename T>
T TakeFirst(std::deque<T>& queue)
{
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

QString Describe(const QAction& entry)
{
    if (entry.isSeparator())
        return "-";
    // The key of an entry stands after a tab, in a column of its own.
    const QString label = entry.text().section(u'\t', 0, 0);
    return entry.isEnabled() ? label : u'(' + label + u')';
}

} // namespace

ScriptedPrompts::ScriptedPrompts() : m_pPrevious(SetPrompts(this)) {}

ScriptedPrompts::~ScriptedPrompts()
{
    // Nested scripts must end in the reverse order of their creation, as each puts back the one it
    // found.
    SetPrompts(m_pPrevious);
    EXPECT_TRUE(m_answers.empty()) << "An expected question was not asked";
    EXPECT_TRUE(m_files.empty()) << "An expected file dialog did not open";
    EXPECT_TRUE(m_entries.empty()) << "An expected menu did not open";
    EXPECT_TRUE(m_menuUsers.empty()) << "An expected menu did not open";
    EXPECT_TRUE(m_dialogUsers.empty()) << "An expected dialog did not open";
}

void ScriptedPrompts::WillAnswer(Answer answer)
{
    m_answers.push_back(answer);
}

void ScriptedPrompts::WillChooseFile(const QString& path)
{
    m_files.push_back(path);
}

void ScriptedPrompts::WillChooseEntry(const QString& label)
{
    m_entries.push_back(label);
}

void ScriptedPrompts::WillWorkMenu(std::function<void(QMenu&)> user)
{
    m_menuUsers.push_back(std::move(user));
}

void ScriptedPrompts::WillWorkDialog(std::function<void(QDialog&)> user)
{
    m_dialogUsers.push_back(std::move(user));
}

QStringList ScriptedPrompts::TakeMessages()
{
    // The exchange leaves an empty list behind, so a second call gives only what came after the
    // first.
    return std::exchange(m_messages, {});
}

std::vector<ScriptedPrompts::Wait> ScriptedPrompts::TakeWaits()
{
    return std::exchange(m_waits, {});
}

QStringList ScriptedPrompts::TakeMenu()
{
    return std::exchange(m_menu, {});
}

Answer ScriptedPrompts::ShowMessage(QWidget*, const MessageBox& message)
{
    m_lastMessage = message;
    m_messages << message.text;
    if (message.buttons == MessageButtons::Ok)
        return Answer::Ok;
    if (!m_answers.empty())
        return TakeFirst(m_answers);
    ADD_FAILURE() << "Unexpected question: " << message.text.toStdString();
    return message.buttons == MessageButtons::YesNo ? Answer::No : Answer::Cancel;
}

void ScriptedPrompts::ShowWhileWaiting(QWidget*, const QString& text, const std::function<bool()>& waiting)
{
    const auto shown = std::chrono::steady_clock::now();
    // Nothing sleeps or handles events here, so `waiting` has to reach false by itself.
    while (waiting()) {
    }
    m_waits.push_back({text, shown, std::chrono::steady_clock::now()});
}

QString ScriptedPrompts::ChooseFile(QWidget*, const FileRequest& request)
{
    m_lastFileRequest = request;
    if (!m_files.empty())
        return TakeFirst(m_files);
    ADD_FAILURE() << "Unexpected file dialog";
    return {};
}

QAction* ScriptedPrompts::TrackPopupMenu(QMenu& menu, QPoint screenPoint)
{
    m_menu.clear();
    for (const QAction* entry : menu.actions())
        m_menu << Describe(*entry);
    if (!m_menuUsers.empty()) {
        const QPointer<QWidget> previous = QApplication::activeWindow();
        // The timer fires inside the event loop of exec(), when the menu is already open.
        QTimer::singleShot(0, &menu, [&menu, user = TakeFirst(m_menuUsers)] {
            user(menu);
            // exec() returns only once the menu is closed; left open, it would hang the test.
            if (menu.isVisible())
                menu.close();
        });
        QAction* chosen = menu.exec(screenPoint);
        // There is no window manager to give the focus back.
        if (previous)
            previous->activateWindow();
        QCoreApplication::processEvents();
        return chosen;
    }
    if (m_entries.empty())
        return nullptr;
    const QString label = TakeFirst(m_entries);
    // The labels were recorded one per action, so an index fits both lists. A grayed "Paste" was
    // recorded as "(Paste)", so asking for "Paste" doesn't find it and fails the test.
    if (const qsizetype index = m_menu.indexOf(label); index >= 0)
        return menu.actions().at(index);
    ADD_FAILURE() << "No entry " << label.toStdString() << " among: " << m_menu.join(", ").toStdString();
    return nullptr;
}

bool ScriptedPrompts::RunModal(QDialog& dialog)
{
    if (m_dialogUsers.empty()) {
        ADD_FAILURE() << "Unexpected dialog: " << dialog.windowTitle().toStdString();
        return false;
    }
    const QPointer<QWidget> previous = QApplication::activeWindow();
    // Only an accept during this run may count, not a result left from before.
    dialog.setResult(QDialog::Rejected);
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    QCoreApplication::processEvents();

    // This runs directly, without a nested event loop, so the dialog must already be shown and
    // active.
    TakeFirst(m_dialogUsers)(dialog);

    if (dialog.isVisible())
        dialog.QDialog::done(QDialog::Rejected);
    // There is no window manager to give the focus back.
    if (previous)
        previous->activateWindow();
    QCoreApplication::processEvents();
    return dialog.result() == QDialog::Accepted;
}
