/*
 * Checks what the two trees of the workspace page list: the elements of the chosen file on one
 * side, the references held by the workspaces on the other. The tests compare outlines or child
 * lists, then act through menus, other tabs or the file combo and look at the tree or the model
 * again. They also cover references that resolve to nothing and a collapsed properties pane.
 */
#include "WorkspacesFixture.h"
#include "controls/panes/StretchShrinkWnd.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "support/tree/TreeChecks.h"

#include <QComboBox>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using WorkspaceTrees = WorkspacesFixture;

// Writes the stored group and id directly, so a reference can name something that does not exist.
void Point(CNyWSReference* reference, const QString& group, const QString& id)
{
    reference->SetMenuGroupName(group);
    reference->SetTargetId(id);
}

TEST_F(WorkspaceTrees, ShowWhatWorkspacesCanHoldAndWhatTheyDoHold)
{
    main.File()->AddPartialFile("plugins/gone.cuix");
    Open();
    const QString extraFolders =
        "Quick Access Toolbars[Quick], Ribbon[Tabs[Start]], Toolbars[Draw, Walls], Menus[Build]";
    // The fixture also makes a Context menu and the panels Lines and Arcs in main; this tree must
    // leave them out.
    const QString mainFolders = "Quick Access Toolbars[Quick, Slow], Ribbon[Tabs[Start, Insert]], "
                                "Toolbars[Draw, Modify, View], Menus[File, Edit]";
    EXPECT_EQ(Outline(editor.Item("MAIN")),
              mainFolders + ", Partial Customization Files[gone (UnResolved), EXTRA[" + extraFolders + "]]");
    EXPECT_THAT(Right("Workspaces"), ElementsAre("Home Default(current)", "Plain", "Spare"));
    EXPECT_EQ(Outline(editor.Item(OnRight(kHome))), "Quick Access Toolbars[Quick], Toolbars[Draw, View], Menus[File], "
                                                    "Palettes[Layers], Ribbon Tabs[Start[Lines, Arcs]]");
    EXPECT_FALSE(editor.IsEnabled("Apply"));

    auto& files = editor.Control<QComboBox>("IDC_FILE_COMBO");
    user::Pick(files, "Main Customization File(main.cuix)");
    EXPECT_EQ(Outline(editor.Item("MAIN")), mainFolders);
    user::Pick(files, "EXTRA");
    EXPECT_EQ(Outline(editor.Item("EXTRA")), extraFolders);
}

TEST_F(WorkspaceTrees, ReferencesNameTheirGroupAndUnresolvedOnesAreKept)
{
    // One is found in EXTRA, one in main despite the different case of its group, one names an
    // unknown group and one an unknown id. The label keeps the group as stored, hence "Group:
    // main".
    for (const auto& [group, id] : {std::pair("EXTRA", "TB_Walls"), {"main", "tb_draw"}, {"GONE", "X"}, {"MAIN", "X"}})
        Point(plain->GetWSToolbarRoot()->Insert(kAppend), group, id);
    main.Show(plain, main.Menu("&Cut && Paste(&C)", "POP3"));
    // Lines is a panel of main, not of EXTRA, so within this tab it stays unresolved.
    main.Show(plain, extra.Tab("More", {"Doors", "Lines"}));
    Point(plain->GetWSQATRoot(), "GONE", "QAT_Quick");
    Open();
    EXPECT_EQ(Outline(editor.Item(OnRight("Workspaces/Plain"))),
              "Quick Access Toolbars, "
              "Toolbars[Walls(Group: EXTRA), Draw(Group: main), UnResolved (Group: GONE), UnResolved (Group: MAIN)], "
              "Menus[Cut && Paste(&C)], Palettes, Ribbon Tabs[More(Group: EXTRA)[Doors, UnResolved]]");

    editor.Choose("Set Current", OnRight("Workspaces/Plain"));
    editor.Press("OK");
    const auto saved = editor.Saved();
    const CNyWorkspace& kept = *saved->GetWorkspaceRoot()->FindByName("Plain");
    EXPECT_TRUE(kept.IsCurrent());
    EXPECT_EQ(kept.GetWSToolbarRoot()->GetCount(), 4);
    // The folder was shown empty, yet the id that could not be resolved has to survive the save.
    EXPECT_EQ(kept.GetWSQATRoot()->GetQatId(), "QAT_Quick");
}

TEST_F(WorkspaceTrees, CatchUpWithTheOtherPagesWhenShownAgain)
{
    Open();
    // Leaves with the page of View on show; View is then deleted elsewhere, so the pane must be
    // empty on return.
    editor.Select(OnRight(kHome + "/Toolbars/View"));
    user::Pick(editor.Control<QComboBox>("IDC_FILE_COMBO"), "EXTRA");
    editor.ShowTab("Elements Customization");
    editor.Choose("Delete", "MAIN/Toolbars/View", Answer::Yes);
    editor.Rename("MAIN/Toolbars/Draw", "Sketch");
    editor.ShowTab(kTab);
    EXPECT_THAT(editor.Children("MAIN/Toolbars"), ElementsAre("Sketch", "Modify"));
    EXPECT_THAT(Right(kHome + "/Toolbars"), ElementsAre("Sketch"));
    EXPECT_TRUE(editor.Item(OnRight(kHome + "/Toolbars"))->isExpanded());
    EXPECT_THAT(editor.Properties(), IsEmpty());

    // This replaces the working copies.
    editor.Select(OnRight(kHome + "/Toolbars/Sketch"));
    editor.ShowTab("Elements Customization");
    editor.Press("Apply");
    editor.Choose("Restore", "MAIN", Answer::Yes);
    editor.ShowTab(kTab);
    EXPECT_THAT(Right(kHome + "/Toolbars"), ElementsAre("Draw", "View"));
    editor.Choose("Remove from Workspace", OnRight(kHome + "/Toolbars/Draw"), Answer::Yes);
    // Two references came back and one was removed; a count of 1 in the editor's file shows that
    // the tree works on the new copies.
    EXPECT_EQ(Workspace("Home").GetWSToolbarRoot()->GetCount(), 1);
}

TEST_F(WorkspaceTrees, ACollapsedPropertiesPaneOpensAgainAfterAnotherNodeWasSelected)
{
    Open();
    auto* pane = dynamic_cast<StretchShrinkWnd*>(editor.Control<QWidget>("IDC_PROPERTIES").parent()->parent());
    const QRect open = pane->geometry();
    const user::Spot caption{pane, {100, 10}};
    user::Click(caption);
    editor.Select(OnRight("Workspaces/Plain"));
    // Selecting a node leaves the pane collapsed to its caption; the second click must restore
    // both position and size.
    EXPECT_EQ(pane->height(), StretchShrinkWnd::kCaptionHeight);
    user::Click(caption);
    EXPECT_EQ(pane->geometry(), open);
}

} // namespace
