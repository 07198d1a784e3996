/*
 * Drives a toolbar strip through mouse events on its window and checks the codes its owner
 * receives and the members the strip leaves for that owner to read. A drag hands back the codes
 * recorded since the previous look, so they are compared drag by drag.
 */
#include "controls/toolbar/CuiToolBar.h"

#include "RecordingOwner.h"

#include <QHelpEvent>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kControl = 3;

class ToolBarStrip : public testing::Test
{
protected:
    void SetUp() override
    {
        strip.SetOwner(&owner, 1, "strip");
        Fill();
        strip.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&strip));
    }

    void Fill()
    {
        const ToolBarButton button{ToolBarButton::kButton, {}, "<b>&Line"};
        strip.SetButtons("Draw", {button, button, button, {ToolBarButton::kControl, {}, {}}, button});
    }

    QPoint LeftOf(int button) const { return strip.GetButtonRect(button).center() - QPoint(4, 0); }
    QPoint RightOf(int button) const { return strip.GetButtonRect(button).center() + QPoint(4, 0); }

    std::vector<int> Drag(int button, QPoint to)
    {
        QTest::mousePress(strip.windowHandle(), Qt::LeftButton, {}, LeftOf(button));
        QTest::mouseMove(strip.windowHandle(), to);
        QTest::mouseRelease(strip.windowHandle(), Qt::LeftButton, {}, to);
        return owner.Take();
    }

    CRecordingOwner owner;
    CCuiToolBar strip;
};

TEST_F(ToolBarStrip, AMoveNamesTheNeighbourOnTheSideThatTheButtonComesFrom)
{
    // A gap is named by the button on the side the dragged one comes from. Button 2 reaches the
    // gap between 0 and 1 from the right, which makes it "before 1"; button 0 reaches the gap
    // between 1 and 2 from the left, which makes it "after 1".
    const std::tuple<int, QPoint, int, bool> cases[] = {
        {2, LeftOf(0), 0, true}, {2, RightOf(0), 1, true}, {2, RightOf(4), 4, false}, {0, LeftOf(2), 1, false}};
    for (const auto& [button, to, neighbour, before] : cases) {
        EXPECT_THAT(Drag(button, to), ElementsAre(CTBN_BUTTONMOVED));
        EXPECT_EQ(strip.m_nPressedButton, button);
        EXPECT_EQ(strip.m_nDropButton, neighbour);
        EXPECT_EQ(strip.m_bDropBefore, before);
    }
}

TEST_F(ToolBarStrip, AButtonThatStaysInItsPlaceIsNotMoved)
{
    // The first two points are the gaps on either side of button 1 itself.
    for (const QPoint to : {RightOf(0), LeftOf(2), QPoint(2, 2)})
        EXPECT_THAT(Drag(1, to), IsEmpty());
    EXPECT_THAT(Drag(1, RightOf(1)), ElementsAre(CTBN_BUTTONCLICK));
}

TEST_F(ToolBarStrip, AControlIsDraggedEvenWhenItsClickRefillsTheStrip)
{
    // The refill replaces the strip's contents while the press on the control is still being
    // handled, so the drag has to go on by index.
    owner.answer = [this](int) {
        Fill();
        return 0;
    };
    EXPECT_THAT(Drag(kControl, LeftOf(0)), ElementsAre(CTBN_BUTTONCLICK, CTBN_BUTTONMOVED));
    EXPECT_EQ(strip.m_nPressedButton, kControl);
    EXPECT_EQ(strip.findChildren<CCuiToolComBox*>().size(), 1);
}

TEST_F(ToolBarStrip, TooltipsArePlainText)
{
    QHelpEvent help(QEvent::ToolTip, LeftOf(0), strip.mapToGlobal(LeftOf(0)));
    QApplication::sendEvent(&strip, &help);
    // The tooltip may hold escaped HTML, so it is turned back into plain text; the markup and the
    // ampersand must come out as typed.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), "<b>&Line");
    QToolTip::hideText();
}

} // namespace
