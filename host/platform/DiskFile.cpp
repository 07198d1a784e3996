#include "platform/DiskFile.h"

#include "platform/FileTransaction.h"
#include "platform/Paths.h"
#include "platform/Workers.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* kNotRegular = "This is not a regular file.";

QString TooLarge(qint64 maxBytes)
{
    constexpr qint64 kMegabyte = 1024 * 1024;
    return QString("The file is larger than %1 MB.").arg(maxBytes / kMegabyte);
}

/// The files of the kernel's own file systems claim a size of 0, and some of them never end.
bool IsKernelFile(int descriptor)
{
    struct statfs system = {};
    if (::fstatfs(descriptor, &system) != 0)
        return false;
    switch (system.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void FailWithSystemError()
{
    throw SystemError(errno);
}

/// Opens a regular file of at most `maxBytes` for reading, and tells its size. A pipe or a device is refused unopened,
/// and a file of the kernel's own file systems as soon as it is open. Throws FileError.
int OpenRegularFile(const QString& path, qint64 maxBytes, qint64& size)
{
    if (path.isEmpty())
        throw FileError{"The file has no name."};
    const QByteArray name = QFile::encodeName(WithForwardSlashes(path));
    // Opening a pipe waits for a writer, and opening a device can do more than that, so neither is opened at all.
    struct stat status = {};
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        throw FileError{kNotRegular, 0, S_ISDIR(status.st_mode) ? EISDIR : 0};
    FileDescriptor file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.value < 0)
        FailWithSystemError();
    // The name may have been given to another file since it was looked at.
    if (::fstat(file.value, &status) != 0)
        FailWithSystemError();
    if (!S_ISREG(status.st_mode) || IsKernelFile(file.value))
        throw FileError{kNotRegular};
    if (status.st_size > maxBytes)
        throw FileError{TooLarge(maxBytes)};
    size = status.st_size;
    return std::exchange(file.value, -1);
}

/// A file of this size or more is read in pieces of `kSharedPiece` on the pool's threads. Most of a read from the
/// system's cache is the first touch of each page of the new copy, which the threads pay side by side.
constexpr qint64 kShareReadFrom = qint64{4} << 20;
constexpr qint64 kSharedPiece = qint64{1} << 20;

/// Reads the first `size` bytes of the file into `content` on several threads; false, with errno set by a failure,
/// when one failed or the file held less than that.
bool ReadShared(int descriptor, qint64 size, char* content)
{
    const qint64 pieces = (size + kSharedPiece - 1) / kSharedPiece;
    std::atomic<bool> whole = true;
    std::atomic<int> failure = 0;
    RunInPieces(
        static_cast<size_t>(pieces),
        [&](size_t piece) {
            const qint64 end = std::min(size, static_cast<qint64>(piece + 1) * kSharedPiece);
            for (qint64 at = static_cast<qint64>(piece) * kSharedPiece; at < end && whole;) {
                const ssize_t count = ::pread(descriptor, content + at, end - at, at);
                if (count > 0) {
                    at += count;
                } else if (count == 0 || errno != EINTR) {
                    if (count < 0)
                        failure = errno;
                    whole = false;
                }
            }
        },
        WorkerThreadCount());
    errno = failure;
    return whole;
}

} // namespace

FileError SystemError(int code)
{
    return FileError{qt_error_string(code), 0, code};
}

FileDescriptor::~FileDescriptor()
{
    if (value >= 0)
        ::close(value);
}

QByteArray ReadWholeFile(const QString& path, qint64 maxBytes)
{
    qint64 fileSize = 0;
    const FileDescriptor file(OpenRegularFile(path, maxBytes, fileSize));

    // One byte more than the size, so that a file that grows while it is read needs no second look.
    QByteArray content(fileSize + 1, Qt::Uninitialized);
    qint64 size = 0;
    // A file that holds less than it did a moment ago is read again from its start on this thread alone.
    if (fileSize >= kShareReadFrom) {
        if (ReadShared(file.value, fileSize, content.data()))
            size = fileSize;
        else if (errno != 0)
            FailWithSystemError();
    }
    while (true) {
        if (size == content.size()) {
            if (size > maxBytes)
                throw FileError{TooLarge(maxBytes)};
            content.resize(std::min(2 * size, maxBytes + 1));
        }
        const ssize_t count = ::pread(file.value, content.data() + size, content.size() - size, size);
        if (count == 0)
            break;
        if (count > 0)
            size += count;
        else if (errno != EINTR)
            FailWithSystemError();
    }
    content.truncate(size);
    return content;
}

