#include "CompleteFile.h"
#include "support/model/FileBuilder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Copy, AFileTakesEveryFieldAndOutlivesItsSource)
{
    auto source = MakeCompleteFile();
    source->SetFilePath("/files/main.cuix");
    FileBuilder copy("OLD");
    const CNyRef<CNyToolbar> oldToolbar = copy.Toolbar("Old", {"Line"});
    const CNyRef<CNyToolbarRoot> toolbars = copy.Group()->GetToolbars();

    ASSERT_TRUE(copy.File()->CopyFrom(source.get()));
    EXPECT_TRUE(copy.File()->IsEqualTo(source.get()));
    source.reset();

    ExpectCompleteFile(*copy.File());
    EXPECT_EQ(copy.File()->GetFilePath(), "/files/main.cuix");
    EXPECT_FALSE(oldToolbar);
    EXPECT_EQ(copy.Group()->GetMacroGroups()->FindMacroById("ID_Line"), nullptr);
    EXPECT_EQ(toolbars->GetAt(0)->GetItemAt(0)->GetCustSection(), copy.File());
}

TEST(Copy, TakesTheSourceAsItStoodWhenOneLiesInsideTheOther)
{
    FileBuilder main("MAIN");
    CNyRibbonItem* outer = main.Panel("Draw", {{"Line"}})->GetRowAt(0);
    CNyRibbonItem* inner = main.SubPanel(outer, {{"Arc"}})->GetRowAt(0);
    CNyRibbonRow before;
    before.CopyFrom(outer);

    ASSERT_TRUE(inner->CopyFrom(outer));
    EXPECT_TRUE(inner->IsEqualTo(&before));
    EXPECT_FALSE(outer->IsEqualTo(&before));

    ASSERT_TRUE(outer->CopyFrom(inner));
    EXPECT_TRUE(outer->IsEqualTo(&before));
}

TEST(Copy, RefusesAnotherClass)
{
    FileBuilder main("MAIN");
    CNyPopMenu* menu = main.Menu("File", "POP1", {"Open", "-"});
    EXPECT_FALSE(menu->GetItemAt(0)->CopyFrom(menu->GetItemAt(1)));
    EXPECT_FALSE(menu->GetItemAt(0)->CopyFrom(nullptr));
    EXPECT_THAT(NamesOf(menu->Items()), ElementsAre("Open", ""));
}
