#include "services/QtPrompts.h"

#include "services/Look.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

#include <memory>

namespace {

constexpr int kFileDialogWidth = 760;
constexpr int kFileDialogHeight = 440;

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

QMessageBox* CreateMessageBox(QWidget* parent, const MessageBox& message, QMessageBox::StandardButtons buttons)
{
    const QString caption = message.caption.isEmpty() ? QApplication::applicationName() : message.caption;
    auto* box = new QMessageBox(ToQt(message.icon), caption, QString(), buttons, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(message.text);
    return box;
}

/// Qt's own file dialog gives the columns beside the name narrow fixed widths, which cut sizes, types and dates
/// short. They are sized to what they show, and the dialog is made wide enough for them and a name.
void ShowWholeDetails(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>();
    if (!view)
        return;
    QHeaderView* header = view->header();
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    const QSize hint = dialog.sizeHint();
    dialog.resize(std::max(hint.width(), kFileDialogWidth), std::max(hint.height(), kFileDialogHeight));
}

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
    const std::unique_ptr<QMessageBox> box(CreateMessageBox(parent, message, ToQt(message.buttons)));
    const int button = box->exec();
    CStalePressFilter::InstallForCurrentEvent();
    return ToAnswer(button, message.buttons);
}

void CQtPrompts::ShowNotice(QWidget* parent, const MessageBox& message)
{
    // A modal box would keep the close box of every other window from working until it is answered.
    QMessageBox* box = CreateMessageBox(parent, message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void CQtPrompts::ShowWhileWaiting(QWidget* parent, const QString& text, const std::function<bool()>& waiting)
{
    // A window that is not shown yet, as the main window while the program starts, is no place to stand over: the
    // notice then stands in the middle of the screen.
    // Without a frame from the window manager, which would give it a close box that can do nothing while the code
    // that waits is on the stack; the window draws a frame of its own. Nor does it take the keyboard, not even when
    // clicked: the user's focus stays where it was, for what they type next.
    QDialog notice(parent && parent->isVisible() ? parent : nullptr,
                   Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    notice.setWindowTitle(QApplication::applicationName());
    notice.setAttribute(Qt::WA_ShowWithoutActivating);
    auto* outer = new QVBoxLayout(&notice);
    outer->setContentsMargins({});
    auto* frame = new QFrame(&notice);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    auto* label = new QLabel(text, frame);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto* busy = new QProgressBar(frame);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    layout->addWidget(busy);
    notice.setFixedSize(notice.sizeHint());
    notice.show();
    // Clicks and keys wait in the queue until the waiting is over.
    while (waiting())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
    ShowWholeDetails(dialog);
    KeepWithinScreen(dialog);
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
