/*
 * Builds the two files that the drop tests share, opens the dialog on them and compares its trees
 * with freshly built ones. The constructor fills the files, a test may add to them, and one of the
 * two Open methods then shows them, either with OTHER as a partial file in MAIN's tree or with a
 * tree for each file. TearDown finally checks that the drops have left the trees as a rebuild
 * would make them.
 */
#include "DropFixture.h"

#include "controls/list/CuiListCtrl.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "shell/CUIDlg.h"
#include "support/tree/TreeChecks.h"
#include "tree/NodeTypes.h"

namespace {

// Order and gaps matter here, since the tests compare labels and address nodes by path and
// position.
void FillMain(FileBuilder& file)
{
    file.Command("New");
    file.Workspace("Drafting");
    file.Toolbar("Arcs", {"Arc", "Bow"});
    file.Toolbar("Draw", {"Line", ">Arcs", "Circle"});
    file.Toolbar("Modify", {"Move"});

    // The menus that "Menus" doesn't list come first, so that a node's position is not its menu's.
    file.Menu("Recent", {}, {"Last"});
    // Context and Grips are listed under Shortcut Menus, and File, Edit and Help under Menus. File
    // is thus the first node there but the fourth menu in the file.
    file.Menu("Context", "POP500", {"Undo", ">Recent"});
    file.Menu("Grips", "POP501", {"Stretch"});
    file.Menu("File", "POP1", {"Open", ">Recent", "Save"});
    file.Menu("Edit", "POP2", {"Cut"});
    file.Menu("Help", "POP3");

    file.Shortcut("Open", "CTRL", "O");
    file.Shortcut("Save", "CTRL", "S");
    file.DoubleClick("Text", "Spell");
    file.DoubleClick("Block", "Explode");

    CNyQuickAccessToolbar* quick = file.QuickAccessToolbar("Quick", {"Open", "Save"});
    quick->Items().InsertOfType(kAppend, kRibbonItemStandardItem)->SetId("ID_Undo");
    file.QuickAccessToolbar("Spare", {"Cut"});

    file.Panel("Shapes", {{"Line", ">Arc"}, {"#Layer"}});
    CNyRibbonItem* row = file.Panel("Tools", {{"Move"}})->Items().GetAt(0);
    file.SubPanel(row, {{"Cut"}});
    // A cast to a reference throws if the object has another type, so a wrong setup fails here and
    // not later in a test.
    auto& items = dynamic_cast<CNyRibbonRow&>(*row).Items();
    items.InsertOfType(kAppend, kRibbonItemToggleButton)->SetText("Snap");
    // Without a text of its own, it is called after its primary command.
    auto& unnamed = dynamic_cast<CNyRibbonSplitButton&>(*items.InsertOfType(kAppend, kRibbonItemSplitButton));
    unnamed.GetPrimaryCommand()->SetMacroId("ID_Bow");
    file.Tab("Home", {"Shapes", "Tools"});
    file.Tab("View");

    // The middle cell stays empty, as does the middle button of BUTTONS1, for drops that fill a
    // free place. TABLET2 is full.
    file.TabletMenu("TABLET1", 1, 3, {"Line", "", "Arc"});
    file.TabletMenu("TABLET2", 1, 1, {"Move"});
    file.DigitizerGroup("BUTTONS1", {"Line", "", "Arc"});
    file.DigitizerGroup("BUTTONS2", {"Move"});
    file.ImageMenu("Hatches", {"Brick", "Sand"});
    file.ImageMenu("Fonts", {"Roman"});
}

// The names are new, but aliases such as POP1, TABLET1 and BUTTONS1 occur in MAIN too, so copied
// elements meet aliases that are taken.
void FillOther(FileBuilder& file)
{
    file.Workspace("Piping");
    file.Toolbar("Valves", {"Gate"});
    file.Toolbar("Pipes", {"Pipe", ">Valves"});
    file.Menu("Bends", {}, {"Elbow"});
    file.Menu("Plant", "POP1", {"Pipe", ">Bends"});
    file.Menu("Fitting", "POP500", {"Gate"});
    file.Shortcut("Pipe", "CTRL", "P");
    file.DoubleClick("Tank", "Fill");
    file.QuickAccessToolbar("Handy", {"Pipe"});
    file.Panel("Routing", {{"Pipe"}})->GetDialogBoxLauncher()->SetMacroId("ID_Gate");
    file.Tab("Layout", {"Routing"});
    file.TabletMenu("TABLET1", 1, 1, {"Pipe"});
    file.DigitizerGroup("BUTTONS1", {"Pipe"});
    file.ImageMenu("Symbols", {"Pump"});
}

} // namespace

DropFixture::DropFixture()
{
    FillMain(main);
    FillOther(other);
}

void DropFixture::TearDown()
{
    // A test that closed the dialog, for example with OK, has no trees left to compare.
    if (editor.IsOpen())
        ExpectFreshTrees();
}

void DropFixture::OpenElements()
{
    editor.Open(main.File(), {other.File()});
}

void DropFixture::OpenTransfer()
{
    editor.Open(main.File(), {}, "CUIEXPORT");
    editor.prompts.WillAnswer(Answer::No); // The new file that the panel starts on is not kept.
    // Both answers have to be queued before the press that asks for them. OTHER goes through a
    // file on disk, so the right panel shows what was read from there and not the object that
    // other holds.
    editor.prompts.WillChooseFile(editor.host.Save(*other.File(), "other.cuix"));
    editor.Press("Open customization file", 1);
}

QString DropFixture::Below(const Node& node) const
{
    return Outline(editor.Item(node));
}

const CCuiListCtrl& DropFixture::ShortcutList() const
{
    return dynamic_cast<CCuiListCtrl&>(*editor.Dialog().findChild<QWidget*>("IDC_SHORTCUT_LIST"));
}

void DropFixture::ExpectFreshTrees() const
{
    const CCustSectionList& sections = editor.Dialog().GetSections();
    const CCuiTreeCtrl& first = editor.Tree();
    // With a second tree both sides are panels; a tree on its own is that of the elements tab. The
    // file node has a different type in the two, and the fresh tree has to be built with the same
    // one.
    if (first.m_pOtherTree) {
        EXPECT_TRUE(MatchesFreshTree(first, sections, kPanelFileNode));
        EXPECT_TRUE(MatchesFreshTree(*first.m_pOtherTree, sections, kPanelFileNode));
    } else {
        EXPECT_TRUE(MatchesFreshTree(first, sections, kElementsFileNode));
    }
}
