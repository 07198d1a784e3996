/*
 * Checks that CNySettingsStore keeps named values under nested keys in a settings file and copes
 * with files it cannot write or read. A change first waits in memory and reaches the disk through
 * Save, through the event loop or when the store is destroyed; the tests drive each of these
 * routes. Several of them then open another store on the same path to see what was written. The
 * code needs a POSIX system, as it uses stat, mkfifo and /dev/null.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

using testing::UnorderedElementsAre;

class SettingsStore : public testing::Test
{
protected:
    // Declared before the store so that it is destroyed after it: a store with pending changes
    // still writes them in its destructor, and the folder must exist then.
    QTemporaryDir folder;
    // The "profile" folder does not exist yet, so the first write has to create it.
    CNySettingsStore store{folder.filePath("profile/settings.ini")};
};

TEST_F(SettingsStore, NamesIgnoreCaseAndATrailingSeparator)
{
    ASSERT_TRUE(store.SetValue(R"(Product\Dialogs\Recent\)", "File1", "first"));
    // Comma, @ and backslash have meanings of their own in Qt's INI format; the value must come
    // back unchanged, and replace "first" rather than add a second name.
    ASSERT_TRUE(store.SetValue("PRODUCT/dialogs/recent", "FILE1", "/a, b/@c\\d.cuix"));
    ASSERT_TRUE(store.SetValue(R"(product\Dialogs\RECENT)", "File2", ""));

    const CNySettingsStore reopened(folder.filePath("profile/settings.ini"));
    EXPECT_THAT(reopened.GetValueNames(R"(Product\Dialogs\Recent)"), UnorderedElementsAre("File1", "File2"));
    EXPECT_EQ(reopened.GetValue(R"(Product\Dialogs\Recent)", "file1"), "/a, b/@c\\d.cuix");
    EXPECT_EQ(reopened.GetValue(R"(Product\Dialogs\Recent)", "File2"), "");
    // A missing name gives nullopt, which callers can tell from the stored empty string above.
    EXPECT_EQ(reopened.GetValue(R"(Product\Dialogs\Recent)", "File3"), std::nullopt);
    // This key holds no value itself and exists through its sub-key Recent; the next check shows
    // that a mere prefix of a key's name is no match.
    EXPECT_TRUE(reopened.HasKey(R"(product\dialogs)"));
    EXPECT_FALSE(reopened.HasKey(R"(Product\Dialog)"));
}

TEST_F(SettingsStore, DeletingAKeyTakesItsSubKeysAndNothingElse)
{
    // Toolbars2 begins with the text of the deleted key but is its sibling, so a plain prefix
    // comparison would wrongly remove it.
    for (const char* key : {R"(P\Toolbars)", R"(P\Toolbars\Draw)", R"(P\Toolbars2)"})
        store.SetValue(key, "X", "1");

    EXPECT_TRUE(store.DeleteKey(R"(p\TOOLBARS)"));
    // Deleting a missing key counts as success, and an empty key name must not clear the whole
    // store.
    EXPECT_TRUE(store.DeleteKey(R"(P\Missing)"));
    EXPECT_TRUE(store.DeleteKey(""));

    EXPECT_FALSE(store.HasKey(R"(P\Toolbars)"));
    EXPECT_TRUE(store.HasKey(R"(P\Toolbars2)"));
}

/// Tells a file that is written again from one that is left alone: a write replaces it.
struct FileIdentity
{
    // A missing file leaves the zeroed status as it is, so two missing files compare equal.
    explicit FileIdentity(const QString& path)
    {
        struct stat status = {};
        exists = stat(QFile::encodeName(path).constData(), &status) == 0;
        inode = status.st_ino;
        // Whole nanoseconds, so that writes within one second differ: 2 s and 5 ns give
        // 2,000,000,005.
        modified = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec;
    }
    bool operator==(const FileIdentity&) const = default;

    bool exists = false;
    ino_t inode = 0;
    long long modified = 0;
};

TEST_F(SettingsStore, ChangesAreWrittenTogetherOnceTheEventLoopComesBackAndAreKeptAtTheEnd)
{
    const QString path = folder.filePath("profile/settings.ini");
    store.SetValue("Dialogs/Form", "Shown", "False");
    store.SetValue("Dialogs/Recent", "File1", "a.cuix");
    // Deleting and setting the same key before the write must keep their order, so that "b.cuix"
    // survives.
    store.DeleteKey("Dialogs/Recent");
    store.SetValue("Dialogs/Recent", "File1", "b.cuix");
    EXPECT_FALSE(QFileInfo::exists(path)) << "no change waits for the file to be written";
    EXPECT_TRUE(store.HasUnsavedChanges());

    // qWaitFor runs the event loop, which lets the pending write happen without a call to Save.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }));
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(CNySettingsStore(path).GetValue("Dialogs/Form", "Shown"), "False");
    EXPECT_EQ(CNySettingsStore(path).GetValue("Dialogs/Recent", "File1"), "b.cuix");

    {
        CNySettingsStore ending(path);
        ending.SetValue("Dialogs/Form", "Shown", "True");
    }
    EXPECT_EQ(CNySettingsStore(path).GetValue("Dialogs/Form", "Shown"), "True");
}

TEST_F(SettingsStore, NothingIsWrittenWhenNothingChanges)
{
    const QString path = folder.filePath("profile/settings.ini");
    store.SetValue("Dialogs/Form", "Shown", "False");
    ASSERT_TRUE(store.Save());
    const FileIdentity written(path);
    {
        CNySettingsStore again(path);
        // The same value under another spelling of key and name is not a change.
        EXPECT_TRUE(again.SetValue("DIALOGS/form/", "shown", "False"));
        EXPECT_TRUE(again.DeleteKey("Dialogs/Missing"));
        EXPECT_FALSE(again.HasUnsavedChanges());
        EXPECT_TRUE(again.Save());
    }
    EXPECT_EQ(FileIdentity(path), written);
}

TEST_F(SettingsStore, AFailedWriteIsReportedWithItsCause)
{
    // /dev/null is a device, not a folder, so no path below it can be created, whoever runs the
    // test.
    CNySettingsStore unwritable("/dev/null/settings.ini");
    QStringList reports;
    unwritable.SetFailureReporter([&](const QString& report) { reports << report; });
    EXPECT_TRUE(unwritable.SetValue("Key", "Name", "value"));
    EXPECT_FALSE(unwritable.Save());
    EXPECT_TRUE(unwritable.HasUnsavedChanges()) << "the change waits for the next write";
    EXPECT_TRUE(unwritable.SetValue("Other", "Name", "value"));
    EXPECT_FALSE(unwritable.Save());
    ASSERT_EQ(reports.size(), 2);
    for (const QString& report : reports)
        EXPECT_EQ(report, "Settings not saved: /dev/null/settings.ini: Not a directory");
}

TEST_F(SettingsStore, AWriteAfterAFailedOneTellsOnlyOfItself)
{
    QStringList reports;
    store.SetFailureReporter([&](const QString& report) { reports << report; });
    // A file where the folder should be.
    QFile blocker(folder.filePath("profile"));
    // The empty file takes the name that the store needs for its folder, so the first Save fails
    // until it is removed.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(store.SetValue("Key", "First", "1"));
    EXPECT_FALSE(store.Save());
    ASSERT_TRUE(blocker.remove());

    EXPECT_TRUE(store.SetValue("Key", "Second", "2"));
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(reports.size(), 1);
    // The change from the failed write was kept and went out together with the second one.
    const CNySettingsStore reread(folder.filePath("profile/settings.ini"));
    EXPECT_EQ(reread.GetValue("Key", "First"), "1");
    EXPECT_EQ(reread.GetValue("Key", "Second"), "2");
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
        // Starts each case with an empty folder, as the count of two files below relies on it.
        QDir(folder.filePath("unread")).removeRecursively();
        QDir().mkpath(folder.filePath("unread"));
        make();
        // Taken before the store opens the path, since it moves the entry to another name.
        const bool wasFolder = QFileInfo(path).isDir();
        const qint64 size = QFileInfo(path).size();
        {
            CNySettingsStore unread(path);
            EXPECT_THAT(unread.GetReadProblem().toStdString(),
                        testing::StartsWith((path + ": " + problem + "; it was kept as " + path).toStdString()));
            EXPECT_TRUE(unread.SetValue("Key", "Name", "value"));
        }
        // QDir::System is needed for the FIFO, which AllEntries alone leaves out.
        const QFileInfoList files =
            QDir(folder.filePath("unread")).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(CNySettingsStore(path).GetValue("Key", "Name"), "value");
        const QFileInfo aside = files[0].fileName() == "settings.ini" ? files[1] : files[0];
        EXPECT_EQ(aside.isDir(), wasFolder);
        EXPECT_EQ(aside.size(), size);
    }
}
