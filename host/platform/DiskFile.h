#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <sys/stat.h>

/// Ends the reading or writing of a file. Whoever started that turns it into a result, as CNyCustSection does.
struct FileError
{
    QString reason;
    /// From 1; 0 when the reason concerns the file as a whole.
    qint64 line = 0;
    /// The system's error number, when the system gave one.
    int code = 0;
    /// The file that the error concerns, when it is another than the one being written: the file a backup copies.
    QString path;
};

/// The error that the system's error number stands for, in the system's words.
FileError SystemError(int code);

/// Closes a file descriptor when it goes.
struct FileDescriptor
{
    explicit FileDescriptor(int descriptor) : value(descriptor) {}
    ~FileDescriptor();
    Q_DISABLE_COPY_MOVE(FileDescriptor)

    int value;
};

/// The size of the largest file that is read or written.
inline constexpr qint64 kMaxFileBytes = 128 * 1024 * 1024;

/// The content of a regular file of at most `maxBytes`. Anything else, a pipe or a device, is refused unopened, and
/// what the kernel's own file systems offer is refused too, for its size says nothing. Throws FileError.
QByteArray ReadWholeFile(const QString& path, qint64 maxBytes = kMaxFileBytes);
/// The same content, handed to `put` in pieces of up to a megabyte, so that it is never whole in memory. Throws
/// FileError, or what `put` throws.
void ReadFileInPieces(const QString& path, const std::function<void(QByteArrayView)>& put,
                      qint64 maxBytes = kMaxFileBytes);

/// Whether a failure to set a file's mode or owner only says that the file system keeps none, as FAT and exFAT, or
/// one that gives every file to one user.
bool KeepsNoModes(int code);

/// Creates or replaces a file, whole or not at all, and flushes it to the disk. Throws FileError.
void ReplaceFile(const QString& path, const QByteArray& content);

/// The name of `path` as the system takes it.
QByteArray Native(const QString& path);
/// What lies at `path`, without following a link.
std::optional<struct stat> StatOf(const QString& path);
/// Flushes the names in a folder; where the file system can't, nothing happens.
void SyncFolder(const QString& folder);
void SyncFolders(const std::set<QString>& folders);
/// Removes the name `path`; nothing when there is none.
void Remove(const QString& path);
