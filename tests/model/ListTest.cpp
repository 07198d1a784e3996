/*
 * Checks the element lists of the model and the references that point into them. The list tests
 * edit toolbars, panels and rows, then compare the order, the modified mark or the look-ups with
 * what a plain walk over the same list gives, also while a CNySharedLookups is alive. The
 * reference tests hold a CNyRef across removals, copies, moves and the end of the whole file, and
 * expect it to read null once its element is gone. The last test works on bare CNyLifeToken
 * objects, made and deleted on several threads at once.
 */
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>

#include <future>
#include <optional>
#include <random>
#include <set>
#include <thread>

using testing::ElementsAre;

TEST(List, InsertsRemovesAndMovesThatVeryElement)
{
    FileBuilder main("MAIN");
    CNyToolbarRoot& toolbars = *main.Group()->GetToolbars();
    CNyToolbar* first = toolbars.Insert(kAppend, "A");
    // An index past the end appends, so the list is A, A here. B at 1 and C at 0 then make it C,
    // A, B, A, with this twin last.
    CNyToolbar* twin = toolbars.Insert(99, "A");
    toolbars.Insert(1, "B");
    toolbars.Insert(0, "C");
    EXPECT_THAT(IdsOf(toolbars), ElementsAre("C", "A", "B", "A"));

    // Removal goes by pointer, not by id: the last A goes and the first one stays, which leaves C,
    // A, B.
    EXPECT_TRUE(toolbars.Remove(twin));
    EXPECT_TRUE(toolbars.Move(0, 1));
    EXPECT_THAT(IdsOf(toolbars), ElementsAre("A", "C", "B"));
    EXPECT_TRUE(toolbars.Move(0, kAppend));
    EXPECT_EQ(toolbars.GetAt(2), first);
    EXPECT_EQ(toolbars.IndexOf(first), 2);
    EXPECT_EQ(toolbars.GetAt(3), nullptr);
    EXPECT_EQ(toolbars.GetAt(-1), nullptr);
}

TEST(List, OnlyARealChangeMarksTheFileModified)
{
    FileBuilder main("MAIN");
    FileBuilder other("OTHER");
    CNyToolbar* toolbar = main.Toolbar("Draw", {"Line", "Arc"});
    CNyToolbar* foreign = other.Toolbar("Draw", {"Line"});
    // Clears the mark, runs one edit and tells whether the edit set the mark again. The count is
    // read after the clearing, so that only the edit lies between its two readings.
    const auto modifies = [&](const auto& edit) {
        main.File()->SetModified(false);
        const quint64 changes = main.File()->GetChangeCount();
        edit();
        // What keeps a view of the file relies on the count.
        EXPECT_EQ(main.File()->GetChangeCount() != changes, main.File()->IsModified());
        return main.File()->IsModified();
    };
    EXPECT_FALSE(modifies([&] { toolbar->RemoveItem(foreign->GetItemAt(0)); }));
    // The toolbar has two items, so index 2 is the first one out of range.
    EXPECT_FALSE(modifies([&] { toolbar->RemoveItemAt(2); }));
    EXPECT_FALSE(modifies([&] { toolbar->Items().Move(1, 1); }));
    EXPECT_FALSE(modifies([&] { toolbar->InsertItem(0, 17); }));
    EXPECT_FALSE(modifies([&] { toolbar->CopyFrom(toolbar); }));
    // From here each edit builds on the one before: the two items swap, one goes, a separator and
    // a copy come in, and at last the whole content is replaced.
    EXPECT_TRUE(modifies([&] { toolbar->Items().Move(0, 1); }));
    EXPECT_TRUE(modifies([&] { toolbar->RemoveItemAt(0); }));
    EXPECT_TRUE(modifies([&] { toolbar->InsertItem<CNyToolbarSeparator>(0); }));
    EXPECT_TRUE(modifies([&] { toolbar->Items().InsertCopy(0, foreign->GetItemAt(0)); }));
    EXPECT_TRUE(modifies([&] { toolbar->CopyFrom(foreign); }));
}

