#include "platform/FileTransaction.h"

#include "platform/Paths.h"
#include "platform/SaveJournal.h"
#include "platform/SaveKey.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <linux/magic.h>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

qint64 ModifiedNs(const struct stat& status)
{
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

FileStamp StampOfStatus(const QString& path, const struct stat& status)
{
    FileStamp stamp{path};
    stamp.size = status.st_size;
    stamp.modifiedNs = ModifiedNs(status);
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    return stamp;
}

const QString kLockName = QStringLiteral(".velmora.lock");
constexpr std::chrono::milliseconds kLockPoll{10};

/// The process's umask, read once while the program loads: setting it to read it would change it for a moment for
/// every thread that creates a file.
mode_t ReadUmask()
{
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            bool ok = false;
            const uint mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&ok, 8) : 0;
            if (ok)
                return static_cast<mode_t>(mask & 0777);
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

const mode_t kUmask = ReadUmask();

/// Where a save of `path` writes: the file a link names, so that the link stays.
QString TargetOf(const QString& path)
{
    QFileInfo info(WithForwardSlashes(path));
    if (info.isSymLink())
        info.setFile(info.exists() ? info.canonicalFilePath() : info.symLinkTarget());
    return info.absoluteFilePath();
}

void Rename(const QString& from, const QString& to)
{
    if (::rename(Native(from).constData(), Native(to).constData()) != 0)
        throw SystemError(errno);
}

/// Whether a failure to lock says that the file system can't lock at all, as some network shares.
bool HasNoLocks(int code)
{
    return code == ENOLCK || code == EOPNOTSUPP || code == EINVAL;
}

/// The digest of what the file at `path` holds. Throws FileError.
QByteArray DigestOfFile(const QString& path)
{
    CContentDigest digest;
    ReadFileInPieces(path, [&](QByteArrayView piece) { digest.Add(piece); });
    return digest.Result();
}

/// Why this process may not replace the file that `status` describes; nothing when it may.
std::optional<FileError> WhyNotReplaceable(const QString& target, const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return SystemError(EISDIR);
    if (!S_ISREG(status.st_mode))
        return FileError{"This is not a regular file."};
    // Root may write any file, but a read-only file is meant to stay as it is; and a file that this process may not
    // write is not replaced because its folder happens to allow it.
    if (!(status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        return FileError{"The file is read-only.", 0, EACCES};
    if (::faccessat(AT_FDCWD, Native(target).constData(), W_OK, AT_EACCESS) != 0)
        return errno == EROFS ? SystemError(EROFS) : FileError{"The file is read-only.", 0, EACCES};
    return std::nullopt;
}

/// Why no file can be created in `folder`; nothing when one can, or when the folder is missing, which the creation
/// itself tells.
std::optional<int> WhyFolderIsClosed(const QString& folder)
{
    if (::faccessat(AT_FDCWD, Native(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return std::nullopt;
    const int code = errno;
    if (code == EACCES || code == EPERM || code == EROFS)
        return code;
    return std::nullopt;
}

/// The file at `path` with every link resolved, where its folder is there: one spelling for all the ways to reach it.
QString CanonicalPathOf(const QString& path)
{
    if (const QString file = QFileInfo(path).canonicalFilePath(); !file.isEmpty())
        return file;
    if (const QString folder = QFileInfo(FolderOf(path)).canonicalFilePath(); !folder.isEmpty())
        return QDir(folder).filePath(FileNameOf(path));
    return path;
}

/// The user's own folder for the saves of a main file whose folder they can't write, keyed by its canonical path, so
/// that every spelling of the main file takes the same lock and finds the same journals.
QString UserSavePlaceOf(const QString& target, bool create)
{
    const QByteArray key = QCryptographicHash::hash(CanonicalPathOf(target).toUtf8(), QCryptographicHash::Sha256);
    return UserSaveFolder({QStringLiteral("saves"), QString::fromLatin1(key.toHex().left(32))}, create);
}

/// How far apart two writes of a file must be, at least, for the file system to give them different times: a tick of
/// the kernel's clock, and two seconds on FAT and exFAT. Nothing where a write may leave the time as it was, as some
/// file systems in user space do.
std::optional<qint64> TimeResolutionNs(const QString& path)
{
    constexpr qint64 kTwoSecondsNs = 2'000'000'000;
    struct timespec tick = {};
    ::clock_getres(CLOCK_REALTIME_COARSE, &tick);
    const qint64 tickNs = qint64(tick.tv_sec) * 1'000'000'000 + tick.tv_nsec;
    struct statfs system = {};
    if (::statfs(Native(path).constData(), &system) != 0)
        return std::nullopt;
    switch (system.f_type) {
    case FUSE_SUPER_MAGIC:
        return std::nullopt;
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
        return kTwoSecondsNs + tickNs;
    default:
        return tickNs;
    }
}

/// Whether a file that still has the stamp's size and time can't have been written since the stamp was taken: its
/// time was older then by more than the file system's resolution, so any later write gives it another.
bool IsSafelyOlder(const FileStamp& stamp)
{
    if (stamp.takenNs == 0)
        return false;
    const std::optional<qint64> resolution = TimeResolutionNs(stamp.path);
    return resolution && stamp.takenNs - stamp.modifiedNs >= *resolution;
}

/// Whether the file that `now` describes is still the one that `stamp` describes, as far as its size and time can
/// tell: the same file, of the same size and time, which was safely older than the stamp.
bool IsSameByStatus(const FileStamp& stamp, const FileStamp& now)
{
    return stamp.IsKnown() && now.size == stamp.size && stamp.inode != 0 && now.inode == stamp.inode &&
           now.device == stamp.device && now.modifiedNs == stamp.modifiedNs && IsSafelyOlder(stamp);
}

/// Keeps the target's content under `kept` while the renames are under way: a second name for the same file, or a
/// copy where the file system has no such names. Answers the stamp of what lies at `kept`, its digest included: that of
/// `known` while the file is still what that stamp says, else read from the file.
FileStamp Keep(const QString& target, const QString& kept, const FileStamp& known)
{
    if (::link(Native(target).constData(), Native(kept).constData()) == 0) {
        const std::optional<struct stat> status = StatOf(kept);
        if (!status)
            throw SystemError(errno);
        FileStamp stamp = StampOfStatus(kept, *status);
        stamp.digest = IsSameByStatus(known, stamp) && !known.digest.isEmpty() ? known.digest : DigestOfFile(kept);
        return stamp;
    }
    if (!HasNoHardLinks(errno))
        throw SystemError(errno);
    CContentDigest digest;
    FileStamp stamp =
        StampOfStatus(kept, CopyExclusively(target, kept, [&](QByteArrayView piece) { digest.Add(piece); }));
    stamp.digest = digest.Result();
    return stamp;
}

FileError UnusableLock(const QString& path, const QString& why)
{
    return FileError{QStringLiteral("%1 %2").arg(path, why), 0, CSaveLock::kUnusableCode, path};
}

} // namespace

CSaveLock::CSaveLock(const QString& folder, std::chrono::milliseconds patience, Creation creation,
                     const WaitObserver& waiting)
    : m_strFolder(QFileInfo(WithForwardSlashes(folder)).absoluteFilePath())
{
    const QString path = m_strFolder + '/' + kLockName;
    if (const std::optional<struct stat> status = StatOf(path)) {
        if (S_ISLNK(status->st_mode))
            throw UnusableLock(path, "is a link; remove it.");
        if (S_ISDIR(status->st_mode))
            throw UnusableLock(path, "is a folder; remove it.");
        if (!S_ISREG(status->st_mode))
            throw UnusableLock(path, "is not a regular file; remove it.");
    } else if (creation == kIfAny && errno == ENOENT) {
        throw SystemError(ENOENT);
    }
    // Open for writing, which a network share needs for a lock. Others who save in the folder must be able to open it
    // too, so it is made as any file; one of another user's can still be locked where it can only be read.
    const int flags = (creation == kCreate ? O_CREAT : 0) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    m_descriptor = ::open(Native(path).constData(), O_RDWR | flags, 0666 & ~kUmask);
    if (m_descriptor < 0 && errno == EACCES && StatOf(path))
        m_descriptor = ::open(Native(path).constData(), O_RDONLY | flags);
    if (m_descriptor < 0) {
        const int code = errno;
        // A folder that isn't there is what a save into it hears of.
        if (code == ENOENT || code == ENOTDIR)
            throw SystemError(code);
        throw UnusableLock(path, QStringLiteral("can't be opened: %1.").arg(SystemError(code).reason));
    }
    struct stat status = {};
    if (::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(m_descriptor);
        throw UnusableLock(path, "is not a regular file; remove it.");
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EINTR)
            continue;
        if (HasNoLocks(code)) {
            m_strNote = QStringLiteral("The files saved with %1 can't be locked (%2): two Velmoras saving them would "
                                       "not wait for each other.")
                            .arg(path, SystemError(code).reason);
            return;
        }
        if (code != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(m_descriptor);
            if (code == EWOULDBLOCK)
                throw FileError{"Another Velmora is saving these files. Try again in a moment.", 0, kBusyCode};
            throw UnusableLock(path, QStringLiteral("can't be locked: %1.").arg(SystemError(code).reason));
        }
        if (waiting)
            waiting();
        std::this_thread::sleep_for(kLockPoll);
    }
}

CSaveLock::~CSaveLock()
{
    ::close(m_descriptor);
}

QString SavePlaceOf(const QString& mainPath)
{
    const QString target = TargetOf(mainPath);
    const QString folder = FolderOf(target);
    if (!WhyFolderIsClosed(folder))
        return folder;
    try {
        return UserSavePlaceOf(target, true);
    } catch (const FileError& error) {
        // What is missing is a place for the lock, which no other name for the file would give.
        throw FileError{error.reason, 0, CSaveLock::kUnusableCode};
    }
}

QStringList SavePlacesOf(const QString& mainPath)
{
    const QString target = TargetOf(mainPath);
    QStringList places{FolderOf(target)};
    try {
        places.append(UserSavePlaceOf(target, false));
    } catch (const FileError&) {
        // No user folder: no save could have left a journal there.
    }
    if (WhyFolderIsClosed(places.front()))
        std::swap(places.front(), places.back());
    return places;
}

FileStamp StatFile(const QString& path)
{
    FileStamp stamp{QFileInfo(WithForwardSlashes(path)).absoluteFilePath()};
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct stat status = {};
    if (::stat(Native(stamp.path).constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        stamp = StampOfStatus(stamp.path, status);
        stamp.takenNs = qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }
    return stamp;
}

FileStamp ReadStamp(const QString& path)
{
    FileStamp stamp = StatFile(path);
    try {
        if (stamp.IsKnown())
            stamp.digest = DigestOfFile(stamp.path);
    } catch (const FileError&) {
        // Then only a file of another size counts as changed.
    }
    return stamp;
}

FileStamp StampOf(FileStamp stat, QByteArrayView content)
{
    CContentDigest digest;
    digest.Add(content);
    stat.digest = digest.Result();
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
    // unchanged file without reading it: OK stays as fast as a bare write. But a write within the same tick of the
    // file system's clock as the one before keeps the time, so that holds only for a file whose time was safely older
    // than the stamp. When they differ, or the inode is not known, the bytes decide, so that a file that was only
    // copied over, touched or mounted anew does not count as changed.
    if (now.size != stamp.size)
        return DiskChange::kChanged;
    if (IsSameByStatus(stamp, now))
        return DiskChange::kUnchanged;
    if (stamp.digest.isEmpty())
        return DiskChange::kChanged;
    try {
        return DigestOfFile(stamp.path) == stamp.digest ? DiskChange::kUnchanged : DiskChange::kChanged;
    } catch (const FileError&) {
        return DiskChange::kChanged;
    }
}

CFileTransaction::CFileTransaction(const QString& mainPath, const CSaveLock::WaitObserver& waiting)
{
    QString place;
    try {
        place = SavePlaceOf(mainPath);
    } catch (const FileError& error) {
        // Neither the main file's folder nor the user's state folder can hold the lock and the journal, which only
        // guard the save: it goes on without them, and says once what that leaves to the user.
        if (IsFirstNote("unplaced " + error.reason))
            m_settled.notes.append(QStringLiteral("Your customization files are saved without a lock or a journal, for "
                                                  "%1 Two Velmoras saving them would not wait for each other, and a "
                                                  "save of them that is cut short would be left for you to settle.")
                                       .arg(error.reason));
        return;
    }
    m_pLock = std::make_unique<CSaveLock>(place, kPatience, CSaveLock::kCreate, waiting);
    m_journalPath = SidePath(place + '/' + FileNameOf(TargetOf(mainPath)), RandomTag(), kJournalSuffix);
    // A save cut short is finished or taken back before this one checks or writes anything, so that this one sees
    // what it left as a change on disk and asks about it.
    m_settled = CompleteInterruptedSaves(*m_pLock);
    try {
        m_key = JournalKey();
    } catch (const FileError& error) {
        // The key only lets a start act on the journal. Without it the save goes on, with a journal that no start
        // obeys, and says once what that leaves to the user.
        if (IsFirstNote("unchecked " + error.reason))
            m_settled.notes.append(
                QStringLiteral("Your customization files are saved without a checked journal, for "
                               "%1 A save of them that is cut short would be left for you to settle.")
                    .arg(error.reason));
    }
}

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

void CFileTransaction::Record(const QByteArrayList& lines)
{
    if (m_journalPath.isEmpty())
        return;
    const auto line = [&](const QByteArray& text) {
        return m_key.isEmpty() ? text + '\n' : SignedLine(text, m_chain, m_key);
    };
    if (m_journal < 0) {
        m_chain = JournalChainStart(m_journalPath);
        m_journal = CreateExclusively(m_journalPath, O_APPEND);
        WriteAll(m_journal, line(m_key.isEmpty() ? UncheckedJournalHeader() : JournalHeader()));
        // The journal must outlast a power cut before any file that it names is made.
        if (::fsync(m_journal) != 0)
            throw SystemError(errno);
        SyncFolder(QFileInfo(m_journalPath).path());
    }
    QByteArray written;
    for (const QByteArray& text : lines)
        written += line(text);
    WriteAll(m_journal, written);
    if (::fsync(m_journal) != 0)
        throw SystemError(errno);
    StepDone();
}

void CFileTransaction::Stage(const QString& path, const QByteArray& content)
{
    if (!path.isEmpty() && content.size() > kMaxFileBytes)
        throw FileError{"The file is too large."};
    Stage(path, [&](const ContentSink& put) { put(content); });
}

void CFileTransaction::Stage(const QString& path, const std::function<void(const ContentSink&)>& write,
                             const FileStamp& known)
{
    if (path.isEmpty())
        throw FileError{"The file has no name."};
    if (m_bPrepared)
        throw FileError{"The save is committed already."};
    const QString target = TargetOf(path);
    // A file is replaced by one made beside it, which its folder must allow.
    if (const std::optional<int> code = WhyFolderIsClosed(FolderOf(target)))
        throw FileError{QStringLiteral("The folder %1 can't be written.").arg(FolderOf(target)), 0, *code};
    mode_t mode = 0666 & ~kUmask;
    const std::optional<struct stat> status = StatOf(target);
    if (status) {
        if (std::optional<FileError> refusal = WhyNotReplaceable(target, *status))
            throw *refusal;
        mode = status->st_mode & 07777;
    }
    // The same file twice in one save: the later content wins.
    std::erase_if(m_files, [&](const Staged& file) {
        if (file.target == target && file.made)
            Remove(file.staged);
        return file.target == target;
    });
    const QString tag = RandomTag();
    Record({StageRecord(target, tag)});
    Staged& file = m_files.emplace_back(
        Staged{target, tag, SidePath(target, tag, kStagedSuffix), SidePath(target, tag, kKeptSuffix), known});
    int descriptor = -1;
    try {
        descriptor = CreateExclusively(file.staged);
    } catch (const FileError&) {
        // Someone else's file: neither written through nor removed, now or by a later start.
        m_files.pop_back();
        Record({TakenRecord(target, tag)});
        throw;
    }
    file.made = true;
    const FileDescriptor staged(descriptor);
    try {
        SetMode(staged.value, mode);
        // The owner and group stay where the system lets this process keep them.
        if (status && (status->st_uid != ::geteuid() || status->st_gid != ::getegid())) {
            [[maybe_unused]] const int ignored = ::fchown(staged.value, status->st_uid, status->st_gid);
        }
        auto digest = std::make_shared<CContentDigest>();
        qint64 size = 0;
        write([&](QByteArrayView piece) {
            size += piece.size();
            if (size > kMaxFileBytes)
                throw FileError{"The file is too large."};
            digest->Add(piece);
            WriteAll(staged.value, piece);
        });
        struct stat written = {};
        if (::fsync(staged.value) != 0 || ::fstat(staged.value, &written) != 0)
            throw SystemError(errno);
        // Kept under the name it was given, which may be a link, as the file's copy in memory knows it.
        file.stamp = StampOfStatus(QFileInfo(WithForwardSlashes(path)).absoluteFilePath(), written);
        file.pendingDigest = std::move(digest);
    } catch (...) {
        Remove(file.staged);
        m_files.pop_back();
        throw;
    }
    StepDone();
}

void CFileTransaction::Fail(const QString& path, const FileError& error)
{
    m_failedPath = path;
    throw error;
}

void CFileTransaction::SettleDigests()
{
    for (Staged& file : m_files) {
        if (const std::shared_ptr<CContentDigest> digest = std::exchange(file.pendingDigest, nullptr))
            file.stamp.digest = digest->Result();
    }
}

void CFileTransaction::Prepare()
{
    m_failedPath.clear();
    if (m_bPrepared)
        return;
    SettleDigests();
    std::set<QString> folders;
    for (const Staged& file : m_files)
        folders.insert(QFileInfo(file.target).path());
    // One rename is whole or nothing by itself; the journal then only tells a start what to remove.
    if (m_files.size() < 2) {
        SyncFolders(folders);
        m_bPrepared = true;
        return;
    }
    QByteArrayList records;
    for (Staged& file : m_files) {
        try {
            if (StatOf(file.target)) {
                file.old = Keep(file.target, file.kept, file.known);
                file.keptMade = true;
                StepDone();
            }
        } catch (const FileError& error) {
            Fail(file.target, error);
        }
        records.append(FileRecord(file.target, file.tag, file.stamp, file.old));
    }
    // The staged files are flushed; their names, and those of the kept files, must be too before the commit counts.
    SyncFolders(folders);
    try {
        Record(records);
        Record({CommitRecord()});
    } catch (const FileError& error) {
        // A commit that may have reached the disk without every line before it is refused by a start.
        Fail(m_files.front().target, error);
    }
    m_bPrepared = true;
}

void CFileTransaction::TakeBack()
{
    try {
        Record({AbortRecord()});
    } catch (const FileError&) {
        // The files are taken back all the same; only a kill right now would leave the journal to the next start.
    }
    std::set<QString> folders;
    for (auto file = m_files.rbegin(); file != m_files.rend(); ++file) {
        if (!file->inPlace)
            continue;
        if (TakeBackFile(file->target, file->stamp.inode, file->kept, file->old.inode, file->old.IsKnown()))
            file->inPlace = false;
        else
            m_bKeepJournal = true;
        StepDone();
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
        StepDone();
    }
    SyncFolders(folders);
    m_bCommitted = true;
    for (Staged& file : m_files) {
        if (file.keptMade)
            Remove(file.kept);
        const QByteArray digest = file.stamp.digest;
        file.stamp = StatFile(file.stamp.path);
        file.stamp.digest = digest;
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
