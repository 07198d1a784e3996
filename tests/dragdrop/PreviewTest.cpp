/*
 * Works the toolbar strip and the ribbon panel preview with simulated mouse and keys, and checks
 * what reaches the tree's selection, its order and the Apply button. The fixture turns a button
 * index or a node into a spot on the preview. Spots come from the geometry at the time of the
 * call, so one asked for after a drag fits the new layout.
 */
#include "DropFixture.h"

#include "controls/ribbon/CuiPanelPreviewWnd.h"
#include "controls/ribbon/CuiRibbonElement.h"
#include "controls/toolbar/CuiToolBar.h"
#include "controls/tree/CuiTreeCtrl.h"

#include <QApplication>

namespace {

/// Tab alone, as far as the control; false when it never gets there.
bool TabTo(const QWidget& control)
{
    constexpr int kMostControls = 100;
    // The focus is looked at before each Tab, so a control that already has it gets no key; the
    // bound ends the search for one that Tab never reaches.
    for (int step = 0; step < kMostControls && QApplication::focusWidget() != &control; ++step)
        user::Key(Qt::Key_Tab);
    return control.hasFocus();
}

enum class Side
{
    Left,
    Right
};

class Previews : public DropFixture
{
protected:
    void SetUp() override { OpenElements(); }

    static user::Spot SpotIn(QWidget& preview, const QRect& rect, Side side)
    {
        // A third of the width keeps the spot inside the rect and off its middle: with x from 0 to
        // 29 the center is 14, so Left gives 4 and Right 24.
        return {&preview, rect.center() + QPoint((side == Side::Left ? -1 : 1) * rect.width() / 3, 0)};
    }

    user::Spot OnStrip(int button, Side side = Side::Left) const
    {
        auto& strip = editor.Control<CCuiToolBar>("IDC_TOOLBAR_PREVIEW");
        return SpotIn(strip, strip.GetButtonRect(button), side);
    }

    /// Where the panel preview shows the item of a node.
    user::Spot OnPanel(const Node& node, Side side = Side::Left) const
    {
        auto& preview = editor.Control<CCuiPanelPreviewWnd>("IDC_PANEL_PREVIEW");
        // An item that the preview doesn't show gives a null rect, and so the preview's top left
        // corner, instead of a null access.
        const auto* element = preview.FindElementByItem(GetNode(editor.Item(node))->Object<CNyRibbonItem>());
        return SpotIn(preview, element ? element->GetRect() : QRect(), side);
    }
};

TEST_F(Previews, AButtonOfTheStripMovesPastAFlyoutInBothDirections)
{
    const QString draw = "MAIN/Toolbars/Draw";
    editor.Select(draw);
    user::Click(OnStrip(2));
    EXPECT_EQ(editor.Selection(), draw + "/Circle");

    // The toolbar starts as Line, Arcs, Circle. A drop on the left part of button 1 puts Circle
    // before the flyout, not into it.
    user::Drag(OnStrip(2), OnStrip(1, Side::Left));
    EXPECT_EQ(Below(draw), "Line, Circle, Arcs[Arc, Bow]");
    EXPECT_EQ(editor.Selection(), draw + "/Circle");
    EXPECT_TRUE(editor.IsEnabled("Apply"));

    // Button 2 is the flyout by now, and its right part means behind it.
    user::Drag(OnStrip(0), OnStrip(2, Side::Right));
    EXPECT_EQ(Below(draw), "Circle, Arcs[Arc, Bow], Line");
    EXPECT_EQ(editor.Control<CCuiToolBar>("IDC_TOOLBAR_PREVIEW").GetButtons().last().toolTip, "Line");
}

TEST_F(Previews, TheArrowKeysMoveThroughTheStripAndThePanelAsClicksDo)
{
    const QString draw = "MAIN/Toolbars/Draw";
    editor.Select(draw);
    const auto& strip = editor.Control<CCuiToolBar>("IDC_TOOLBAR_PREVIEW");
    ASSERT_TRUE(TabTo(strip));
    // The first Right goes from the toolbar itself to its first button. Down and Up act as Right
    // and Left here, and Right on the last button, Circle, stays there.
    const std::pair<Qt::Key, const char*> strokes[] = {
        {Qt::Key_Right, "/Line"},   {Qt::Key_Right, "/Arcs"}, {Qt::Key_Down, "/Circle"},
        {Qt::Key_Right, "/Circle"}, {Qt::Key_Left, "/Arcs"},  {Qt::Key_Up, "/Line"},
    };
    for (const auto& [key, selected] : strokes) {
        user::Key(key);
        EXPECT_EQ(editor.Selection(), draw + selected);
    }
    EXPECT_TRUE(strip.hasFocus());
    // A click sets where the keys go on from: button 2 is Circle, so Left reaches Arcs.
    user::Click(OnStrip(2));
    user::Key(Qt::Key_Left);
    EXPECT_EQ(editor.Selection(), draw + "/Arcs");

    const QString panel = "MAIN/Ribbon/Panels/Shapes";
    editor.Select(panel);
    const auto& preview = editor.Control<CCuiPanelPreviewWnd>("IDC_PANEL_PREVIEW");
    ASSERT_TRUE(TabTo(preview));
    for (const char* selected : {"/Row 1/Line", "/Row 1/Arc", "/Row 2/Layer"}) {
        user::Key(Qt::Key_Right);
        EXPECT_EQ(editor.Selection(), panel + selected);
    }
    user::Key(Qt::Key_Up);
    EXPECT_EQ(editor.Selection(), panel + "/Row 1/Arc");
    EXPECT_TRUE(preview.hasFocus());
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(Previews, TheStripStaysInTheMiddleOfItsPane)
{
    editor.Select("MAIN/Toolbars/Draw");
    const auto& strip = editor.Control<CCuiToolBar>("IDC_TOOLBAR_PREVIEW");
    const QPoint before = strip.pos();
    strip.window()->resize(strip.window()->size() + QSize(40, 0));
    // The layout may follow the resize only with later events, so the move is awaited. Of 40 more
    // pixels a centered strip moves by half, 20.
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.pos() != before; }));
    EXPECT_EQ(strip.pos(), before + QPoint(20, 0));
}

TEST_F(Previews, ClicksMovesAndCommandsInThePanelReachTheTree)
{
    const QString row = "MAIN/Ribbon/Panels/Shapes/Row 1";
    editor.Select("MAIN/Ribbon/Panels/Shapes");
    user::Click(OnPanel(row + "/Line"));
    EXPECT_EQ(editor.Selection(), row + "/Line");
    EXPECT_FALSE(editor.IsEnabled("Apply"));

    user::Drag(OnPanel(row + "/Line"), OnPanel(row + "/Arc", Side::Right));
    EXPECT_EQ(Labels(row), "Arc, Line");
    EXPECT_EQ(editor.Selection(), row + "/Line");
    EXPECT_TRUE(editor.IsEnabled("Apply"));

    // A dropped command becomes an item of the row, gets selected and shows the command's macro,
    // trailing space included.
    user::Drag(editor.SpotOfRow(editor.Commands(), "New"), OnPanel(row + "/Line", Side::Right));
    EXPECT_EQ(Labels(row), "Arc, Line, New");
    EXPECT_EQ(editor.Selection(), row + "/New");
    EXPECT_THAT(editor.Properties(), testing::Contains(testing::Truly(
                                         [](const QString& property) { return property.endsWith("=^C^C_new "); })));
}

} // namespace
