#include "controls/edits/InPlaceEdit.h"

#include "controls/Input.h"

#include <QKeyEvent>

#include <utility>

void CInPlaceEdit::Commit()
{
    if (!m_pfnCommit || !std::exchange(m_bCommitOnKillFocus, false))
        return;
    m_pfnCommit(text().trimmed());
    Close();
}

void CInPlaceEdit::Cancel()
{
    if (std::exchange(m_bCommitOnKillFocus, false))
        Close();
}

void CInPlaceEdit::Close()
{
    // Hiding would pass the focus on to whichever control comes next. The window need not be active at this point.
    if (window()->focusWidget() == this)
        parentWidget()->setFocus();
    hide();
    deleteLater();
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_pfnCommit && IsEnter(*event))
        Commit();
    else
        QLineEdit::keyPressEvent(event);
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The editor's own context menu does not end the edit.
    if (event->reason() != Qt::PopupFocusReason)
        Commit();
}

void CCmdEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Cancel();
    else
        CInPlaceEdit::keyPressEvent(event);
}
