#include "platform/SaveKey.h"

#include "platform/DiskFile.h"

#include <QDir>
#include <QMutex>
#include <QRandomGenerator>

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr qsizetype kKeyBytes = 32;
const QString kKeyName = QStringLiteral("journal.key");

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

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

QString StateFolder()
{
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    if (!state.isEmpty() && QDir::isAbsolutePath(QFile::decodeName(state)))
        return QFile::decodeName(state) + "/velmora";
    return QDir::homePath() + "/.local/state/velmora";
}

/// Reads the key at `path`; empty while another process is still writing it, which takes a moment.
QByteArray ReadKey(const QString& path)
{
    const FileDescriptor file(::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat status = {};
    if (file.value < 0 || ::fstat(file.value, &status) != 0)
        throw Refusal(path, SystemError(errno).reason);
    if (!S_ISREG(status.st_mode))
        throw Refusal(path, QStringLiteral("it is not a regular file"));
    if (const QString why = WhyNotPrivate(status); !why.isEmpty())
        throw Refusal(path, why);
    std::array<char, kKeyBytes + 1> key = {};
    const ssize_t count = ::read(file.value, key.data(), key.size());
    if (count < 0)
        throw Refusal(path, SystemError(errno).reason);
    if (count > kKeyBytes)
        throw Refusal(path, QStringLiteral("it is not a key of Velmora's"));
    return count == kKeyBytes ? QByteArray(key.data(), kKeyBytes) : QByteArray();
}

/// Makes the key, unless another process makes it first.
void MakeKey(const QString& path)
{
    const FileDescriptor file(
        ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.value < 0) {
        if (errno == EEXIST)
            return;
        throw Refusal(path, SystemError(errno).reason);
    }
    std::array<quint32, kKeyBytes / sizeof(quint32)> key = {};
    QRandomGenerator::system()->fillRange(key.data(), key.size());
    if (::write(file.value, key.data(), kKeyBytes) != kKeyBytes || ::fsync(file.value) != 0) {
        const FileError error = Refusal(path, SystemError(errno).reason);
        ::unlink(Native(path).constData());
        throw error;
    }
}

} // namespace

QString UserSaveFolder()
{
    const QString folder = StateFolder();
    if (!QDir().mkpath(folder))
        throw Refusal(folder, QStringLiteral("it can't be made"));
    ::chmod(Native(folder).constData(), 0700);
    struct stat status = {};
    if (::lstat(Native(folder).constData(), &status) != 0)
        throw Refusal(folder, SystemError(errno).reason);
    if (!S_ISDIR(status.st_mode))
        throw Refusal(folder, QStringLiteral("it is not a folder"));
    if (const QString why = WhyNotPrivate(status); !why.isEmpty())
        throw Refusal(folder, why);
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
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::access(Native(path).constData(), F_OK) != 0)
            MakeKey(path);
        if (QByteArray read = ReadKey(path); !read.isEmpty()) {
            keyPath = path;
            key = read;
            return key;
        }
        // Another Velmora is writing it this moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw Refusal(path, QStringLiteral("it is not a key of Velmora's"));
}
