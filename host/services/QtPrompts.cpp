#include "services/QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>

namespace {

QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

Answer ToAnswer(int button, MessageButtons offered)
{
    if (button == QMessageBox::Ok || offered == MessageButtons::Ok)
        return Answer::Ok;
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    // A box that ends without a button gives the answer that changes nothing.
    return button == QMessageBox::No || offered == MessageButtons::YesNo ? Answer::No : Answer::Cancel;
}

/// A press that takes the focus from an edit can raise a message before it reaches its own widget. It arrives when
/// the box has closed, with no release to follow, and would leave a button pushed in. This drops such a press.
class CStalePressFilter final : public QObject
{
public:
    static void InstallForCurrentEvent()
    {
        auto* filter = new CStalePressFilter(qApp);
        qApp->installEventFilter(filter);
        QTimer::singleShot(0, filter, &QObject::deleteLater);
    }

private:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::MouseButtonPress &&
               !QApplication::mouseButtons().testFlag(static_cast<QMouseEvent*>(event)->button());
    }
};

} // namespace

QStringList ToNameFilters(const QString& filter)
{
    // Qt takes the patterns from the brackets that end a description, so they replace any that it has.
    static const QRegularExpression kPatternsInBrackets(R"(\s*\([^()]*\*[^()]*\)\s*$)");
    QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].replace("*.*", "*").replace(u';', u' ').simplified();
        filters.append(parts[i].remove(kPatternsInBrackets) + " (" + patterns + u')');
    }
    return filters;
}

Answer CQtPrompts::ShowMessage(QWidget* parent, const MessageBox& message)
{
    const QString caption = message.caption.isEmpty() ? QApplication::applicationName() : message.caption;
    QMessageBox box(ToQt(message.icon), caption, QString(), ToQt(message.buttons), parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    const int button = box.exec();
    CStalePressFilter::InstallForCurrentEvent();
    return ToAnswer(button, message.buttons);
}

QString CQtPrompts::ChooseFile(QWidget* parent, const FileRequest& request)
{
    const bool saving = request.purpose == FileRequest::Purpose::Save;
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (const QStringList filters = ToNameFilters(request.filter); !filters.isEmpty())
        dialog.setNameFilters(filters);
    // A file is proposed in its own folder, and never in the process's current one.
    if (const QFileInfo start(request.startPath); start.isDir()) {
        dialog.setDirectory(request.startPath);
    } else if (!request.startPath.isEmpty()) {
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QAction* CQtPrompts::TrackPopupMenu(QMenu& menu, QPoint screenPoint)
{
    return menu.exec(screenPoint);
}

bool CQtPrompts::RunModal(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}
