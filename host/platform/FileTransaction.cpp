#include "platform/FileTransaction.h"

#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// The files of a save lie beside their targets under names that no user gives a file: hidden, with the target's
// name, a random tag that nobody can guess ahead, and a suffix. The journal lies beside the main file, the lock in
// its folder.
const QString kMarker = QStringLiteral(".velmora-");
const QString kStagedSuffix = QStringLiteral(".new");
const QString kKeptSuffix = QStringLiteral(".old");
const QString kJournalSuffix = QStringLiteral(".journal");
const QString kLockName = QStringLiteral(".velmora.lock");
/// What a save that was abandoned at a start would have written lies beside its target under this name and a time.
const QString kAsideMarker = QStringLiteral(".unsaved-");
const QByteArray kJournalHeader = "velmora save 2";
/// A journal names a few lines for each file of one save; anything larger is not one of ours.
constexpr qint64 kMaxJournalBytes = 8 * 1024 * 1024;
constexpr std::chrono::milliseconds kLockPoll{10};

const QRegularExpression& JournalName()
{
    static const QRegularExpression pattern(R"(^\..+\.velmora-[0-9a-f]{16}\.journal$)");
    return pattern;
}

const QRegularExpression& TagPattern()
{
    static const QRegularExpression pattern(R"(^[0-9a-f]{16}$)");
    return pattern;
}

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

FileError SystemError(int code)
{
    return FileError{QString::fromLocal8Bit(std::strerror(code)), 0, code};
}

/// The process's umask, read once while the program loads: setting it to read it would change it for a moment for
/// every thread that creates a file.
mode_t ReadUmask()
{
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(mask & 0777);
            }
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

const mode_t kUmask = ReadUmask();

QString RandomTag()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

/// `.NAME.velmora-TAG.SUFFIX` beside `target`.
QString SidePath(const QString& target, const QString& tag, const QString& suffix)
{
    const QFileInfo info(target);
    return info.path() + "/." + info.fileName() + kMarker + tag + suffix;
}

/// Where a save of `path` writes: the file a link names, so that the link stays.
QString TargetOf(const QString& path)
{
    QFileInfo info(WithForwardSlashes(path));
    if (info.isSymLink())
        info.setFile(info.exists() ? info.canonicalFilePath() : info.symLinkTarget());
    return info.absoluteFilePath();
}