void ReadFileInPieces(const QString& path, const std::function<void(QByteArrayView)>& put, qint64 maxBytes)
{
    qint64 fileSize = 0;
    const FileDescriptor file(OpenRegularFile(path, maxBytes, fileSize));
    QByteArray piece(std::clamp<qint64>(fileSize, 1, qint64{1} << 20), Qt::Uninitialized);
    qint64 size = 0;
    while (true) {
        const ssize_t count = ::read(file.value, piece.data(), piece.size());
        if (count == 0)
            break;
        if (count < 0) {
            if (errno != EINTR)
                FailWithSystemError();
            continue;
        }
        size += count;
        if (size > maxBytes)
            throw FileError{TooLarge(maxBytes)};
        put(QByteArrayView(piece.constData(), count));
    }
}

bool KeepsNoModes(int code)
{
    return code == ENOSYS || code == EOPNOTSUPP || code == EPERM;
}

void SetMode(int descriptor, mode_t mode)
{
    if (::fchmod(descriptor, mode) != 0 && !KeepsNoModes(errno))
        FailWithSystemError();
}

bool HasNoHardLinks(int code)
{
    return code == EPERM || code == EOPNOTSUPP || code == EMLINK || code == ENOSYS;
}

void WriteAll(int descriptor, QByteArrayView data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t written = ::write(descriptor, data.data() + done, data.size() - done);
        if (written < 0 && errno != EINTR)
            FailWithSystemError();
        done += std::max<ssize_t>(written, 0);
    }
}

int CreateExclusively(const QString& path, int flags)
{
    const int descriptor = ::open(Native(path).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | flags, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        FailWithSystemError();
    return descriptor;
}

void WriteNewFile(const QString& path, QByteArrayView content)
{
    const FileDescriptor file(CreateExclusively(path));
    try {
        WriteAll(file.value, content);
        if (::fsync(file.value) != 0)
            FailWithSystemError();
    } catch (...) {
        Remove(path);
        throw;
    }
}

struct stat CopyExclusively(const QString& from, const QString& to, const std::function<void(QByteArrayView)>& see)
{
    const FileDescriptor copy(CreateExclusively(to));
    try {
        if (const std::optional<struct stat> status = StatOf(from))
            SetMode(copy.value, status->st_mode & 07777);
        ReadFileInPieces(from, [&](QByteArrayView piece) {
            if (see)
                see(piece);
            WriteAll(copy.value, piece);
        });
        struct stat status = {};
        if (::fsync(copy.value) != 0 || ::fstat(copy.value, &status) != 0)
            FailWithSystemError();
        return status;
    } catch (...) {
        Remove(to);
        throw;
    }
}

bool RenameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = Native(from);
    const QByteArray destination = Native(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that can't refuse to replace, as some in user space: a look, then a plain rename.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    if (StatOf(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(source.constData(), destination.constData()) == 0;
}

void ReplaceFile(const QString& path, const QByteArray& content)
{
    CFileTransaction transaction(path);
    transaction.Stage(path, content);
    transaction.Commit();
}

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

std::optional<struct stat> StatOf(const QString& path)
{
    struct stat status = {};
    if (::lstat(Native(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

void SyncFolder(const QString& folder)
{
    const FileDescriptor descriptor(::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems can't flush a folder; the rename has happened all the same.
    if (descriptor.value >= 0)
        ::fsync(descriptor.value);
}

void SyncFolders(const std::set<QString>& folders)
{
    for (const QString& folder : folders)
        SyncFolder(folder);
}

void Remove(const QString& path)
{
    ::unlink(Native(path).constData());
}

bool RemoveRegularFile(const QString& path)
{
    const std::optional<struct stat> status = StatOf(path);
    return status && S_ISREG(status->st_mode) && ::unlink(Native(path).constData()) == 0;
}
