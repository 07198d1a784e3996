/*
 * Sets up the customization files, the dialog driver and the tree checks that the command tests
 * share. The constructor of Scene only fills the two file builders, and Open then hands them to
 * the editor, so additions to the files belong between the two. After that, tests act through the
 * editor and compare outlines, selections or whole trees. SceneTest joins a Scene to a test
 * fixture, while a test that covers both tabs makes a new Scene for each.
 */
#pragma once

#include "commands/EditContext.h"
#include "controls/tree/CuiTreeCtrl.h"
#include "rules/Clipboard.h"
#include "shell/CUIDlg.h"
#include "support/editor/EditorDriver.h"
#include "support/model/FileBuilder.h"
#include "support/tree/TreeChecks.h"

#include <gmock/gmock.h>

/// What a test waits beyond the interval of a timer, for it to have fired.
inline constexpr int kPastTheTimer = 300;
inline constexpr EditTab kBothTabs[] = {EditTab::kElements, EditTab::kTransfer};

/// The dialog on a main file with something of every kind, and on the partial file EXTRA. A test may add to both
/// before it opens the dialog.
struct Scene
{
    Scene()
    {
        // The clipboard is not part of the scene, so what an earlier test copied could otherwise
        // still be pasted here.
        ClearElementClipboard();
        CNyWorkspace* workspace = main.Workspace("Plain");
        // A leading ">" refers to another element by name. Arcs is made only on the next line, so
        // such a name may come before its element.
        main.Show(workspace, main.Toolbar("Draw", {"Line", ">Arcs", "#LayerControl"}));
        main.Toolbar("Arcs", {"Arc", "Circle"});
        main.Toolbar("Modify", {"Move", "-"});

        // Has no alias and is reached through the ">Recent" entries of File and Edit, which gives
        // the scene a submenu with two parents.
        main.Menu("Recent", {}, {"Last"});
        main.Show(workspace, main.Menu("File(&F)", "POP1", {"Open", ">Recent", "Quit"}));
        main.Menu("Edit", "POP2", {"Undo", ">Recent"});
        main.Menu("Grips", "POP500", {"Move", ">Edit"});

        main.Shortcut("Line", "CTRL", "L");
        main.Shortcut("Arc", "CTRL", "A");
        main.Shortcut("Move", "CTRL", "M");
        main.DoubleClick("LINE", "Line");
        main.DoubleClick("ARC", "Arc");

        main.Show(workspace, main.QuickAccessToolbar("Quick", {"Open", ">Undo", "-"}));
        CNyRibbonPanelSource* shapes = main.Panel("Shapes", {{"Line", ">Arc"}, {"-"}});
        // Takes the second item of Shapes by position, so a change to the rows above can move the
        // sub panel.
        main.SubPanel(shapes->Items().GetAt(1), {{"Move"}});
        main.Panel("Tools", {{"Move"}});
        main.Show(workspace, main.Tab("Home", {"Shapes", "Tools"}));
        main.Tab("View", {"Shapes"});

        main.TabletMenu("TABLET1", 1, 2, {"Line"});
        main.DigitizerGroup("BUTTONS1", {"Line", ""});
        main.ImageMenu("Tiles", {"Line", "Arc"});

        extra.Workspace("Own");
        extra.Toolbar("Build", {"Wall"});
    }

    void Open(EditTab tab = EditTab::kElements)
    {
        // The command name decides on which tab the dialog opens.
        editor.Open(main.File(), {extra.File()}, tab == EditTab::kElements ? "CUI" : "CUIEXPORT");
    }

    /// Opens the Transfer tab with the main file on the left and this one on the right.
    void OpenBeside(const FileBuilder& file)
    {
        Open(EditTab::kTransfer);
        // Both replies are queued before the press, which is what brings up the question and then
        // the file dialog.
        prompts.WillAnswer(Answer::No);
        prompts.WillChooseFile(editor.host.Save(*file.File(), "other.cuix"));
        editor.Press("Open customization file", 1);
    }

    void Delete(const Node& node) { editor.Choose("Delete", node, Answer::Yes); }

    void CopyAndPaste(const Node& source, const Node& target)
    {
        editor.Choose("Copy", source);
        editor.Choose("Paste", target);
    }

    QString Below(const Node& node) const { return Outline(editor.Item(node)); }
    CNyCustSection* RightFile() const { return GetNode(editor.Tree(1).GetRootItem())->section; }

    testing::AssertionResult IsSelected(const Node& node) const
    {
        if (editor.Tree(node.tree).currentItem() == editor.Item(node))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the selection is " << editor.Selection(node.tree).toStdString();
    }

    /// Whether every element tree on show equals a freshly built one.
    testing::AssertionResult TreesAreFresh() const
    {
        int count = 0;
        for (const EditContext* context : editor.Dialog().findChildren<EditContext*>()) {
            // Trees that are not on show, such as those of another tab, are left out of the
            // comparison.
            if (!context->GetTree().isVisible())
                continue;
            ++count;
            if (auto result = MatchesFreshTree(context->GetSynchronizer()); !result)
                return result;
        }
        // Without a visible tree nothing was compared, and that counts as a failure rather than a
        // pass.
        return testing::AssertionResult(count > 0) << "no tree shows";
    }

    // Must stay ahead of prompts, which is bound to a member of the editor when the scene is made.
    EditorDriver editor;
    ScriptedPrompts& prompts = editor.prompts;
    FileBuilder main{"MAIN"};
    FileBuilder extra{"EXTRA"};
};

// Test files give this an alias, and the alias becomes the name of their suite.
struct SceneTest : testing::Test, Scene
{};

inline Node InExtra(const QString& path)
{
    return "MAIN/Partial Customization Files/EXTRA/" + path;
}

inline const char* NameOf(EditTab tab)
{
    return tab == EditTab::kElements ? "Elements tab" : "Transfer tab";
}