std::optional<struct stat> StatOf(const QString& path)
{
    struct stat status = {};
    if (::lstat(Native(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

qint64 ModifiedNs(const struct stat& status)
{
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

FileStamp StampOfStatus(const QString& path, const struct stat& status)
{
    FileStamp stamp{path};
    stamp.size = status.st_size;
    stamp.modifiedNs = ModifiedNs(status);
    stamp.inode = status.st_ino;
    return stamp;
}

/// Whether what lies at `path` is what `old` says: the same file, or no file when `old` knows none.
bool IsAsRecorded(const QString& path, const FileStamp& old)
{
    const std::optional<struct stat> now = StatOf(path);
    if (!old.IsKnown())
        return !now;
    return now && S_ISREG(now->st_mode) && now->st_size == old.size && ModifiedNs(*now) == old.modifiedNs &&
           now->st_ino == old.inode;
}

/// Whether `path` is the very file a save staged.
bool IsFile(const QString& path, quint64 inode)
{
    const std::optional<struct stat> now = StatOf(path);
    return now && S_ISREG(now->st_mode) && now->st_ino == inode;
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

void WriteAll(int descriptor, QByteArrayView data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t written = ::write(descriptor, data.data() + done, data.size() - done);
        if (written < 0 && errno != EINTR)
            throw SystemError(errno);
        done += std::max<ssize_t>(written, 0);
    }
}

/// Creates a file that no one had: a name that is taken, by a file or a link, is never written through.
int CreateExclusively(const QString& path, int flags = 0)
{
    const int descriptor =
        ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | flags, 0600);
    if (descriptor < 0)
        throw SystemError(errno);
    return descriptor;
}

void Rename(const QString& from, const QString& to)
{
    if (::rename(Native(from).constData(), Native(to).constData()) != 0)
        throw SystemError(errno);
}

void Remove(const QString& path)
{
    ::unlink(Native(path).constData());
}

/// Keeps the target's content under `kept` while the renames are under way: a second name for the same file, or a
/// copy where the file system has no such names.
quint64 Keep(const QString& target, const QString& kept)
{
    const auto inodeOf = [&] {
        const std::optional<struct stat> status = StatOf(kept);
        if (!status)
            throw SystemError(errno);
        return quint64(status->st_ino);
    };
    if (::link(Native(target).constData(), Native(kept).constData()) == 0)
        return inodeOf();
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK)
        throw SystemError(errno);
    const FileDescriptor copy(CreateExclusively(kept));
    try {
        struct stat status = {};
        if (::stat(Native(target).constData(), &status) == 0)
            ::fchmod(copy.value, status.st_mode & 07777);
        ReadFileInPieces(target, [&](QByteArrayView piece) { WriteAll(copy.value, piece); });
        if (::fsync(copy.value) != 0)
            throw SystemError(errno);
        return inodeOf();
    } catch (...) {
        Remove(kept);
        throw;
    }
}

/// A hash of content that arrives in pieces, which doesn't depend on where the pieces end: it hashes whole blocks.
class ContentHash
{
public:
    void Add(QByteArrayView data)
    {
        while (!data.isEmpty()) {
            if (m_pending.isEmpty() && data.size() >= kBlock) {
                m_value = qHash(data.first(kBlock), m_value);
                data = data.sliced(kBlock);
                continue;
            }
            const qsizetype taken = std::min(kBlock - m_pending.size(), data.size());
            m_pending.append(data.first(taken));
            data = data.sliced(taken);
            if (m_pending.size() == kBlock) {
                m_value = qHash(QByteArrayView(m_pending), m_value);
                m_pending.clear();
            }
        }
    }
    size_t Result() const { return m_pending.isEmpty() ? m_value : qHash(QByteArrayView(m_pending), m_value); }

private:
    static constexpr qsizetype kBlock = qsizetype{1} << 20;
    size_t m_value = 0;
    QByteArray m_pending;
};

QByteArray Encoded(const QString& path)
{
    return QUrl::toPercentEncoding(path, "/");
}

// A journal is a list of lines, each written and flushed before what it announces is done:
//   stage TARGET TAG                   before the staged file `.NAME.velmora-TAG.new` is created
//   taken TARGET TAG                   its name was found taken by a file that isn't the save's own
//   file TARGET TAG INODE SIZE TIME OLDINODE KEPTINODE
//                                      at the commit: the staged file, and what the target was (SIZE -1: none),
//                                      kept as `.NAME.velmora-TAG.old` when there was one
//   commit                             every file is staged, kept and flushed
//   abort                              the save failed and takes back what it put in place
struct JournalFile
{
    QString target;
    QString tag;
    bool taken = false;
    bool recorded = false;
    quint64 stagedInode = 0;
    quint64 keptInode = 0;
    FileStamp old;

    QString Staged() const { return SidePath(target, tag, kStagedSuffix); }
    QString Kept() const { return SidePath(target, tag, kKeptSuffix); }
};

struct Journal
{
    std::vector<JournalFile> files;
    bool committed = false;
    bool aborted = false;
};

/// A journal as the lines that were written whole say; nothing when one of them is not of a journal.
std::optional<Journal> ParseJournal(const QByteArray& content)
{
    QByteArrayList lines = content.split('\n');
    // A line that the process was writing when it died was never flushed, and what it announces never happened.
    lines.removeLast();
    Journal journal;
    // A journal that a kill cut short before its first line names no file yet.
    if (lines.isEmpty())
        return journal;
    if (lines.front() != kJournalHeader)
        return std::nullopt;
    const auto find = [&](const QString& target, const QString& tag) {
        return std::ranges::find_if(journal.files,
                                    [&](const JournalFile& file) { return file.target == target && file.tag == tag; });
    };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayList fields = lines[i].split(' ');
        const QByteArray& kind = fields.front();
        if ((kind == "commit" || kind == "abort") && fields.size() == 1) {
            (kind == "commit" ? journal.committed : journal.aborted) = true;
            continue;
        }
        if (fields.size() < 3)
            return std::nullopt;
        const QString target = QUrl::fromPercentEncoding(fields[1]);
        const QString tag = QString::fromLatin1(fields[2]);
        if (!QFileInfo(target).isAbsolute() || !TagPattern().match(tag).hasMatch())
            return std::nullopt;
        if (kind == "stage" && fields.size() == 3) {
            journal.files.push_back({target, tag});
            continue;
        }
        const auto file = find(target, tag);
        if (file == journal.files.end())
            return std::nullopt;
        if (kind == "taken" && fields.size() == 3) {
            file->taken = true;
        } else if (kind == "file" && fields.size() == 8) {
            bool ok[5] = {};
            file->stagedInode = fields[3].toULongLong(&ok[0]);
            file->old.size = fields[4].toLongLong(&ok[1]);
            file->old.modifiedNs = fields[5].toLongLong(&ok[2]);
            file->old.inode = fields[6].toULongLong(&ok[3]);
            file->keptInode = fields[7].toULongLong(&ok[4]);
            if (!std::ranges::all_of(ok, std::identity()))
                return std::nullopt;
            file->old.size = std::max<qint64>(file->old.size, -1);
            file->recorded = true;
        } else {
            return std::nullopt;
        }
    }
    return journal;
}

/// The content of a journal: only a regular file of this user's within the bound, opened without following a link
/// and without waiting for a writer. Nothing for anything else.
std::optional<QByteArray> ReadJournal(const QString& path)
{
    const std::optional<struct stat> before = StatOf(path);
    if (!before || !S_ISREG(before->st_mode) || before->st_uid != ::geteuid() || before->st_size > kMaxJournalBytes)
        return std::nullopt;
    const FileDescriptor file(
        ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status = {};
    if (file.value < 0 || ::fstat(file.value, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_ino != before->st_ino || status.st_dev != before->st_dev)
        return std::nullopt;
    QByteArray content(kMaxJournalBytes + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < content.size()) {
        const ssize_t count = ::read(file.value, content.data() + size, content.size() - size);
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        size += std::max<ssize_t>(count, 0);
    }
    if (size > kMaxJournalBytes)
        return std::nullopt;
    content.truncate(size);
    return content;
}

/// Moves what lies at `from` to a new name beside `target` that a user can see, never over a file; answers that name,
/// or nothing when it could not be moved.
QString PutAside(const QString& from, const QString& target)
{
    const QString base = target + kAsideMarker + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString aside = attempt == 1 ? base : base + '-' + QString::number(attempt);
        if (::link(Native(from).constData(), Native(aside).constData()) == 0) {
            Remove(from);
            return aside;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

/// Puts back what a target held before a save put its file there, while the target still holds that file.
bool TakeBackFile(const QString& target, quint64 stagedInode, const QString& kept, quint64 keptInode, bool hadFile)
{
    if (!IsFile(target, stagedInode))
        return true;
    if (!hadFile)
        return ::unlink(Native(target).constData()) == 0;
    return IsFile(kept, keptInode) && ::rename(Native(kept).constData(), Native(target).constData()) == 0;
}

/// Finishes or abandons the save that a journal records, whose process is gone, and removes the save's own files.
void Replay(const Journal& journal, InterruptedSaves& result)
{
    std::set<QString> folders;
    for (const JournalFile& file : journal.files)
        folders.insert(QFileInfo(file.target).path());
    const auto inPlace = [](const JournalFile& file) { return IsFile(file.target, file.stagedInode); };
    const auto waiting = [](const JournalFile& file) {
        return IsFile(file.Staged(), file.stagedInode) && IsAsRecorded(file.target, file.old);
    };
    const bool recorded = std::ranges::all_of(journal.files, &JournalFile::recorded);
    if (journal.committed && recorded && !journal.aborted) {
        const auto changed = std::ranges::find_if(
            journal.files, [&](const JournalFile& file) { return !inPlace(file) && !waiting(file); });
        bool complete = changed == journal.files.end();
        QStringList completed;
        for (const JournalFile& file : journal.files) {
            if (!complete || inPlace(file))
                continue;
            if (::rename(Native(file.Staged()).constData(), Native(file.target).constData()) == 0)
                completed.append(file.target);
            else
                complete = false;
        }
        if (complete) {
            SyncFolders(folders);
            result.completed += completed;
        } else {
            // Something else has written a target since: putting the rest in place would mix that with this save,
            // and undo it. The save is taken back whole, and what it would have written is kept where it can be found.
            QStringList aside;
            for (const JournalFile& file : journal.files) {
                const bool placed = inPlace(file);
                if (!placed && !IsFile(file.Staged(), file.stagedInode))
                    continue;
                QString name;
                if (placed && ::link(Native(file.target).constData(), Native(file.Staged()).constData()) != 0)
                    continue;
                if (!TakeBackFile(file.target, file.stagedInode, file.Kept(), file.keptInode, file.old.IsKnown()))
                    continue;
                name = PutAside(file.Staged(), file.target);
                if (!name.isEmpty())
                    aside.append(name);
            }
            SyncFolders(folders);
            const QString culprit = changed != journal.files.end() ? changed->target : QString();
            result.notes.append(QStringLiteral("A save of your customization files was interrupted and could not be "
                                               "completed, for %1 has changed since. What it would have written is "
                                               "kept in: %2.")
                                    .arg(culprit.isEmpty() ? QStringLiteral("a file") : culprit,
                                         aside.isEmpty() ? QStringLiteral("no file") : aside.join(", ")));
        }
    } else if (journal.committed && recorded) {
        // The save had failed and was taking back what it had done.
        for (const JournalFile& file : journal.files)
            TakeBackFile(file.target, file.stagedInode, file.Kept(), file.keptInode, file.old.IsKnown());
        SyncFolders(folders);
    }
    for (const JournalFile& file : journal.files) {
        if (file.taken)
            continue;
        if (!file.recorded || IsFile(file.Staged(), file.stagedInode))
            Remove(file.Staged());
        if (!file.recorded || (file.old.IsKnown() && IsFile(file.Kept(), file.keptInode)))
            Remove(file.Kept());
    }
    SyncFolders(folders);
}

/// A journal that is left alone is said once in the life of the program, not at every load.
bool IsFirstReport(const QString& path)
{
    static QMutex mutex;
    static QSet<QString> reported;
    const QMutexLocker locker(&mutex);
    if (reported.contains(path))
        return false;
    reported.insert(path);
    return true;
}

} // namespace

CSaveLock::CSaveLock(const QString& folder, std::chrono::milliseconds patience)
    : m_strFolder(QFileInfo(WithForwardSlashes(folder)).absoluteFilePath())
{
    const QString path = m_strFolder + '/' + kLockName;
    m_descriptor = ::open(Native(path).constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0666 & ~kUmask);
    if (m_descriptor < 0)
        throw SystemError(errno);
    struct stat status = {};
    if (::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(m_descriptor);
        throw FileError{"The lock of the folder's saves is not a regular file.", 0, EINVAL, path};
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EINTR)
            continue;
        if (code != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(m_descriptor);
            if (code == EWOULDBLOCK)
                throw FileError{"Another Velmora is saving these files. Try again in a moment.", 0, kBusyCode};
            throw SystemError(code);
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

CSaveLock::~CSaveLock()
{
    ::close(m_descriptor);
}

FileStamp StatFile(const QString& path)
{
    FileStamp stamp{QFileInfo(WithForwardSlashes(path)).absoluteFilePath()};
    struct stat status = {};
    if (::stat(Native(stamp.path).constData(), &status) == 0 && S_ISREG(status.st_mode))
        stamp = StampOfStatus(stamp.path, status);
    return stamp;
}

FileStamp StampOf(FileStamp stat, QByteArrayView content)
{
    ContentHash hash;
    hash.Add(content);
    stat.hash = hash.Result();
    return stat;
}

DiskChange CheckFile(const FileStamp& stamp)
{
    if (!stamp.IsKnown())
        return DiskChange::kUnchanged;
    const FileStamp now = StatFile(stamp.path);
    if (!now.IsKnown())
        return QFileInfo::exists(stamp.path) ? DiskChange::kChanged : DiskChange::kVanished;
    // Every save replaces a file or at least touches its time, so an equal size, time and inode is taken for an
    // unchanged file without reading it: OK stays as fast as a bare write. When they differ, the bytes decide, so
    // that a file that was only copied over or touched does not count as changed.
    if (now.size != stamp.size)
        return DiskChange::kChanged;
    if (now.modifiedNs == stamp.modifiedNs && now.inode == stamp.inode)
        return DiskChange::kUnchanged;
    try {
        ContentHash hash;
        ReadFileInPieces(stamp.path, [&](QByteArrayView piece) { hash.Add(piece); });
        return hash.Result() == stamp.hash ? DiskChange::kUnchanged : DiskChange::kChanged;
    } catch (const FileError&) {
        return DiskChange::kChanged;
    }
}

QString SaveFolderOf(const QString& mainPath)
{
    return FolderOf(TargetOf(mainPath));
}

CFileTransaction::CFileTransaction(const QString& mainPath)
    : m_lock(SaveFolderOf(mainPath), kPatience),
      m_journalPath(SidePath(TargetOf(mainPath), RandomTag(), kJournalSuffix))
{}

CFileTransaction::~CFileTransaction()
{
    std::set<QString> folders;
    if (!m_bCommitted) {
        for (const Staged& file : m_files) {
            if (file.made && !file.inPlace)
                Remove(file.staged);
            if (file.keptMade && !m_bKeepJournal)
                Remove(file.kept);
            folders.insert(QFileInfo(file.target).path());
        }
    }
    if (m_journal >= 0) {
        ::close(m_journal);
        if (!m_bKeepJournal) {
            Remove(m_journalPath);
            folders.insert(QFileInfo(m_journalPath).path());
        }
    }
    SyncFolders(folders);
}

void CFileTransaction::Record(const QByteArray& lines)
{
    if (m_journal < 0) {
        m_journal = CreateExclusively(m_journalPath, O_APPEND);
        WriteAll(m_journal, kJournalHeader + '\n');
        // The journal must outlast a power cut before any file that it names is made.
        if (::fsync(m_journal) != 0)
            throw SystemError(errno);
        SyncFolder(QFileInfo(m_journalPath).path());
    }
    WriteAll(m_journal, lines);
    if (::fsync(m_journal) != 0)
        throw SystemError(errno);
}

void CFileTransaction::Stage(const QString& path, const QByteArray& content)
{
    if (!path.isEmpty() && content.size() > kMaxFileBytes)
        throw FileError{"The file is too large."};
    Stage(path, [&](const ContentSink& put) { put(content); });
}

void CFileTransaction::Stage(const QString& path, const std::function<void(const ContentSink&)>& write)
{
    if (path.isEmpty())
        throw FileError{"The file has no name."};
    if (m_bPrepared)
        throw FileError{"The save is committed already."};
    const QString target = TargetOf(path);
    mode_t mode = 0666 & ~kUmask;
    std::optional<struct stat> status = StatOf(target);
    if (status) {
        if (S_ISDIR(status->st_mode))
            throw SystemError(EISDIR);
        if (!S_ISREG(status->st_mode))
            throw FileError{"This is not a regular file."};
        // Root may write any file, but a read-only file is meant to stay as it is; and a file that this process may
        // not write is not replaced because its folder happens to allow it.
        if (!(status->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
            throw FileError{"The file is read-only.", 0, EACCES};
        if (::faccessat(AT_FDCWD, Native(target).constData(), W_OK, AT_EACCESS) != 0) {
            const int code = errno == EROFS ? EROFS : EACCES;
            throw FileError{code == EROFS ? SystemError(code).reason : QStringLiteral("The file is read-only."), 0,
                            code};
        }
        mode = status->st_mode & 07777;
    }
    // The same file twice in one save: the later content wins.
    std::erase_if(m_files, [&](const Staged& file) {
        if (file.target == target && file.made)
            Remove(file.staged);
        return file.target == target;
    });
    const QString tag = RandomTag();
    Record("stage " + Encoded(target) + ' ' + tag.toLatin1() + '\n');
    Staged& file = m_files.emplace_back(
        Staged{target, tag, SidePath(target, tag, kStagedSuffix), SidePath(target, tag, kKeptSuffix)});
    int descriptor = -1;
    try {
        descriptor = CreateExclusively(file.staged);
    } catch (const FileError&) {
        // Someone else's file: neither written through nor removed, now or by a later start.
        const QByteArray record = "taken " + Encoded(target) + ' ' + tag.toLatin1() + '\n';
        m_files.pop_back();
        Record(record);
        throw;
    }
    file.made = true;
    const FileDescriptor staged(descriptor);
    try {
        if (::fchmod(staged.value, mode) != 0)
            throw SystemError(errno);
        // The owner and group stay where the system lets this process keep them.
        if (status && (status->st_uid != ::geteuid() || status->st_gid != ::getegid())) {
            [[maybe_unused]] const int ignored = ::fchown(staged.value, status->st_uid, status->st_gid);
        }
        ContentHash hash;
        qint64 size = 0;
        write([&](QByteArrayView piece) {
            size += piece.size();
            if (size > kMaxFileBytes)
                throw FileError{"The file is too large."};
            hash.Add(piece);
            WriteAll(staged.value, piece);
        });
        struct stat written = {};
        if (::fsync(staged.value) != 0 || ::fstat(staged.value, &written) != 0)
            throw SystemError(errno);
        file.stagedInode = written.st_ino;
        // Kept under the name it was given, which may be a link, as the file's copy in memory knows it.
        file.stamp.path = QFileInfo(WithForwardSlashes(path)).absoluteFilePath();
        file.stamp.hash = hash.Result();
    } catch (...) {
        Remove(file.staged);
        m_files.pop_back();
        throw;
    }
}

void CFileTransaction::Fail(const QString& path, const FileError& error)
{
    m_failedPath = path;
    throw error;
}

void CFileTransaction::Prepare()
{
    m_failedPath.clear();
    if (m_bPrepared)
        return;
    std::set<QString> folders;
    for (const Staged& file : m_files)
        folders.insert(QFileInfo(file.target).path());
    // One rename is whole or nothing by itself; the journal then only tells a start what to remove.
    if (m_files.size() < 2) {
        SyncFolders(folders);
        m_bPrepared = true;
        return;
    }
    QByteArray records;
    for (Staged& file : m_files) {
        try {
            const std::optional<struct stat> status = StatOf(file.target);
            if (status) {
                file.old = StampOfStatus(file.target, *status);
                file.keptInode = Keep(file.target, file.kept);
                file.keptMade = true;
            }
        } catch (const FileError& error) {
            Fail(file.target, error);
        }
        records += "file " + Encoded(file.target) + ' ' + file.tag.toLatin1() + ' ' +
                   QByteArray::number(file.stagedInode) + ' ' + QByteArray::number(file.old.size) + ' ' +
                   QByteArray::number(file.old.modifiedNs) + ' ' + QByteArray::number(file.old.inode) + ' ' +
                   QByteArray::number(file.keptInode) + '\n';
    }
    // The staged files are flushed; their names, and those of the kept files, must be too before the commit counts.
    SyncFolders(folders);
    try {
        Record(records);
        Record("commit\n");
    } catch (const FileError& error) {
        // A commit that may have reached the disk without every line before it is refused by a start.
        Fail(m_files.front().target, error);
    }
    m_bPrepared = true;
}

void CFileTransaction::TakeBack()
{
    try {
        Record("abort\n");
    } catch (const FileError&) {
        // The files are taken back all the same; only a kill right now would leave the journal to the next start.
    }
    std::set<QString> folders;
    for (auto file = m_files.rbegin(); file != m_files.rend(); ++file) {
        if (!file->inPlace)
            continue;
        if (TakeBackFile(file->target, file->stagedInode, file->kept, file->keptInode, file->old.IsKnown()))
            file->inPlace = false;
        else
            m_bKeepJournal = true;
        folders.insert(QFileInfo(file->target).path());
    }
    SyncFolders(folders);
}

void CFileTransaction::Commit()
{
    Prepare();
    std::set<QString> folders;
    for (Staged& file : m_files) {
        try {
            Rename(file.staged, file.target);
        } catch (const FileError& error) {
            TakeBack();
            Fail(file.target, error);
        }
        file.inPlace = true;
        folders.insert(QFileInfo(file.target).path());
    }
    SyncFolders(folders);
    m_bCommitted = true;
    for (Staged& file : m_files) {
        if (file.keptMade)
            Remove(file.kept);
        const size_t hash = file.stamp.hash;
        file.stamp = StatFile(file.stamp.path);
        file.stamp.hash = hash;
    }
    if (m_journal >= 0) {
        ::close(std::exchange(m_journal, -1));
        Remove(m_journalPath);
        SyncFolder(QFileInfo(m_journalPath).path());
    }
}

FileStamp CFileTransaction::StampOf(const QString& path) const
{
    const QString target = TargetOf(path);
    const auto found = std::ranges::find(m_files, target, &Staged::target);
    return found == m_files.end() ? FileStamp{} : found->stamp;
}

InterruptedSaves CompleteInterruptedSaves(const CSaveLock& lock)
{
    const QDir dir(lock.Folder());
    InterruptedSaves result;
    for (const QString& name :
         dir.entryList({"." + QStringLiteral("*") + kJournalSuffix}, QDir::AllEntries | QDir::Hidden | QDir::System)) {
        if (!JournalName().match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        const std::optional<QByteArray> content = ReadJournal(path);
        const std::optional<Journal> journal = content ? ParseJournal(*content) : std::nullopt;
        if (!journal) {
            if (IsFirstReport(path))
                result.notes.append(QStringLiteral("%1 is not a journal of a save of this user's, and was left "
                                                   "alone.")
                                        .arg(path));
            continue;
        }
        Replay(*journal, result);
        Remove(path);
        SyncFolder(dir.path());
    }
    return result;
}

InterruptedSaves CompleteInterruptedSaves(const QString& folder, std::chrono::milliseconds patience)
{
    try {
        const CSaveLock lock(folder, patience);
        return CompleteInterruptedSaves(lock);
    } catch (const FileError&) {
        // A folder that can't be written holds no save of this user's; one whose save still runs is left to it.
        return {};
    }
}
