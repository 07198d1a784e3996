#pragma once

#include "platform/Prompts.h"

#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

/// Answers prompts from a script for as long as it lives, and remembers what was asked.
/// A question that the script doesn't answer fails the test, and so does an answer that is never asked for.
class ScriptedPrompts final : public CPrompts
{
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;
    Q_DISABLE_COPY_MOVE(ScriptedPrompts)

    /// For the next message box that offers a choice; those with only OK need no answer.
    void WillAnswer(Answer answer);
    /// For the next file dialog; an empty path cancels it.
    void WillChooseFile(const QString& path);
    /// For the next pop-up menu: picks the enabled entry with this label. Without a script a menu is dismissed.
    void WillChooseEntry(const QString& label);
    /// For the next pop-up menu, before any entry to choose: shows it for real, and `user` works it while it is open.
    /// A menu left open is dismissed.
    void WillWorkMenu(std::function<void(QMenu&)> user);
    /// For the next modal dialog: `user` works it while it is shown. A dialog left open is cancelled.
    void WillWorkDialog(std::function<void(QDialog&)> user);

    /// A notice of a wait: what it said, and when it came and went.
    struct Wait
    {
        QString text;
        std::chrono::steady_clock::time_point shown;
        std::chrono::steady_clock::time_point gone;
    };

    /// The texts of the message boxes shown since the last call.
    QStringList TakeMessages();
    /// The notices of waits shown since the last call.
    std::vector<Wait> TakeWaits();
    const MessageBox& LastMessage() const { return m_lastMessage; }
    const FileRequest& LastFileRequest() const { return m_lastFileRequest; }
    /// The last pop-up menu: its labels without their keys, "-" for a separator, a grayed entry in parentheses.
    QStringList TakeMenu();

    Answer ShowMessage(QWidget* parent, const MessageBox& message) override;
    void ShowWhileWaiting(QWidget* parent, const QString& text, const std::function<bool()>& waiting) override;
    QString ChooseFile(QWidget* parent, const FileRequest& request) override;
    QAction* TrackPopupMenu(QMenu& menu, QPoint screenPoint) override;
    bool RunModal(QDialog& dialog) override;

private:
    CPrompts* m_pPrevious;
    std::deque<Answer> m_answers;
    std::deque<QString> m_files;
    std::deque<QString> m_entries;
    std::deque<std::function<void(QMenu&)>> m_menuUsers;
    std::deque<std::function<void(QDialog&)>> m_dialogUsers;
    QStringList m_messages;
    std::vector<Wait> m_waits;
    QStringList m_menu;
    MessageBox m_lastMessage;
    FileRequest m_lastFileRequest;
};