TEST(List, RibbonContainersRefuseWhatTheyCannotShow)
{
    FileBuilder main("MAIN");
    CNyRibbonPanelSource* panel = main.Panel("Draw", {{">Arc"}});
    auto* row = static_cast<CNyRibbonRow*>(panel->GetRowAt(0));
    auto* splitButton = static_cast<CNyRibbonSplitButton*>(row->GetItemAt(0));

    EXPECT_EQ(panel->InsertRow(0, kRibbonItemCommandButton), nullptr);
    EXPECT_EQ(row->InsertItem(0, kRibbonItemRow), nullptr);
    // A copy of the split button inside itself is refused with null, like the wrong types above.
    EXPECT_EQ(splitButton->Items().InsertCopy(0, splitButton), nullptr);
    EXPECT_EQ(splitButton->InsertItem(0, kRibbonItemSeparator)->GetType(), kRibbonItemSeparator);
    EXPECT_EQ(splitButton->GetPrimaryCommand()->GetCustSection(), main.File());
}

TEST(List, LookUpsIgnoreCaseAndTakeKeysLiterally)
{
    FileBuilder main("MAIN");
    CNyToolbarRoot& toolbars = *main.Group()->GetToolbars();
    // With an empty alias in the list, the look-ups of empty keys at the end have something they
    // could wrongly match.
    toolbars.Insert(kAppend)->AddAlias("");
    CNyToolbar* arcs = main.Toolbar("Bögen");
    // These names differ from the first only in case and stand after it, so each look-up has to
    // give the first match in list order.
    for (int filler = 0; filler < 20; ++filler)
        main.Toolbar("BÖGEN");

    EXPECT_EQ(toolbars.FindById("tb_bÖgen"), arcs);
    EXPECT_EQ(toolbars.FindByAlias("BÖGEN"), arcs);
    EXPECT_EQ(toolbars.FindByName("BÖGEN"), arcs);
    // The part after the dot would match by itself, but the key is compared whole, so nothing is
    // found.
    EXPECT_EQ(toolbars.FindByAlias("MAIN.Bögen"), nullptr);
    EXPECT_EQ(toolbars.FindById(""), nullptr);
    EXPECT_EQ(toolbars.FindByAlias(""), nullptr);
    EXPECT_EQ(toolbars.FindByName(""), nullptr);
}

TEST(List, HashedLookUpsAgreeWithAPlainSearchThroughAnyEdits)
{
    CNyToolbarRoot toolbars;
    // The fixed seed gives the same edits on each run, so a failure can be repeated.
    std::mt19937 random(1);
    // The lower bound of 1 avoids a division by zero for an empty list; the result is then 0.
    const auto below = [&](int limit) { return static_cast<int>(random() % std::max(limit, 1)); };
    // Forty keys for at most 31 toolbars make both repeated keys and misses common.
    const auto anyKey = [&] { return "key" + QString::number(below(40)); };
    const auto anyIndex = [&] { return below(toolbars.GetCount()); };
    const auto firstWhere = [&](const auto& matches) {
        const auto found = std::find_if(toolbars.begin(), toolbars.end(), matches);
        return found == toolbars.end() ? nullptr : *found;
    };
    const std::function<void()> edits[] = {
        [&] { toolbars.Insert(kAppend, anyKey()); },
        [&] { toolbars.Insert(anyIndex(), anyKey()); },
        [&] { toolbars.Move(anyIndex(), anyIndex()); },
        [&] { toolbars.GetAt(anyIndex())->SetElementId(anyKey()); },
        [&] { toolbars.GetAt(anyIndex())->SetName(anyKey()); },
        [&] {
            toolbars.GetAt(anyIndex())->SetAliases({anyKey(), anyKey()});
        },
        [&] { toolbars.GetAt(anyIndex())->CopyFrom(toolbars.GetAt(anyIndex())); },
        [&] { toolbars.HashIds(); },
    };
    // The edits use GetAt without a null check, so the list must not be empty. One toolbar is
    // enough, as removal happens only above 30.
    toolbars.Insert(kAppend);
    for (int step = 0; step < 3000; ++step) {
        if (toolbars.GetCount() > 30)
            toolbars.RemoveAt(anyIndex());
        else
            edits[below(std::size(edits))]();
        const QString key = anyKey();
        // Among threads that share the model, the tables are read as the edits left them.
        for (const bool shared : {step % 3 == 0, false}) {
            // Lives for one pass of the loop. On steps 0, 3, 6 and so on the shared pass comes
            // first, before an ordinary look-up has run on the edited list; the second pass then
            // asks the same without it.
            const std::optional<CNySharedLookups> lookups =
                shared ? std::optional<CNySharedLookups>(std::in_place) : std::nullopt;
            // The plain search may compare exactly, because the generated keys are all lower case;
            // the upper-case key tests that the look-up ignores case.
            ASSERT_EQ(toolbars.FindById(key.toUpper()),
                      firstWhere([&](auto* toolbar) { return toolbar->GetElementId() == key; }));
            ASSERT_EQ(toolbars.FindByAlias(key),
                      firstWhere([&](auto* toolbar) { return toolbar->GetAliases().contains(key); }));
            ASSERT_EQ(toolbars.FindByName(key), firstWhere([&](auto* toolbar) { return toolbar->GetName() == key; }));
        }
    }
}

