/*
 * Types values into the property rows of workspace nodes and checks what the page shows afterwards
 * and what the saved file holds. SetValue commits at once, whereas TypeValue leaves the text
 * pending until a click elsewhere or OK commits it, and several tests turn on that difference.
 * Refused input must bring a message, keep the stored value and leave Apply disabled.
 */
#include "WorkspacesFixture.h"
#include "controls/grid/PropertiesCells.h"
#include "controls/grid/PropertiesInfoShow.h"

#include <QLabel>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct WorkspaceProperties : WorkspacesFixture
{
    /// Sets each "Label=value" on the node's page, which must show just these rows when it is built again.
    void Edit(const QString& path, const QStringList& rows)
    {
        editor.Select(OnRight(path));
        // Splits at the first '=' only, so a value may itself contain one.
        for (const QString& row : rows)
            editor.SetValue(row.section('=', 0, 0), row.section('=', 1));
        // The folder has an empty page, so going there and back forces the rows to be built from
        // the stored values.
        editor.Select(OnRight("Workspaces"));
        EXPECT_THAT(editor.Properties(), IsEmpty());
        editor.Select(OnRight(path));
        // Compares the whole page in order, so an empty list of rows asserts that the node has
        // none.
        EXPECT_EQ(editor.Properties(), rows);
    }
};

TEST_F(WorkspaceProperties, EveryRowOfEveryPageIsStored)
{
    Open();
    Edit(kHome + "/Quick Access Toolbars/Quick", {"Orientation=Below Ribbon"});
    Edit(kHome + "/Toolbars/View", {"Orientation=Left", "Default X Location=10", "Default Y Location=20", "Rows=3"});
    Edit(kHome + "/Palettes/Layers", {"Show=Yes", "Orientation=Top", "Allow Docking=No", "Auto Hide=Off",
                                      "Use Transparency=Yes", "Width=300", "Height=400"});
    Edit(kHome + "/Ribbon Tabs/Start", {"Show=No"});
    Edit(kHome + "/Ribbon Tabs/Start/Arcs", {"Show=No", "Orientation=Floating", "Panel Resize Order=7"});
    Edit(kHome + "/Menus/File", {});
    Edit(kHome + "/Quick Access Toolbars", {});
    // Addressed by position because the Name row renames the node, and Edit has to find it again
    // by the same path.
    Edit("Workspaces/[0]", {"Name=Work", "Description=For work", "Start On=Layout", "Menu bar=Off", "Status bar=All on",
                            "Navigation bar=Off", "Model/Layout tabs=On", "Screen menus=Off", "Scroll bars=On"});
    EXPECT_EQ(editor.Selection(1), "Workspaces/Work");

    editor.Press("OK");
    const auto saved = editor.Saved();
    const CNyWorkspace& work = *saved->GetWorkspaceRoot()->GetAt(0);
    // The stored numbers do not follow On and Off uniformly: Off is 0 for the menu bar but 1 for
    // the navigation bar and screen menus, and On is 0 for the layout tabs and scroll bars.
    EXPECT_THAT((std::vector{work.GetStartOn(), work.GetMenuBar(), work.GetStatusBar(), work.GetNavigationBar(),
                             work.GetModelLayoutTabs(), work.GetScreenMenus(), work.GetScrollBars()}),
                ElementsAre(1, 0, 2, 1, 0, 1, 0));
    const CNyWSPalette& palette = *work.GetWSPaletteRoot()->GetAt(0);
    EXPECT_THAT((std::vector{palette.GetShow(), palette.GetOrientation(), palette.GetAllowDocking(),
                             palette.GetAutoHide(), palette.GetUseTransparency(), palette.GetWidth()}),
                ElementsAre(1, 2, 0, 1, 1, 300));
    EXPECT_FALSE(work.GetWSRibbonRoot()->GetAt(0)->GetShow());
}

