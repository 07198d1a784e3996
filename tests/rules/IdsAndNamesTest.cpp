/*
 * Checks how free ids, names and aliases are found for new and copied elements, and which existing
 * ones count as taken. The generators look at what a file holds, so the tests first plant ids or
 * names with gaps, odd spellings or huge numbers and then ask for the next one. CUsedNumbers,
 * which keeps the numbers found behind a base such as XLS_, is also tested alone. The menu tests
 * go through whole copy operations, because there ids that are kept and ids that are drawn get in
 * each other's way.
 */
#include "TwoFiles.h"
#include "rules/ElementIds.h"
#include "rules/ElementNames.h"
#include "rules/PopMenuAction.h"
#include "rules/PopMenuRootAction.h"
#include "rules/UsedNumbers.h"

#include <limits>

using testing::ElementsAre;

namespace {

using Ids = TwoFiles;
using Names = TwoFiles;

TEST_F(Ids, TakeTheSmallestFreeNumber)
{
    // A bare TBU_ and TBU_0000 do not take number 1, but TBU_1 does without its zeros. In the last
    // row 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, while a sign, a space or a digit
    // outside ASCII makes the text no number, so 1 stays free.
    const std::pair<QStringList, QString> cases[] = {
        {{}, "TBU_0001"},
        {{"TBU_0001", "TBU_0002", "TBU_0004", "TBU_X"}, "TBU_0003"},
        {{"TBU_", "TBU_0000", "TBU_1"}, "TBU_0002"},
        {{"tbu_0001"}, "TBU_0002"},
        {{"TBU_4294967297", "TBU_99999999999999999999", "TBU_2147483647", "TBU_+1", "TBU_ 1", "TBU_١"}, "TBU_0001"},
    };
    for (const auto& [used, expected] : cases) {
        FileBuilder builder("FILE");
        for (const QString& id : used)
            builder.Toolbar("T")->SetElementId(id);
        EXPECT_EQ(GenerateToolbarId(builder.File()), expected);
    }
    // Four digits are the least, not the most, so larger numbers are not cut.
    EXPECT_EQ(FormatIdNumber(12345), "12345");
    EXPECT_EQ(GenerateToolbarId(nullptr), "");
}

// Numbers beyond the bitmap are held apart from the others, and a file may list them in any order.
TEST(UsedNumbers, FindLargeNumbersInWhateverOrderTheyCame)
{
    constexpr int kLarge = 30'000'000;
    CUsedNumbers used;
    const auto add = [&](int offset) { used.Add(u"XLS_", "xls_" + QString::number(kLarge + offset)); };
    // With 0, 1, 4 and 6 taken the first gap is at 2. Adding 3, 2 and 8 after that search joins 0
    // to 4 into one run and moves the gap to 5.
    for (const int offset : {4, 1, 0, 6})
        add(offset);
    EXPECT_EQ(used.FirstFree(kLarge), kLarge + 2);
    for (const int offset : {3, 2, 8})
        add(offset);
    EXPECT_EQ(used.FirstFree(kLarge), kLarge + 5);
    EXPECT_EQ(used.FirstFree(kLarge + 6), kLarge + 7);
    EXPECT_TRUE(used.Contains(kLarge + 8));
    EXPECT_FALSE(used.Contains(kLarge - 1) || used.Contains(kLarge + 9));
}

TEST(UsedNumbers, AreFoundAlikeWhetherSmallOrHuge)
{
    constexpr int kLarge = 1 << 24;
    CUsedNumbers used;
    for (const int number : {1, 2, kLarge - 1, kLarge, kLarge + 1, std::numeric_limits<int>::max()})
        used.Add(u"XLS_", QString("xls_%1").arg(number));
    EXPECT_EQ(used.FirstFree(1), 3);
    EXPECT_EQ(used.FirstFree(kLarge - 2), kLarge - 2);
    // The run from 2^24 - 1 to 2^24 + 1 has to be skipped as a whole, so the search may not stop
    // at the power of two.
    EXPECT_EQ(used.FirstFree(kLarge - 1), kLarge + 2);
    EXPECT_TRUE(used.Contains(std::numeric_limits<int>::max()));
    EXPECT_FALSE(used.Contains(kLarge / 2));
}

TEST(UsedNumbers, TakeTheBaseInAnyLetterCaseAndNothingElse)
{
    // Past ASCII the letters fold as Qt folds them: a long s is an s.
    const std::pair<QString, bool> cases[] = {
        {"XLS_7", true},
        {"xls_7", true},
        {"XlS_7", true},
        {"XLS7", false},
        {"XLS_7a", false},
        {"XLT_7", false},
        {"XL_7", false},
        {QString("XLS") + QChar(0x7f) + "7", false},
        {QString::fromUtf16(u"xl\u017f_7"), true},
        {QString::fromUtf16(u"\u00c0LS_7"), false},
        {"XLS_", true},
    };
    // The character 0x7f is an underscore with the bit 0x20 set. A comparison that ignored case by
    // setting this bit would take it for one.
    for (const auto& [text, counts] : cases) {
        CUsedNumbers used;
        used.Add(u"XLS_", text);
        // The base without digits counts as number 0, so the rows ending in an underscore ask for
        // 0 instead of 7.
        EXPECT_EQ(used.Contains(text.endsWith(u'_') ? 0 : 7), counts) << text.toStdString();
    }
}

TEST_F(Ids, CountEachTypeOfToolbarItemApart)
{
    CNyToolbar* toolbar = main.Toolbar("Draw", {"Line", "Arc", "-"});
    toolbar->GetItemAt(0)->SetElementId("TBBU_0001");
    toolbar->GetItemAt(1)->SetElementId("TBBU_0002");
    // A separator may have the id of a button, because an id has to be unique only among items of
    // its type.
    toolbar->GetItemAt(2)->SetElementId("TBBU_0001");

    EXPECT_EQ(GenerateToolbarItemId(file, kToolbarItemButton), "TBBU_0003");
    EXPECT_EQ(GenerateToolbarItemId(file, kToolbarItemSeparator), "TBBU_0002");
    // No id is made for this type, and the empty result tells the caller so.
    EXPECT_EQ(GenerateToolbarItemId(file, 4), "");
    EXPECT_TRUE(IsToolbarItemIdUsed(file, "tbbu_0002", kToolbarItemButton));
    EXPECT_FALSE(IsToolbarItemIdUsed(file, "TBBU_0002", kToolbarItemSeparator));
}

TEST_F(Ids, OfTheRibbonFormOneSeries)
{
    CNyRibbonPanelSource* panel = main.Panel("Draw", {{}});
    auto* innerRow = static_cast<CNyRibbonRow*>(main.SubPanel(panel->GetRowAt(0), {{">Arc"}})->GetRowAt(0));
    CNyRibbonTabSource* tab = main.Tab("Home", {"Draw"});
    CNyElement* const elements[] = {
        panel,
        panel->GetDialogBoxLauncher(),
        static_cast<CNyRibbonSplitButton*>(innerRow->GetItemAt(0))->GetItemAt(0),
        tab,
        tab->GetPanelRefAt(0),
        main.Group()->GetRibbonRoot()->GetTabSelectorCollection()->Insert(kAppend),
        main.QuickAccessToolbar("Quick", {"Line"})->GetItemAt(0),
    };
    // The elements sit at different depths, down to a button in a drop-down in a nested row. If
    // the search passed one of them over, its number would be drawn again and the series would end
    // below RBNU_0008.
    for (CNyElement* element : elements) {
        const QString id = GenerateRibbonId(file);
        // The id must be set before the next one is drawn, since it is the file's content that
        // marks it as taken.
        element->SetElementId(id);
        EXPECT_TRUE(IsRibbonIdUsed(file, id));
    }
    EXPECT_EQ(GenerateRibbonId(file), "RBNU_0008");
}

TEST_F(Ids, OfTextsFillTheGaps)
{
    main.Command("Line")->SetDisplayNameXlsId("XLS_0003");
    CNyWorkspace* workspace = main.Workspace("Classic");
    workspace->SetNameXlsId("XLS_0005");
    workspace->GetWSPaletteRoot()->Insert(kAppend)->SetDisplayNameXlsId("XLS_0006");

    QStringList ids;
    GenerateXlsIds(file, ids, 3);

    // The file already holds XLS_0001. With 3, 5 and 6 set above, the gaps 2 and 4 are filled
    // before the series goes on at 7, also for a palette inside a workspace.
    EXPECT_THAT(ids, ElementsAre("XLS_0002", "XLS_0004", "XLS_0007"));
}

TEST_F(Ids, AreTheSameInOneLongOperationAsInManyShortOnes)
{
    // The first menu keeps ids that the generators would otherwise draw for the later ones.
    CNyPopMenu* keeper = other.Menu("Keeper", "POP1", {"Line", "Arc", ">Sub"});
    keeper->SetElementId("PMU_0002");
    other.Command("Arc")->SetElementId("MMU_0002");
    static_cast<CNyPopMenuItem*>(keeper->GetItemAt(1))->SetMacroId("MMU_0002");
    other.Menu("Sub", "", {"Line"})->SetDescription("Lines");
    main.Command("Line")->SetMacro("different");
    main.Menu("Sub", "");
    const ElementList<CNyPopMenu> menus{MenusOf(otherFile)->GetAt(1), keeper, keeper};
    const auto stepwise = CNyCustSection::CreateCustSection();
    // Cloned before the first operation changes file, so that both ways start from the same
    // content.
    stepwise->CopyFrom(file);

    GetPopMenuRootAction(MenusOf(file), file, nullptr)->AppendCopies(menus, kPullDownMenu);
    for (CNyPopMenu* menu : menus)
        GetPopMenuRootAction(MenusOf(stepwise.get()), stepwise.get(), nullptr)->AppendCopy(menu, kPullDownMenu);

    // PM_Sub was there before, so Sub's copy draws PMU_0001. The keeper finds PMU_0002 free and
    // keeps it, and its submenu draws PMU_0003. The second time the keeper's own id is taken,
    // which gives PMU_0004 and PMU_0005. A batch that noted only the drawn ids would hand out
    // PMU_0002 twice.
    EXPECT_THAT(IdsOf(*MenusOf(file)),
                ElementsAre("PM_Sub", "PMU_0001", "PMU_0002", "PMU_0003", "PMU_0004", "PMU_0005"));
    EXPECT_TRUE(file->IsEqualTo(stepwise.get()));
}

TEST_F(Names, AreNumberedPastNamesAndAliasesInAnyCase)
{
    main.Toolbar("toolbar1");
    main.Toolbar("Drawing")->SetAliases({"TOOLBAR2", "Copy_of_My_Bar"});
    main.Workspace("Workspace");

    EXPECT_EQ(GenerateToolbarName(file), "Toolbar3");
    // The alias Copy_of_My_Bar blocks the name Copy of My Bar: spaces and underscores count as
    // equal here.
    EXPECT_EQ(GenerateToolbarName(file, "My Bar"), "Copy of My Bar1");
    EXPECT_EQ(GenerateWorkspaceName(file), "Workspace1");
    // The %1 in the source name must come through as text and not be filled in like a placeholder
    // of QString::arg.
    EXPECT_EQ(GenerateWorkspaceName(file, "100%1"), "Copy of 100%1");
    // A null name still counts as a name to copy. Leaving the argument out is what asks for a new
    // name.
    EXPECT_EQ(GenerateWorkspaceName(file, QString()), "Copy of ");
    // The prefix has 8 characters. The result is not cut to the 256 that Rename accepts.
    EXPECT_EQ(GenerateTabName(file, QString(2000, 'x')).size(), 2008);
    EXPECT_TRUE(IsToolbarNameUsed(file, "Toolbar2"));
}

TEST_F(Names, AreTestedForCharactersOnlyOnRequest)
{
    for (const QChar character : QString("\\<>/?\":;*|,=`")) {
        EXPECT_EQ(CheckElementName(QString("a") + character, true), kActionInvalidCharacter);
        EXPECT_EQ(CheckElementName(QString("a") + character, false), kActionOk);
    }
}

TEST_F(Names, OfAliasesClashOnlyWithOtherElements)
{
    CNyToolbar* draw = main.Toolbar("Draw");
    EXPECT_TRUE(ToolbarAliasUsed(file, {}, "DRAW"));
    // The listed toolbar is left out of the search, so an element can be tested against the others
    // without clashing with itself.
    EXPECT_FALSE(ToolbarAliasUsed(file, {draw}, "Draw"));
    EXPECT_TRUE(ToolbarAliasesClash(file, other.Toolbar("draw")));
    EXPECT_FALSE(ToolbarAliasesClash(file, other.Toolbar("Modify")));

    // ARCS is the alias of a menu without a POP alias and does not count below, while FILE stands
    // beside POP1 and does.
    main.Menu("Sub", "ARCS");
    main.Menu("File", "POP1")->AddAlias("FILE");
    EXPECT_TRUE(PopMenuAliasUsed(file, {}, "file"));
    EXPECT_FALSE(PopMenuAliasUsed(file, {}, "ARCS"));
}

TEST_F(Names, OfMenuAliasesNeverSpillIntoTheOtherKind)
{
    EXPECT_EQ(GeneratePopMenuAlias(file, kShortcutMenu), "POP0");
    CNyPopMenu* crowded = main.Menu("Crowded", "pop1");
    // POP without a number stands for POP0, so the next shortcut menu has to go on at POP500.
    CNyPopMenu* context = main.Menu("Context", "POP");
    EXPECT_EQ(GeneratePopMenuAlias(file, kPullDownMenu), "POP2");
    EXPECT_EQ(GeneratePopMenuAlias(file, kShortcutMenu), "POP500");

    // Fills the pull-down range and goes on into the numbers of shortcut menus. The latter can
    // continue at POP1001, but a pull-down menu has no number left.
    for (int number = 2; number <= 1000; ++number)
        crowded->AddAlias("POP" + QString::number(number));
    // Building the menus modified the file, so the mark is cleared to see whether the refused
    // operations set it.
    file->SetModified(false);

    EXPECT_EQ(GeneratePopMenuAlias(file, kShortcutMenu), "POP1001");
    // AddNew, Duplicate and MoveTo must find out that no alias is free before they touch the file,
    // or a half-made menu would remain.
    EXPECT_EQ(GetPopMenuRootAction(MenusOf(file), file, nullptr)->AddNew(true), nullptr);
    EXPECT_EQ(GetPopMenuAction(crowded, file, nullptr)->Duplicate(), nullptr);
    EXPECT_EQ(GetPopMenuAction(context, file, nullptr)->MoveTo(MenusOf(file), true, 0), nullptr);
    EXPECT_FALSE(file->IsModified());
}

} // namespace
