/*
 * Holds seven kinds of elements, from shortcuts to menu entries, to the same behaviour by running
 * the same tests on them. A kind is a struct of static functions: Fill makes a container, Rule
 * gets the rule of an element in it, and Delete and MoveTo even out differing signatures.
 * EveryKind fills a container with Line, Arc and Circle in the main file and notes their ids
 * before a test changes anything. The typed tests compare the container, the clipboard and the
 * other file with those ids. The last test covers the list operations of an image menu.
 */
#include "TwoFiles.h"
#include "rules/DoubleClickAction.h"
#include "rules/ImageMenuAction.h"
#include "rules/MenuAcceleratorAction.h"
#include "rules/PopMenuItemAction.h"
#include "rules/PopMenuRootAction.h"
#include "rules/QuickAccessToolbarAction.h"

using testing::ElementsAre;

namespace {

// Each kind says how a file gets a container with elements of these names, and how one of them is reached.

template <typename Self>
struct PlainKind
{
    // Self is still incomplete when this base is instantiated, so it is named only inside function
    // bodies, which are instantiated on use.
    static ActionResult Delete(auto* element) { return Self::Rule(element)->Delete(); }
    static auto* MoveTo(auto* element, auto* target, int position)
    {
        return Self::Rule(element)->MoveTo(target, position);
    }
};

struct Shortcuts : PlainKind<Shortcuts>
{
    static constexpr char kPrefix[] = "MAU_";
    static auto* Fill(FileBuilder& builder, const QStringList& names)
    {
        // Ids such as S_Line leave the MAU_ numbers free, so the first generated id is MAU_0001.
        for (const QString& name : names)
            builder.Shortcut(name, "CTRL", name)->SetElementId("S_" + name);
        return ShortcutsOf(builder.File());
    }
    static CNyMenuAcceleratorAction* Rule(CNyMenuAccelerator* shortcut)
    {
        // The file is taken from the element, so the kind needs no access to the fixture.
        return GetMenuAcceleratorAction(shortcut, shortcut->GetCustSection());
    }
};

struct DoubleClicks : PlainKind<DoubleClicks>
{
    static constexpr char kPrefix[] = "DCU_";
    static auto* Fill(FileBuilder& builder, const QStringList& names)
    {
        for (const QString& name : names)
            builder.DoubleClick(name, name);
        return DoubleClickActionsOf(builder.File());
    }
    static CNyDoubleClickActionAction* Rule(CNyDoubleClickAction* action)
    {
        return GetDoubleClickActionAction(action, action->GetCustSection());
    }
};

struct ImageMenus : PlainKind<ImageMenus>
{
    static constexpr char kPrefix[] = "IM_";
    static auto* Fill(FileBuilder& builder, const QStringList& names)
    {
        // The single tile of a menu runs the command of the same name, which gives the test across
        // files a command to carry along.
        for (const QString& name : names)
            builder.ImageMenu(name, {name});
        return ImageMenusOf(builder.File());
    }
    static CNyImageMenuAction* Rule(CNyImageMenu* menu) { return GetImageMenuAction(menu, menu->GetCustSection()); }
};

struct Tiles : PlainKind<Tiles>
{
    static constexpr char kPrefix[] = "IMI_";
    // Here the container is one menu and the names are its tiles. An empty list still gives a menu
    // to move tiles into.
    static auto* Fill(FileBuilder& builder, const QStringList& names) { return builder.ImageMenu("Slides", names); }
    static CNyImageMenuItemAction* Rule(CNyImageMenuItem* tile)
    {
        return GetImageMenuItemAction(tile, tile->GetCustSection(), static_cast<CNyImageMenu*>(tile->GetParent()));
    }
};

struct QuickAccessToolbars : PlainKind<QuickAccessToolbars>
{
    static constexpr char kPrefix[] = "QATU_";
    static auto* Fill(FileBuilder& builder, const QStringList& names)
    {
        for (const QString& name : names)
            builder.QuickAccessToolbar(name, {name});
        return QuickAccessToolbarsOf(builder.File());
    }
    static CNyQuickAccessToolbarAction* Rule(CNyQuickAccessToolbar* toolbar)
    {
        return GetQuickAccessToolbarAction(toolbar, toolbar->GetCustSection(), nullptr);
    }
    // Hides the Delete of PlainKind, which passes no argument to the rule.
    static ActionResult Delete(CNyQuickAccessToolbar* toolbar) { return Rule(toolbar)->Delete(true); }
};

// Delete and MoveTo both need an additional argument here, so there is nothing to inherit from
// PlainKind.
struct Menus
{
    static constexpr char kPrefix[] = "PMU_";
    static auto* Fill(FileBuilder& builder, const QStringList& names)
    {
        // The alias follows the position of the name, POP1 to POP3 for three names. Names must
        // differ, because indexOf would give a repeated one the alias of the first.
        for (const QString& name : names)
            builder.Menu(name, "POP" + QString::number(names.indexOf(name) + 1), {name});
        return MenusOf(builder.File());
    }
    static auto* Rule(CNyPopMenu* menu) { return GetPopMenuAction(menu, menu->GetCustSection(), nullptr); }
    static ActionResult Delete(CNyPopMenu* menu) { return Rule(menu)->Delete(true); }
    static auto* MoveTo(CNyPopMenu* menu, CNyPopMenuRoot* target, int position)
    {
        return Rule(menu)->MoveTo(target, true, position);
    }
};

struct MenuEntries : PlainKind<MenuEntries>
{
    static constexpr char kPrefix[] = "PMIU_";
    static auto* Fill(FileBuilder& builder, const QStringList& names) { return builder.Menu("Draw", "POP1", names); }
    static CNyPopMenuItemBaseAction* Rule(CNyPopMenuItemBase* entry)
    {
        return GetPopMenuItemBaseAction(entry, entry->GetCustSection(), true, entry->GetParent(), kParentMenu);
    }
    // Hides the MoveTo of PlainKind, because the rule of an entry must also be told what kind of
    // parent the target is.
    static auto* MoveTo(CNyPopMenuItemBase* entry, CNyPopMenu* target, int position)
    {
        return Rule(entry)->MoveTo(target, kParentMenu, position);
    }
};

template <typename Kind>
class EveryKind : public TwoFiles
{
protected:
    auto* At(int index) const { return container->Items().GetAt(index); }
    // The id expected from the generator, for example MAU_0001 for shortcuts and number 1.
    static QString NewId(int number) { return Kind::kPrefix + FormatIdNumber(number); }

