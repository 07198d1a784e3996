#include "controls/tree/TreeDelegate.h"

#include "controls/Input.h"
#include "controls/tree/CuiTreeCtrl.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kMinRowHeight = 18;

} // namespace

CTreeDelegate::CTreeDelegate(CCuiTreeCtrl* tree) : QStyledItemDelegate(tree), m_pTree(tree) {}

QSize CTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, kMinRowHeight});
}

QString CTreeDelegate::displayText(const QVariant& value, const QLocale&) const
{
    // A name from a file may hold line breaks, and all rows are one line high.
    return value.toString().replace(u'\n', u' ');
}

QWidget* CTreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Qt's own editor has no frame and is only as wide as its text, so it hardly looks like one.
    return new QLineEdit(parent);
}

void CTreeDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    m_pTree->EndLabelEdit(m_pTree->itemFromIndex(index), *editor, static_cast<QLineEdit*>(editor)->text());
}

bool CTreeDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&)
{
    // The tree toggles the check boxes itself, so as to report each toggle once.
    return false;
}

bool CTreeDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut &&
        static_cast<const QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
        // Qt takes the focus while it activates another window, and a refusal's message box would run its event loop
        // inside that: the window could close and be deleted there, and Qt would go on with it. The editor commits
        // once Qt is done with it, unless the focus has come back by then.
        QTimer::singleShot(0, this, [this, editor = QPointer(static_cast<QWidget*>(watched))] {
            if (!editor || editor->hasFocus() || !m_pTree->IsEditingLabel())
                return;
            Q_EMIT commitData(editor);
            if (editor && m_pTree->IsEditingLabel())
                Q_EMIT closeEditor(editor);
        });
        return false;
    }
    if (event->type() != QEvent::KeyPress || !IsEnter(*static_cast<QKeyEvent*>(event)))
        return QStyledItemDelegate::eventFilter(watched, event);
    // The base class would let the key go on to the dialog.
    const QPointer<QWidget> editor = static_cast<QWidget*>(watched);
    Q_EMIT commitData(editor);
    if (editor && m_pTree->IsEditingLabel())
        Q_EMIT closeEditor(editor);
    return true;
}