TEST(List, SharedLookUpsAnswerAlikeOnManyThreadsAndMakeNoTable)
{
    CNyToolbarRoot toolbars;
    // Id and name are alike and no alias is set, so a search by alias has to fail for the same
    // key.
    for (int i = 0; i < 300; ++i)
        toolbars.Insert(kAppend, "Key" + QString::number(i))->SetName("Key" + QString::number(i));
    const auto lookUpEverything = [&] {
        const CNySharedLookups lookups;
        for (int i = 0; i < 300; i += 7) {
            const QString key = "key" + QString::number(i);
            if (toolbars.FindById(key) != toolbars.GetAt(i) || toolbars.FindByName(key) != toolbars.GetAt(i) ||
                toolbars.FindByAlias(key) != nullptr)
                return false;
        }
        return true;
    };
    std::vector<std::future<bool>> answers;
    // Without the async policy the library could put the work off until get(), and nothing would
    // run at the same time.
    for (int thread = 0; thread < 4; ++thread)
        answers.push_back(std::async(std::launch::async, lookUpEverything));
    EXPECT_TRUE(lookUpEverything());
    for (std::future<bool>& answer : answers)
        EXPECT_TRUE(answer.get());
    // Has to come before HashIds below, for it shows that the look-ups alone left no table behind.
    EXPECT_FALSE(toolbars.HasHashedIds());

    // A list whose table exists is read in it, and what was appended since is searched.
    toolbars.HashIds();
    CNyToolbar* appended = toolbars.Insert(kAppend, "Late");
    const CNySharedLookups lookups;
    EXPECT_EQ(toolbars.FindById("late"), appended);
    EXPECT_EQ(toolbars.FindById("KEY299"), toolbars.GetAt(299));
}

