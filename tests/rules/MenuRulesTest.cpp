/*
 * Checks what happens to menus and their entries when rules create, rename, paste, move or delete
 * them. The fixture puts the menus Draw and Arcs into one of two files; a test fetches the rule
 * for an element, runs operations and compares the menus afterwards with a text made by Outline.
 * Entries refer to their sub-menu instead of holding it, so several cases concern references that
 * dangle, loop or clash. Operations may also change the clipboard and the modified flag, which
 * some tests check as well.
 */
#include "TwoFiles.h"
#include "rules/PopMenuItemAction.h"
#include "rules/PopMenuRootAction.h"
#include "rules/References.h"
#include "rules/WorkspaceReferences.h"

using testing::ElementsAre;

namespace {

class MenuRules : public TwoFiles
{
protected:
    CNyPopMenuRootAction* Menus() const { return GetPopMenuRootAction(MenusOf(file), file, WorkspacesOf(file)); }
    CNyPopMenuAction* Rule(CNyPopMenu* menu) const { return GetPopMenuAction(menu, file, WorkspacesOf(file)); }

    CNyPopMenuItemAction* Entry(CNyPopMenu* menu, int index) const
    {
        return GetPopMenuItemAction(menu->GetItemAt(index), file, true, menu, kParentMenu);
    }

    CNyPopMenuRefAction* SubMenuEntry(CNyPopMenu* menu, int index) const
    {
        return GetPopMenuRefAction(menu->GetItemAt(index), file, true, menu, kParentMenu);
    }

    static CNyPopMenu* SubMenu(const CNyPopMenu* menu, int index)
    {
        return FindReferencedMenu(dynamic_cast<CNyPopMenuRef*>(menu->GetItemAt(index)));
    }

    /// The entries as "Line - Arcs(Arc)", with "?" for a missing sub-menu. The menu must hold no cycle.
    static QString Outline(const CNyPopMenu* menu)
    {
        QStringList parts;
        for (int index = 0; index < menu->GetItemCount(); ++index) {
            const CNyPopMenuItemBase* entry = menu->GetItemAt(index);
            // Resolving comes first, so a reference without a target falls through to "?": the
            // entries Move and >Missing give "Move ?".
            if (const CNyPopMenu* subMenu = SubMenu(menu, index))
                parts << subMenu->GetName() + '(' + Outline(subMenu) + ')';
            else if (entry->GetType() == kMenuItemCommand)
                parts << CommandName(static_cast<const CNyPopMenuItem*>(entry));
            else
                parts << (entry->IsSeparator() ? "-" : "?");
        }
        return parts.join(' ');
    }

