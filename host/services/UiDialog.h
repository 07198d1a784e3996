#pragma once

#include "platform/Prompts.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>

/// How a control follows its dialog's size.
enum AnchorCode
{
    kAnchorMoveRight = 1,
    kAnchorMoveDown = 2,
    kAnchorWiden = 16,
    kAnchorHeighten = 32,
};

/// The control moves or grows by this percentage of the change in the dialog's size.
struct DlgControlTag
{
    QWidget* control;
    AnchorCode code;
    int percentage;
};

/// A resizable dialog whose controls have fixed places and follow its size by anchoring records.
class CKxUiDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    /// Call with the dialog and its controls at their designed sizes; the dialog can't get smaller afterwards, unless
    /// its screen is, and then its controls give way as the records say.
    void SetControlProperty(const QList<DlgControlTag>& tags);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct AnchoredControl
    {
        QPointer<QWidget> control;
        QRect designed;
        QList<DlgControlTag> tags;
    };

    QList<AnchoredControl> m_anchored;
    QSize m_designedSize;
};

/// The base of a module's modal dialogs. Without a parent it belongs to the active window, else to the main window.
class CQvUiDialog : public CKxUiDialog
{
    Q_OBJECT

public:
    explicit CQvUiDialog(QWidget* parent = nullptr);

    /// Runs OnInitDialog and then the dialog. True when it ended with OK.
    bool DoModal();
    /// Connect the OK button to this. It leads to OnOK.
    void accept() final;

protected:
    virtual void OnInitDialog() {}
    /// Ends the dialog as accepted; an override that doesn't call it keeps the dialog open.
    virtual void OnOK();
};

/// A message box over the active window. An empty caption stands for the application's name.
Answer QvUiMessageBox(const QString& caption, const QString& text, MessageButtons buttons = MessageButtons::Ok,
                      MessageIcon icon = MessageIcon::None);
