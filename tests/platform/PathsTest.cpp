#include "platform/Paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Touch(const QString& path)
{
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
}

TEST(Paths, EitherSeparatorCutsAPath)
{
    EXPECT_EQ(FileNameOf("a/b\\main.cuix"), "main.cuix");
    EXPECT_EQ(FolderOf("a\\b/main.cuix"), "a\\b");
    EXPECT_EQ(FileNameOf("main.cuix"), "main.cuix");
    EXPECT_EQ(FolderOf("main.cuix"), "");
    EXPECT_EQ(FolderOf("/main.cuix"), "/");
}

TEST(Paths, SpellingsOfOneFileAreTheSameButTwoFilesAreNot)
{
    const QTemporaryDir folder;
    const QString main = folder.filePath("main.cuix");
    Touch(main);
    ASSERT_TRUE(QFile::link(main, folder.filePath("link.cuix")));

    EXPECT_TRUE(qvutPathIsSame(main, folder.path() + "\\.\\main.cuix"));
    EXPECT_TRUE(qvutPathIsSame(main, folder.filePath("link.cuix")));
    EXPECT_TRUE(qvutPathIsSame(main, folder.filePath("MAIN.cuix")));
    EXPECT_FALSE(qvutPathIsSame("", ""));

    Touch(folder.filePath("MAIN.cuix"));
    EXPECT_FALSE(qvutPathIsSame(main, folder.filePath("MAIN.cuix")));
}

} // namespace
