#include "platform/SaveKey.h"

#include "platform/DiskFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QMutex>
#include <QRandomGenerator>

#include <array>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kKeyBytes = 32;
const QString kKeyName = QStringLiteral("journal.key");
/// Making the key races only with other Velmoras that make it at the same moment, and each round ends one race.
constexpr int kKeyAttempts = 10;

/// What is wrong with a file or folder that must be this user's alone; empty when nothing is.
QString WhyNotPrivate(const struct stat& status)
{
    if (status.st_uid != ::geteuid())
        return QStringLiteral("it belongs to another user");
    if (status.st_mode & 077)
        return QStringLiteral("others may read it");
    return {};
}

FileError Refusal(const QString& path, const QString& why)
{
    return FileError{QStringLiteral("%1 can't be used: %2.").arg(path, why), 0, EACCES, path};
}

/// Why `path` could not be opened as what it should be, as what lies there tells it.
FileError RefusalOfOpen(const QString& path, int code, bool folder)
{
    const std::optional<struct stat> status = StatOf(path);
    if (status && S_ISLNK(status->st_mode))
        return Refusal(path, QStringLiteral("it is a link"));
    if (status && folder && !S_ISDIR(status->st_mode))
        return Refusal(path, QStringLiteral("it is not a folder"));
    return Refusal(path, SystemError(code).reason);
}

QString StateFolder()
{
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(QFile::decodeName(state)))
        return QFile::decodeName(state) + "/velmora";
    return QDir::homePath() + "/.local/state/velmora";
}

/// Opens the folder at `path` without following a link, makes it the user's alone where it is the user's own and
/// others may read it, and closes it again. Throws FileError when it is something else.
void MakePrivate(const QString& path)
{
    const FileDescriptor folder(::open(Native(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status = {};
    if (folder.value < 0 || ::fstat(folder.value, &status) != 0)
        throw RefusalOfOpen(path, errno, true);
    // Looked at before anything is changed: a folder of another user's stays as it is.
    if (status.st_uid != ::geteuid())
        throw Refusal(path, QStringLiteral("it belongs to another user"));
    if ((status.st_mode & 077) && ::fchmod(folder.value, 0700) == 0)
        status.st_mode &= ~mode_t(077);
    if (const QString why = WhyNotPrivate(status); !why.isEmpty())
        throw Refusal(path, why);
}

/// Makes the folder at `path` when there is none, and where `parents` says so the folders above it that are missing,
/// as any folder is made: those are the user's home and what the user chose. Answers the system's error code, 0 when
/// the folder is there.
int MakeFolder(const QString& path, mode_t mode, bool parents)
{
    if (StatOf(path))
        return 0;
    if (parents && FolderOf(path) != path) {
        if (const int code = MakeFolder(FolderOf(path), 0777, true))
            return code;
    }
    return ::mkdir(Native(path).constData(), mode) == 0 || errno == EEXIST ? 0 : errno;
}

/// Reads the key at `path`: nothing when there is no file, empty when it holds nothing.
std::optional<QByteArray> ReadKey(const QString& path)
{
    // Without waiting for a writer, should it be a pipe.
    const FileDescriptor file(
        ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.value < 0 && errno == ENOENT)
        return std::nullopt;
    struct stat status = {};
    if (file.value < 0 || ::fstat(file.value, &status) != 0)
        throw RefusalOfOpen(path, errno, false);
    if (!S_ISREG(status.st_mode))
        throw Refusal(path, QStringLiteral("it is not a regular file"));
    if (const QString why = WhyNotPrivate(status); !why.isEmpty())
        throw Refusal(path, why);
    std::array<char, kKeyBytes + 1> key = {};
    const ssize_t count = ::read(file.value, key.data(), key.size());
    if (count < 0)
        throw Refusal(path, SystemError(errno).reason);
    if (count != 0 && count != kKeyBytes)
        throw Refusal(path, QStringLiteral("it is not a key of Velmora's"));
    return QByteArray(key.data(), count);
}

/// A new key, whole and flushed, under a name of its own beside `path`, which it answers.
QString WriteKeyBeside(const QString& path)
{
    const QString temporary =
        QStringLiteral("%1.%2.new").arg(path).arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    const FileDescriptor file(
        ::open(Native(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.value < 0)
        throw Refusal(path, QStringLiteral("it can't be made: %1").arg(SystemError(errno).reason));
    std::array<quint32, kKeyBytes / sizeof(quint32)> key = {};
    QRandomGenerator::system()->fillRange(key.data(), key.size());
    if (::write(file.value, key.data(), kKeyBytes) != kKeyBytes || ::fsync(file.value) != 0) {
        const FileError error = Refusal(path, QStringLiteral("it can't be made: %1").arg(SystemError(errno).reason));
        Remove(temporary);
        throw error;
    }
    return temporary;
}

/// Puts a whole key at `path`, where there is none or only an empty one, unless another process puts one there
/// first: a kill at any moment leaves either no key or a whole one.
void MakeKey(const QString& path, bool replaceEmpty)
{
    const QString temporary = WriteKeyBeside(path);
    const QByteArray from = Native(temporary);
    const QByteArray to = Native(path);
    int code = 0;
    if (replaceEmpty) {
        // Renamed over the empty key while it is still empty; one that another process made whole meanwhile stays.
        const std::optional<struct stat> status = StatOf(path);
        if (status && S_ISREG(status->st_mode) && status->st_size == 0 && ::rename(from, to) != 0)
            code = errno;
    } else if (::link(from, to) != 0 && errno != EEXIST) {
        // A file system without hard links: a rename that refuses to replace, where there is one.
        code = errno;
        if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0 || errno == EEXIST)
            code = 0;
        else if ((errno == EINVAL || errno == ENOSYS) && !StatOf(path))
            code = ::rename(from, to) == 0 ? 0 : errno;
    }
    Remove(temporary);
    if (code != 0)
        throw Refusal(path, QStringLiteral("it can't be made: %1").arg(SystemError(code).reason));
    SyncFolder(FolderOf(path));
}

} // namespace

QString UserSaveFolder(const QStringList& levels, bool create)
{
    QString folder = StateFolder();
    for (qsizetype level = -1; level < levels.size(); ++level) {
        if (level >= 0)
            folder += '/' + levels[level];
        if (!create && !StatOf(folder))
            throw FileError{QStringLiteral("%1 doesn't exist.").arg(folder), 0, ENOENT, folder};
        if (const int code = MakeFolder(folder, 0700, level < 0))
            throw Refusal(folder, QStringLiteral("it can't be made: %1").arg(SystemError(code).reason));
        MakePrivate(folder);
    }
    return folder;
}

QByteArray JournalKey()
{
    static QMutex mutex;
    static QString keyPath;
    static QByteArray key;
    const QMutexLocker locker(&mutex);
    const QString path = UserSaveFolder() + '/' + kKeyName;
    if (path == keyPath)
        return key;
    for (int attempt = 0; attempt < kKeyAttempts; ++attempt) {
        const std::optional<QByteArray> read = ReadKey(path);
        if (read && !read->isEmpty()) {
            keyPath = path;
            key = *read;
            return key;
        }
        // No key yet, or an empty one that a kill left between its creation and its write.
        MakeKey(path, read.has_value());
    }
    throw Refusal(path, QStringLiteral("it can't be made"));
}
