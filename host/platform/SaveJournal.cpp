#include "platform/SaveJournal.h"

#include "platform/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kMarker = QStringLiteral(".velmora-");
/// What a save that a start abandoned would have written lies beside its target under this name and a time.
const QString kAsideMarker = QStringLiteral(".unsaved-");
/// A journal holds a few lines for each file of one save; anything larger is not one of ours.
constexpr qint64 kMaxJournalBytes = 8 * 1024 * 1024;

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

QByteArray Encoded(const QString& path)
{
    return QUrl::toPercentEncoding(path, "/");
}

qint64 ModifiedNs(const struct stat& status)
{
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

/// Whether what lies at `path` is what `old` says: the same file, unchanged, or no file when `old` knows none.
bool IsAsRecorded(const QString& path, const FileStamp& old)
{
    const std::optional<struct stat> now = StatOf(path);
    if (!old.IsKnown())
        return !now;
    return now && S_ISREG(now->st_mode) && now->st_size == old.size && ModifiedNs(*now) == old.modifiedNs &&
           now->st_ino == old.inode;
}

/// Reads a `file` line's numbers into `file`. False when one of them is no number.
bool ReadFileRecord(const QByteArrayList& fields, JournalFile& file)
{
    bool ok[5] = {};
    file.stagedInode = fields[3].toULongLong(&ok[0]);
    file.old.size = std::max<qint64>(fields[4].toLongLong(&ok[1]), -1);
    file.old.modifiedNs = fields[5].toLongLong(&ok[2]);
    file.old.inode = fields[6].toULongLong(&ok[3]);
    file.keptInode = fields[7].toULongLong(&ok[4]);
    file.recorded = true;
    return std::ranges::all_of(ok, std::identity());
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

/// Gives what lies at `from` a new name beside `target` that a user can see, never over a file, and answers that
/// name; nothing when it could not be given one.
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

/// The files of a journal that the save put or meant to put in place.
std::vector<const JournalFile*> Targets(const Journal& journal)
{
    std::vector<const JournalFile*> targets;
    for (const JournalFile& file : journal.files) {
        if (!file.superseded)
            targets.push_back(&file);
    }
    return targets;
}

bool IsInPlace(const JournalFile& file)
{
    return IsFile(file.target, file.stagedInode);
}

bool IsWaiting(const JournalFile& file)
{
    return IsFile(file.Staged(), file.stagedInode) && IsAsRecorded(file.target, file.old);
}

bool TakeBack(const JournalFile& file)
{
    return TakeBackFile(file.target, file.stagedInode, file.Kept(), file.keptInode, file.old.IsKnown());
}

/// Puts the rest of a committed save in place. False, with `why` said, when a target is no longer what the journal
/// records, or a rename fails.
bool Finish(const std::vector<const JournalFile*>& targets, QStringList& completed, QString& why)
{
    for (const JournalFile* file : targets) {
        if (!IsInPlace(*file) && !IsWaiting(*file)) {
            why = QStringLiteral("%1 has changed since").arg(file->target);
            return false;
        }
    }
    for (const JournalFile* file : targets) {
        if (IsInPlace(*file))
            continue;
        if (::rename(Native(file->Staged()).constData(), Native(file->target).constData()) != 0) {
            why = QStringLiteral("%1 could not be replaced: %2").arg(file->target, SystemError(errno).reason);
            return false;
        }
        completed.append(file->target);
    }
    return true;
}

/// Takes a save back whole, and keeps what it would have written aside. False when a target could not be taken back.
bool Abandon(const std::vector<const JournalFile*>& targets, QStringList& aside)
{
    bool settled = true;
    for (const JournalFile* file : targets) {
        // What the save put in place gets its staged name again, so that it is kept with the rest.
        if (IsInPlace(*file) && !IsFile(file->Staged(), file->stagedInode))
            ::link(Native(file->target).constData(), Native(file->Staged()).constData());
        settled = TakeBack(*file) && settled;
        if (IsFile(file->Staged(), file->stagedInode)) {
            if (const QString name = PutAside(file->Staged(), file->target); !name.isEmpty())
                aside.append(name);
        }
    }
    return settled;
}

/// Removes the save's own files that are left: staged and kept files, never a name that was someone else's.
void RemoveFilesOf(const Journal& journal)
{
    for (const JournalFile& file : journal.files) {
        if (file.taken)
            continue;
        if (!file.recorded || IsFile(file.Staged(), file.stagedInode))
            Remove(file.Staged());
        if (!file.recorded || (file.old.IsKnown() && IsFile(file.Kept(), file.keptInode)))
            Remove(file.Kept());
    }
}

/// Finishes or abandons the save that a journal records, whose process is gone. False when the journal must stay,
/// for a start to finish taking the save back.
bool Replay(const Journal& journal, InterruptedSaves& result)
{
    const std::vector<const JournalFile*> targets = Targets(journal);
    std::set<QString> folders;
    for (const JournalFile& file : journal.files)
        folders.insert(QFileInfo(file.target).path());
    const bool committed =
        journal.committed && std::ranges::all_of(targets, [](const JournalFile* file) { return file->recorded; });
    bool settled = true;
    if (committed && !journal.aborted) {
        QStringList completed;
        QString why;
        if (Finish(targets, completed, why)) {
            result.completed += completed;
        } else {
            // Putting the rest in place would mix this save with what was written since, and undo that.
            QStringList aside;
            settled = Abandon(targets, aside);
            result.notes.append(QStringLiteral("A save of your customization files was interrupted and could not be "
                                               "completed, for %1. What it would have written is kept in: %2.")
                                    .arg(why, aside.isEmpty() ? QStringLiteral("no file") : aside.join(", ")));
        }
    } else if (committed) {
        // The save had failed, and was taking back what it had put in place.
        for (const JournalFile* file : targets)
            settled = TakeBack(*file) && settled;
    }
    SyncFolders(folders);
    if (settled)
        RemoveFilesOf(journal);
    SyncFolders(folders);
    return settled;
}

/// A journal that is left alone is told once in the life of the program, not at every load.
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

QString RandomTag()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

QString SidePath(const QString& target, const QString& tag, const QString& suffix)
{
    const QFileInfo info(target);
    return info.path() + "/." + info.fileName() + kMarker + tag + suffix;
}

QByteArray JournalHeader()
{
    return "velmora save 2\n";
}

QByteArray StageRecord(const QString& target, const QString& tag)
{
    return "stage " + Encoded(target) + ' ' + tag.toLatin1() + '\n';
}

QByteArray TakenRecord(const QString& target, const QString& tag)
{
    return "taken " + Encoded(target) + ' ' + tag.toLatin1() + '\n';
}

QByteArray FileRecord(const QString& target, const QString& tag, quint64 stagedInode, const FileStamp& old,
                      quint64 keptInode)
{
    return "file " + Encoded(target) + ' ' + tag.toLatin1() + ' ' + QByteArray::number(stagedInode) + ' ' +
           QByteArray::number(old.size) + ' ' + QByteArray::number(old.modifiedNs) + ' ' +
           QByteArray::number(old.inode) + ' ' + QByteArray::number(keptInode) + '\n';
}

QByteArray CommitRecord()
{
    return "commit\n";
}

QByteArray AbortRecord()
{
    return "abort\n";
}

std::optional<Journal> ParseJournal(const QByteArray& content)
{
    QByteArrayList lines = content.split('\n');
    // A line that the process was writing when it died was never flushed, and what it announces never happened.
    lines.removeLast();
    Journal journal;
    // A journal that a kill cut short before its first line names no file yet.
    if (lines.isEmpty())
        return journal;
    if (lines.front() + '\n' != JournalHeader())
        return std::nullopt;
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
            for (JournalFile& earlier : journal.files)
                earlier.superseded = earlier.superseded || earlier.target == target;
            journal.files.push_back({target, tag});
            continue;
        }
        const auto file = std::ranges::find_if(
            journal.files, [&](const JournalFile& each) { return each.target == target && each.tag == tag; });
        if (file == journal.files.end())
            return std::nullopt;
        if (kind == "taken" && fields.size() == 3)
            file->taken = true;
        else if (kind != "file" || fields.size() != 8 || !ReadFileRecord(fields, *file))
            return std::nullopt;
    }
    return journal;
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

FileStamp StampOfStatus(const QString& path, const struct stat& status)
{
    FileStamp stamp{path};
    stamp.size = status.st_size;
    stamp.modifiedNs = ModifiedNs(status);
    stamp.inode = status.st_ino;
    return stamp;
}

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

void Remove(const QString& path)
{
    ::unlink(Native(path).constData());
}

bool TakeBackFile(const QString& target, quint64 stagedInode, const QString& kept, quint64 keptInode, bool hadFile)
{
    if (!IsFile(target, stagedInode))
        return true;
    if (!hadFile)
        return ::unlink(Native(target).constData()) == 0;
    return IsFile(kept, keptInode) && ::rename(Native(kept).constData(), Native(target).constData()) == 0;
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
                result.notes.append(
                    QStringLiteral("%1 is not a journal of a save of this user's, and was left alone.").arg(path));
            continue;
        }
        if (!Replay(*journal, result)) {
            if (IsFirstReport(path))
                result.notes.append(
                    QStringLiteral("An interrupted save could not be taken back wholly; %1 keeps what it did.")
                        .arg(path));
            continue;
        }
        Remove(path);
        SyncFolder(dir.path());
    }
    return result;
}

InterruptedSaves CompleteInterruptedSaves(const QString& folder, std::chrono::milliseconds patience)
{
    try {
        // A folder without a lock file has never held a save.
        const CSaveLock lock(folder, patience, CSaveLock::kIfAny);
        return CompleteInterruptedSaves(lock);
    } catch (const FileError&) {
        // A folder that can't be written holds no save of this user's; one whose save still runs is left to it.
        return {};
    }
}
