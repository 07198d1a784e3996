/*
 * Leads simulated mouse drags over a window whose left third is empty and whose other two thirds
 * each hold a target that logs its calls. Drag presses the button, queues the user's further steps
 * and then blocks in DoDragDrop, so those steps have to end the drag. Targets register on
 * construction and revoke themselves on destruction. Logged positions are relative to the target:
 * 110 in the window is 10 in the middle one, which begins at 100.
 */
#include "services/DragManager.h"
#include "services/DragData.h"
#include "support/host/TestHost.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Takes commands, and writes down what it hears.
class RecordingTarget final : public QWidget, public CNyDropTarget
{
public:
    RecordingTarget(QWidget* parent, QRect place, QStringList& log) : QWidget(parent), m_log(log)
    {
        setGeometry(place);
        GetDragManager()->RegisterDropTarget(this);
    }
    // Without this the manager would keep a pointer to a deleted target.
    ~RecordingTarget() override { GetDragManager()->RevokeDropTarget(this); }

    QWidget* GetHwnd() const override { return const_cast<RecordingTarget*>(this); }
    bool QueryKind() const override { return GetDragManager()->QueryTargetKind(this, kDragDataCommands); }
    void OnDragLeave() override { m_log << "leave"; }

    DropEffect OnDragEnter(const CNyDrag&, Qt::KeyboardModifiers keyState) override
    {
        // A target becomes current only after it has accepted, so none is current during this
        // call.
        EXPECT_EQ(GetDragManager()->GetCurrentTarget(), nullptr);
        m_log << "enter";
        return Effect(keyState);
    }

    DropEffect OnDragOver(const CNyDrag&, Qt::KeyboardModifiers keyState, QPoint point) override
    {
        m_log << "over " + QString::number(point.x());
        return Effect(keyState);
    }

    bool OnDrop() override
    {
        const CNyDragManager& manager = *GetDragManager();
        // The dragged data and the drop point must still be there during the drop; the data is
        // gone once DoDragDrop has returned.
        m_log << "drop " + manager.GetDragData(kDragDataCommands)->GetStrings().first().name + " at " +
                     QString::number(manager.GetDropPoint()->x());
        return true;
    }

private:
    DropEffect Effect(Qt::KeyboardModifiers keyState) const
    {
        return QueryKind() ? DropEffectFor(keyState) : kDropNone;
    }

    QStringList& m_log;
};

class DragManager : public testing::Test
{
protected:
    DragManager()
    {
        // Member initializers have already made the targets, so show() shows them too; a child
        // added to a visible window would stay hidden.
        window.resize(300, 100);
        window.show();
    }

    /// Starts a drag in the window's left third, and has the user go on from there.
    DropEffect Drag(std::function<void()> user, int kind = kDragDataCommands)
    {
        auto data = host.System().GetServiceRegistry().GetService<CNyDataManager>(kDataManagerKey)->CreateData(kind);
        data->GetStrings().append({"Line"});
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, {10, 50});
        // Fires only when an event loop runs, which is the one inside DoDragDrop.
        QTimer::singleShot(0, std::move(user));
        return GetDragManager()->DoDragDrop(std::move(data));
    }

    void MoveTo(int x) { QTest::mouseMove(window.windowHandle(), {x, 50}); }
    void ReleaseAt(int x, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, keys, {x, 50});
    }

    TestHost host;
    QStringList log;
    // Owns both targets. It is destroyed before `log` and `host`, so both still exist when the
    // targets revoke themselves.
    QWidget window;
    RecordingTarget* middle = new RecordingTarget(&window, {100, 0, 100, 100}, log);
    RecordingTarget* right = new RecordingTarget(&window, {200, 0, 100, 100}, log);
};

} // namespace

TEST_F(DragManager, TargetsHearTheWholeDragBeforeItReturns)
{
    const DropEffect effect = Drag([&] {
        MoveTo(50);
        MoveTo(110);
        EXPECT_EQ(GetDragManager()->GetCurrentTarget(), middle);
        MoveTo(220);
        ReleaseAt(220, Qt::ControlModifier);
    });

    EXPECT_EQ(effect, kDropCopy);
    // Nothing is heard at 50, where no target lies. The release reports the position once more,
    // hence the second "over 20" before the drop.
    EXPECT_THAT(log, ElementsAre("enter", "over 10", "leave", "enter", "over 20", "over 20", "drop Line at 20"));
    EXPECT_EQ(GetDragManager()->GetDragData(kDragDataCommands), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DragManager, EscapeCancels)
{
    const DropEffect effect = Drag([&] {
        MoveTo(110);
        QTest::keyClick(&window, Qt::Key_Escape);
        // The drag has already ended, so letting go of the button must not add a drop.
        ReleaseAt(110);
    });

    EXPECT_EQ(effect, kDropNone);
    EXPECT_THAT(log, ElementsAre("enter", "over 10", "leave"));
}

TEST_F(DragManager, ClosingAWindowOnlyCancels)
{
    const DropEffect effect = Drag([&] {
        MoveTo(110);
        window.close();
        ReleaseAt(110);
    });

    EXPECT_EQ(effect, kDropNone);
    // The close request is used up by cancelling the drag, and the window stays open.
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DragManager, ATargetThatRefusesIsNotCurrentAndGetsNoDrop)
{
    const auto user = [&] {
        MoveTo(110);
        EXPECT_EQ(GetDragManager()->GetCurrentTarget(), nullptr);
        ReleaseAt(110);
    };

    // Data of a kind that the target doesn't take: it is still told of entering and leaving, but
    // never becomes current.
    EXPECT_EQ(Drag(user, kDragDataCommands + 1), kDropNone);
    EXPECT_EQ(log.last(), "leave");
}

TEST_F(DragManager, ATargetMayGoAwayDuringTheDrag)
{
    const DropEffect effect = Drag([&] {
        MoveTo(110);
        // Its destructor revokes it in the middle of the drag, so no "leave" may follow. Qt also
        // takes the widget off its parent's list, so the window won't delete it again.
        delete middle;
        ReleaseAt(110);
    });

    EXPECT_EQ(effect, kDropNone);
    EXPECT_THAT(log, ElementsAre("enter", "over 10"));
}
