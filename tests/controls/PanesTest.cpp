/*
 * Drives two stacked panes, their splitter bars and a right-hand pane through real mouse events on
 * a shown page, then checks exact rectangles. The fixture links the panes and bars by pointers, so
 * dragging a bar or clicking a caption changes several widgets at once. Neighbours keep a 15 pixel
 * gap: 3 pixels, the 9 pixel bar, 3 pixels. The later tests place, collapse and expand panes
 * directly, and also check anchored children, scrolling content and the help box.
 */
#include "controls/grid/PropertiesInfoShow.h"
#include "controls/panes/SplitterBar.h"
#include "controls/panes/StretchShrinkWnd.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QRubberBand>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

namespace {

/// Two linked panes above each other, and a third one in a column to their right.
class Panes : public testing::Test, private CNotifyWnd
{
protected:
    Panes()
    {
        page.resize(600, 400);
        upper.m_pNeighbour = &lower;
        lower.m_pNeighbour = &upper;
        lower.m_bCollapseDown = true;
        // Both panes must point to the same bar, since collapsing either one hides it.
        upper.m_pLowerBar = lower.m_pUpperBar = &rowBar;
        rowBar.Place({0, 203, 300, 0});
        // The column bar gets no owner, so drops counts the row bar alone.
        rowBar.SetOwner(this, 1, "rowBar");
        columnBar.Place({303, 0, 0, 400});
        columnBar.m_rcLimits = {100, 0, 400, 400};
        // An explicit hide() keeps this pane hidden when page.show() shows the other children.
        right.hide();
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    int OnNotify(const Notification&) override { return ++drops; }

    // Events go to the window, so Qt picks the widget under the pointer, and from must lie on a
    // bar.
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(page.windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(page.windowHandle(), to);
        QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, {}, to);
    }

    void ClickCaption(const QWidget& pane)
    {
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, pane.pos() + QPoint(50, 10));
    }

    int drops = 0;
    // Declared before its child widgets, so they are destroyed first and the page does not delete
    // members of the fixture.
    QWidget page;
    StretchShrinkWnd upper{"Upper", {0, 0, 300, 200}, &page};
    StretchShrinkWnd lower{"Lower", {0, 215, 300, 185}, &page};
    StretchShrinkWnd right{"Right", {315, 0, 285, 400}, &page};
    CSplitterBar rowBar{Qt::Horizontal, &page};
    CSplitterBar columnBar{Qt::Vertical, &page};
};

TEST_F(Panes, ABarMovesTheNearEdgesOfItsNeighboursOnRelease)
{
    // Moving along the bar instead of across it changes nothing and must not notify.
    Drag({50, 206}, {80, 206});
    EXPECT_EQ(drops, 0);

    QTest::mousePress(page.windowHandle(), Qt::LeftButton, {}, {50, 206});
    QTest::mouseMove(page.windowHandle(), {50, 246});
    // This would put the bar at 392, too low to leave room for the lower caption. The band stays
    // at 203 + (246 - 206) = 243.
    QTest::mouseMove(page.windowHandle(), {50, 395});
    EXPECT_EQ(page.findChild<QRubberBand*>()->y(), 243);
    EXPECT_EQ(upper.height(), 200);
    QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, {}, {50, 246});

    // The upper pane ends at 243 - 3 = 240. The lower one starts at 243 + 9 + 3 = 255 and keeps
    // its bottom at 400.
    EXPECT_EQ(upper.geometry(), QRect(0, 0, 300, 240));
    EXPECT_EQ(rowBar.geometry(), QRect(0, 243, 300, 9));
    EXPECT_EQ(lower.geometry(), QRect(0, 255, 300, 145));
    EXPECT_EQ(right.geometry(), QRect(315, 0, 285, 400));
    EXPECT_EQ(drops, 1);
}

TEST_F(Panes, ABarStopsAtItsLimitsAndMovesHiddenNeighboursToo)
{
    Drag({303, 50}, {590, 50});
    // The limits end at x 500, less the bar's width of 9. The right pane then starts at 491 + 9 +
    // 3 = 503.
    EXPECT_EQ(columnBar.x(), 491);
    EXPECT_EQ(right.geometry(), QRect(503, 0, 97, 400));
    EXPECT_THAT((std::array{upper.width(), rowBar.width(), lower.width()}), testing::Each(488));

    // x 400 hits the row bar only because the previous drag widened it to 488.
    Drag({400, 203}, {400, 1});
    EXPECT_EQ(rowBar.y(), StretchShrinkWnd::kCaptionHeight);
}

TEST_F(Panes, ACollapsedPaneLendsItsSpaceToItsNeighbourWhichThenCannotCollapse)
{
    ClickCaption(lower);
    // Has no effect while the lower pane is collapsed, or no pane would be left to fill the
    // column.
    ClickCaption(upper);
    EXPECT_EQ(lower.geometry(), QRect(0, 378, 300, 22));
    EXPECT_EQ(upper.geometry(), QRect(0, 0, 300, 363));
    EXPECT_FALSE(rowBar.isVisible());

    ClickCaption(lower);
    EXPECT_EQ(upper.geometry(), QRect(0, 0, 300, 200));
    EXPECT_TRUE(rowBar.isVisible());

    ClickCaption(upper);
    EXPECT_EQ(upper.geometry(), QRect(0, 0, 300, 22));
    EXPECT_EQ(lower.geometry(), QRect(0, 37, 300, 363));
}

