#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QWidget;

enum class Answer
{
    Ok,
    Cancel,
    Yes,
    No
};

enum class MessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel
};

enum class MessageIcon
{
    None,
    Information,
    Question,
    Exclamation,
    Error
};

struct MessageBox
{
    QString caption; ///< The application's name when empty.
    QString text;    ///< Always shown as plain text.
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

struct FileRequest
{
    enum class Purpose
    {
        Open, ///< The file must exist.
        Save  ///< Any name goes; the caller asks before it overwrites a file.
    };

    Purpose purpose = Purpose::Open;
    QString title;     ///< The usual one for the purpose when empty.
    QString startPath; ///< A folder, or a file to propose in its folder.
    QString filter;    ///< As in the string table: "Description|*.a;*.b|Description|*.c||".
};

/// Everything that stops to wait for the user. The program shows Qt's own windows; tests answer from a script.
class CPrompts
{
public:
    virtual ~CPrompts() = default;

    virtual Answer ShowMessage(QWidget* parent, const MessageBox& message) = 0;

    /// A message with an OK button only, which keeps the user from nothing meanwhile: the parent can still be closed,
    /// and the message closes with it. Returns at once, unless it is a script's.
    virtual void ShowNotice(QWidget* parent, const MessageBox& message) { ShowMessage(parent, message); }

    /// Tells the user what the program waits for, in a window without buttons, for as long as `waiting()` holds: it is
    /// asked again and again, and may itself wait a little each time. The window paints meanwhile, but no input
    /// reaches any window until this returns, for the code that waits is still on the stack.
    virtual void ShowWhileWaiting(QWidget* parent, const QString& text, const std::function<bool()>& waiting) = 0;

    /// The chosen path; empty when the user cancels.
    virtual QString ChooseFile(QWidget* parent, const FileRequest& request) = 0;

    /// The chosen entry; null when the user dismisses the menu.
    virtual QAction* TrackPopupMenu(QMenu& menu, QPoint screenPoint) = 0;

    /// Runs a modal dialog and tells whether it was accepted.
    virtual bool RunModal(QDialog& dialog) = 0;
};

/// The prompts in use. Some must have been installed.
CPrompts& Prompts();

/// Installs `prompts`, which stay the caller's, and returns the ones they replace.
CPrompts* SetPrompts(CPrompts* prompts);
