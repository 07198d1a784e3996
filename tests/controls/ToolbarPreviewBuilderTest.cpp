/*
 * Checks the strip that previews a toolbar with a hand-built tree and simulated mouse events. A
 * test builds a toolbar through main, Show lists it in the tree and gives its node to the builder,
 * and Drag plays a move on the strip. The builder answers with ButtonMoved, which the fixture
 * writes down as text, or with a selection in the tree, which treeOwner notes. Item nodes keep the
 * position they had when shown as their label, so a label names the same item after moves and
 * deletions.
 */
#include "controls/toolbar/ToolbarPreviewBuilder.h"

#include "RecordingOwner.h"
#include "controls/toolbar/CuiToolBar.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "files/CustSectionList.h"
#include "support/host/TestHost.h"
#include "support/model/FileBuilder.h"

#include <QTest>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

class ToolbarPreview : public testing::Test
{
protected:
    void SetUp() override
    {
        // The tests go on editing this file through main, so toolbars and commands added later are
        // found in sections too.
        sections.Append(main.Take());
        tree.SetOwner(&treeOwner, 1, "tree");
        QObject::connect(&builder, &CToolbarPreviewBuilder::ButtonMoved,
                         [this](const QTreeWidgetItem* moved, const QTreeWidgetItem* neighbour, bool before) {
                             drops << moved->text(0) + (before ? " before " : " after ") + neighbour->text(0);
                         });
        pane.resize(400, 100);
        pane.show();
    }

    /// Lists the toolbar in the tree, with its items labelled by position, and shows it.
    QTreeWidgetItem* Show(CNyToolbar* toolbar)
    {
        QTreeWidgetItem* node = tree.InsertNode({CuiNodeKind::kToolbar, toolbar, main.File()}, "toolbar", 0, nullptr);
        for (int index = 0; CNyToolbarItemBase * item : toolbar->Items())
            tree.InsertNode({CuiNodeKind::kToolbar, item, main.File(), false, true}, QString::number(index++), 0, node);
        tree.SelectItem(node);
        builder.BuildToolbarPreview(GetNode(node), toolbar);
        return node;
    }

    void Drag(int from, int to)
    {
        // The end lies 3 pixels past the centre, in the direction of the drag. Drag(3, 0) lets go
        // left of the centre of button 0 and reports before; Drag(0, 2) ends right of the centre
        // of button 2 and reports after.
        const QPoint end = strip.GetButtonRect(to).center() + QPoint(to < from ? -3 : 3, 0);
        QTest::mousePress(&strip, Qt::LeftButton, {}, strip.GetButtonRect(from).center());
        QTest::mouseMove(&strip, end);
        QTest::mouseRelease(&strip, Qt::LeftButton, {}, end);
    }

    TestHost host;
    FileBuilder main{"MAIN"};
    CCustSectionList sections;
    // Members are destroyed in reverse order, so the owner outlives the tree, and the tree
    // outlives the builder that refers to it.
    CRecordingOwner treeOwner;
    CCuiTreeCtrl tree;
    QWidget pane;
    QWidget panelPreview{&pane};
    CToolbarPreviewBuilder builder{panelPreview, tree, sections};
    CCuiToolBar& strip = *builder.m_toolbarPreview;
    QStringList drops;
};

TEST_F(ToolbarPreview, ShowsEveryItemInAStrip)
{
    main.Command("Line")->SetSmallImage("LINE");
    CNyToolbar* draw = main.Toolbar("Draw", {"Line", "Arc", "-", "#LayerControl"});
    // No command has this id, so the Arc button shows neither a tooltip nor an image.
    static_cast<CNyToolbarButton*>(draw->GetItemAt(1))->SetMacroId("ID_Gone");
    Show(draw);

    EXPECT_TRUE(panelPreview.isHidden());
    EXPECT_EQ(strip.size(), QSize(23 + 23 + 8 + 70 + 16, 50));
    QStringList tips;
    for (const ToolBarButton& button : strip.GetButtons())
        tips << button.toolTip + (button.image.isNull() ? "" : " with image");
    EXPECT_THAT(tips, ElementsAre("Line with image", "", "", "Layer Control"));

    Show(main.Toolbar("Empty"));
    EXPECT_TRUE(strip.isVisible());
    EXPECT_EQ(strip.GetCaption(), "Empty");
    EXPECT_TRUE(strip.GetButtons().isEmpty());
}

