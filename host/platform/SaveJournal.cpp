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
    QString Copy() const { return SidePath(target, tag, kCopySuffix); }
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
/// What a start keeps of what it did with a journal names each of its files a few times at most.
constexpr qint64 kMaxSaidBytes = 4 * kMaxJournalBytes;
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

const QRegularExpression& SaidName()
{
    static const QRegularExpression pattern(R"(^\..+\.velmora-[0-9a-f]{16}\.said$)");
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

/// The file at `path`, opened for reading: a regular file of at most `maxBytes`, not through a link, that starts with
/// `header` and a space, or with the start of them. Opened without waiting for a writer, whoever the file system says
/// owns it: some give every file to one owner, and the key tells ours. -1 for anything else.
int OpenJournal(const QString& path, const QByteArray& header, qint64 maxBytes)
{
    const std::optional<struct stat> before = StatOf(path);
    if (!before || !S_ISREG(before->st_mode) || before->st_size > maxBytes)
        return -1;
    FileDescriptor file(::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status = {};
    if (file.value < 0 || ::fstat(file.value, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_ino != before->st_ino || status.st_dev != before->st_dev)
        return -1;
    const QByteArray start = header + ' ';
    std::array<char, kJournalHeaderRoom> begun = {};
    const ssize_t count = ::pread(file.value, begun.data(), std::min<size_t>(start.size(), begun.size()), 0);
    if (count < 0 || !start.startsWith(QByteArrayView(begun.data(), count)))
        return -1;
    return std::exchange(file.value, -1);
}

/// Reads the rest of `file` a piece at a time, and hands what it has read so far to `check` after each piece. Nothing
/// as soon as `check` refuses it, reading fails, or it grows past `maxBytes`.
std::optional<QByteArray> ReadBounded(int file, qint64 maxBytes, const std::function<bool(const QByteArray&)>& check)
{
    QByteArray content;
    for (;;) {
        const qsizetype size = content.size();
        content.resize(size + kJournalPiece);
        const ssize_t count = ::read(file, content.data() + size, kJournalPiece);
        content.resize(size + std::max<ssize_t>(count, 0));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || content.size() > maxBytes)
            return std::nullopt;
        if (count == 0)
            return content;
        if (!check(content))
            return std::nullopt;
    }
}

/// The content of the journal at `path` as far as one of ours could reach (OpenJournal). Each line is checked under
/// `key()` as it comes, and the reading stops at the first that fails its check, that is longer than one of ours, or
/// that goes past the lines its files give, or when the file grows past the bound: nothing then, so that a large file
/// that is not ours costs no more than its first lines. A journal cut short before its first line was whole comes
/// back as it is, without asking for the key, and so does a journal of a save that had no key, read within the same
/// bounds. A journal whose first line fails its check while every line after it checks out was written by this user's
/// Velmora elsewhere, and copied here: it comes back with `copied` set. Throws what `key` throws.
std::optional<QByteArray> ReadJournal(const QString& path, const std::function<QByteArray()>& key, bool& copied)
{
    copied = false;
    const FileDescriptor file(OpenJournal(path, JournalHeader(), kMaxJournalBytes));
    if (file.value < 0)
        return std::nullopt;
    QByteArray checkKey;
    QByteArray chain = JournalChainStart(path);
    QByteArray text;
    qsizetype checked = 0;
    qsizetype lines = 0;
    qsizetype files = 0;
    bool unchecked = false;
    bool firstFailed = false;
    const std::optional<QByteArray> content = ReadBounded(file.value, kMaxJournalBytes, [&](const QByteArray& read) {
        for (qsizetype end = 0; (end = read.indexOf('\n', checked)) >= 0; checked = end + 1) {
            if (end - checked > kMaxJournalLine)
                return false;
            const QByteArrayView line = QByteArrayView(read).sliced(checked, end - checked);
            if (lines == 0 && line == UncheckedJournalHeader()) {
                // A save that had no key to check its journal with: nothing in it is obeyed, only told.
                unchecked = true;
                text = line.toByteArray();
            } else if (unchecked) {
                text = line.toByteArray();
            } else {
                if (checkKey.isEmpty())
                    checkKey = key();
                if (IsCheckedLine(line, chain, checkKey, text)) {
                    copied = firstFailed;
                } else if (lines == 0 && line.startsWith(JournalHeader() + ' ')) {
                    // The lines after the first are chained to its check, which holds wherever the journal lies.
                    firstFailed = true;
                    chain = line.sliced(JournalHeader().size() + 1).toByteArray();
                } else {
                    return false;
                }
            }
            files += text.startsWith("stage ") ? 1 : 0;
            if (++lines > kJournalLinesBesideFiles + kJournalLinesPerFile * files)
                return false;
        }
        return read.size() - checked <= kMaxJournalLine;
    });
    return firstFailed && !copied ? std::nullopt : content;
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

/// Gives what lies at `from` a name beside `target` that a user can see, never over a file; answers that name, or
/// nothing when it could not be given one, with errno saying why.
QString MoveAside(const QString& from, const QString& target, const QString& marker)
{
    for (int attempt = 0; attempt < kNumberedAsideNames + kRandomAsideNames; ++attempt) {
        const QString aside = AsideName(target, marker, attempt);
        if (RenameWithoutReplacing(from, aside))
            return aside;
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

/// Gives the file at `target` a second name beside it that a user can see, so that `target` itself can be replaced in
/// one step: a link, or where the file system has no links a copy, which is made whole under the hidden name `copy`
/// before it is given the visible one, so that a kill leaves no copy in sight or a whole one. Answers that name, or
/// nothing, with errno saying why.
QString CopyAside(const QString& target, const QString& copy, const QString& marker)
{
    bool copied = false;
    for (int attempt = 0; attempt < kNumberedAsideNames + kRandomAsideNames; ++attempt) {
        const QString aside = AsideName(target, marker, attempt);
        if (!copied) {
            if (::link(Native(target).constData(), Native(aside).constData()) == 0)
                return aside;
            if (errno == EEXIST)
                continue;
            if (!HasNoHardLinks(errno))
                return {};
            // What a start that was killed while it copied had made so far.
            RemoveRegularFile(copy);
            try {
                CopyExclusively(target, copy);
            } catch (const FileError& error) {
                errno = error.code != 0 ? error.code : EIO;
                return {};
            }
            copied = true;
            StepDone();
        }
        if (RenameWithoutReplacing(copy, aside))
            return aside;
        if (errno != EEXIST)
            break;
    }
    const int code = errno;
    Remove(copy);
    errno = code;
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
            name = hadFile ? CopyAside(file.target, file.Copy(), kAsideMarker)
                           : MoveAside(file.target, file.target, kAsideMarker);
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
        for (const QString& path : {file.Staged(), file.Kept(), file.Copy()}) {
            if (RemoveRegularFile(path))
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
/// under `key`. Those of a save that had no key come as they are.
std::optional<QByteArrayList> JournalLines(const QByteArray& content, const QString& path, const QByteArray& key)
{
    QByteArrayList lines = content.split('\n');
    // A line that the process was writing when it died was never flushed, and what it announces never happened.
    lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    if (lines.front() == UncheckedJournalHeader())
        return lines;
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
    const std::optional<QByteArrayList> checked = JournalLines(content, path, key);
    if (!checked || (checked->front() != JournalHeader() && checked->front() != UncheckedJournalHeader()))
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

/// What a journal of a save that had no key says of its files, for the user to settle them: which of them hold what
/// the save wrote and which what they held, with the hidden names of their other halves. Nothing is changed.
QString MapOfUnchecked(const QString& path, const std::optional<Journal>& journal)
{
    QString map = QStringLiteral("%1 records a save that no key could check, and was left alone: what it left is for "
                                 "you to settle.")
                      .arg(path);
    if (!journal || journal->files.empty())
        return map;
    const std::vector<const JournalFile*> targets = Targets(*journal);
    // Before its commit, a save has replaced no file.
    const bool committed =
        journal->committed && std::ranges::all_of(targets, [](const JournalFile* file) { return file->recorded; });
    QStringList written;
    QStringList kept;
    QStringList others;
    for (const JournalFile* file : targets) {
        const TargetState state = committed ? StateOf(*file) : TargetState::kOld;
        const bool hasStaged = StatOf(file->Staged()).has_value();
        const bool hasKept = file->old.IsKnown() && StatOf(file->Kept()).has_value();
        if (state == TargetState::kNew)
            written.append(hasKept ? QStringLiteral("%1 (what it held before is in %2)").arg(file->target, file->Kept())
                                   : file->target);
        else if (state == TargetState::kOld)
            kept.append(
                hasStaged ? QStringLiteral("%1 (what the save wrote for it is in %2)").arg(file->target, file->Staged())
                          : file->target);
        else if (state == TargetState::kMissing)
            others.append(hasKept
                              ? QStringLiteral("%1 is missing; what it held is in %2.").arg(file->target, file->Kept())
                              : QStringLiteral("%1 is missing.").arg(file->target));
        else
            others.append(QStringLiteral("%1 has been written since.").arg(file->target));
    }
    if (!written.isEmpty())
        map += QStringLiteral(" These files hold what the save wrote: %1.").arg(written.join(", "));
    if (!kept.isEmpty())
        map += QStringLiteral(" These hold what they held before it: %1.").arg(kept.join(", "));
    if (!others.isEmpty())
        map += ' ' + others.join(' ');
    return map + QStringLiteral(" For each file, keep the content you want under its name and remove its other half; "
                                "then remove %1.")
                     .arg(path);
}

/// Where a start keeps what it did with the journal at `path`, once the journal is gone.
QString SaidPathOf(const QString& journal)
{
    return journal.chopped(kJournalSuffix.size()) + kSaidSuffix;
}

QByteArray SaidHeader()
{
    return "velmora said 4";
}

/// Keeps what a start did with the journal at `journal`, for a start that follows should this one die before it says
/// it: checked under `key` as a journal is, written whole under a name of its own, and only then given its name.
/// Answers that name; nothing when there was nothing to keep or it could not be kept, which leaves the saying to this
/// start alone.
QString KeepSaid(const QString& journal, const InterruptedSaves& said, const QByteArray& key)
{
    if (said.completed.isEmpty() && said.notes.isEmpty())
        return {};
    const QString path = SaidPathOf(journal);
    const QString temporary = path + kStagedSuffix;
    QByteArray chain = JournalChainStart(path);
    QByteArray content = SignedLine(SaidHeader(), chain, key);
    for (const QString& completed : said.completed)
        content += SignedLine("completed " + Encoded(completed), chain, key);
    for (const QString& note : said.notes)
        content += SignedLine("note " + QUrl::toPercentEncoding(note), chain, key);
    try {
        WriteNewFile(temporary, content);
    } catch (const FileError&) {
        return {};
    }
    if (!RenameWithoutReplacing(temporary, path)) {
        Remove(temporary);
        return {};
    }
    StepDone();
    return path;
}

/// What a start kept at `path` of what it did (KeepSaid); nothing when it is not whole, or not checked under `key`.
std::optional<InterruptedSaves> ReadSaid(const QString& path, const QByteArray& key)
{
    const FileDescriptor file(OpenJournal(path, SaidHeader(), kMaxSaidBytes));
    if (file.value < 0)
        return std::nullopt;
    const std::optional<QByteArray> content =
        ReadBounded(file.value, kMaxSaidBytes, [](const QByteArray&) { return true; });
    if (!content)
        return std::nullopt;
    QByteArrayList lines = content->split('\n');
    if (!lines.last().isEmpty())
        return std::nullopt;
    lines.removeLast();
    QByteArray chain = JournalChainStart(path);
    InterruptedSaves said;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray text;
        if (!IsCheckedLine(lines[i], chain, key, text))
            return std::nullopt;
        if (i == 0) {
            if (text != SaidHeader())
                return std::nullopt;
        } else if (text.startsWith("completed ")) {
            said.completed.append(QUrl::fromPercentEncoding(text.sliced(10)));
        } else if (text.startsWith("note ")) {
            said.notes.append(QUrl::fromPercentEncoding(text.sliced(5)));
        } else {
            return std::nullopt;
        }
    }
    if (lines.isEmpty())
        return std::nullopt;
    said.records.append(path);
    return said;
}

/// Does what the journal at `path` asks, which holds `content` as far as ReadJournal() read it, and removes it when
/// it is done, once what it did is kept for a later start (KeepSaid); leaves it alone, and names it, when it is not
/// one of ours or its save could not be settled wholly. A journal that a start settled already, and was killed before
/// it removed it, is only removed, and what that start did is told.
void Settle(const QString& path, const std::optional<QByteArray>& content, bool copied, const QByteArray& key,
            InterruptedSaves& result)
{
    if (content && IsCutBeforeItsFirstLine(*content)) {
        Remove(path);
        return;
    }
    if (content && content->startsWith(UncheckedJournalHeader() + '\n')) {
        NoteOnce(result, path, MapOfUnchecked(path, ParseJournal(*content, path, key)));
        return;
    }
    if (content && copied) {
        NoteOnce(result, path,
                 QStringLiteral("%1 is a journal of a save of this user's that was copied here from where it was "
                                "written, and was left alone: a journal is obeyed only where it was written.")
                     .arg(path));
        return;
    }
    const std::optional<Journal> journal = content ? ParseJournal(*content, path, key) : std::nullopt;
    if (!journal) {
        NoteOnce(result, path,
                 QStringLiteral("%1 is not a journal of a save of this user's, and was left alone.").arg(path));
        return;
    }
    InterruptedSaves done;
    if (std::optional<InterruptedSaves> said = ReadSaid(SaidPathOf(path), key)) {
        done = *said;
    } else {
        RemoveRegularFile(SaidPathOf(path) + kStagedSuffix);
        if (!Replay(*journal, done)) {
            result += done;
            NoteOnce(
                result, path,
                QStringLiteral("An interrupted save could not be taken back wholly; %1 keeps what it did.").arg(path));
            return;
        }
        if (const QString said = KeepSaid(path, done, key); !said.isEmpty())
            done.records.append(said);
    }
    result += done;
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
        dir.entryList({"." + QStringLiteral("*") + kJournalSuffix, "." + QStringLiteral("*") + kSaidSuffix},
                      QDir::AllEntries | QDir::Hidden | QDir::System);
    QByteArray key;
    const auto keyOnce = [&] {
        if (key.isEmpty())
            key = JournalKey();
        return key;
    };
    try {
        for (const QString& name : names) {
            if (!JournalName().match(name).hasMatch())
                continue;
            const QString path = dir.filePath(name);
            bool copied = false;
            const std::optional<QByteArray> content = ReadJournal(path, keyOnce, copied);
            Settle(path, content, copied, key, result);
        }
        // What a start did with a journal that it removed, and was killed before it said.
        for (const QString& name : names) {
            const QString path = dir.filePath(name);
            if (!SaidName().match(name).hasMatch() || result.records.contains(path) ||
                StatOf(path.chopped(kSaidSuffix.size()) + kJournalSuffix))
                continue;
            if (std::optional<InterruptedSaves> said = ReadSaid(path, keyOnce()))
                result += *said;
            else
                NoteOnce(result, path,
                         QStringLiteral("%1 is not what a start of this user's kept of what it did, and was left "
                                        "alone.")
                             .arg(path));
        }
    } catch (const FileError& error) {
        NoteOnce(
            result, "key " + dir.path(),
            QStringLiteral("The interrupted saves in %1 are left for a later start: %2").arg(dir.path(), error.reason));
    }
    return result;
}

void ForgetSaid(const InterruptedSaves& saves)
{
    std::set<QString> folders;
    for (const QString& record : saves.records) {
        RemoveRegularFile(record);
        folders.insert(QFileInfo(record).path());
    }
    SyncFolders(folders);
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