TEST(List, ALongListIsHashedOnSeveralThreadsAsOnOne)
{
    // Long enough for its ids to be hashed on the pool's threads; ids repeat in another case, where the first counts.
    CNyToolbarRoot toolbars;
    constexpr int kToolbars = 10'000;
    constexpr int kKeys = 7'000;
    // Toolbars 7,000 to 9,999 repeat the keys 0 to 2,999, so those keys occur twice and the others
    // once.
    for (int i = 0; i < kToolbars; ++i)
        toolbars.Insert(kAppend, (i % 2 ? "Key" : "KEY") + QString::number(i % kKeys));
    const auto firstWith = [&](const QString& key) -> CNyToolbar* {
        for (CNyToolbar* toolbar : toolbars) {
            if (toolbar->GetElementId().compare(key, Qt::CaseInsensitive) == 0)
                return toolbar;
        }
        return nullptr;
    };
    const auto expectAgreement = [&] {
        // Keys 0 and 1 occur twice, 6,999 is the last one in use, and 7,000 is missing until the
        // second round of insertions.
        for (const int key : {0, 1, 4'095, 4'096, 6'999, 7'000})
            ASSERT_EQ(toolbars.FindById("key" + QString::number(key)), firstWith("key" + QString::number(key))) << key;
    };
    toolbars.HashIds();
    expectAgreement();
    // Adds the keys 7,000 to 7,099 fifty times each after the table was made. Key 7,050 first
    // stands at 10,000 + 50, where the last check expects it.
    for (int i = 0; i < 5'000; ++i)
        toolbars.Insert(kAppend, "key" + QString::number(kKeys + i % 100));
    expectAgreement();
    EXPECT_EQ(toolbars.FindById("KEY7050"), toolbars.GetAt(kToolbars + 50));
}

TEST(Ref, ReadsNullOnceTheElementItsContainerOrItsFileIsGone)
{
    FileBuilder main("MAIN");
    const CNyRef<CNyToolbar> toolbar = main.Toolbar("Draw", {"Line", "Arc"});
    const CNyRef<CNyToolbarItemBase> line = toolbar->GetItemAt(0);
    const CNyRef<CNyObject> arc = toolbar->GetItemAt(1);
    const CNyRef<CNyObject> launcher = main.Panel("Draw")->GetDialogBoxLauncher();
    const CNyRef<CNyToolbarRoot> toolbars = main.Group()->GetToolbars();

    toolbar->RemoveItem(line);
    EXPECT_FALSE(line);
    EXPECT_TRUE(line.RefersTo(nullptr) && !line.RefersTo(arc));
    // Arc has moved from index 1 to 0, and the reference follows the element rather than the
    // position.
    EXPECT_TRUE(arc.RefersTo(toolbar->GetItemAt(0)) && !arc.RefersTo(nullptr));
    // The new button may get the very memory that the removed one had, so an equal address must
    // not bring the dead reference back to life.
    EXPECT_FALSE(line == toolbar->InsertItem<CNyToolbarButton>(0));
    EXPECT_EQ(arc.As<CNyToolbarButton>(), toolbar->GetItemAt(1));

    // The toolbar takes its items with it, while the launcher belongs to a panel and lives on
    // until the file goes.
    toolbars->Remove(toolbar);
    EXPECT_FALSE(arc);
    EXPECT_TRUE(launcher);

    main.Take().reset();
    EXPECT_FALSE(launcher);
    EXPECT_FALSE(toolbars);
}

// The references count their holds by hand; a miscount shows here as a reference that reads wrong, or to the
// sanitizers as a token freed twice or never.
TEST(Ref, CopiesAndMovesKeepTheAnswerOfTheirSource)
{
    FileBuilder main("MAIN");
    CNyToolbar* toolbar = main.Toolbar("Draw", {"Line", "Arc"});
    CNyRef<CNyObject> line = toolbar->GetItemAt(0);
    CNyRef<CNyObject> copy = line;
    // The test relies on more than a valid state after a move: the source must read null.
    CNyRef<CNyObject> moved = std::move(copy);
    EXPECT_FALSE(copy);
    EXPECT_EQ(moved, toolbar->GetItemAt(0));

    toolbar->RemoveItemAt(0);
    const CNyRef<CNyObject> copyOfDead = line;
    EXPECT_FALSE(line || moved || copyOfDead);
    EXPECT_FALSE(copyOfDead.RefersTo(toolbar->GetItemAt(0)));

    // A reference that outlived its element can be used again. Index 0 now holds Arc, and clearing
    // one reference to it must leave the other intact.
    line = toolbar->GetItemAt(0);
    moved = line;
    line = nullptr;
    EXPECT_FALSE(line);
    EXPECT_EQ(moved, toolbar->GetItemAt(0));
    EXPECT_TRUE(moved.RefersTo(toolbar->GetItemAt(0)));
}

// Files are read on other threads while the window is made, and each reading may make tokens.
TEST(Ref, TokensMadeOnSeveralThreadsAtOnceAreEachTheirOwn)
{
    constexpr int kThreads = 4;
    constexpr int kTokens = 30000;
    std::vector<std::vector<std::pair<CNyLifeToken*, int>>> made(kThreads);
    {
        // The threads join when this vector leaves the block, so the tokens are read only after
        // the last one is made.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            // Each thread fills a vector of its own, which needs no lock; the thread number is
            // copied because the loop changes it.
            threads.emplace_back([&kept = made[thread], thread] {
                for (int index = 0; index < kTokens; ++index) {
                    auto* token = new CNyLifeToken;
                    // The field serves as a unique mark here: thread 2 at index 5 writes 60,005.
                    // Had two tokens shared memory, one mark would have overwritten the other.
                    token->holders = thread * kTokens + index;
                    // Some go again at once, so that freed room is handed out anew meanwhile.
                    if (index % 3 == 0)
                        delete token;
                    else
                        kept.emplace_back(token, token->holders);
                }
            });
        }
    }
    std::set<CNyLifeToken*> distinct;
    for (const auto& kept : made) {
        for (const auto& [token, mark] : kept) {
            EXPECT_EQ(token->holders, mark);
            // Only the address is kept. No token is made in this loop, so a deleted one's address
            // can't turn up again and spoil the count.
            distinct.insert(token);
            delete token;
        }
    }
    // Of 30,000 tokens a thread deletes the 10,000 whose index divides by 3, so four threads leave
    // 80,000.
    EXPECT_EQ(distinct.size(), size_t{kThreads} * (kTokens - kTokens / 3));
}
