#include "model/DiskFile.h"

#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

/// Reading a pipe or a device may never end, and saving would replace it by a file.
QFileInfo CheckedFile(const QString& path, qint64 size)
{
    if (path.isEmpty())
        throw FileError{"The file has no name."};
    QFileInfo info(WithForwardSlashes(path));
    if (info.exists() && !info.isFile())
        throw FileError{"This is not a regular file."};
    if (size > kMaxFileBytes)
        throw FileError{"The file is too large."};
    return info;
}

} // namespace

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(WithForwardSlashes(path));
    CheckedFile(path, file.size());
    if (!file.open(QIODevice::ReadOnly))
        throw FileError{file.errorString()};
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        throw FileError{file.errorString()};
    return content;
}

void ReplaceFile(const QString& path, const QByteArray& content)
{
    const QFileInfo info = CheckedFile(path, content.size());
    // The system would let root overwrite it, but a read-only file is meant to stay as it is.
    if (info.exists() && !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)))
        throw FileError{"The file is read-only."};
    QSaveFile file(info.filePath());
    // commit() flushes too, but overlooks a failure of that last write.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() || !file.commit())
        throw FileError{file.errorString()};
}
