/*
 * Covers both ways of copying the model: CopyFrom, which fills an object that already exists, and
 * CNySchema::Clone, which makes a new tree and takes the object count from which it uses threads.
 * A clone made on threads is held against a sequential one by value, by written XML and by shape.
 * The shape walk is needed because equal values do not show whether an object has the right parent
 * or is shared with the source. Several tests also destroy or edit the source after the copy, so
 * that anything still shared shows up.
 */
#include "CompleteFile.h"
#include "GeneratedFile.h"
#include "model/Schema.h"
#include "model/XmlFormat.h"
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>

#include <limits>

using testing::ElementsAre;

// Both references are taken before the copy. Afterwards the old toolbar must be gone while its
// container lives on, so CopyFrom replaces the content of the lists but keeps the objects that
// hold them.
TEST(Copy, AFileTakesEveryFieldAndOutlivesItsSource)
{
    auto source = MakeCompleteFile();
    source->SetFilePath("/files/main.cuix");
    FileBuilder copy("OLD");
    const CNyRef<CNyToolbar> oldToolbar = copy.Toolbar("Old", {"Line"});
    const CNyRef<CNyToolbarRoot> toolbars = copy.Group()->GetToolbars();

    ASSERT_TRUE(copy.File()->CopyFrom(source.get()));
    EXPECT_TRUE(copy.File()->IsEqualTo(source.get()));
    // Destroyed before the values are checked, so that none of them can come from the source.
    source.reset();

    ExpectCompleteFile(*copy.File());
    EXPECT_EQ(copy.File()->GetFilePath(), "/files/main.cuix");
    EXPECT_FALSE(oldToolbar);
    EXPECT_EQ(copy.Group()->GetMacroGroups()->FindMacroById("ID_Line"), nullptr);
    EXPECT_EQ(toolbars->GetAt(0)->GetItemAt(0)->GetCustSection(), copy.File());
}

// The row "inner" sits in a sub-panel of the row "outer". Copying outer into inner changes the
// source during the copy, and copying inner into outer replaces the very tree that holds the
// source. The snapshot "before" gives the expected result for both.
TEST(Copy, TakesTheSourceAsItStoodWhenOneLiesInsideTheOther)
{
    FileBuilder main("MAIN");
    CNyRibbonItem* outer = main.Panel("Draw", {{"Line"}})->GetRowAt(0);
    CNyRibbonItem* inner = main.SubPanel(outer, {{"Arc"}})->GetRowAt(0);
    CNyRibbonRow before;
    before.CopyFrom(outer);

    ASSERT_TRUE(inner->CopyFrom(outer));
    EXPECT_TRUE(inner->IsEqualTo(&before));
    // Outer now holds a copy of its former self further down.
    EXPECT_FALSE(outer->IsEqualTo(&before));

    ASSERT_TRUE(outer->CopyFrom(inner));
    EXPECT_TRUE(outer->IsEqualTo(&before));
}

// The "-" makes an item of another class than "Open". A refused copy, from that item or from null,
// must leave the target's name as it was.
TEST(Copy, RefusesAnotherClass)
{
    FileBuilder main("MAIN");
    CNyPopMenu* menu = main.Menu("File", "POP1", {"Open", "-"});
    EXPECT_FALSE(menu->GetItemAt(0)->CopyFrom(menu->GetItemAt(1)));
    EXPECT_FALSE(menu->GetItemAt(0)->CopyFrom(nullptr));
    EXPECT_THAT(NamesOf(menu->Items()), ElementsAre("Open", ""));
}

namespace {

/// The number of objects in the tree, parts included.
size_t CountObjects(const CNyObject& object)
{
    size_t count = 1;
    for (const auto part : CNySchema::ClassOf(object).parts)
        count += CountObjects(part(object));
    for (const auto& child : CNySchema::ChildrenOf(object))
        count += CountObjects(*child);
    return count;
}

/// Walks a copy beside its source: each object of the copy is of the source's class, lies under its own copied
/// parent, and is none of the source's objects.
void ExpectSameShape(const CNyObject& copy, const CNyObject& source, const CNyObject* copyParent)
{
    // A failed ASSERT leaves only the present call, so the walk stops descending here but goes on
    // with the siblings.
    ASSERT_NE(&copy, &source);
    ASSERT_EQ(&CNySchema::ClassOf(copy), &CNySchema::ClassOf(source));
    ASSERT_EQ(copy.GetParent(), copyParent);
    const auto& parts = CNySchema::ClassOf(source).parts;
    for (const auto part : parts)
        ExpectSameShape(part(copy), part(source), &copy);
    const auto& copies = CNySchema::ChildrenOf(copy);
    const auto& children = CNySchema::ChildrenOf(source);
    // Has to come before the loop, which indexes both lists with the source's count.
    ASSERT_EQ(copies.size(), children.size());
    for (size_t index = 0; index < children.size(); ++index)
        ExpectSameShape(*copies[index], *children[index], &copy);
}

// The clone has the class of its source, which makes the downcast valid; ownership passes straight
// from one pointer to the other.
std::unique_ptr<CNyCustSection> CloneFile(const CNyCustSection& source, size_t parallelFrom)
{
    return std::unique_ptr<CNyCustSection>(
        static_cast<CNyCustSection*>(CNySchema::Clone(source, parallelFrom).release()));
}

// No tree reaches this count, so the clone stays on one thread.
constexpr size_t kSequential = std::numeric_limits<size_t>::max();
/// Far below the file of three times the typical one, which a default threshold may not be.
constexpr size_t kThreadsFrom = 4096;

} // namespace

