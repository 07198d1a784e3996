#include "platform/DiskFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

constexpr qint64 kMegabyte = qint64{1} << 20;

/// Bytes that differ from those of every other place, so that a piece read into the wrong place shows.
QByteArray Content(qint64 size)
{
    QByteArray content(size, Qt::Uninitialized);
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
        file.close();
        EXPECT_TRUE(ReadWholeFile(path) == content) << size;
        EXPECT_THROW(ReadWholeFile(path, size - 1), FileError) << size;
    }
}
