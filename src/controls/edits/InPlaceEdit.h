#pragma once

#include <QLineEdit>

#include <functional>

/// An editor laid over a cell for one edit. On Enter, or when it loses the focus, it hands its trimmed text to the
/// commit callback, once, and then deletes itself. Without a callback it is an ordinary edit box that stays.
class CInPlaceEdit : public QLineEdit
{
    Q_OBJECT

public:
    /// The editor is still open, and its text readable, while the callback runs.
    void Commit();
    void Cancel();

    std::function<void(const QString& text)> m_pfnCommit;

protected:
    explicit CInPlaceEdit(QWidget* parent) : QLineEdit(parent) {}

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Close();

    /// Cleared as soon as the edit begins to end, because a message box of the callback takes the focus too.
    bool m_bCommitOnKillFocus = true;
};

/// The text editor of the list control. Escape closes it without a commit.
class CCmdEdit final : public CInPlaceEdit
{
    Q_OBJECT

public:
    explicit CCmdEdit(QWidget* parent) : CInPlaceEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
