/*
 * Checks the rules for toolbars, their items and the flyouts that lead from one toolbar to
 * another. A flyout stores an alias, not a pointer, so most tests follow that alias back to a
 * toolbar after a copy, move or delete. Contents writes the result as a string, with ">?" where
 * the alias leads nowhere. Tests for refused operations run inside ChangesNothing, which also
 * shows that neither file was modified halfway.
 */
#include "RibbonOutline.h"
#include "TwoFiles.h"

#include "rules/ToolbarItemAction.h"

namespace {

using testing::ElementsAre;

class ToolbarRules : public TwoFiles
{
protected:
    auto* Rule(CNyToolbar* toolbar) { return GetToolbarAction(toolbar, toolbar->GetCustSection(), workspaces); }
    static auto* Item(CNyToolbar* toolbar, int index)
    {
        return GetToolbarItemBaseAction(toolbar->GetItemAt(index), toolbar->GetCustSection(), toolbar);
    }
    static auto* FlyoutAt(const CNyToolbar* toolbar, int index)
    {
        return dynamic_cast<CNyToolbarFlyout*>(toolbar->GetItemAt(index));
    }

    /// What each item leads to: a command's name, ">" and a toolbar's name, or "-".
    static QString Contents(const CNyToolbar* toolbar)
    {
        QStringList parts;
        for (const CNyToolbarItemBase* item : toolbar->Items()) {
            if (const auto* button = dynamic_cast<const CNyToolbarButton*>(item))
                parts << CommandName(button);
            else if (const auto* flyout = dynamic_cast<const CNyToolbarFlyout*>(item))
                parts << '>' + (ShownToolbarOf(flyout) ? ShownToolbarOf(flyout)->GetName() : "?");
            else
                parts << "-";
        }
        return parts.join(' ');
    }

