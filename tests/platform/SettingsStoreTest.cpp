#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::UnorderedElementsAre;

class SettingsStore : public testing::Test
{
protected:
    QTemporaryDir folder;
    CNySettingsStore store{folder.filePath("profile/settings.ini")};
};

TEST_F(SettingsStore, NamesIgnoreCaseAndATrailingSeparator)
{
    ASSERT_TRUE(store.SetValue(R"(Product\Dialogs\Recent\)", "File1", "first"));
    ASSERT_TRUE(store.SetValue("PRODUCT/dialogs/recent", "FILE1", "/a, b/@c\\d.cuix"));
    ASSERT_TRUE(store.SetValue(R"(product\Dialogs\RECENT)", "File2", ""));

    const CNySettingsStore reopened(folder.filePath("profile/settings.ini"));
    EXPECT_THAT(reopened.GetValueNames(R"(Product\Dialogs\Recent)"), UnorderedElementsAre("File1", "File2"));
    EXPECT_EQ(reopened.GetValue(R"(Product\Dialogs\Recent)", "file1"), "/a, b/@c\\d.cuix");
    EXPECT_EQ(reopened.GetValue(R"(Product\Dialogs\Recent)", "File2"), "");
    EXPECT_EQ(reopened.GetValue(R"(Product\Dialogs\Recent)", "File3"), std::nullopt);
    EXPECT_TRUE(reopened.HasKey(R"(product\dialogs)"));
    EXPECT_FALSE(reopened.HasKey(R"(Product\Dialog)"));
}

TEST_F(SettingsStore, DeletingAKeyTakesItsSubKeysAndNothingElse)
{
    for (const char* key : {R"(P\Toolbars)", R"(P\Toolbars\Draw)", R"(P\Toolbars2)"})
        store.SetValue(key, "X", "1");

    EXPECT_TRUE(store.DeleteKey(R"(p\TOOLBARS)"));
    EXPECT_TRUE(store.DeleteKey(R"(P\Missing)"));
    EXPECT_TRUE(store.DeleteKey(""));

    EXPECT_FALSE(store.HasKey(R"(P\Toolbars)"));
    EXPECT_TRUE(store.HasKey(R"(P\Toolbars2)"));
}

TEST_F(SettingsStore, AFailedWriteIsReported)
{
    EXPECT_FALSE(CNySettingsStore("/dev/null/settings.ini").SetValue("Key", "Name", "value"));
}
