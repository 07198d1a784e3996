#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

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

TEST_F(SettingsStore, AFailedWriteIsReportedWithItsCause)
{
    CNySettingsStore unwritable("/dev/null/settings.ini");
    QStringList reports;
    unwritable.SetFailureReporter([&](const QString& report) { reports << report; });
    EXPECT_FALSE(unwritable.SetValue("Key", "Name", "value"));
    EXPECT_FALSE(unwritable.DeleteKey("Key"));
    ASSERT_EQ(reports.size(), 2);
    for (const QString& report : reports)
        EXPECT_EQ(report, "Settings not saved: /dev/null/settings.ini: Not a directory");
}

TEST_F(SettingsStore, AFileThatCannotBeReadIsSetAsideAndNotRewritten)
{
    const QString path = folder.filePath("unread/settings.ini");
    const auto makeBroken = [&] {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Unclosed\nName=1\n");
    };
    const std::pair<std::function<void()>, const char*> cases[] = {
        {makeBroken, "it is not a settings file"},
        {[&] { QDir().mkpath(path); }, "it is not a regular file"},
        {[&] { EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, "it is not a regular file"},
    };
    for (const auto& [make, problem] : cases) {
        SCOPED_TRACE(problem);
        QDir(folder.filePath("unread")).removeRecursively();
        QDir().mkpath(folder.filePath("unread"));
        make();
        const bool wasFolder = QFileInfo(path).isDir();
        const qint64 size = QFileInfo(path).size();
        {
            CNySettingsStore unread(path);
            EXPECT_THAT(unread.GetReadProblem().toStdString(),
                        testing::StartsWith((path + ": " + problem + "; it was kept as " + path).toStdString()));
            EXPECT_TRUE(unread.SetValue("Key", "Name", "value"));
        }
        const QFileInfoList files =
            QDir(folder.filePath("unread")).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(CNySettingsStore(path).GetValue("Key", "Name"), "value");
        const QFileInfo aside = files[0].fileName() == "settings.ini" ? files[1] : files[0];
        EXPECT_EQ(aside.isDir(), wasFolder);
        EXPECT_EQ(aside.size(), size);
    }
}
