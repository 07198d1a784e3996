/*
 * Reads a whole file into memory, or replaces one through a transaction that holds a single file;
 * failures are thrown as FileError.
 */
#include "model/DiskFile.h"

#include "model/FileTransaction.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace {

/// Reading a pipe or a device may never end, and saving would replace it by a file.
QFileInfo CheckedFile(const QString& path, qint64 size)
{
    if (path.isEmpty())
        throw FileError{"The file has no name."};
    QFileInfo info(WithForwardSlashes(path));
    // A missing file passes here, so that the open that follows reports the system's reason.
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
    // readAll() returns what it got before an error, so without this test a cut-off file would
    // pass as whole.
    if (file.error() != QFile::NoError)
        throw FileError{file.errorString()};
    return content;
}

void ReplaceFile(const QString& path, const QByteArray& content)
{
    CFileTransaction transaction(path);
    transaction.Stage(path, content);
    transaction.Commit();
}
