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
#include <array>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

/// One target of a save, as its journal records it.
struct JournalFile
{
    QString target;
    QString tag;
    /// Its staged name was someone else's file.
    bool taken = false;
    /// Staged again later in the same save, which supersedes this one.
    bool superseded = false;
    /// Its `file` line was written.
    bool recorded = false;
    /// What the save wrote, and what the target held: unknown when there was no file.
    FileStamp staged;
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

const QString kMarker = QStringLiteral(".velmora-");
/// What a save that a start abandoned would have written lies beside its target under this name and a time.
const QString kAsideMarker = QStringLiteral(".unsaved-");
/// What a target held before such a save, when another program has written the target since, lies beside it under
/// this name and a time.
const QString kPreviousMarker = QStringLiteral(".previous-");
/// Names with the time alone, then with a number, are tried first, for they sort as the user expects; past these, a
/// random part gives a name that nobody can have planted ahead.
constexpr int kNumberedAsideNames = 10;
constexpr int kRandomAsideNames = 100;
/// A journal holds a few lines for each file of one save; anything larger is not one of ours.
constexpr qint64 kMaxJournalBytes = 8 * 1024 * 1024;
/// The longest line of ours: a word, a path of PATH_MAX bytes, each of them percent-encoded, a tag, two sizes, two
/// digests and the check.
constexpr qsizetype kMaxJournalLine = 3 * PATH_MAX + 512;
/// The lines of a journal besides those of its files (the header, the commit and the abort), and those that each
/// file adds (its stage, a name found taken, its record at the commit).
constexpr qsizetype kJournalLinesBesideFiles = 3;
constexpr qsizetype kJournalLinesPerFile = 3;
/// A journal is read this much at a time, so that one that is not ours costs no more than its first lines.
constexpr qsizetype kJournalPiece = 4 * 1024;
/// Room for the header that starts a journal of ours.
constexpr size_t kJournalHeaderRoom = 64;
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

/// Whether `line`, without its end, is a line of ours that follows the line whose check `chain` holds; then `chain`
/// holds this line's, and `text` the line without it.
bool IsCheckedLine(QByteArrayView line, QByteArray& chain, const QByteArray& key, QByteArray& text)
{
    const qsizetype space = line.lastIndexOf(' ');
    if (space < 0)
        return false;
    text = line.first(space).toByteArray();
    QByteArray expected = chain;
    if (SignedLine(text, expected, key) != line.toByteArray() + '\n')
        return false;
    chain = expected;
    return true;
}

/// The content of the journal at `path` as far as one of ours could reach. Only a regular file within the bound is
/// read, opened without following a link and without waiting for a writer, whoever the file system says owns it:
/// some give every file to one owner, and the key tells ours. Each line is checked under `key()` as it comes, and the
/// reading stops at the first that fails its check, that is longer than one of ours, or that goes past the lines its
/// files give: nothing then, so that a large file that is not ours costs no more than its first lines. A journal cut
/// short before its first line was whole comes back as it is, without asking for the key. Throws what `key` throws.
/// The journal at `path`, opened for reading: a regular file within the bound, not through a link, that starts with
/// the header of ours or with the start of it. -1 for anything else.
int OpenJournal(const QString& path)
{
    const std::optional<struct stat> before = StatOf(path);
    if (!before || !S_ISREG(before->st_mode) || before->st_size > kMaxJournalBytes)
        return -1;
    FileDescriptor file(::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status = {};
    if (file.value < 0 || ::fstat(file.value, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_ino != before->st_ino || status.st_dev != before->st_dev)
        return -1;
    static const QByteArray header = JournalHeader() + ' ';
    std::array<char, kJournalHeaderRoom> start = {};
    const ssize_t begun = ::pread(file.value, start.data(), header.size(), 0);
    if (begun < 0 || !header.startsWith(QByteArrayView(start.data(), begun)))
        return -1;
    return std::exchange(file.value, -1);
}

/// The content of the journal at `path` as far as one of ours could reach. Only a regular file within the bound is
/// read, opened without following a link and without waiting for a writer, whoever the file system says owns it:
/// some give every file to one owner, and the key tells ours. Each line is checked under `key()` as it comes, and the
/// reading stops at the first that fails its check, that is longer than one of ours, or that goes past the lines its
/// files give: nothing then, so that a large file that is not ours costs no more than its first lines. A journal cut
/// short before its first line was whole comes back as it is, without asking for the key. Throws what `key` throws.
std::optional<QByteArray> ReadJournal(const QString& path, const std::function<QByteArray()>& key)
{
    const FileDescriptor file(OpenJournal(path));
    if (file.value < 0)
        return std::nullopt;
    QByteArray content;
    QByteArray checkKey;
    QByteArray chain = JournalChainStart(path);
    QByteArray text;
    qsizetype checked = 0;
    qsizetype lines = 0;
    qsizetype files = 0;
    for (;;) {
        const qsizetype size = content.size();
        content.resize(size + kJournalPiece);
        const ssize_t count = ::read(file.value, content.data() + size, kJournalPiece);
        content.resize(size + std::max<ssize_t>(count, 0));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || content.size() > kMaxJournalBytes)
            return std::nullopt;
        if (count == 0)
            return content;
        for (qsizetype end = 0; (end = content.indexOf('\n', checked)) >= 0; checked = end + 1) {
            if (end - checked > kMaxJournalLine)
                return std::nullopt;
            // A save that had no key to check its journal with: nothing in it is obeyed, so nothing more is read.
            if (lines == 0 && QByteArrayView(content).first(end) == UncheckedJournalHeader())
                return content.first(end + 1);
            if (checkKey.isEmpty())
                checkKey = key();
            if (!IsCheckedLine(QByteArrayView(content).sliced(checked, end - checked), chain, checkKey, text))
                return std::nullopt;
            files += text.startsWith("stage ") ? 1 : 0;
            if (++lines > kJournalLinesBesideFiles + kJournalLinesPerFile * files)
                return std::nullopt;
        }
        if (content.size() - checked > kMaxJournalLine)
            return std::nullopt;
    }
}

/// A journal that a kill or a power cut cut short before its first line was whole names no file: all it can hold is
/// the start of that line.
bool IsCutBeforeItsFirstLine(const QByteArray& content)
{
    static const QByteArray start = JournalHeader() + ' ';
    return !content.contains('\n') && content.size() <= start.size() + 2 * QCryptographicHash::hashLength(kCheck) &&
           (start.startsWith(content) || content.startsWith(start));
}

/// The `attempt`th name for what is set aside beside `target` with `marker`: the time, then the time and a number,
/// then the time and a random part.
QString AsideName(const QString& target, const QString& marker, int attempt)
{
    const QString base = target + marker + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    if (attempt == 0)
        return base;
    if (attempt < kNumberedAsideNames)
        return base + '-' + QString::number(attempt + 1);
    return base + '-' + QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

/// Gives what lies at `from` a name beside `target` that a user can see, never over a file, also where the file
/// system has no hard links; answers that name, or nothing when it could not be given one, with errno saying why.
QString MoveAside(const QString& from, const QString& target, const QString& marker)
{
    for (int attempt = 0; attempt < kNumberedAsideNames + kRandomAsideNames; ++attempt) {
        const QString aside = AsideName(target, marker, attempt);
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
    errno = EEXIST;
    return {};
}

/// Copies `from` into a file made at `to`, which must not be there yet. False, with errno saying why, when that
/// could not be done; then nothing is left at `to`.
bool CopyExclusively(const QString& from, const QString& to)
{
    const FileDescriptor copy(
        ::open(Native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (copy.value < 0)
        return false;
    try {
        if (const std::optional<struct stat> status = StatOf(from))
            ::fchmod(copy.value, status->st_mode & 07777);
        ReadFileInPieces(from, [&](QByteArrayView piece) {
            for (qsizetype done = 0; done < piece.size();) {
                const ssize_t written = ::write(copy.value, piece.data() + done, piece.size() - done);
                if (written < 0 && errno != EINTR)
                    throw SystemError(errno);
                done += std::max<ssize_t>(written, 0);
            }
        });
        if (::fsync(copy.value) != 0)
            throw SystemError(errno);
        return true;
    } catch (const FileError& error) {
        Remove(to);
        errno = error.code != 0 ? error.code : EIO;
        return false;
    }
}

/// Gives the file at `target` a second name beside it that a user can see, a link or a copy where the file system
/// has no links, so that `target` itself can be replaced in one step; answers that name, or nothing, with errno
/// saying why.
QString CopyAside(const QString& target, const QString& marker)
{
    for (int attempt = 0; attempt < kNumberedAsideNames + kRandomAsideNames; ++attempt) {
        const QString aside = AsideName(target, marker, attempt);
        if (::link(Native(target).constData(), Native(aside).constData()) == 0)
            return aside;
        if (errno == EEXIST)
            continue;
        if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS)
            return {};
        if (CopyExclusively(target, aside))
            return aside;
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

/// A file beside `target` with `marker` in its name that holds what `stamp` records: one that a start which was cut
/// short had set aside already. Empty when there is none.
QString FoundAside(const QString& target, const QString& marker, const FileStamp& stamp)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + marker;
    QStringList names = QDir(info.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    for (const QString& name : names) {
        const QString path = info.path() + '/' + name;
        if (name.startsWith(prefix) && IsAsRecorded(path, stamp))
            return path;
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
/// target is no longer what the journal records, or a staged file no longer holds what the journal says it wrote,
/// or a rename fails. A target that someone else wrote is named first, for that is why a save is taken back; one that
/// is missing, or a staged file that is gone, may only be what a start that was cut short in taking it back left.
bool Finish(const std::vector<const JournalFile*>& targets, Replayed& replay, QString& why)
{
    QStringList completed;
    std::vector<const JournalFile*> waiting;
    const JournalFile* written = nullptr;
    const JournalFile* missing = nullptr;
    const JournalFile* lost = nullptr;
    for (const JournalFile* file : targets) {
        const TargetState state = StateOf(*file);
        if (state == TargetState::kOther)
            written = written ? written : file;
        else if (state == TargetState::kMissing)
            missing = missing ? missing : file;
        else if (state == TargetState::kOld && !IsAsRecorded(file->Staged(), file->staged))
            lost = lost ? lost : file;
        else if (state == TargetState::kOld)
            waiting.push_back(file);
    }
    if (written || missing || lost) {
        why = written   ? QStringLiteral("%1 has changed since").arg(written->target)
              : missing ? QStringLiteral("%1 has been removed since").arg(missing->target)
                        : QStringLiteral("what it wrote for %1 is no longer in %2").arg(lost->target, lost->Staged());
        return false;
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

/// Keeps what the save wrote for a target beside it, under a name that a user can see, before the target is taken
/// back: the target itself when the save made it, a second name of it when the target is to hold its kept file again
/// (so that no step leaves the target without a file), else the staged file. A file that a start which was cut short
/// had set aside already is taken as it is. False, with the reason said, when it could not be kept.
bool KeepWhatItWrote(const JournalFile& file, TargetState state, Replayed& replay, QStringList& aside)
{
    const bool hadFile = file.old.IsKnown();
    QString name =
        state == TargetState::kNew && !hadFile ? QString() : FoundAside(file.target, kAsideMarker, file.staged);
    if (name.isEmpty()) {
        if (state == TargetState::kNew)
            name = hadFile ? CopyAside(file.target, kAsideMarker) : MoveAside(file.target, file.target, kAsideMarker);
        else if (IsAsRecorded(file.Staged(), file.staged))
            name = MoveAside(file.Staged(), file.target, kAsideMarker);
        else
            return true;
        if (name.isEmpty()) {
            replay.Say(QStringLiteral("%1 could not be put back: what the save wrote can't be kept beside it: %2")
                           .arg(file.target, SystemError(errno).reason));
            return false;
        }
        StepDone();
    } else if (state == TargetState::kOld && hadFile) {
        // Put back by that start, which could not say so.
        replay.Say(QStringLiteral("%1 holds again what it held before an interrupted save.").arg(file.target));
    }
    aside.append(name);
    return true;
}

/// Takes one target of a save back through its kept file, and keeps what the save wrote aside, never removing a
/// target. A target that another program has written since keeps what it holds, and its kept file is set aside where
/// the user sees it. False, with the reason said, when that could not be done.
bool PutBack(const JournalFile& file, Replayed& replay, QStringList& aside)
{
    const TargetState state = StateOf(file);
    const bool hadFile = file.old.IsKnown();
    const bool keptIsOld = hadFile && IsAsRecorded(file.Kept(), file.old);
    if ((state == TargetState::kNew && hadFile && !keptIsOld) || (state == TargetState::kMissing && !keptIsOld)) {
        replay.Say(QStringLiteral("%1 could not be put back: what it held before the save is not in %2.")
                       .arg(file.target, file.Kept()));
        return false;
    }
    if (!KeepWhatItWrote(file, state, replay, aside))
        return false;
    if (hadFile && (state == TargetState::kNew || state == TargetState::kMissing)) {
        if (::rename(Native(file.Kept()).constData(), Native(file.target).constData()) != 0) {
            replay.Say(QStringLiteral("%1 could not be put back from %2: %3")
                           .arg(file.target, file.Kept(), SystemError(errno).reason));
            return false;
        }
        StepDone();
        replay.Say(QStringLiteral("%1 holds again what it held before an interrupted save.").arg(file.target));
    } else if (hadFile && state == TargetState::kOther) {
        const QString previous = keptIsOld ? MoveAside(file.Kept(), file.target, kPreviousMarker)
                                           : FoundAside(file.target, kPreviousMarker, file.old);
        if (keptIsOld && previous.isEmpty()) {
            replay.Say(QStringLiteral("%1 has been written since; what it held before an interrupted save can't be "
                                      "kept beside it: %2")
                           .arg(file.target, SystemError(errno).reason));
            return false;
        }
        if (keptIsOld)
            StepDone();
        if (!previous.isEmpty())
            replay.Say(QStringLiteral("%1 has been written since, and keeps what it holds; what it held before an "
                                      "interrupted save is kept in %2.")
                           .arg(file.target, previous));
    }
    return true;
}

/// Takes a save back whole through its kept files, and keeps what it wrote aside, never removing a target. False when
/// a target could not be taken back.
bool TakeBack(const std::vector<const JournalFile*>& targets, Replayed& replay, QStringList& aside)
{
    bool settled = true;
    for (const JournalFile* file : targets)
        settled = PutBack(*file, replay, aside) && settled;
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
            const QString kept = aside.isEmpty() ? QStringLiteral("Nothing that it wrote was left to keep.")
                                                 : QStringLiteral("What it %1 written is kept in: %2.")
                                                       .arg(journal.aborted ? "had" : "would have", aside.join(", "));
            replay.Say(journal.aborted
                           ? QStringLiteral("A save of your customization files had failed and was being taken back "
                                            "when it was interrupted. %1")
                                 .arg(kept)
                           : QStringLiteral("A save of your customization files was interrupted and could not be "
                                            "completed, for %1. %2")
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

/// Whether `path` is the very file that has this inode: only within the life of the process that saw it.
bool IsFile(const QString& path, quint64 inode)
{
    const std::optional<struct stat> now = StatOf(path);
    return now && S_ISREG(now->st_mode) && now->st_ino == inode;
}

/// The lines of a journal that were written whole, without their checks; nothing when there are none or a check fails
/// under `key`.
std::optional<QByteArrayList> CheckedLines(const QByteArray& content, const QString& path, const QByteArray& key)
{
    QByteArrayList lines = content.split('\n');
    // A line that the process was writing when it died was never flushed, and what it announces never happened.
    lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    QByteArray chain = JournalChainStart(path);
    for (QByteArray& line : lines) {
        QByteArray text;
        if (!IsCheckedLine(line, chain, key, text))
            return std::nullopt;
        line = text;
    }
    return lines;
}

/// The journal at `path` as the lines that were written whole say; nothing when one of them is not of a journal, or
/// its check fails under `key`.
std::optional<Journal> ParseJournal(const QByteArray& content, const QString& path, const QByteArray& key)
{
    const std::optional<QByteArrayList> checked = CheckedLines(content, path, key);
    if (!checked || checked->front() != JournalHeader())
        return std::nullopt;
    const QByteArrayList& lines = *checked;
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

/// Does what the journal at `path` asks, which holds `content` as far as ReadJournal() read it, and removes it when
/// it is done; leaves it alone, and names it, when it is not one of ours or its save could not be settled wholly.
void Settle(const QString& path, const std::optional<QByteArray>& content, const QByteArray& key,
            InterruptedSaves& result)
{
    if (content && IsCutBeforeItsFirstLine(*content)) {
        Remove(path);
        return;
    }
    if (content && content->startsWith(UncheckedJournalHeader() + '\n')) {
        NoteOnce(result, path,
                 QStringLiteral("%1 records a save that no key could check, and was left alone: what that save "
                                "left beside its files is for you to settle.")
                     .arg(path));
        return;
    }
    const std::optional<Journal> journal = content ? ParseJournal(*content, path, key) : std::nullopt;
    if (!journal) {
        NoteOnce(result, path,
                 QStringLiteral("%1 is not a journal of a save of this user's, and was left alone.").arg(path));
        return;
    }
    if (!Replay(*journal, result)) {
        NoteOnce(result, path,
                 QStringLiteral("An interrupted save could not be taken back wholly; %1 keeps what it did.").arg(path));
        return;
    }
    Remove(path);
    SyncFolder(QFileInfo(path).path());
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
    return "velmora save 4";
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
    // The whole path, so that a journal copied elsewhere checks out nowhere but where it was written; its folder's
    // own, with links resolved, so that every way to that folder reads the same journal.
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return ((folder.isEmpty() ? info.absolutePath() : folder) + '/' + info.fileName()).toUtf8();
}

QByteArray SignedLine(const QByteArray& line, QByteArray& chain, const QByteArray& key)
{
    chain = QMessageAuthenticationCode::hash(chain + '\n' + line, key, kCheck).toHex();
    return line + ' ' + chain + '\n';
}

bool IsFirstNote(const QString& what)
{
    return IsFirstReport(what);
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
    const auto keyOnce = [&] {
        if (key.isEmpty())
            key = JournalKey();
        return key;
    };
    for (const QString& name : names) {
        if (!JournalName().match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        std::optional<QByteArray> content;
        try {
            content = ReadJournal(path, keyOnce);
        } catch (const FileError& error) {
            NoteOnce(result, "key " + dir.path(),
                     QStringLiteral("The interrupted saves in %1 are left for a later start: %2")
                         .arg(dir.path(), error.reason));
            return result;
        }
        Settle(path, content, key, result);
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
