#include "model/FileTransaction.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that is being saved is first written under a name that no user gives a file: hidden, with the target's name,
// the saving process and a suffix. A start that finds one of a process that is gone knows what it is.
const QString kMarker = QStringLiteral(".velmora-");
const QString kStagedSuffix = QStringLiteral(".new");
const QString kJournalSuffix = QStringLiteral(".journal");
const QByteArray kJournalHeader = "velmora save 1";
const QByteArray kJournalEnd = "end";

const QRegularExpression& LeftoverName()
{
    static const QRegularExpression pattern(R"(^\..+\.velmora-(\d+)\.(new|journal|journal\.new)$)");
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

QString OwnTag(qint64 pid)
{
    return kMarker + QString::number(pid);
}

QString StagedPathFor(const QString& target, qint64 pid)
{
    const QFileInfo info(target);
    return info.path() + "/." + info.fileName() + OwnTag(pid) + kStagedSuffix;
}

QString JournalPathFor(const QString& mainPath, qint64 pid)
{
    const QFileInfo info(mainPath);
    return info.path() + "/." + info.fileName() + OwnTag(pid) + kJournalSuffix;
}

/// Where a save of `path` writes: the file a link names, so that the link stays.
QString TargetOf(const QString& path)
{
    QFileInfo info(WithForwardSlashes(path));
    if (info.isSymLink())
        info.setFile(info.exists() ? info.canonicalFilePath() : info.symLinkTarget());
    return info.absoluteFilePath();
}

void SyncFolder(const QString& folder)
{
    const int descriptor = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // Some file systems can't flush a folder; the rename has happened all the same.
    ::fsync(descriptor);
    ::close(descriptor);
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

/// Writes a new file from the pieces that `write` gives, checks its size and hashes it, and flushes it to the disk.
/// Throws FileError, or what `write` throws; then the file is gone.
void WriteDurably(const QString& path, const std::function<void(const CFileTransaction::ContentSink&)>& write,
                  mode_t mode, ContentHash* hash = nullptr)
{
    const QByteArray name = Native(path);
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw SystemError(errno);
    try {
        if (::fchmod(descriptor, mode) != 0)
            throw SystemError(errno);
        qint64 size = 0;
        write([&](QByteArrayView piece) {
            size += piece.size();
            if (size > kMaxFileBytes)
                throw FileError{"The file is too large."};
            if (hash)
                hash->Add(piece);
            for (qsizetype done = 0; done < piece.size();) {
                const ssize_t written = ::write(descriptor, piece.data() + done, piece.size() - done);
                if (written < 0 && errno != EINTR)
                    throw SystemError(errno);
                done += std::max<ssize_t>(written, 0);
            }
        });
        if (::fsync(descriptor) != 0)
            throw SystemError(errno);
    } catch (...) {
        ::close(descriptor);
        ::unlink(name.constData());
        throw;
    }
    if (::close(descriptor) != 0) {
        const int code = errno;
        ::unlink(name.constData());
        throw SystemError(code);
    }
}

void WriteDurably(const QString& path, const QByteArray& content, mode_t mode)
{
    WriteDurably(
        path, [&](const CFileTransaction::ContentSink& put) { put(content); }, mode);
}

void Rename(const QString& from, const QString& to)
{
    if (::rename(Native(from).constData(), Native(to).constData()) != 0)
        throw SystemError(errno);
}

/// Whether a save of process `pid` may still be under way. A number that the system has given to another program
/// since does not count, or a journal that was left behind would wait for it and later undo newer saves.
bool IsRunning(qint64 pid)
{
    if (pid == ::getpid() || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    const QString program = QFileInfo("/proc/" + QString::number(pid) + "/exe").symLinkTarget();
    return program.isEmpty() || program == QFileInfo("/proc/self/exe").symLinkTarget();
}

size_t HashOf(QByteArrayView content)
{
    ContentHash hash;
    hash.Add(content);
    return hash.Result();
}

struct JournalEntry
{
    QString staged;
    QString target;
};

/// The renames that a journal of process `pid` records; none when it is not one of ours or not whole.
std::vector<JournalEntry> ReadJournal(const QString& path, qint64 pid)
{
    QFile file(path);
    if (file.size() > 1024 * 1024 || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArrayList lines = file.readAll().split('\n');
    if (lines.size() < 3 || lines.front() != kJournalHeader || lines[lines.size() - 2] != kJournalEnd ||
        !lines.back().isEmpty())
        return {};
    std::vector<JournalEntry> entries;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QByteArrayList paths = lines[i].split(' ');
        if (paths.size() != 2)
            return {};
        JournalEntry entry{QUrl::fromPercentEncoding(paths[0]), QUrl::fromPercentEncoding(paths[1])};
        // A journal names only files of this process's own making, beside their targets.
        if (!QFileInfo(entry.target).isAbsolute() || entry.staged != StagedPathFor(entry.target, pid))
            return {};
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

FileStamp StatFile(const QString& path)
{
    FileStamp stamp{QFileInfo(WithForwardSlashes(path)).absoluteFilePath()};
    struct stat status = {};
    if (::stat(Native(stamp.path).constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        stamp.size = status.st_size;
        stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
        stamp.inode = status.st_ino;
    }
    return stamp;
}

FileStamp StampOf(FileStamp stat, QByteArrayView content)
{
    stat.hash = HashOf(content);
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

CFileTransaction::CFileTransaction(const QString& mainPath)
    : m_journalPath(JournalPathFor(TargetOf(mainPath), getpid()))
{}

CFileTransaction::~CFileTransaction()
{
    if (m_bCommitted)
        return;
    for (const Staged& file : m_files)
        ::unlink(Native(file.staged).constData());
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
    const QString target = TargetOf(path);
    mode_t mode = 0666 & ~[] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }();
    struct stat status = {};
    if (::stat(Native(target).constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            throw SystemError(EISDIR);
        if (!S_ISREG(status.st_mode))
            throw FileError{"This is not a regular file."};
        // The system would let root overwrite it, but a read-only file is meant to stay as it is.
        if (!(status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
            throw FileError{"The file is read-only.", 0, EACCES};
        mode = status.st_mode & 07777;
    }
    // The same file twice in one save: the later content wins.
    std::erase_if(m_files, [&](const Staged& file) { return file.target == target; });
    Staged file{target, StagedPathFor(target, getpid())};
    ContentHash hash;
    WriteDurably(file.staged, write, mode, &hash);
    // Kept under the name it was given, which may be a link, as the file's copy in memory knows it.
    file.stamp.path = QFileInfo(WithForwardSlashes(path)).absoluteFilePath();
    file.stamp.hash = hash.Result();
    m_files.push_back(std::move(file));
}

void CFileTransaction::Fail(const QString& path, const FileError& error)
{
    m_failedPath = path;
    throw error;
}

void CFileTransaction::WriteJournal()
{
    QByteArray journal = kJournalHeader + '\n';
    for (const Staged& file : m_files)
        journal += QUrl::toPercentEncoding(file.staged, "/") + ' ' + QUrl::toPercentEncoding(file.target, "/") + '\n';
    journal += kJournalEnd + '\n';
    // The journal itself appears whole or not at all.
    const QString draft = m_journalPath + kStagedSuffix;
    try {
        WriteDurably(draft, journal, 0600);
        Rename(draft, m_journalPath);
    } catch (const FileError&) {
        ::unlink(Native(draft).constData());
        throw;
    }
    SyncFolder(QFileInfo(m_journalPath).path());
}

void CFileTransaction::Prepare()
{
    m_failedPath.clear();
    // One rename is whole or nothing by itself.
    if (m_bPrepared || m_files.size() < 2)
        return;
    try {
        WriteJournal();
    } catch (const FileError& error) {
        Fail(m_files.front().target, error);
    }
    m_bPrepared = true;
}

void CFileTransaction::Commit()
{
    Prepare();
    std::set<QString> folders;
    for (auto file = m_files.begin(); file != m_files.end(); ++file) {
        try {
            Rename(file->staged, file->target);
        } catch (const FileError& error) {
            if (file == m_files.begin() && m_bPrepared)
                ::unlink(Native(m_journalPath).constData());
            else // What is in place can't be taken back; the journal lets the next start finish the rest.
                m_bCommitted = true;
            Fail(file->target, error);
        }
        folders.insert(QFileInfo(file->target).path());
    }
    for (const QString& folder : folders)
        SyncFolder(folder);
    if (m_bPrepared) {
        ::unlink(Native(m_journalPath).constData());
        SyncFolder(QFileInfo(m_journalPath).path());
    }
    for (Staged& file : m_files) {
        const size_t hash = file.stamp.hash;
        file.stamp = StatFile(file.stamp.path);
        file.stamp.hash = hash;
    }
    m_bCommitted = true;
}

FileStamp CFileTransaction::StampOf(const QString& path) const
{
    const QString target = TargetOf(path);
    const auto found = std::ranges::find(m_files, target, &Staged::target);
    return found == m_files.end() ? FileStamp{} : found->stamp;
}

QStringList CompleteInterruptedSaves(const QString& folder)
{
    const QDir dir(WithForwardSlashes(folder));
    const QStringList names =
        dir.entryList({"." + QStringLiteral("*") + kMarker + "*"}, QDir::Files | QDir::Hidden | QDir::System);
    QStringList completed;
    // Journals first: the files they name must not be swept away as left over.
    for (const QString& name : names) {
        const QRegularExpressionMatch match = LeftoverName().match(name);
        const qint64 pid = match.captured(1).toLongLong();
        if (!match.hasMatch() || match.captured(2) != kJournalSuffix.mid(1) || IsRunning(pid))
            continue;
        std::set<QString> folders;
        for (const JournalEntry& entry : ReadJournal(dir.filePath(name), pid)) {
            // A file that is missing was put in place before the save was interrupted.
            if (::rename(Native(entry.staged).constData(), Native(entry.target).constData()) == 0)
                completed.append(entry.target);
            folders.insert(QFileInfo(entry.target).path());
        }
        for (const QString& each : folders)
            SyncFolder(each);
        ::unlink(Native(dir.filePath(name)).constData());
        SyncFolder(dir.path());
    }
    for (const QString& name : names) {
        const QRegularExpressionMatch match = LeftoverName().match(name);
        if (match.hasMatch() && match.captured(2) != kJournalSuffix.mid(1) &&
            !IsRunning(match.captured(1).toLongLong()))
            ::unlink(Native(dir.filePath(name)).constData());
    }
    return completed;
}