    // Members are initialised in this order after the base class, so `main` is usable here and
    // Draw gets index 0. Draw can name Arcs before that menu exists, as an entry does not need its
    // target to be built.
    CNyPopMenu* draw = main.Menu("Draw", "POP1", {"Line", ">Arcs"});
    CNyPopMenu* arcs = main.Menu("Arcs", "", {"Arc"});
};

TEST_F(MenuRules, NewMenusAreNamedAndAliasedByKind)
{
    EXPECT_THAT(Rule(draw)->NewMenu()->GetAliases(), ElementsAre("POP2"));
    EXPECT_THAT(Rule(arcs)->NewMenu()->GetAliases(), ElementsAre("POP0"));
    EXPECT_THAT(Menus()->AddNew(false)->GetAliases(), ElementsAre("POP500"));
    EXPECT_EQ(Menus()->AddNewSubMenu()->IsShortcutMenu(), kSubMenu);

    EXPECT_THAT(NamesOf(*MenusOf(file)),
                ElementsAre("Draw", "Arcs", "Menu1", "ShortcutMenu1", "ShortcutMenu2", "Menu2"));
    EXPECT_EQ(Rule(draw)->Rename("DRAW"), kActionNameInUse);
    EXPECT_EQ(Rule(draw)->Rename("arcs"), kActionNameInUse);
}

TEST_F(MenuRules, EntriesInsertAfterThemselvesAndSubMenuEntriesInside)
{
    // Operations on a sub-menu entry act on the menu it shows: Arcs grows to "Arc - Menu1() A B"
    // and takes the new name, here even one that another menu has. Those on the command Line
    // insert right behind it, so the separator, inserted last, ends up before Menu2.
    SubMenuEntry(draw, 1)->InsertSeparator();
    SubMenuEntry(draw, 1)->InsertNewSubMenu();
    CopyAll(kClipCommand, {main.Command("A"), other.Command("B")});
    SubMenuEntry(draw, 1)->Paste();
    EXPECT_EQ(SubMenuEntry(draw, 1)->Rename("Draw"), kActionOk);
    Entry(draw, 0)->InsertNewSubMenu();
    Entry(draw, 0)->InsertSeparator();

    EXPECT_EQ(Outline(draw), "Line - Menu2() Draw(Arc - Menu1() A B)");

    // Deleting with false leaves the entry that showed the menu, now at index 3 after the two
    // insertions. With its target gone, even an empty list of commands is refused.
    Rule(arcs)->Delete(false);
    EXPECT_EQ(SubMenuEntry(draw, 3)->Paste(), kActionNotFound);
    EXPECT_EQ(SubMenuEntry(draw, 3)->AppendCommands({}), kActionNotFound);
}

TEST_F(MenuRules, CopiesGetSubMenusOfTheirOwn)
{
    CNyPopMenu* copy = Rule(draw)->Duplicate();
    SubMenuEntry(draw, 1)->Duplicate();

    EXPECT_EQ(copy->GetName(), "Copy of Draw");
    EXPECT_THAT(copy->GetAliases(), ElementsAre("POP2"));
    EXPECT_NE(copy->GetNameXlsId(), draw->GetNameXlsId());
    EXPECT_EQ(Outline(copy), "Line Arcs(Arc)");
    // The set drops equal pointers, so a size of 3 means that neither copy shares its sub-menu
    // with the original or with the other copy.
    EXPECT_EQ(QSet({arcs, SubMenu(copy, 1), SubMenu(draw, 2)}).size(), 3);
}

TEST_F(MenuRules, AnImportKeepsWhatIsFree)
{
    CNyPopMenu* kept = Menus()->AppendCopy(other.Menu("Modify", "POP7", {"Move", ">Missing"}), kPullDownMenu);
    CNyPopMenu* renamed = Menus()->AppendCopy(other.Menu("DRAW", "POP1"), kPullDownMenu);

    EXPECT_EQ(kept->GetName(), "Modify");
    EXPECT_THAT(kept->GetAliases(), ElementsAre("POP7"));
    EXPECT_EQ(Outline(kept), "Move ?");
    EXPECT_EQ(renamed->GetName(), "Copy of DRAW");
    EXPECT_THAT(renamed->GetAliases(), ElementsAre("POP2"));
}

TEST_F(MenuRules, NoMenuGetsInsideItself)
{
    CNyPopMenu* alsoShowsDraw = main.Menu("Top", "POP2", {">Draw"});
    file->SetModified(false);

    // Each attempt would make a menu contain itself: Draw pasted into Arcs gives Draw, Arcs, Draw,
    // and the copied entry would show Arcs within Arcs.
    Rule(draw)->Copy(true);
    EXPECT_EQ(Rule(arcs)->Paste(), kActionInvalidArgument);
    EXPECT_EQ(Entry(draw, 0)->Paste(), kActionInvalidArgument);
    EXPECT_EQ(Rule(arcs)->AppendItemCopy(draw->GetItemAt(1)), nullptr);
    EXPECT_EQ(SubMenuEntry(alsoShowsDraw, 0)->MoveTo(arcs, kParentMenu, 0), nullptr);
    EXPECT_EQ(Rule(draw)->InsertAsSubMenuInto(draw->GetItemAt(1), kParentSubMenuRef, 0), nullptr);

    EXPECT_FALSE(file->IsModified());
}

TEST_F(MenuRules, AnEqualIdInAnotherFileIsNoCycle)
{
    other.Menu("Draw", "", {"Spline"});

    // More shows the Draw of its own file. Comparing ids without regard to the file would mistake
    // that for the target menu and refuse the insertion.
    EXPECT_NE(Rule(draw)->AppendSubMenu(other.Menu("More", "POP1", {">Draw"})), nullptr);

    EXPECT_EQ(Outline(draw), "Line Arcs(Arc) More(Draw(Spline))");
}

TEST_F(MenuRules, AStoredCycleEndsEveryWalk)
{
    // Ring and Inner show each other, and Inner also itself, so Outline may be called on copies
    // only. A copy drops the target of a reference to a menu already open on the path, which gives
    // "Inner(? ?)", but takes Arcs twice, since the two are siblings.
    CNyPopMenu* ring = main.Menu("Ring", "POP2", {">Inner", ">Arcs", ">Arcs"});
    main.Menu("Inner", "", {">Ring", ">Inner"});
    const QString opened = "Inner(? ?) Arcs(Arc) Arcs(Arc)";

    EXPECT_FALSE(MenuLeadsTo(file, draw, ring));
    EXPECT_EQ(Outline(Rule(ring)->Duplicate()), opened);
    EXPECT_EQ(Outline(Rule(ring)->MoveTo(MenusOf(otherFile), true, 0)), opened);
    EXPECT_EQ(Outline(FindReferencedMenu(Rule(draw)->AppendSubMenu(ring))), opened);
}

TEST_F(MenuRules, DeletePurgesEntriesAndWorkspaces)
{
    CNyPopMenu* top = main.Menu("Top", "POP2", {">Draw", ">DRAW", "Stays"});
    CNyWSPopRoot* menuBar = main.Workspace("Classic")->GetWSPopRoot();
    AddMenuToAllWorkspaces(draw, WorkspacesOf(file));
    AddMenuToAllWorkspaces(top, WorkspacesOf(file));

    EXPECT_EQ(Rule(draw)->Delete(true), kActionOk);

    EXPECT_EQ(Outline(top), "Stays");
    EXPECT_THAT(Each(*menuBar, &CNyWSPop::GetMenuId), ElementsAre("PM_Top"));
    EXPECT_THAT(NamesOf(*MenusOf(file)), ElementsAre("Arcs", "Top"));
}

TEST_F(MenuRules, AMoveToTheOtherKindOnlyReplacesTheAlias)
{
    // The menu is already in the target collection, so the object stays the same and kAppend does
    // not move it from index 0.
    EXPECT_EQ(Rule(draw)->MoveTo(MenusOf(file), false, kAppend), draw);

    EXPECT_THAT(draw->GetAliases(), ElementsAre("POP0"));
    EXPECT_EQ(Rule(draw)->IndexInCollection(), 0);
}

TEST_F(MenuRules, AnEntryMovesOnlyOutOfItsOwnMenu)
{
    CNyPopMenuItemBase* line = draw->GetItemAt(0);
    // The entry lives in Draw, but the rules are given Arcs or no menu as its parent. Both moves
    // must fail before anything is created, as the unchanged count of 2 confirms.
    EXPECT_EQ(GetPopMenuItemAction(line, file, true, arcs, kParentMenu)->MoveTo(arcs, kParentMenu, 0), nullptr);
    EXPECT_EQ(GetPopMenuItemAction(line, file, true, nullptr, kParentMenu)->MoveToMenus(MenusOf(file), true), nullptr);
    EXPECT_EQ(MenusOf(file)->GetCount(), 2);

    Entry(draw, 0)->Copy(true);
    Entry(draw, 0)->MoveTo(draw->GetItemAt(1), kParentSubMenuRef, 0);

    EXPECT_EQ(Outline(draw), "Arcs(Line Arc)");
    EXPECT_EQ(GetClipboardKind(), kClipNone);
}

TEST_F(MenuRules, EntriesBecomeMenusOnlyWhenThatWorks)
{
    CNyPopMenu* broken = main.Menu("Broken", "POP2", {">Missing"});
    file->SetModified(false);
    EXPECT_EQ(Menus()->AppendItemAsNewMenu(draw->GetItemAt(1), true), nullptr);
    EXPECT_EQ(SubMenuEntry(broken, 0)->MoveToMenus(MenusOf(file), true, 0), nullptr);
    EXPECT_FALSE(file->IsModified());

    CNyPopMenu* created = nullptr;
    Entry(draw, 0)->Copy(true);
    EXPECT_EQ(Menus()->Paste(false, &created), kActionOk);
    EXPECT_EQ(created->IsShortcutMenu(), kShortcutMenu);
    EXPECT_EQ(Outline(created), "Line");

    // Promoting takes the entry out of Draw and puts the promoted menu on the clipboard in place
    // of the Line copied above.
    CNyPopMenu* promoted = SubMenuEntry(draw, 1)->MoveToMenus(MenusOf(file), true, 0);
    EXPECT_EQ(promoted->IsShortcutMenu(), kPullDownMenu);
    EXPECT_EQ(Outline(draw), "Line");
    EXPECT_THAT(GetClipboardEntries(), ElementsAre(promoted));
}

} // namespace