    // The return type of Fill differs between kinds, so decltype takes it from a call that is not
    // evaluated. This member must stay ahead of ids, whose initializer reads it.
    decltype(Kind::Fill(main, {})) container = Kind::Fill(main, {"Line", "Arc", "Circle"});
    const std::vector<QString> ids = IdsOf(container->Items());
};

using Kinds = testing::Types<Shortcuts, DoubleClicks, ImageMenus, Tiles, QuickAccessToolbars, Menus, MenuEntries>;
// The empty third argument fills the variadic part of the macro, which language standards before
// C++20 do not let a call omit.
TYPED_TEST_SUITE(EveryKind, Kinds, );

TYPED_TEST(EveryKind, IsRenamedDuplicatedAndDeleted)
{
    // The base class depends on the type parameter, so its members must be reached through this.
    const auto& ids = this->ids;
    auto* first = this->At(0);
    EXPECT_EQ(TypeParam::Rule(first)->Rename({}), kActionEmptyName);
    // A name may have 256 characters but not 257. The bars pass because Rename does not ask for
    // the test of special characters.
    EXPECT_EQ(TypeParam::Rule(first)->Rename(QString(257, 'x')), kActionNameTooLong);
    EXPECT_EQ(TypeParam::Rule(first)->Rename(QString(256, '|')), kActionOk);

    auto* copy = TypeParam::Rule(first)->Duplicate();
    // The copy stands directly behind its original, and it is the original that Duplicate leaves
    // on the clipboard.
    EXPECT_EQ(copy, this->At(1));
    EXPECT_THAT(GetClipboardEntries(), ElementsAre(first));

    // Fetched while first still exists. After the deletion the element is gone, but its rule can
    // still be called and answers with an error.
    auto* rule = TypeParam::Rule(first);
    EXPECT_EQ(TypeParam::Delete(first), kActionOk);
    EXPECT_THAT(IdsOf(this->container->Items()), ElementsAre(this->NewId(1), ids[1], ids[2]));
    EXPECT_EQ(rule->Copy(true), kActionInvalidArgument);
    EXPECT_EQ(TypeParam::Rule(copy)->Paste(), kActionNothingToPaste);
}

TYPED_TEST(EveryKind, KeepsItsIdAndItsPlaceOnTheClipboardWhenMoved)
{
    const auto& ids = this->ids;
    TypeParam::Rule(this->At(0))->Copy(true);

    // The position counts before the element is taken out. Line goes in front of Circle, which was
    // at 2, and so ends at index 1.
    auto* moved = TypeParam::MoveTo(this->At(0), this->container, 2);

    EXPECT_THAT(IdsOf(this->container->Items()), ElementsAre(ids[1], ids[0], ids[2]));
    EXPECT_THAT(GetClipboardEntries(), ElementsAre(moved));
}

TYPED_TEST(EveryKind, TakesItsCommandToAnotherFileAndKeepsItsIdThereWhileItIsFree)
{
    auto* target = TypeParam::Fill(this->other, {});

    // A move to another file leaves the original in place, so At(1) is Arc both times. The first
    // arrival finds its id free and keeps it; the second goes in front of it under a generated id.
    TypeParam::MoveTo(this->At(1), target, kAppend);
    TypeParam::MoveTo(this->At(1), target, 0);

    EXPECT_EQ(IdsOf(this->container->Items()), this->ids);
    EXPECT_THAT(IdsOf(target->Items()), ElementsAre(this->NewId(1), this->ids[1]));
    // One Arc is enough: the second arrival reuses the equal command that the first brought along.
    EXPECT_THAT(NamesOf(GetUserMacroGroup(this->otherFile)->Items()), ElementsAre("Arc"));
}

// A second suite name for the same fixture, so that the test below can run on a shorter list of
// kinds.
template <typename Kind>
using EveryLeaf = EveryKind<Kind>;
using Leaves = testing::Types<Shortcuts, DoubleClicks, Tiles, MenuEntries>;
TYPED_TEST_SUITE(EveryLeaf, Leaves, );

TYPED_TEST(EveryLeaf, TakesPastedEntriesAfterItInReverseOrder)
{
    const auto& ids = this->ids;
    // Copy(true) starts the clipboard afresh and Copy(false) adds to it, so Arc lies before
    // Circle.
    TypeParam::Rule(this->At(1))->Copy(true);
    TypeParam::Rule(this->At(2))->Copy(false);

    EXPECT_EQ(TypeParam::Rule(this->At(0))->Paste(), kActionOk);

    // Entries are pasted directly behind the target one by one. Arc's copy draws the first new id,
    // then Circle's copy draws the second and pushes in before it.
    EXPECT_THAT(IdsOf(this->container->Items()), ElementsAre(ids[0], this->NewId(2), this->NewId(1), ids[1], ids[2]));
}

using ListForms = TwoFiles;

TEST_F(ListForms, KeepListOrderAndStopAtTheFirstFailure)
{
    CNyImageMenu* menu = main.ImageMenu("Slides", {"First", "Last"});
    CNyImageMenuAction* rule = GetImageMenuAction(menu, file);

    // Unlike pasting on a leaf, this advances the position with each command: A goes in at 1 and B
    // at 2.
    EXPECT_EQ(rule->InsertCommands({main.Command("A"), other.Command("B")}, 1), kActionOk);
    // The null ends the run without a rollback: C, which comes before it, stays, and D is not
    // reached.
    EXPECT_EQ(rule->AppendCommands({main.Command("C"), nullptr, main.Command("D")}), kActionInvalidArgument);
    EXPECT_THAT(NamesOf(menu->Items()), ElementsAre("First", "A", "B", "Last", "C"));

    CNyImageMenuItem* stranger = main.ImageMenu("More", {"E"})->GetItemAt(0);
    // The list is complete before anything is removed, so its last entry is A. First is already
    // gone when the tile of another menu ends the run, and A survives.
    EXPECT_EQ(rule->RemoveItems({menu->GetItemAt(0), stranger, menu->GetItemAt(1)}), kActionNotFound);
    EXPECT_THAT(NamesOf(menu->Items()), ElementsAre("A", "B", "Last", "C"));
}

} // namespace
