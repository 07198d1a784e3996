#include "platform/SaveJournal.h"

#include "platform/Paths.h"
#include "platform/SaveKey.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kMarker = QStringLiteral(".velmora-");
/// What a save that a start abandoned would have written lies beside its target under this name and a time.
const QString kAsideMarker = QStringLiteral(".unsaved-");
/// A journal holds a few lines for each file of one save; anything larger is not one of ours.
constexpr qint64 kMaxJournalBytes = 8 * 1024 * 1024;
constexpr auto kCheck = QCryptographicHash::Sha256;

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

QMutex g_seamMutex;
std::function<QString()> g_tagSource;
std::function<void()> g_stepObserver;

QByteArray Encoded(const QString& path)
{
    return QUrl::toPercentEncoding(path, "/");
}

qint64 ModifiedNs(const struct stat& status)
{
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

/// Whether what lies at `path` is what the journal recorded: a regular file of that size and content, or no file at
/// all when the record knows none.
bool IsAsRecorded(const QString& path, const FileStamp& recorded)
{
    if (!recorded.IsKnown())
        return !StatOf(path);
    FileStamp stamp = recorded;
    stamp.path = path;
    const std::optional<struct stat> now = StatOf(path);
    return now && S_ISREG(now->st_mode) && CheckFile(stamp) == DiskChange::kUnchanged;
}

/// Reads a `file` line's sizes and digests. False when one of them is malformed.
bool ReadFileRecord(const QByteArrayList& fields, JournalFile& file)
{
    bool ok[2] = {};
    file.staged.size = fields[3].toLongLong(&ok[0]);
    file.staged.digest = QByteArray::fromHex(fields[4]);
    file.old.size = std::max<qint64>(fields[5].toLongLong(&ok[1]), -1);
    file.old.digest = QByteArray::fromHex(fields[6]);
    file.recorded = true;
    return ok[0] && ok[1] && file.staged.size >= 0 && !file.staged.digest.isEmpty() &&
           (file.old.size < 0 || !file.old.digest.isEmpty());
}

/// A target as a save writes it: a full path without a `.` or `..` in it, so that a journal can name no file by
/// another way.
bool IsPlainFullPath(const QString& path)
{
    return QFileInfo(path).isAbsolute() && QDir::cleanPath(path) == path && !path.endsWith('/');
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

/// A journal that a kill or a power cut cut short before its first line was whole names no file: all it can hold is
/// the start of that line.
bool IsCutBeforeItsFirstLine(const QByteArray& content)
{
    static const QByteArray start = JournalHeader() + ' ';
    return !content.contains('\n') && content.size() <= start.size() + 2 * QCryptographicHash::hashLength(kCheck) &&
           (start.startsWith(content) || content.startsWith(start));
}

/// Gives what lies at `from` a name beside `target` that a user can see, never over a file, also where the file
/// system has no hard links; answers that name, or nothing when it could not be given one.
QString MoveAside(const QString& from, const QString& target)
{
    const QString base = target + kAsideMarker + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    for (int attempt = 1; attempt < 100; ++attempt) {
        const QString aside = attempt == 1 ? base : base + '-' + QString::number(attempt);
        if (::renameat2(AT_FDCWD, Native(from).constData(), AT_FDCWD, Native(aside).constData(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return {};
        // The file system can't refuse to replace: under the lock, a name that is free stays free.
        if (StatOf(aside))
            continue;
        return ::rename(Native(from).constData(), Native(aside).constData()) == 0 ? aside : QString();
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

/// What a target holds now, as the journal tells it.
enum class TargetState
{
    /// What it held before the save: no file, when it had none.
    kOld,
    /// What the save wrote.
    kNew,
    /// Nothing, though it had a file before.
    kMissing,
    /// Neither: someone else wrote it.
    kOther,
};

TargetState StateOf(const JournalFile& file)
{
    if (IsAsRecorded(file.target, file.old))
        return TargetState::kOld;
    if (IsAsRecorded(file.target, file.staged))
        return TargetState::kNew;
    return StatOf(file.target) ? TargetState::kOther : TargetState::kMissing;
}

/// One replay: what it did and found, for the command line.
struct Replayed
{
    InterruptedSaves& result;

    void Say(const QString& text) { result.notes.append(text); }
};

/// Puts the rest of a committed save in place, through the save's own staged files. False, with `why` said, when a
/// target is no longer what the journal records, or a rename fails.
bool Finish(const std::vector<const JournalFile*>& targets, Replayed& replay, QString& why)
{
    QStringList completed;
    std::vector<const JournalFile*> waiting;
    for (const JournalFile* file : targets) {
        const TargetState state = StateOf(*file);
        if (state == TargetState::kNew)
            continue;
        if (state != TargetState::kOld || !IsAsRecorded(file->Staged(), file->staged)) {
            why = QStringLiteral("%1 has changed since").arg(file->target);
            return false;
        }
        waiting.push_back(file);
    }
    for (const JournalFile* file : waiting) {
        if (::rename(Native(file->Staged()).constData(), Native(file->target).constData()) != 0) {
            why = QStringLiteral("%1 could not be replaced: %2").arg(file->target, SystemError(errno).reason);
            return false;
        }
        StepDone();
        completed.append(file->target);
    }
    replay.result.completed += completed;
    return true;
}

/// Takes a save back whole through its kept files, and keeps what it wrote aside, never removing a target. False when
/// a target could not be taken back.
bool TakeBack(const std::vector<const JournalFile*>& targets, Replayed& replay, QStringList& aside)
{
    bool settled = true;
    for (const JournalFile* file : targets) {
        const TargetState state = StateOf(*file);
        const bool keptIsOld = file->old.IsKnown() && IsAsRecorded(file->Kept(), file->old);
        if ((state == TargetState::kNew && file->old.IsKnown() && !keptIsOld) ||
            (state == TargetState::kMissing && !keptIsOld)) {
            replay.Say(QStringLiteral("%1 could not be put back: what it held before the save is not in %2.")
                           .arg(file->target, file->Kept()));
            settled = false;
            continue;
        }
        const QString wrote = state == TargetState::kNew ? file->target : file->Staged();
        if (state == TargetState::kNew || IsAsRecorded(file->Staged(), file->staged)) {
            if (const QString name = MoveAside(wrote, file->target); !name.isEmpty()) {
                StepDone();
                aside.append(name);
            } else if (state == TargetState::kNew) {
                replay.Say(QStringLiteral("%1 could not be put back: %2").arg(file->target, SystemError(errno).reason));
                settled = false;
                continue;
            }
        }
        if (state == TargetState::kNew || state == TargetState::kMissing) {
            if (!file->old.IsKnown())
                continue;
            if (::rename(Native(file->Kept()).constData(), Native(file->target).constData()) != 0) {
                replay.Say(QStringLiteral("%1 could not be put back from %2: %3")
                               .arg(file->target, file->Kept(), SystemError(errno).reason));
                settled = false;
                continue;
            }
            StepDone();
            replay.Say(QStringLiteral("%1 holds again what it held before an interrupted save.").arg(file->target));
        }
    }
    return settled;
}

/// Removes the save's own files that are left, hidden ones that hold nothing the user needs any more: staged and
/// kept files that are regular files, never a name that was someone else's.
void RemoveFilesOf(const Journal& journal, Replayed& replay)
{
    QStringList removed;
    for (const JournalFile& file : journal.files) {
        if (file.taken)
            continue;
        for (const QString& path : {file.Staged(), file.Kept()}) {
            const std::optional<struct stat> status = StatOf(path);
            if (status && S_ISREG(status->st_mode) && ::unlink(Native(path).constData()) == 0)
                removed.append(path);
        }
    }
    if (!removed.isEmpty())
        replay.Say(
            QStringLiteral("Removed what an unfinished save had left beside its files: %1.").arg(removed.join(", ")));
}

/// Finishes or abandons the save that a journal records, whose process is gone. False when the journal must stay,
/// for a start to finish taking the save back.
bool Replay(const Journal& journal, InterruptedSaves& result)
{
    Replayed replay{result};
    const std::vector<const JournalFile*> targets = Targets(journal);
    std::set<QString> folders;
    for (const JournalFile& file : journal.files)
        folders.insert(QFileInfo(file.target).path());
    const bool committed =
        journal.committed && std::ranges::all_of(targets, [](const JournalFile* file) { return file->recorded; });
    bool settled = true;
    if (committed) {
        QString why;
        if (journal.aborted || !Finish(targets, replay, why)) {
            // Putting the rest in place would mix this save with what was written since, and undo that.
            QStringList aside;
            settled = TakeBack(targets, replay, aside);
            const QString kept = aside.isEmpty() ? QStringLiteral("no file") : aside.join(", ");
            replay.Say(journal.aborted
                           ? QStringLiteral("A save of your customization files had failed and was being taken back "
                                            "when it was interrupted. What it had written is kept in: %1.")
                                 .arg(kept)
                           : QStringLiteral("A save of your customization files was interrupted and could not be "
                                            "completed, for %1. What it would have written is kept in: %2.")
                                 .arg(why, kept));
        }
    }
    SyncFolders(folders);
    if (settled)
        RemoveFilesOf(journal, replay);
    SyncFolders(folders);
    return settled;
}

/// A journal or lock that is left alone is told once in the life of the program, not at every load.
bool IsFirstReport(const QString& what)
{
    static QMutex mutex;
    static QSet<QString> reported;
    const QMutexLocker locker(&mutex);
    if (reported.contains(what))
        return false;
    reported.insert(what);
    return true;
}

void NoteOnce(InterruptedSaves& result, const QString& key, const QString& note)
{
    if (IsFirstReport(key))
        result.notes.append(note);
}

} // namespace

QString RandomTag()
{
    {
        const QMutexLocker locker(&g_seamMutex);
        if (g_tagSource)
            return g_tagSource();
    }
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

void SetTagSource(std::function<QString()> source)
{
    const QMutexLocker locker(&g_seamMutex);
    g_tagSource = std::move(source);
}

void SetStepObserver(std::function<void()> observer)
{
    const QMutexLocker locker(&g_seamMutex);
    g_stepObserver = std::move(observer);
}

void StepDone()
{
    const QMutexLocker locker(&g_seamMutex);
    if (g_stepObserver)
        g_stepObserver();
}

QString SidePath(const QString& target, const QString& tag, const QString& suffix)
{
    const QFileInfo info(target);
    return info.path() + "/." + info.fileName() + kMarker + tag + suffix;
}

QByteArray JournalHeader()
{
    return "velmora save 3";
}

QByteArray UncheckedJournalHeader()
{
    return JournalHeader() + " unchecked";
}

QByteArray StageRecord(const QString& target, const QString& tag)
{
    return "stage " + Encoded(target) + ' ' + tag.toLatin1();
}

QByteArray TakenRecord(const QString& target, const QString& tag)
{
    return "taken " + Encoded(target) + ' ' + tag.toLatin1();
}

QByteArray FileRecord(const QString& target, const QString& tag, const FileStamp& staged, const FileStamp& old)
{
    return "file " + Encoded(target) + ' ' + tag.toLatin1() + ' ' + QByteArray::number(staged.size) + ' ' +
           staged.digest.toHex() + ' ' + QByteArray::number(old.IsKnown() ? old.size : -1) + ' ' +
           (old.IsKnown() ? old.digest.toHex() : QByteArray("-"));
}

QByteArray CommitRecord()
{
    return "commit";
}

QByteArray AbortRecord()
{
    return "abort";
}

QByteArray JournalChainStart(const QString& path)
{
    return QFileInfo(path).fileName().toUtf8();
}

QByteArray SignedLine(const QByteArray& line, QByteArray& chain, const QByteArray& key)
{
    chain = QMessageAuthenticationCode::hash(chain + '\n' + line, key, kCheck).toHex();
    return line + ' ' + chain + '\n';
}

std::optional<Journal> ParseJournal(const QByteArray& content, const QString& path, const QByteArray& key)
{
    QByteArrayList lines = content.split('\n');
    // A line that the process was writing when it died was never flushed, and what it announces never happened.
    lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    QByteArray chain = JournalChainStart(path);
    for (QByteArray& line : lines) {
        const qsizetype space = line.lastIndexOf(' ');
        const QByteArray text = line.first(std::max<qsizetype>(space, 0));
        QByteArray expected = chain;
        if (space < 0 || SignedLine(text, expected, key) != line + '\n')
            return std::nullopt;
        chain = expected;
        line = text;
    }
    if (lines.front() != JournalHeader())
        return std::nullopt;
    Journal journal;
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
        if (!IsPlainFullPath(target) || !TagPattern().match(tag).hasMatch())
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
        else if (kind != "file" || fields.size() != 7 || !ReadFileRecord(fields, *file))
            return std::nullopt;
    }
    return journal;
}

bool IsFirstNote(const QString& what)
{
    return IsFirstReport(what);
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
    stamp.device = status.st_dev;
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
    if (!lock.Note().isEmpty())
        NoteOnce(result, "lock " + lock.Folder(), lock.Note());
    const QStringList names =
        dir.entryList({"." + QStringLiteral("*") + kJournalSuffix}, QDir::AllEntries | QDir::Hidden | QDir::System);
    QByteArray key;
    for (const QString& name : names) {
        if (!JournalName().match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        const std::optional<QByteArray> content = ReadJournal(path);
        if (content && IsCutBeforeItsFirstLine(*content)) {
            Remove(path);
            continue;
        }
        if (content && content->startsWith(UncheckedJournalHeader() + '\n')) {
            NoteOnce(result, path,
                     QStringLiteral("%1 records a save that no key could check, and was left alone: what that save "
                                    "left beside its files is for you to settle.")
                         .arg(path));
            continue;
        }
        if (key.isEmpty()) {
            try {
                key = JournalKey();
            } catch (const FileError& error) {
                NoteOnce(result, "key " + dir.path(),
                         QStringLiteral("The interrupted saves in %1 are left for a later start: %2")
                             .arg(dir.path(), error.reason));
                return result;
            }
        }
        const std::optional<Journal> journal = content ? ParseJournal(*content, path, key) : std::nullopt;
        if (!journal) {
            NoteOnce(result, path,
                     QStringLiteral("%1 is not a journal of a save of this user's, and was left alone.").arg(path));
            continue;
        }
        if (!Replay(*journal, result)) {
            NoteOnce(
                result, path,
                QStringLiteral("An interrupted save could not be taken back wholly; %1 keeps what it did.").arg(path));
            continue;
        }
        Remove(path);
        SyncFolder(dir.path());
    }
    return result;
}

InterruptedSaves CompleteInterruptedSaves(const QString& folder, std::chrono::milliseconds patience,
                                          const CSaveLock::WaitObserver& waiting)
{
    try {
        // A folder without a lock file has never held a save, unless its lock was in the way and then removed.
        const bool hasJournals = !QDir(folder)
                                      .entryList({"." + QStringLiteral("*") + kJournalSuffix},
                                                 QDir::AllEntries | QDir::Hidden | QDir::System)
                                      .isEmpty();
        const CSaveLock lock(folder, patience, hasJournals ? CSaveLock::kCreate : CSaveLock::kIfAny, waiting);
        return CompleteInterruptedSaves(lock);
    } catch (const FileError& error) {
        InterruptedSaves result;
        // One whose save still runs is left to it.
        if (error.code != ENOENT && error.code != CSaveLock::kBusyCode)
            NoteOnce(
                result, "lock " + folder,
                QStringLiteral("The interrupted saves in %1 are left for a later start: %2").arg(folder, error.reason));
        return result;
    }
}
