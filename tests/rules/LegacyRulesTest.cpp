/*
 * Covers the older kinds of menus: digitizer buttons, image tile menus and tablet menus.
 * DigitizerRules starts with a group of Pan, an empty button and Zoom, and follows how pastes and
 * moves use the empty places. The image menu tests check where pasted menus and moved tiles end
 * up. The normalization tests build files with missing, surplus or badly sized parts and check the
 * form they are brought into.
 */
#include "TwoFiles.h"
#include "rules/DigitizerButtonAction.h"
#include "rules/ImageMenuAction.h"
#include "rules/Normalize.h"

using testing::ElementsAre;

namespace {

using ImageMenuRules = TwoFiles;
using Normalization = TwoFiles;

class DigitizerRules : public TwoFiles
{
protected:
    static std::vector<QString> Commands(const CNyDigitizerButtonGroup* group)
    {
        // Buttons without a command are listed too, so that the expectations show their places.
        return Each(group->Items(), [](const CNyDigitizerButtonItem* button) {
            return button->IsEmpty() ? "empty" : CommandName(button);
        });
    }

    CNyDigitizerButtonItemAction* Button(int index) const
    {
        // The index is looked up at each call, so it follows the buttons as they are inserted,
        // moved and deleted.
        return GetDigitizerButtonItemAction(group->GetButtonAt(index), file, group);
    }

