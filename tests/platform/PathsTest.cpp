/*
 * Checks how paths are cut and when two spellings count as one file, using real files and symbolic
 * links in temporary folders. CPathIndex is held to the pairwise answer of qvutPathIsSame: it must
 * return the number added with the first path that names the probed file, or -1. The count of
 * resolved paths shows when a lookup goes to the file system.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Leaves an empty file, closed when the temporary QFile dies; an existing one is truncated. A
// failed assertion returns from this helper only, so the calling test goes on.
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
    // Empty paths name no file, so they don't even match each other.
    EXPECT_FALSE(qvutPathIsSame("", ""));

    // Until now no file had this spelling, so it matched main.cuix despite the case. On a
    // case-sensitive file system this creates a second file, and the exact name wins.
    Touch(folder.filePath("MAIN.cuix"));
    EXPECT_FALSE(qvutPathIsSame(main, folder.filePath("MAIN.cuix")));
}

TEST(Paths, AnIndexFindsTheFirstPathThatNamesTheSameFile)
{
    const QTemporaryDir folder;
    const QString main = folder.filePath("main.cuix");
    Touch(main);
    Touch(folder.filePath("Other.cuix"));
    ASSERT_TRUE(QFile::link(main, folder.filePath("link.cuix")));
    // Existing and missing files, spelled in ways that name the same file or only look alike.
    const QStringList stored = {"",
                                folder.filePath("missing.cuix"),
                                folder.filePath("OTHER.cuix"),
                                folder.filePath("link.cuix"),
                                folder.path() + "\\.\\main.cuix",
                                folder.filePath("Other.cuix"),
                                folder.filePath("MISSING.cuix")};
    CPathIndex index;
    for (int i = 0; i < stored.size(); ++i)
        index.Add(stored[i], i);

    // Stored paths are probed too, so duplicates must give their earliest position: Other.cuix is
    // stored at 5 but found at 2, where OTHER.cuix names the same file.
    for (const QString& probe : stored + QStringList{main, folder.filePath("other.cuix"), folder.filePath("x.cuix")}) {
        SCOPED_TRACE(probe.toStdString());
        const auto same =
            std::ranges::find_if(stored, [&](const QString& path) { return qvutPathIsSame(path, probe); });
        EXPECT_EQ(index.Find(probe), same == stored.end() ? -1 : same - stored.begin());
    }
}

TEST(Paths, AnIndexAsksTheFileSystemAgainOnlyForAPathSpelledAnew)
{
    const QTemporaryDir folder;
    const QString main = folder.filePath("main.cuix");
    Touch(main);
    ASSERT_TRUE(QFile::link(main, folder.filePath("link.cuix")));
    CPathIndex index;
    index.Add(main, 0);

    // The count runs on across calls, so only its growth from here is compared.
    const qint64 resolvedBefore = qvutResolvedPathCount();
    EXPECT_EQ(index.Find(main), 0);
    EXPECT_EQ(qvutResolvedPathCount(), resolvedBefore);
    EXPECT_EQ(index.Find(folder.filePath("link.cuix")), 0);
    EXPECT_EQ(qvutResolvedPathCount(), resolvedBefore + 1);
}

TEST(Paths, AnIndexSeesTheFilesOfALinkedFolderAsThoseOfItsTarget)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("real/inner"));
    ASSERT_TRUE(QFile::link(folder.filePath("real"), folder.filePath("linked")));
    Touch(folder.filePath("real/a.cuix"));
    Touch(folder.filePath("real/inner/b.cuix"));
    CPathIndex index;
    index.Add(folder.filePath("linked/a.cuix"), 0);
    index.Add(folder.filePath("real/inner/../inner/b.cuix"), 1);
    index.Add(folder.filePath("linked/inner/b.cuix"), 2);

    EXPECT_EQ(index.Find(folder.filePath("real/a.cuix")), 0);
    EXPECT_EQ(index.Find(folder.filePath("linked/inner/b.cuix")), 1);
    EXPECT_EQ(index.Find(folder.filePath("real/inner/b.cuix")), 1);
    // Only the file name matches an added path, b.cuix in real/inner; the folder differs, so
    // nothing is found.
    EXPECT_EQ(index.Find(folder.filePath("real/b.cuix")), -1);
}

} // namespace