    // The base class is constructed before this member, so `file` is already set here.
    CNyToolbarRoot* const toolbars = ToolbarsOf(file);
};

TEST_F(ToolbarRules, ToolbarsAreCreatedNamedAndDuplicated)
{
    CNyToolbar* draw = main.Toolbar("Draw", {"Line"});
    const CNyToolbar* toolbar = Rule(draw)->NewToolbar();
    EXPECT_THAT(toolbar->GetAliases(), ElementsAre("Toolbar1"));
    EXPECT_EQ(toolbar->GetDefaultX(), 200);

    EXPECT_EQ(Rule(draw)->Rename("My Bar"), kActionOk);
    // No toolbar is named Draw any more, but the renamed one keeps its alias, and aliases count as
    // taken whatever their case.
    EXPECT_EQ(Rule(draw)->Rename("draw"), kActionNameInUse);
    const CNyToolbar* copy = Rule(draw)->Duplicate();
    // The alias is made from the copy's name, with underscores for the spaces.
    EXPECT_THAT(copy->GetAliases(), ElementsAre("Copy_of_My_Bar"));
    EXPECT_NE(copy->GetNameXlsId(), draw->GetNameXlsId());

    CNyToolbar* pasted = nullptr;
    // The paste uses what Duplicate left on the clipboard and goes to the end, index 3, while the
    // duplicate stands right after its source.
    EXPECT_EQ(GetToolbarRootAction(toolbars, file, nullptr)->Paste(&pasted), kActionOk);
    EXPECT_EQ(pasted, toolbars->GetAt(3));
    EXPECT_THAT(IdsOf(*toolbars), ElementsAre("TB_Draw", "TBU_0002", "TBU_0001", "TBU_0003"));
}

TEST_F(ToolbarRules, ACopysAliasNeverShadowsAnotherToolbars)
{
    main.Toolbar("First")->SetAliases({"MY_BAR", "My_Bar1"});
    CNyToolbar* source = other.Toolbar("My Bar");
    source->SetAliases({"My_Bar"});

    const CNyToolbarFlyout* flyout = Rule(main.Toolbar("Draw"))->AppendFlyout(source);
    // My_Bar clashes with MY_BAR because case is ignored, and My_Bar1 is taken as well, so the
    // copy gets the suffix 2. Its name is free and stays.
    EXPECT_EQ(flyout->GetToolbarRef(), "My_Bar2");
    EXPECT_EQ(ShownToolbarOf(flyout)->GetName(), "My Bar");

    // Without a name the new alias is still built from the source's alias, and 2 is now taken too.
    source->SetName("");
    EXPECT_EQ(Rule(toolbars->GetAt(0))->AppendFlyout(source)->GetToolbarRef(), "My_Bar3");
}

TEST_F(ToolbarRules, MovingKeepsReferencesAndDeletingPurgesThem)
{
    CNyToolbar* arcs = main.Toolbar("Arcs");
    CNyToolbar* draw = main.Toolbar("Draw", {">Arcs", "Line", ">MAIN.Arcs"});
    main.Show(main.Workspace("Work"), arcs);
    const CNyWSToolbarRoot* shown = workspaces->GetAt(0)->GetWSToolbarRoot();

    // Both flyouts, the plain one and the one with a group name, still find the toolbar after the
    // move, and the workspace keeps its reference. Deleting the toolbar then removes all three.
    arcs = Rule(arcs)->MoveTo(toolbars, kAppend);
    EXPECT_EQ(Contents(draw), ">Arcs Line >Arcs");
    EXPECT_EQ(shown->GetCount(), 1);
    EXPECT_EQ(Rule(arcs)->Delete(true), kActionOk);
    EXPECT_EQ(Contents(draw), "Line");
    EXPECT_EQ(shown->GetCount(), 0);
}

TEST_F(ToolbarRules, NoOperationPutsAToolbarInsideItself)
{
    CNyToolbar* top = main.Toolbar("Top", {">Middle"});
    CNyToolbar* middle = main.Toolbar("Middle", {">Bottom"});
    CNyToolbar* bottom = main.Toolbar("Bottom");
    // Top leads to Middle and Middle to Bottom. Each call would close a circle, directly or
    // through the others: a copy of ">Middle" in Bottom, for example, would give Middle, Bottom,
    // Middle.
    EXPECT_TRUE(ChangesNothing([&] {
        EXPECT_EQ(Rule(top)->AppendFlyout(top), nullptr);
        EXPECT_EQ(Rule(bottom)->AppendFlyouts({top}), kActionInvalidArgument);
        EXPECT_EQ(Rule(bottom)->AppendItemCopy(top->GetItemAt(0)), nullptr);
        EXPECT_EQ(Item(top, 0)->MoveTo(middle, 0), nullptr);
        EXPECT_EQ(Item(top, 0)->MoveIntoFlyout(FlyoutAt(middle, 0), 0), nullptr);
    }));
    // Moving ">Bottom" up into Top is allowed, since Bottom leads nowhere.
    EXPECT_NE(Item(middle, 0)->MoveTo(top, 0), nullptr);
    EXPECT_EQ(Contents(top), ">Bottom >Middle");
}

TEST_F(ToolbarRules, AFlyoutNeedsAnAliasToNameItsToolbar)
{
    CNyToolbar* draw = main.Toolbar("Draw");
    CNyToolbar* arcs = other.Toolbar("Arcs");
    arcs->SetAliases({""});
    // An empty alias cannot be referred to, so the flyout is refused before the toolbar is copied
    // into the main file.
    EXPECT_TRUE(ChangesNothing([&] { EXPECT_EQ(Rule(draw)->AppendFlyout(arcs), nullptr); }));
    arcs->AddAlias("Second");
    // The empty first alias is skipped and the next one is used.
    EXPECT_EQ(Rule(draw)->AppendFlyout(arcs)->GetToolbarRef(), "Second");
}

TEST_F(ToolbarRules, ACopyFromAnotherFileBringsItsFlyoutsAndEndsAtACycle)
{
    main.Toolbar("Draw");
    CNyToolbar* source = other.Toolbar("Draw", {"Line", ">Arcs", ">Missing"});
    // Arcs leads back to Draw and also to itself, so a copy that followed every flyout anew would
    // not end.
    other.Toolbar("Arcs", {"Arc", ">OTHER.Draw", ">Arcs"});

    const CNyToolbar* copy = Rule(source)->MoveTo(toolbars, 0);
    EXPECT_THAT(NamesOf(*toolbars), ElementsAre("Copy of Draw", "Draw", "Arcs"));
    EXPECT_EQ(Contents(copy), "Line >Arcs >?");
    // The way back leads to the new copy, not to the main file's own Draw, and Arcs is brought
    // over only once.
    EXPECT_EQ(Contents(toolbars->GetAt(2)), "Arc >Copy of Draw >Arcs");
    EXPECT_EQ(FlyoutAt(copy, 2)->GetToolbarRef(), "Missing");

    CNyToolbar* draw = toolbars->GetAt(1);
    // Items moved from another file are copied and the source keeps all three, so the indexes do
    // not shift during the loop.
    for (const int index : {0, 1, 2})
        Item(source, index)->MoveTo(draw, kAppend);
    // Moved singly, the flyout brings its toolbar again under a new name. The one without a
    // toolbar gets an empty alias here, whereas the copy of the whole toolbar kept "Missing".
    EXPECT_EQ(Contents(draw), "Line >Copy of Arcs >?");
    EXPECT_EQ(FlyoutAt(draw, 2)->GetToolbarRef(), "");
    EXPECT_EQ(source->GetItemCount(), 3);
}

TEST_F(ToolbarRules, ItemsInsertAfterThemselvesAndFlyoutsIntoTheirToolbar)
{
    CNyToolbar* draw = main.Toolbar("Draw", {">Arcs", "Line"});
    const CNyToolbar* arcs = main.Toolbar("Arcs", {"Arc"});
    CopyAll(kClipCommand, {main.Command("A"), other.Command("B")});
    // Index 0 is a flyout, so its additions go to the end of Arcs and "Line" stays at index 1.
    // There each addition goes right behind the button, so the later ones come first: A, then B A,
    // then - B A.
    for (const int index : {0, 1}) {
        EXPECT_EQ(Item(draw, index)->Paste(), kActionOk);
        EXPECT_EQ(Item(draw, index)->InsertSeparator(), kActionOk);
        EXPECT_NE(Item(draw, index)->InsertNewFlyout(), nullptr);
    }
    EXPECT_EQ(Contents(arcs), "Arc A B - >Toolbar1");
    EXPECT_EQ(Contents(draw), ">Arcs Line >Toolbar2 - B A");

    EXPECT_EQ(Item(draw, 3)->Rename("Gap"), kActionInvalidArgument);
    // This changes the item's own name, not the command's: Contents still shows Line.
    EXPECT_EQ(Item(draw, 1)->Rename("Segment"), kActionOk);
    EXPECT_EQ(Item(draw, 1)->Duplicate()->GetName(), "Segment");
    // Deleting a flyout keeps the toolbar it leads to.
    EXPECT_EQ(Item(draw, 0)->Delete(), kActionOk);
    EXPECT_EQ(Contents(draw), "Line Line >Toolbar2 - B A");
    EXPECT_NE(toolbars->FindByAlias("Arcs"), nullptr);
}

TEST_F(ToolbarRules, AMissingToolbarOrWrongParentIsReported)
{
    CNyToolbar* draw = main.Toolbar("Draw", {">Missing", "Line"});
    CNyToolbar* edit = main.Toolbar("Edit");
    // The clipboard is filled so that the paste below fails because of the missing toolbar, not
    // for want of an entry.
    CopyAll(kClipCommand, {main.Command("Line")});
    EXPECT_TRUE(ChangesNothing([&] {
        CNyToolbarFlyoutAction* flyout = GetToolbarFlyoutAction(draw->GetItemAt(0), file, draw);
        EXPECT_EQ(flyout->Paste(), kActionNotFound);
        EXPECT_EQ(flyout->AppendCommands({main.Command("Line")}), kActionNotFound);
        EXPECT_EQ(flyout->InsertNewFlyout(), nullptr);
        EXPECT_EQ(Item(draw, 1)->MoveIntoFlyout(FlyoutAt(draw, 0), 0), nullptr);
        // The item belongs to Draw but Edit is given as its parent, so the move is refused.
        EXPECT_EQ(GetToolbarButtonAction(draw->GetItemAt(1), file, edit)->MoveTo(edit, 0), nullptr);
        EXPECT_EQ(Rule(draw)->AppendCommand(nullptr), nullptr);
        EXPECT_EQ(Rule(draw)->CopyToRibbonPanel(nullptr), nullptr);
    }));
}

TEST_F(ToolbarRules, AToolbarWithNestedFlyoutsBecomesAPanel)
{
    CNyToolbar* draw = other.Toolbar("Draw", {"Line", "-", ">Arcs", ">Missing", "#LayerControl", "Move"});
    other.Toolbar("Arcs", {">Circles", "Arc", "-", "#ColorControl", ">Missing", "Spline", "Helix"});
    other.Toolbar("Circles", {"-", "Circle", "Ellipse"});
    for (const char* name : {"Circle", "Spline", "Helix"})
        other.Command(name)->SetLargeImage(name);

    const CNyRibbonPanelSource* panel = Rule(draw)->CopyToRibbonPanel(file);
    EXPECT_EQ(panel->GetName(), "Draw");
    // Arcs becomes a split button. Its nested flyout is reduced to its first command, Circle, and
    // the control and the missing flyout are dropped. Five items are left at the top level: three
    // before the break and two after it.
    EXPECT_EQ(Outline(panel->Items()), "[Line - Arcs(Circle Arc - Spline Helix)] | [LayerControl Move]");
    // The image comes from the first command of Arcs itself that has a large one: Arc has none,
    // and Circle, which comes from the nested toolbar, is passed over.
    EXPECT_EQ(ItemAt<CNyRibbonSplitButton>(panel, 0, 2)->GetLargeImage(), "Spline");
    EXPECT_EQ(CommandName(ItemAt<CNyRibbonCommandButton>(panel, 2, 1)), "Move");
    EXPECT_EQ(Outline(Rule(main.Toolbar("Two", {"A", "B"}))->CopyToRibbonPanel(file)->Items()), "[A B] |");
}

} // namespace