    CNyDigitizerButtonGroup* group = main.DigitizerGroup("BUTTONS1", {"Pan", "", "Zoom"});
};

TEST_F(DigitizerRules, PasteFillsEmptyButtonsFirst)
{
    // An empty button can be copied, but pasting it fails because it brings no command.
    Button(1)->Copy(true);
    EXPECT_EQ(Button(0)->Paste(), kActionCommandNotFound);

    CopyAll(kClipCommand, {main.Command("A"), other.Command("B")});
    // A fills the empty button although that lies before the target. No empty one is left for B,
    // which gets a new button behind Zoom.
    EXPECT_EQ(Button(2)->Paste(), kActionOk);
    EXPECT_THAT(Commands(group), ElementsAre("Pan", "A", "Zoom", "B"));

    // Duplicate puts the original on the clipboard in place of the commands. Clearing that button
    // then takes the entry away again.
    Button(0)->Duplicate();
    Button(0)->ClearAssignment();
    EXPECT_EQ(GetClipboardKind(), kClipNone);
    // The buttons are now empty, Pan, A, Zoom, B. The new one goes behind A and moves Zoom to
    // index 4, where the next line deletes it.
    Button(2)->InsertNewButtonAfter();
    Button(4)->Delete();
    EXPECT_THAT(Commands(group), ElementsAre("empty", "Pan", "A", "empty", "B"));
}

TEST_F(DigitizerRules, AButtonMovesOnlyWithinItsGroup)
{
    CNyDigitizerButtonGroup* sibling = main.DigitizerGroup("BUTTONS2");
    CNyDigitizerButtonGroup* foreign = other.DigitizerGroup("BUTTONS1", {"Undo", ""});
    Button(0)->Copy(true);

    // An empty button has nothing to give to another group.
    EXPECT_EQ(Button(1)->MoveTo(sibling, 0), nullptr);
    Button(0)->MoveTo(sibling, 0);
    // The command goes into the empty button of the foreign group, not to position 0, so Undo
    // stays first.
    Button(0)->MoveTo(foreign, 0);
    EXPECT_THAT(IdsOf(sibling->Items()), ElementsAre("BI_0001"));
    EXPECT_THAT(Commands(foreign), ElementsAre("Undo", "Pan"));
    // Moves to other groups, even in the same file, are copies. The original keeps its place in
    // the group and on the clipboard.
    EXPECT_THAT(GetClipboardEntries(), ElementsAre(group->GetButtonAt(0)));

    Button(0)->MoveTo(group, kAppend);
    EXPECT_THAT(Commands(group), ElementsAre("empty", "Zoom", "Pan"));
}

TEST_F(ImageMenuRules, AMenuPastedOnAMenuJoinsTheFile)
{
    CNyImageMenu* menu = GetImageMenuRootAction(ImageMenusOf(file), file)->AddNew();
    menu->AddAlias("SLIDES");
    CopyAll(kClipImageTileMenu, {other.ImageMenu("Slides", {"Line"}), other.ImageMenu("Blocks")});

    EXPECT_EQ(GetImageMenuAction(menu, file)->Paste(), kActionOk);

    // The alias SLIDES set above takes the name Slides, so that menu is renamed. Blocks is free
    // and keeps its name.
    EXPECT_THAT(NamesOf(*ImageMenusOf(file)), ElementsAre("ImageTileMenu1", "Copy of Slides", "Blocks"));
    EXPECT_EQ(menu->GetItemCount(), 0);
}

TEST_F(ImageMenuRules, ATileLeavesItsMenuAlsoWhenThatIsNotBound)
{
    CNyImageMenu* from = main.ImageMenu("From", {"Line", "Arc"});
    CNyImageMenu* to = main.ImageMenu("To");

    // No menu is given to the rule, so the tile has to be taken out of the menu that really holds
    // it, or it would stay in From as well.
    GetImageMenuItemAction(from->GetItemAt(0), file, nullptr)->MoveTo(to, 0);

    EXPECT_THAT(NamesOf(from->Items()), ElementsAre("Arc"));
    EXPECT_THAT(NamesOf(to->Items()), ElementsAre("Line"));
}

TEST_F(Normalization, GivesATabletMenuItsCellsUnlessTheSizeIsAbsurd)
{
    // A menu starts with 2 x 3 = 6 cells and keeps them when the size is refused: negative, above
    // 10,000 cells, or 65536 x 65536, whose product is 2^32 and wraps to 0 in 32 bits. Zero rows
    // are a valid size and empty the menu.
    const std::array<int, 3> cases[] = {{3, 3, 9},  {1, 2, 2},     {0, 5, 0},        {100, 100, 10'000},
                                        {-1, 3, 6}, {101, 100, 6}, {65536, 65536, 6}};
    for (const auto& [rows, columns, cells] : cases) {
        FileBuilder builder("FILE");
        CNyTabletMenu* menu = builder.TabletMenu("TABLET1", 2, 3);
        menu->SetRowCount(rows);
        menu->SetColumnCount(columns);

        NormalizeTabletMenus(builder.File());

        const std::vector<QString> ids = IdsOf(menu->Items());
        // The set counts distinct ids, so cells that shared an id would make the number too small.
        EXPECT_EQ(QSet(ids.begin(), ids.end()).size(), cells) << rows << " x " << columns;
    }
}

TEST_F(Normalization, PutsTheFourButtonMenusFirst)
{
    main.DigitizerGroup("AUX1");
    main.DigitizerGroup("buttons2", {"Pan"});
    main.DigitizerGroup("BUTTONS1");
    main.DigitizerGroup("Alternate BUTTONS1", {"Zoom"});
    main.DigitizerGroup("BUTTONS2", {"Undo"});
    main.DigitizerGroup("Alternate BUTTONS4");
    bool changed = false;

    NormalizeDigitizerButtons(file, &changed);

    EXPECT_TRUE(changed);
    // The alternate group with Zoom displaces the empty BUTTONS1. Of the two filled groups for the
    // second place the earlier wins, whatever its letter case, and the other goes behind AUX1.
    // BUTTONS3 is made new, and the empty Alternate BUTTONS4 stays for want of another.
    EXPECT_THAT(Each(*DigitizerGroupsOf(file), [](const auto* group) { return group->GetAlias(0); }),
                ElementsAre("Alternate BUTTONS1", "buttons2", "BUTTONS3", "Alternate BUTTONS4", "AUX1", "BUTTONS2"));
    // Reset so that the second pass reports for itself: on a file already in order it must change
    // nothing.
    changed = false;
    NormalizeDigitizerButtons(file, &changed);
    EXPECT_FALSE(changed);
}

} // namespace
