#include "app/DrawingArea.h"
#include "support/host/TestHost.h"

#include <QMdiSubWindow>
#include <QToolBar>
#include <QVBoxLayout>
#include <gmock/gmock.h>

namespace {

class DrawingArea : public testing::Test
{
protected:
    DrawingArea() { area.resize(900, 600); }

    /// A toolbar's content of the given number of buttons.
    static QWidget* Content(int buttons)
    {
        auto* content = new QWidget;
        auto* rows = new QVBoxLayout(content);
        rows->setContentsMargins({});
        auto* bar = new QToolBar(content);
        for (int i = 0; i < buttons; ++i)
            bar->addAction(QString::number(i));
        rows->addWidget(bar);
        return content;
    }

    /// What a plain frame of the same content would be, with the width that the title asks for.
    static QSize PlainSize(QWidget* area, int buttons, const QString& title)
    {
        QMdiSubWindow frame(area, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        frame.setWidget(Content(buttons));
        frame.setWindowTitle(title);
        frame.setSystemMenu(nullptr);
        const int titleWidth = std::min(frame.fontMetrics().horizontalAdvance(title) + 48, 240);
        return frame.sizeHint().expandedTo({titleWidth, 0});
    }

    TestHost host;
    CDrawingArea area{nullptr};
};

// Frames made before and after the area shows, as at the start and on a reload.
TEST_F(DrawingArea, FramesKeepTheSizeOfTheirContentAndTitleAndLieApart)
{
    const struct
    {
        int buttons;
        QString title;
    } cases[] = {{1, "Draw"}, {12, "Modify"}, {2, QString(80, u'W')}, {30, "Dimensions"}};
    QList<QWidget*> frames;
    for (const auto& shown : cases)
        frames << area.AddFloating(Content(shown.buttons), shown.title, {10, 10});
    area.show();
    frames << area.AddFloating(Content(3), "Late", {10, 10});
    QCoreApplication::processEvents();

    QRegion taken;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const QWidget* frame = frames[i];
        const QString title = i < std::ssize(cases) ? cases[i].title : "Late";
        const int buttons = i < std::ssize(cases) ? cases[i].buttons : 3;
        EXPECT_EQ(frame->size(), PlainSize(area.viewport(), buttons, title)) << title.toStdString();
        EXPECT_EQ(frame->windowTitle(), title);
        EXPECT_FALSE(taken.intersects(frame->geometry())) << title.toStdString();
        taken += frame->geometry();
    }
}

// Painted as a plain frame of the same content and title, which the style elides when the title is long.
TEST_F(DrawingArea, AFramePaintsAsAPlainFrame)
{
    for (const QString& title : {QString("Draw"), QString(80, u'W')}) {
        CDrawingArea ours(nullptr);
        QWidget* frame = ours.AddFloating(Content(2), title, {});
        QMdiArea plainArea;
        QMdiSubWindow* plain =
            plainArea.addSubWindow(Content(2), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        plain->setWindowTitle(title);
        plain->setSystemMenu(nullptr);
        plain->setFixedSize(frame->size());
        for (QWidget* shown : {static_cast<QWidget*>(&ours), static_cast<QWidget*>(&plainArea)}) {
            shown->resize(600, 400);
            shown->show();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->grab().toImage(), plain->grab().toImage()) << title.toStdString();
    }
}

} // namespace
