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
/// Gives a file the mode that `mode` says, where the file system keeps modes. Throws FileError.
void SetMode(int descriptor, mode_t mode);
/// Whether a failure to make a hard link says that the file system has none, as FAT and exFAT, or that the file has
/// as many as it can: then a copy stands in for the link.
bool HasNoHardLinks(int code);

/// Writes all of `data`. Throws FileError.
void WriteAll(int descriptor, QByteArrayView data);
/// Creates a file that no one had, which only this user may read, for writing with `flags` besides: a name that is
/// taken, by a file or a link, is never written through. Answers its descriptor. Throws FileError.
int CreateExclusively(const QString& path, int flags = 0);
/// Makes a file at `path`, where nothing may lie yet, that only this user may read, holding `content` and flushed.
/// Throws FileError, and then nothing is left at `path`.
void WriteNewFile(const QString& path, QByteArrayView content);
/// Copies the regular file at `from` into a file made at `to`, where nothing may lie yet, with `from`'s mode where the
/// file system keeps modes, and flushes it; hands each piece to `see` as well, when there is one. Answers what lies at
/// `to` then. Throws FileError, and then nothing is left at `to`.
struct stat CopyExclusively(const QString& from, const QString& to,
                            const std::function<void(QByteArrayView)>& see = {});
/// Gives what lies at `from` the name `to`, never over a file: in one step where the file system can refuse to
/// replace, else after a look that holds while every process that could give that name takes the same lock. False,
/// with errno saying why, EEXIST when the name is taken.
bool RenameWithoutReplacing(const QString& from, const QString& to);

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
/// Removes `path` when it is a regular file, never a link or anything else. True when it did.
bool RemoveRegularFile(const QString& path);