TEST_F(Panes, WhereThePanesReturnToFollowsAResizeEvenOnAHiddenPage)
{
    // Qt holds back resize events of hidden widgets, so the second pass shows that the result does
    // not depend on them.
    for (const bool pageShown : {true, false}) {
        page.setVisible(pageShown);
        upper.Place({0, 0, 300, 200});
        lower.Place({0, 215, 300, 185});
        lower.Collapse();
        // The column grows by 50 while the lower pane is collapsed. The upper pane keeps that
        // growth, 200 + 50 = 250, and the lower one returns to its height of 185.
        upper.Place({0, 0, 280, 413});
        lower.Place({0, 428, 280, 22});
        page.show();
        lower.Expand();
        EXPECT_EQ(upper.geometry(), QRect(0, 0, 280, 250));
        EXPECT_EQ(rowBar.y(), 253);
        EXPECT_EQ(lower.geometry(), QRect(0, 265, 280, 185));
    }

    upper.Collapse();
    // Now the lower pane is the stretched one, so it bears the loss of 50: 185 - 50 = 135.
    lower.Place({0, 37, 280, 363});
    upper.Expand();
    EXPECT_EQ(lower.geometry(), QRect(0, 265, 280, 135));
}

TEST_F(Panes, AnchoredChildrenFollowAPaneThatIsStillHidden)
{
    // The stretched child of group 1 is measured inside the insets: 400 - 6 - 2 - 2 = 390 wide and
    // 300 - 22 - 4 - 30 - 102 = 142 high. The children with a right margin of 5 count from the
    // full width: 400 - 5 - 22 = 373.
    const std::pair<AnchorRecord, QRect> cases[] = {
        {{.top = 3, .right = 5, .rowRight = true}, {373, 3, 22, 20}},
        {{.top = 3, .right = 32, .rowRight = true}, {346, 3, 22, 20}},
        {{.top = 4, .ratio = 0.5}, {169, 4, 169, 20}},
        {{.left = 2, .top = 4, .ratio = 0.25}, {2, 4, 84, 20}},
        {{.left = 2, .top = 30, .right = 2, .bottom = 102, .group = 1}, {2, 30, 390, 142}},
        {{.left = 2, .right = 62, .bottom = 2, .group = 2}, {2, 256, 330, 20}},
        {{.top = 3, .right = 5, .group = 3}, {373, 3, 22, 20}},
    };
    right.m_bRowLayout = true;
    right.m_nRightInset = 6;
    right.m_nBottomInset = 4;
    std::vector<QWidget*> children;
    for (auto [anchor, expected] : cases) {
        anchor.wnd = children.emplace_back(new QWidget(right.m_client));
        anchor.wnd->resize(22, 20);
        right.AddAnchoredChild(anchor);
    }
    // A size smaller than the margins must not spoil the layout that follows.
    right.Place({0, 0, 10, 10});
    right.Place({0, 0, 400, 300});
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->geometry(), cases[i].second) << i;
}

TEST_F(Panes, InAColumnOfThreeTheOuterPaneRestoresTheMiddleOneAsItIsNow)
{
    StretchShrinkWnd top("Top", {0, 0, 300, 85}, &page);
    CSplitterBar topBar(Qt::Horizontal, &page);
    top.m_pNeighbour = &upper;
    upper.m_pOuterPane = &top;
    upper.m_pUpperBar = &topBar;
    upper.Place({0, 100, 300, 100});
    EXPECT_EQ(topBar.m_rcLimits, QRect(0, 22, 300, 156));

    top.Collapse();
    // The width changes while the outer pane is collapsed, so expanding must not bring back the
    // old 300.
    upper.Place({0, 100, 280, 100});
    top.Expand();
    EXPECT_EQ(upper.geometry(), QRect(0, 100, 280, 100));
}

TEST_F(Panes, AContentThatIsTallerThanTheClientScrolls)
{
    auto* content = new QWidget;
    content->resize(200, 250);
    upper.m_client->SetContent(content);
    QScrollBar* bar = upper.findChild<QAbstractScrollArea*>()->verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    // Scrolled to the end, the bottom of the content meets the bottom of the client, which makes y
    // negative.
    EXPECT_EQ(content->y(), upper.m_client->height() - 250);

    upper.Place({0, 0, 300, 300});
    EXPECT_EQ(content->y(), 0);
    EXPECT_EQ(bar->maximum(), 0);
}

TEST_F(Panes, TheHelpBoxFitsItsPlainTextToItsSize)
{
    CPropertiesInfoShow help(upper.m_client);
    help.resize(300, 100);
    help.show();
    EXPECT_EQ(help.m_text->geometry(), QRect(3, 23, 292, 74));
    EXPECT_EQ(help.m_title->textFormat(), Qt::PlainText);
}

} // namespace