TEST_F(ToolbarPreview, ButtonsStandForTheNodesOfTheirOwnItems)
{
    QTreeWidgetItem* node = Show(main.Toolbar("Draw", {"Line", "Arc", ">Circles", "Ray"}));
    // Only the node goes; the toolbar keeps four items and the strip four buttons. Button 1 now
    // stands for no node, so the two drags that start or end on it report nothing.
    tree.DeleteItem(node->child(1));
    Drag(3, 0);
    Drag(0, 2);
    Drag(1, 3);
    Drag(3, 1);
    EXPECT_THAT(drops, ElementsAre("3 before 0", "0 after 2"));

    treeOwner.Take();
    Drag(2, 2);
    EXPECT_EQ(tree.currentItem()->text(0), "2");
    EXPECT_THAT(treeOwner.Take(), Contains(CTN_SELCHANGED));
}

TEST_F(ToolbarPreview, FollowsMovesAndDeletes)
{
    CNyToolbar* draw = main.Toolbar("Draw", {"Line", "Arc", "Ray"});
    QTreeWidgetItem* node = Show(draw);
    EXPECT_TRUE(builder.IsShowing(GetNode(node), draw));
    // The model now reads Line, Ray, Arc while the strip still has the old order.
    draw->Items().Move(2, 1);
    EXPECT_FALSE(builder.IsShowing(GetNode(node), draw));

    draw->RemoveItemAt(0);
    // Deleting the node makes the strip catch up with the model: Line is gone, and Ray, labelled
    // 2, comes first.
    tree.DeleteItem(node->child(0));
    ASSERT_EQ(strip.GetButtons().size(), 2);
    EXPECT_EQ(builder.FindToolbarTreeItem(0)->text(0), "2");

    tree.DeleteAllItems();
    EXPECT_TRUE(strip.isHidden());
    EXPECT_EQ(builder.FindToolbarTreeItem(0), nullptr);
}

TEST_F(ToolbarPreview, AFlyoutBorrowsTheImageOfTheFirstCommandThatItLeadsTo)
{
    main.Command("Arc")->SetSmallImage("ARC");
    main.Command("Line")->SetSmallImage("LINE");
    CNyToolbar* arcs = main.Toolbar("Arcs", {"-", "Ray", "Arc", "Line"});
    static_cast<CNyToolbarButton*>(arcs->GetItemAt(1))->SetMacroId("ID_Gone");
    main.Toolbar("Nested", {"#LayerControl", ">Arcs", "Line"});
    main.Toolbar("Ping", {">Pong", "Line"});
    main.Toolbar("Pong", {">Ping"});
    // Arcs skips its separator and the button without a command and finds ARC. Nested goes down
    // into Arcs before it looks at Line. Ping leads to Pong and back, and the search ends there
    // without an image although Line follows. Gone names no toolbar.
    const CNyToolbar* draw = main.Toolbar("Draw", {">Arcs", ">Nested", ">Ping", ">Gone", ">Arcs"});
    auto* own = static_cast<CNyToolbarFlyout*>(draw->GetItemAt(4));
    own->SetUseOwnIcon(true);
    own->SetSmallImage("OWN");

    const auto imageName = [this](const CNyToolbarItemBase* item) {
        return GetFlyoutImageName(sections, static_cast<const CNyToolbarFlyout*>(item));
    };
    EXPECT_THAT(Each(draw->Items(), imageName), ElementsAre("ARC", "ARC", "", "", "OWN"));
}

} // namespace