TEST_F(WorkspaceProperties, RefusedValuesComeBack)
{
    Open();
    editor.Select(OnRight(kHome + "/Toolbars/Draw"));
    // A negative number, trailing text, and one more than the largest 32-bit signed integer,
    // 2147483647.
    for (const char* text : {"-5", "1x", "2147483648"}) {
        editor.SetValue("Rows", text);
        EXPECT_THAT(editor.prompts.TakeMessages(), ElementsAre("Value must be number."));
        EXPECT_EQ(editor.Value("Rows"), "1");
    }
    // This one is committed by the click that leaves its page.
    editor.Select(OnRight("Workspaces/Plain"));
    // Spare is already the name of another workspace, so the rename is refused; the click still
    // moves on and the page shows Home.
    editor.TypeValue("Name", "Spare");
    editor.Select(OnRight(kHome));
    EXPECT_EQ(editor.prompts.TakeMessages().size(), 1);
    EXPECT_EQ(editor.Value("Name"), "Home");
    EXPECT_FALSE(editor.IsEnabled("Apply"));
}

TEST_F(WorkspaceProperties, ATakenValueReadsAsItWasStored)
{
    Open();
    const std::pair<QString, const char*> cells[] = {{kHome + "/Ribbon Tabs/Start/Arcs", "Panel Resize Order"},
                                                     {kHome + "/Toolbars/View", "Default X Location"},
                                                     {kHome + "/Palettes/Layers", "Width"}};
    for (const auto& [path, label] : cells) {
        SCOPED_TRACE(label);
        editor.Select(OnRight(path));
        // The second of each pair leaves the stored value as the first made it.
        for (const auto& [text, stored] : {std::pair("", "0"), {"", "0"}, {"007", "7"}, {"07", "7"}}) {
            // Typing 007 stores 7; typing 07 then changes nothing in the model, yet the cell must
            // still be rewritten to 7.
            editor.SetValue(label, text);
            EXPECT_EQ(editor.Value(label), QString(stored)) << "typed '" << text << "'";
            EXPECT_TRUE(editor.Cell(label)->font().bold());
        }
        // A click in the other tree commits too, and leaves the page on show.
        editor.TypeValue(label, "");
        editor.Select("MAIN/Ribbon");
        EXPECT_EQ(editor.Value(label), "0");
    }
}

TEST_F(WorkspaceProperties, ATypedValueGoesToItsOwnWorkspaceHoweverThePageIsLeft)
{
    Open();
    editor.Select(OnRight("Workspaces/Plain"));
    editor.TypeValue("Name", "Simple");
    editor.Select(OnRight("Workspaces/Spare"));
    // Simple lands on Plain, where it was typed, not on Spare, whose click committed it.
    EXPECT_THAT(Right("Workspaces"), ElementsAre("Home Default(current)", "Simple", "Spare"));

    editor.SetValue("Description", "First");
    // The id taken after the first description must survive the second, which replaces just the
    // text.
    const QString textId = Workspace("Spare").GetDescriptionXlsId();
    EXPECT_TRUE(textId.startsWith("XLS_"));
    editor.TypeValue("Description", "Second");
    editor.Press("OK");
    const auto saved = editor.Saved();
    EXPECT_EQ(saved->GetWorkspaceRoot()->GetAt(2)->GetDescription(), "Second");
    EXPECT_EQ(saved->GetWorkspaceRoot()->GetAt(2)->GetDescriptionXlsId(), textId);
}

TEST_F(WorkspaceProperties, ANameShowsItsHelpUntilThePageChanges)
{
    Open();
    editor.Select(OnRight(kHome + "/Toolbars/Draw"));
    user::Click(user::CentreOf(editor.Cell("Rows")->m_pName));
    // The help pane is a sibling of the properties control; the loop keeps the first child that
    // casts to it.
    const CPropertiesInfoShow* help = nullptr;
    for (QObject* child : editor.Control<QWidget>("IDC_PROPERTIES").parent()->children())
        help = help ? help : dynamic_cast<CPropertiesInfoShow*>(child);
    EXPECT_EQ(help->m_title->text(), "Rows");
    EXPECT_EQ(help->m_text->text(), "Specifies the number of rows for an undocked toolbar.");
    editor.Select(OnRight(kHome));
    EXPECT_EQ(help->m_text->text(), "");
}

} // namespace