TEST(Copy, ALargeFileCopiedOnThreadsEqualsTheSequentialCopy)
{
    const auto source = GenerateFile(3);
    // Requires more than 16384 objects, so the threaded clone below is well past its threshold.
    ASSERT_GT(CountObjects(*source), 4 * kThreadsFrom);
    // Taken before cloning, so the last check can show that the source was only read.
    const QByteArray saved = WriteXml(*source);

    const auto sequential = CloneFile(*source, kSequential);
    const auto threaded = CloneFile(*source, kThreadsFrom);

    EXPECT_TRUE(CNySchema::AreEqual(*threaded, *sequential));
    EXPECT_TRUE(CNySchema::AreEqual(*threaded, *source));
    EXPECT_EQ(WriteXml(*threaded), WriteXml(*sequential));
    EXPECT_EQ(WriteXml(*threaded), saved);
    ExpectSameShape(*threaded, *source, nullptr);
    ExpectSameShape(*sequential, *source, nullptr);
    EXPECT_EQ(WriteXml(*source), saved);
}

TEST(Copy, EveryKindOfElementCopiedOnThreadsEqualsTheSequentialCopy)
{
    // With no threshold even the complete file, small as it is, is split among threads.
    const auto source = MakeCompleteFile();
    const auto threaded = CloneFile(*source, 0);

    EXPECT_TRUE(CNySchema::AreEqual(*threaded, *CloneFile(*source, kSequential)));
    EXPECT_EQ(WriteXml(*threaded), WriteXml(*source));
    ExpectSameShape(*threaded, *source, nullptr);
    // Reads through the getters, and so does not depend on the schema that the comparisons above
    // use.
    ExpectCompleteFile(*threaded);
}

TEST(Copy, ALargeFileCopiedOnThreadsIsIndependentOfItsSource)
{
    auto source = GenerateFile(3);
    const QByteArray saved = WriteXml(*source);
    auto copy = CNyCustSection::CreateCustSection();
    // CopyFrom is given no threshold, so this runs with the model's own.
    ASSERT_TRUE(copy->CopyFrom(source.get()));
    ASSERT_TRUE(copy->IsEqualTo(source.get()));
    ExpectSameShape(*copy, *source, nullptr);

    // Editing the copy leaves the source as it was.
    CNyToolbarRoot* toolbars = copy->GetMenuGroup()->GetToolbars();
    toolbars->GetAt(0)->SetName("Renamed");
    toolbars->GetAt(1)->InsertItem<CNyToolbarButton>(kAppend)->SetMacroId("ID_Command1");
    toolbars->RemoveAt(toolbars->GetCount() - 1);
    copy->GetMenuGroup()->GetMacroGroups()->GetAt(0)->Items().RemoveAt(0);
    EXPECT_EQ(WriteXml(*source), saved);
    EXPECT_EQ(source->GetMenuGroup()->GetToolbars()->FindByName("Renamed"), nullptr);
    EXPECT_EQ(toolbars->FindByName("Renamed"), toolbars->GetAt(0));

    // And editing the source leaves the copy as it was.
    const QByteArray edited = WriteXml(*copy);
    source->GetMenuGroup()->GetToolbars()->GetAt(2)->SetName("Other");
    source->GetMenuGroup()->GetPopMenus()->RemoveAt(0);
    EXPECT_EQ(WriteXml(*copy), edited);

    // The copy holds nothing of the source's.
    source.reset();
    EXPECT_EQ(WriteXml(*copy), edited);
    EXPECT_EQ(toolbars->GetAt(1)->GetItemAt(0)->GetCustSection(), copy.get());
}

TEST(Copy, ALargeFileCopiedOnThreadsHasTheTablesOfIdsThatItsSourceHas)
{
    const auto source = GenerateFile(3);
    CNyList<CNyMenuMacro>& commands = source->GetMenuGroup()->GetMacroGroups()->GetAt(0)->Items();
    ASSERT_GT(commands.GetCount(), 100);
    // A twin in another case, which a look-up must not take for the first.
    commands.GetAt(90)->SetElementId(commands.GetAt(10)->GetElementId().toLower());
    commands.HashIds();

    const auto copy = CloneFile(*source, kThreadsFrom);
    const CNyList<CNyMenuMacro>& copied = copy->GetMenuGroup()->GetMacroGroups()->GetAt(0)->Items();
    EXPECT_TRUE(copied.HasHashedIds());
    // A copy takes over a table where there is one, but does not add one to other lists.
    EXPECT_FALSE(copy->GetMenuGroup()->GetToolbars()->HasHashedIds());
    for (int index = 0; index < copied.GetCount(); ++index) {
        const QString id = copied.GetAt(index)->GetElementId().toUpper();
        // Upper case shows that the look-up ignores case. Command 90 has the id of command 10 in
        // lower case, so the earlier one is found for both; each other id finds its own command.
        ASSERT_EQ(copied.FindById(id), copied.GetAt(index == 90 ? 10 : index)) << index;
    }
    EXPECT_EQ(commands.FindById(commands.GetAt(0)->GetElementId()), commands.GetAt(0));
}
