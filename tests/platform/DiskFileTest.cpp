/*
 * Checks that files are read whole, removed, renamed and created without harm to what they must
 * not touch, in a temporary folder for each test. The tests set up real files, links and pipes,
 * call the function and then look at what the folder holds. Where a test needs a failing rename or
 * a limit on file size, which would hinder the rest of the process, its body goes through RunApart
 * and returns a number: 0 for the expected course, another for each way it can go wrong.
 */
#include "platform/DiskFile.h"
#include "support/core/Apart.h"
#include "support/core/FileContent.h"
#include "support/core/NoModes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qint64 kMegabyte = qint64{1} << 20;

/// Bytes that differ from those of every other place, so that a piece read into the wrong place shows.
QByteArray Content(qint64 size)
{
    QByteArray content(size, Qt::Uninitialized);
    // The product alone repeats every 256 bytes; the quotient shifts the pattern by one after each
    // 4093. So bytes 0 and 256 are both 0, but byte 4096 is 0 + 1 = 1.
    for (qint64 i = 0; i < size; ++i)
        content[i] = static_cast<char>((i * 131 + i / 4093) & 0xFF);
    return content;
}

} // namespace

TEST(DiskFile, AFileIsReadWholeWhateverItsSizeOnOneThreadOrOnSeveral)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("file.cuix");
    // Around the size from which a read is shared, and sizes that don't end at a piece.
    for (const qint64 size : {4 * kMegabyte - 1, 4 * kMegabyte, 4 * kMegabyte + 1, 9 * kMegabyte + 12345}) {
        const QByteArray content = Content(size);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), size);
        // Flushes QFile's buffer; before that the disk may hold less than was written.
        file.close();
        EXPECT_TRUE(ReadWholeFile(path) == content) << size;
        // The second argument is the largest size accepted: one byte less than the file has must
        // be refused, not cut short.
        EXPECT_THROW(ReadWholeFile(path, size - 1), FileError) << size;
    }
}

TEST(DiskFile, OnlyARegularFileIsRemovedAsOne)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("file");
    WriteContent(file, "the user's own");
    const struct
    {
        const char* what;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"a link to a file", [&](const QString& path) { return QFile::link(file, path); }},
        {"a link to nothing", [&](const QString& path) { return QFile::link(folder.filePath("none"), path); }},
        {"a pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
    };
    for (const auto& [what, make] : cases) {
        const QString path = folder.filePath(what);
        ASSERT_TRUE(make(path)) << what;
        EXPECT_FALSE(RemoveRegularFile(path)) << what;
        // For the link to nothing this holds because StatOf looks at the link itself and not at
        // its target.
        EXPECT_TRUE(StatOf(path)) << what;
    }
    // Must come before the removal below: it shows that refusing the link left its target alone
    // too.
    EXPECT_EQ(ReadContent(file), "the user's own");
    EXPECT_TRUE(RemoveRegularFile(file));
    EXPECT_FALSE(StatOf(file));
}

TEST(DiskFile, ARenameThatMustNotReplaceNeverDoesWhereTheFileSystemCantRefuseToReplace)
{
    const QTemporaryDir folder;
    const QString from = folder.filePath("from");
    const QString to = folder.filePath("to");
    WriteContent(from, "moved");
    WriteContent(to, "the user's own");
    EXPECT_EQ(RunApart([&] {
                  if (!FailRenamesWithoutReplacing())
                      return 2;
                  // errno is read just after the rename has failed, before another call can change
                  // it.
                  if (RenameWithoutReplacing(from, to) || errno != EEXIST)
                      return 1;
                  return RenameWithoutReplacing(from, folder.filePath("free")) ? 0 : 3;
              }),
              0);
    EXPECT_EQ(ReadContent(to), "the user's own");
    EXPECT_EQ(ReadContent(folder.filePath("free")), "moved");
}

TEST(DiskFile, ANewFileThatCantBeWrittenWholeLeavesNothing)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("new");
    // The limit of a file's size, answered with an error instead of a signal, cuts the write in the middle.
    EXPECT_EQ(RunApart([&] {
                  // The content has eight bytes, so four fit and the rest fails with EFBIG.
                  const struct rlimit halfOfTheFile = {4, 4};
                  if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &halfOfTheFile) != 0)
                      return 2;
                  try {
                      WriteNewFile(path, "eight by");
                  } catch (const FileError& error) {
                      return error.code == EFBIG ? 0 : 3;
                  }
                  return 1;
              }),
              0);
    EXPECT_FALSE(StatOf(path));
}
