#include "platform/SaveKey.h"

#include "platform/DiskFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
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
    // What only its owner may open says whose it is, not merely that it is closed.
    if (status && status->st_uid != ::geteuid())
        return Refusal(path, QStringLiteral("it belongs to another user"));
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
/// others may read it, and closes it again. Throws FileError when it is something else, or others may read it still.
void MakePrivate(const QString& path)
{
    const FileDescriptor folder(::open(Native(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status = {};
    if (folder.value < 0 || ::fstat(folder.value, &status) != 0)
        throw RefusalOfOpen(path, errno, true);
    // Looked at before anything is changed: a folder of another user's stays as it is.
    if (status.st_uid != ::geteuid())
        throw Refusal(path, QStringLiteral("it belongs to another user"));
    // Looked at again once it is changed: exFAT answers that it has set the mode, and keeps the one that its mount
    // gives every folder.
    if ((status.st_mode & 077) && ::fchmod(folder.value, 0700) == 0 && ::fstat(folder.value, &status) != 0)
        throw RefusalOfOpen(path, errno, true);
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

/// The names that a key is written under before it is given its own: `journal.key.TAG.new`.
const QRegularExpression& TemporaryKeyName()
{
    static const QRegularExpression pattern("^" + QRegularExpression::escape(kKeyName) + R"(\.[0-9a-f]{16}\.new$)");
    return pattern;
}

/// A new key, whole and flushed, under a name of its own beside `path`, which it answers.
QString WriteKeyBeside(const QString& path)
{
    const QString temporary =
        QStringLiteral("%1.%2.new").arg(path).arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    std::array<quint32, kKeyBytes / sizeof(quint32)> key = {};
    QRandomGenerator::system()->fillRange(key.data(), key.size());
    try {
        WriteNewFile(temporary, QByteArrayView(reinterpret_cast<const char*>(key.data()), kKeyBytes));
    } catch (const FileError& error) {
        throw Refusal(path, QStringLiteral("it can't be made: %1").arg(error.reason));
    }
    return temporary;
}

/// The state folder, locked against every other Velmora of the user that makes or tidies the key, for as long as it
/// lives. Where the file system can't lock, it goes on unlocked: the key is made without replacing all the same,
/// and only the replacement of an empty one or the removal of a temporary one could then meet another's.
class CKeyFolderLock
{
public:
    explicit CKeyFolderLock(const QString& folder)
        : m_folder(::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
    {
        if (m_folder.value < 0)
            throw RefusalOfOpen(folder, errno, true);
        while (::flock(m_folder.value, LOCK_EX) != 0) {
            if (errno != EINTR)
                return;
        }
    }

private:
    FileDescriptor m_folder;
};

/// Removes the keys that Velmoras of this user were killed writing, under their temporary names, beside `path`.
/// Only under the folder's lock, within which no other Velmora writes one.
void RemoveTemporaryKeys(const QString& path)
{
    const QString folder = FolderOf(path);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString temporary = folder + '/' + name;
        const std::optional<struct stat> status =
            TemporaryKeyName().match(name).hasMatch() ? StatOf(temporary) : std::nullopt;
        if (status && status->st_uid == ::geteuid())
            RemoveRegularFile(temporary);
    }
}

/// Whether the folder of `path` holds a temporary key, which costs a listing of the state folder alone.
bool HasTemporaryKeys(const QString& path)
{
    const QStringList names = QDir(FolderOf(path)).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::ranges::any_of(names, [](const QString& name) { return TemporaryKeyName().match(name).hasMatch(); });
}

/// Puts a whole key at `path` where there is none or only an empty one, unless another Velmora has put one there
/// first: a kill at any moment leaves either no key or a whole one. Under the folder's lock, so that an empty key is
/// replaced only while it is still empty, and the temporary keys that killed Velmoras left are removed meanwhile.
void MakeKey(const QString& path)
{
    const CKeyFolderLock lock(FolderOf(path));
    RemoveTemporaryKeys(path);
    const std::optional<struct stat> status = StatOf(path);
    // Something other than an empty key: one that another Velmora has made whole since this one looked, or a link,
    // a folder or another file, which the next read of the key names.
    if (status && !(S_ISREG(status->st_mode) && status->st_size == 0))
        return;
    const QString temporary = WriteKeyBeside(path);
    const QByteArray from = Native(temporary);
    const QByteArray to = Native(path);
    int code = 0;
    if (status) {
        if (::rename(from, to) != 0)
            code = errno;
    } else if (::link(from, to) != 0 && errno != EEXIST) {
        code = errno;
        if (RenameWithoutReplacing(temporary, path) || errno == EEXIST)
            code = 0;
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
            if (HasTemporaryKeys(path)) {
                const CKeyFolderLock lock(FolderOf(path));
                RemoveTemporaryKeys(path);
            }
            keyPath = path;
            key = *read;
            return key;
        }
        // No key yet, or an empty one that a kill left between its creation and its write.
        MakeKey(path);
    }
    throw Refusal(path, QStringLiteral("it can't be made"));
}
