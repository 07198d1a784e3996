/*
 * Checks dialogs and prompts on real Qt windows: resizing by anchors, message boxes, the waiting
 * window and file dialogs. A modal call returns only after its window has closed, so the tests
 * that open one first leave a callback, through WillWorkDialog or a zero timer. It runs in the
 * event loop of the modal call, inspects the window and closes it. The filter conversion needs no
 * window and is called directly.
 */
#include "services/QtPrompts.h"
#include "services/UiDialog.h"
#include "support/host/TestHost.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Counts how often a label that shows this text is painted, anywhere in the application.
class CLabelPaints final : public QObject
{
public:
    // A filter on the application object sees the events of its widgets, so the label needn't
    // exist yet.
    explicit CLabelPaints(QString text) : m_text(std::move(text)) { qApp->installEventFilter(this); }

    int count = 0;

private:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const auto* label = qobject_cast<QLabel*>(object);
        if (event->type() == QEvent::Paint && label && label->text() == m_text)
            ++count;
        // Letting the event pass keeps the label painting as usual.
        return false;
    }

    QString m_text;
};

} // namespace

TEST(UiDialog, AnchoredControlsFollowTheSizeWithoutDrifting)
{
    TestHost host;
    CQvUiDialog dialog;
    dialog.resize(200, 100);
    auto* list = new QWidget(&dialog);
    list->setGeometry(100, 10, 90, 50);
    dialog.SetControlProperty({{list, kAnchorMoveRight, 50}, {list, kAnchorWiden, 50}, {list, kAnchorHeighten, 100}});

    host.prompts.WillWorkDialog([&](QDialog&) {
        // One pixel at a time, half of which is lost to rounding if each step builds on the last.
        // Measured from the first size, 100 more in width move the list by 50 and widen it by 50,
        // and 30 more in height add 30.
        for (int width = 201; width <= 300; ++width)
            dialog.resize(width, 130);
        EXPECT_EQ(list->geometry(), QRect(150, 10, 140, 80));
        // Below the size at which the anchors were set, the control keeps its first geometry
        // instead of shrinking.
        dialog.resize(50, 50);
        EXPECT_EQ(list->geometry(), QRect(100, 10, 90, 50));
        dialog.accept();
    });
    EXPECT_TRUE(dialog.DoModal());
}

TEST(QtPrompts, AMessageIsPlainTextAndEscapeGivesTheSafeAnswer)
{
    CQtPrompts prompts;
    const std::pair<MessageButtons, Answer> cases[] = {{MessageButtons::Ok, Answer::Ok},
                                                       {MessageButtons::OkCancel, Answer::Cancel},
                                                       {MessageButtons::YesNo, Answer::No},
                                                       {MessageButtons::YesNoCancel, Answer::Cancel}};
    for (const auto& [buttons, answer] : cases) {
        // Queued before ShowMessage, which blocks, so it fires once the box's own event loop runs.
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With Qt's automatic detection the tags would be taken as markup.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(prompts.ShowMessage(nullptr, {"", "<b>Delete?</b>", buttons}), answer);
    }
}

TEST(QtPrompts, AWaitShowsAndPaintsAWindowWithoutButtonsUntilItIsOver)
{
    CQtPrompts prompts;
    const QString text = "Waiting for <b>you</b>";
    const auto shownWithText = [&] {
        QList<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const auto* label = window->findChild<QLabel*>();
            if (window->isVisible() && label && label->text() == text && label->textFormat() == Qt::PlainText)
                windows << window;
        }
        return windows;
    };
    const CLabelPaints paints(text);
    qsizetype shown = 0;
    // Starts as true, so the test also fails if the callback is never called.
    bool framedByTheWindowManager = true;
    QElapsedTimer waited;
    waited.start();
    // The callback is asked again until it returns false, after about 300 ms, and the last look at
    // the windows is the one that counts. It handles no events itself, so the label's paints must
    // come from the waiting code between the calls.
    prompts.ShowWhileWaiting(nullptr, text, [&] {
        const QList<QWidget*> windows = shownWithText();
        shown = windows.size();
        // A window manager may give a close box to any window that it frames.
        framedByTheWindowManager = std::ranges::any_of(
            windows, [](const QWidget* window) { return !window->windowFlags().testFlag(Qt::FramelessWindowHint); });
        QThread::msleep(10);
        return waited.elapsed() < 300;
    });
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(framedByTheWindowManager);
    EXPECT_GT(paints.count, 0);
    EXPECT_THAT(shownWithText(), IsEmpty());
}

TEST(QtPrompts, FileTypeListsBecomeNameFilters)
{
    // Patterns in a label's brackets are rewritten, while "(old)" is kept as text and gets its
    // pattern added. "*.*" becomes "*", which in Qt also matches names without a dot.
    EXPECT_THAT(ToNameFilters("Images (*.bmp;*.png)|*.bmp;*.png|Menus (old)|*.mnu|All Files(*.*)|*.*||"),
                ElementsAre("Images (*.bmp *.png)", "Menus (old) (*.mnu)", "All Files (*)"));
}

TEST(QtPrompts, AFileDialogProposesAFileInItsOwnFolder)
{
    CQtPrompts prompts;
    const QString folder = QDir::tempPath();
    // The first path names a file that needn't exist and must still be proposed. The second is
    // only a folder, for which selectedFiles gives the folder itself.
    for (const QString& start : {folder + "/never-written.cuix", folder}) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->directory().absolutePath(), QDir(folder).absolutePath());
            EXPECT_THAT(dialog->selectedFiles(), ElementsAre(start == folder ? folder : start));
            dialog->reject();
        });
        EXPECT_EQ(prompts.ChooseFile(nullptr, {.purpose = FileRequest::Purpose::Save, .startPath = start}), "");
    }
}

TEST(QtPrompts, AFileDialogShowsSizesTypesAndDatesWhole)
{
    CQtPrompts prompts;
    QTemporaryDir folder;
    QFile file(folder.filePath("main.cuix"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Large enough to give the size column a text of several characters to fit.
    file.write(QByteArray(125'000, 'x'));
    file.close();

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto* view = dialog->findChild<QTreeView*>();
        ASSERT_TRUE(view);
        // The folder is read in the background.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 1; }));
        // Lets events that the new row has queued be handled before the widths are read.
        QApplication::processEvents();
        // Column 0 holds the name, which may be cut off; the columns after it must be wider than
        // their text.
        for (int column = 1; column < view->header()->count(); ++column) {
            const QString text = view->model()->index(0, column, view->rootIndex()).data().toString();
            EXPECT_GT(view->columnWidth(column), view->fontMetrics().horizontalAdvance(text)) << text.toStdString();
        }
        dialog->reject();
    });
    prompts.ChooseFile(nullptr, {.purpose = FileRequest::Purpose::Open, .startPath = folder.path()});
}
