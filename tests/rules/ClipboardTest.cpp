/*
 * Checks the clipboard that the element actions share. It refers to live model objects, so an
 * entry has to go when its object leaves its file, whether by deletion, by moving or with the file
 * itself.
 */
#include "TwoFiles.h"
#include "rules/DoubleClickAction.h"
#include "rules/MacroAction.h"
#include "rules/Normalize.h"
#include "rules/PopMenuAction.h"

using testing::ElementsAre;

namespace {

using Clipboard = TwoFiles;

TEST_F(Clipboard, HoldsEntriesOfOneKind)
{
    CNyObject* a = main.Command("A");
    CNyObject* b = main.Command("B");
    CNyObject* c = main.Command("C");
    // With false as the last argument the call only adds to a matching selection, so an empty
    // clipboard stays empty.
    PutElementOnClipboard(kClipCommand, a, false);
    EXPECT_EQ(GetClipboardKind(), kClipNone);

    // The menu calls don't match the kind and change nothing; the replacement then swaps both a's,
    // so a, b, a becomes c, b, c.
    CopyAll(kClipCommand, {a, b, a});
    PutElementOnClipboard(kClipMenu, c, false);
    RemoveElementFromClipboard(a, kClipMenu);
    ReplaceElementOnClipboard(c, a);
    EXPECT_THAT(GetClipboardEntries(), ElementsAre(c, b, c));

    // kClipNone matches whatever kind is held.
    RemoveElementFromClipboard(c, kClipNone);
    EXPECT_THAT(GetClipboardEntries(), ElementsAre(b));
    RemoveElementFromClipboard(b, kClipCommand);
    EXPECT_EQ(GetClipboardKind(), kClipNone);
}

TEST_F(Clipboard, ForgetsWhateverLeavesItsFile)
{
    CNyPopMenu* target = other.Menu("Target", "POP1");
    CNyPopMenu* draw = main.Menu("Draw", "POP1", {"Line", ">Arcs"});
    CNyPopMenu* arcs = main.Menu("Arcs", "", {"Arc"});
    const auto paste = [&] { return GetPopMenuAction(target, otherFile, nullptr)->Paste(); };

    CopyAll(kClipSubMenuRef, {draw->GetItemAt(1)});
    GetPopMenuAction(arcs, file, nullptr)->Delete(true);
    EXPECT_EQ(paste(), kActionNothingToPaste) << "purged";

    CopyAll(kClipMenuItem, {draw->GetItemAt(0)});
    // The move returns a new menu, so the old pointer must not be used again.
    draw = GetPopMenuAction(draw, file, nullptr)->MoveTo(MenusOf(file), true, kAppend);
    EXPECT_EQ(paste(), kActionNothingToPaste) << "its container was re-created";

    CNyTabletMenu* tablet = main.TabletMenu("TABLET1", 1, 2);
    CopyAll(kClipTabletMenuItem, {tablet->GetItemAt(1)});
    // Entry 1 lies in the second column, which normalizing now cuts off.
    tablet->SetColumnCount(1);
    NormalizeTabletMenu(tablet);
    EXPECT_EQ(GetClipboardKind(), kClipNone) << "cut off";

    GetDoubleClickActionItemAction(main.DoubleClick("TEXT", "Edit"), file)->Copy(true);
    GetMenuMacroAction(main.Command("Edit"), file)->Delete();
    EXPECT_EQ(GetClipboardKind(), kClipNone) << "a command copied from a double-click action";

    CopyAll(kClipCommand, {main.Command("Line"), other.Command("Stays")});
    // Destroying the main file drops only its own entry.
    main.Take().reset();
    EXPECT_EQ(paste(), kActionOk);
    EXPECT_THAT(NamesOf(target->Items()), ElementsAre("Stays"));
}

} // namespace
