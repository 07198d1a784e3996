// What a file's stamp tells of a later change: a file is taken as unchanged by its size and time only where a change
// would have given it another time.

#include "platform/FileTransaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

/// Writes over the file's bytes in place, keeping its inode, and gives it back its time: as another program's change
/// within one tick of the file system's clock looks.
void WriteInPlaceKeepingTheTime(const QString& path, const QByteArray& content)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before = {};
    ASSERT_EQ(stat(name.constData(), &before), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(content), content.size());
    file.close();
    const struct timespec times[] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, name.constData(), times, 0), 0);
}

void SetAge(const QString& path, time_t seconds)
{
    const struct timespec times[] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(FileStamp, ASameSizeChangeThatKeepsTheTimeIsSeenWhereTheTimeWasNotSafelyOlderThanTheStamp)
{
    const QTemporaryDir folder;
    const struct
    {
        const char* what;
        /// How long before the stamp the file was written.
        time_t age;
        DiskChange expected;
    } cases[] = {
        // Written the moment before it was read: a change within the same tick keeps the time, so the bytes decide.
        {"a file read as it was written", 0, DiskChange::kChanged},
        // Read long after it was written: any later write gives another time, and the file isn't read again.
        {"a file read long after it was written", 60, DiskChange::kUnchanged},
    };
    for (const auto& [what, age, expected] : cases) {
        const QString path = folder.filePath(what);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("what was read");
        file.close();
        if (age > 0)
            SetAge(path, age);
        const FileStamp stamp = ReadStamp(path);
        WriteInPlaceKeepingTheTime(path, "what is there");
        const FileStamp now = StatFile(path);
        ASSERT_EQ(now.modifiedNs, stamp.modifiedNs) << what;
        ASSERT_EQ(now.inode, stamp.inode) << what;
        EXPECT_EQ(CheckFile(stamp), expected) << what;
    }
}

} // namespace
