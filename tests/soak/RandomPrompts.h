#pragma once

#include "Files.h"
#include "platform/Prompts.h"

#include <functional>

class Clock;
class Dice;
class Hands;
class Journal;

/// Answers every prompt at random for as long as it lives. Like the real ones, its prompts take the focus away and
/// run an event loop in which timers fire, while the code that asked is still on the stack.
class RandomPrompts final : public CPrompts
{
public:
    RandomPrompts(Dice& dice, Journal& journal, Hands& hands, Clock& clock, FilesAtHand files);
    ~RandomPrompts() override;
    Q_DISABLE_COPY_MOVE(RandomPrompts)

    /// For the next pop-up menu: the entry whose label starts like this, if there is one to choose.
    void Prefer(const QString& label) { m_preferred = label; }
    /// Runs after each gesture in a dialog, while the code that opened the dialog waits for it.
    void CheckAfterEachGesture(std::function<void()> check) { m_check = std::move(check); }

    Answer ShowMessage(QWidget* parent, const MessageBox& message) override;
    void ShowWhileWaiting(QWidget* parent, const QString& text, const std::function<bool()>& waiting) override;
    QString ChooseFile(QWidget* parent, const FileRequest& request) override;
    QAction* TrackPopupMenu(QMenu& menu, QPoint screenPoint) override;
    bool RunModal(QDialog& dialog) override;

private:
    void ShowEmptyBox(QWidget* parent);
    void Run(QDialog& dialog, const std::function<void()>& user);
    void Work(QDialog& dialog);
    void Leave(QDialog& dialog);

    Dice& m_dice;
    Journal& m_journal;
    Hands& m_hands;
    Clock& m_clock;
    const FilesAtHand m_files;
    CPrompts* const m_pPrevious;
    QString m_preferred;
    std::function<void()> m_check;
};
