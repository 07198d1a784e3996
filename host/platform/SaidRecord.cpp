// What a start keeps of what it did with a journal, until the window has shown it, and how one start alone says it.

#include "platform/JournalParts.h"

#include "platform/DiskFile.h"

#include <QFileInfo>
#include <QMutex>
#include <QUrl>

#include <fcntl.h>
#include <map>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace journal {

namespace {

QByteArray SaidHeader()
{
    return "velmora said 4";
}

const QByteArray kCompletedWord = "completed ";
const QByteArray kNoteWord = "note ";

/// What this process is to say of a folder's saves, until it has said it: a record or a journal, with the descriptor
/// whose lock tells every other start to leave it alone.
struct Held
{
    int descriptor = -1;
    /// Removed once it is said; else only let go of, for a later start to finish.
    bool removeOnceSaid = true;
};

QMutex g_heldMutex;
std::map<QString, Held> g_held;

/// Takes the lock of `descriptor`, the file at `path`, for this start to say what it holds. False when another start
/// holds it, this process does already, or `path` no longer names that file: then that start says it. Where the file
/// system can't lock, this start says it too, rather than no start. Takes the descriptor in every case.
bool Hold(const QString& path, int descriptor, bool removeOnceSaid)
{
    FileDescriptor file(descriptor);
    const QMutexLocker locker(&g_heldMutex);
    if (g_held.contains(path))
        return false;
    if (file.value >= 0) {
        if (::flock(file.value, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            return false;
        // A start that has said it removes it and only then lets go of it.
        struct stat held = {};
        const std::optional<struct stat> named = StatOf(path);
        if (::fstat(file.value, &held) != 0 || !named || named->st_ino != held.st_ino || named->st_dev != held.st_dev)
            return false;
    }
    g_held[path] = {std::exchange(file.value, -1), removeOnceSaid};
    return true;
}

/// Lets go of what this process holds at `path`: removes it first when `said` and it was to be removed once said.
void LetGo(const QString& path, bool said)
{
    const QMutexLocker locker(&g_heldMutex);
    const auto held = g_held.find(path);
    if (held == g_held.end())
        return;
    if (said && held->second.removeOnceSaid)
        RemoveRegularFile(path);
    if (held->second.descriptor >= 0)
        ::close(held->second.descriptor);
    g_held.erase(held);
}

/// What one line of a record adds to `said`; false when it is not a line of a record.
bool AddSaidLine(const QByteArray& text, InterruptedSaves& said)
{
    if (text.startsWith(kCompletedWord))
        said.completed.append(QUrl::fromPercentEncoding(text.sliced(kCompletedWord.size())));
    else if (text.startsWith(kNoteWord))
        said.notes.append(QUrl::fromPercentEncoding(text.sliced(kNoteWord.size())));
    else
        return false;
    return true;
}

/// Reads the record in `file`, kept at `path`, checking each line under `key` as it comes: nothing at the first line
/// that fails, or when the file goes past a record's bound. Until a line has checked out, a line is no longer than one
/// of a journal, so that a file that is not ours costs no more than its first lines; after that the key has proved it
/// ours, and a note may name every file of a save. A record whose first line fails its check while every line after
/// it checks out, chained to that line's own check, was kept elsewhere and copied or moved here: `copied` then, and
/// nothing.
std::optional<InterruptedSaves> ReadSaidFrom(int file, const QString& path, const QByteArray& key, bool& copied)
{
    QByteArray chain = JournalChainStart(path);
    InterruptedSaves said;
    qsizetype checked = 0;
    qsizetype lines = 0;
    bool firstFailed = false;
    bool proved = false;
    const std::optional<QByteArray> content = ReadBounded(file, kMaxSaidBytes, [&](const QByteArray& read) {
        const auto longest = [&] { return proved ? kMaxSaidBytes : qint64(kMaxJournalLine); };
        for (qsizetype end = 0; (end = read.indexOf('\n', checked)) >= 0; checked = end + 1) {
            if (end - checked > longest())
                return false;
            const QByteArrayView line = QByteArrayView(read).sliced(checked, end - checked);
            QByteArray text;
            if (IsCheckedLine(line, chain, key, text)) {
                if (lines == 0 ? text != SaidHeader() : !AddSaidLine(text, said))
                    return false;
                proved = true;
            } else if (lines == 0 && line.startsWith(SaidHeader() + ' ')) {
                firstFailed = true;
                chain = line.sliced(SaidHeader().size() + 1).toByteArray();
            } else {
                return false;
            }
            ++lines;
        }
        return read.size() - checked <= longest();
    });
    // A record is written whole before it is given its name, and ends with the end of its last line.
    if (!content || checked != content->size() || lines < 2)
        return std::nullopt;
    copied = firstFailed;
    if (copied)
        return std::nullopt;
    said.records.append(path);
    return said;
}

} // namespace

QString SaidPathOf(const QString& journal)
{
    return journal.chopped(kJournalSuffix.size()) + kSaidSuffix;
}

QString KeepSaid(const QString& journal, const InterruptedSaves& said, const QByteArray& key)
{
    if (said.completed.isEmpty() && said.notes.isEmpty())
        return {};
    const QString path = SaidPathOf(journal);
    const QString temporary = path + kStagedSuffix;
    QByteArray chain = JournalChainStart(path);
    QByteArrayList lines;
    lines.reserve(said.completed.size() + said.notes.size());
    for (const QString& completed : said.completed)
        lines.append(kCompletedWord + Encoded(completed));
    for (const QString& note : said.notes)
        lines.append(kNoteWord + QUrl::toPercentEncoding(note));
    QByteArray content = SignedLine(SaidHeader(), chain, key);
    for (const QByteArray& line : lines)
        content += SignedLine(line, chain, key);
    // What a start could not read back is not kept: the journal stays until it is said.
    if (content.size() > kMaxSaidBytes)
        return {};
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
    // Under the folder's save lock still, so no other start can have taken it meanwhile.
    Hold(path, ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), true);
    return path;
}

SaidRecord ReadSaid(const QString& path, const QByteArray& key)
{
    const int file = OpenJournal(path, SaidHeader(), kMaxSaidBytes);
    if (file < 0)
        return {SaidRecord::kNotOurs};
    // Held before it is read, so that a record that another start says costs nothing more; the descriptor lives on
    // with the hold.
    if (!Hold(path, file, true))
        return {SaidRecord::kHeld};
    bool copied = false;
    if (const std::optional<InterruptedSaves> said = ReadSaidFrom(file, path, key, copied))
        return {SaidRecord::kOurs, *said};
    LetGo(path, false);
    return {copied ? SaidRecord::kCopied : SaidRecord::kNotOurs};
}

bool HoldJournal(const QString& path, bool removeOnceSaid)
{
    return Hold(path, ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC),
                removeOnceSaid);
}

bool IsHeld(const QString& path)
{
    const QMutexLocker locker(&g_heldMutex);
    return g_held.contains(path);
}

bool IsHeldElsewhere(const QString& path)
{
    const std::optional<struct stat> status = StatOf(path);
    if (!status || !S_ISREG(status->st_mode))
        return false;
    const FileDescriptor file(
        ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.value < 0 || ::flock(file.value, LOCK_SH | LOCK_NB) == 0)
        return false;
    return errno == EWOULDBLOCK;
}

} // namespace journal

using namespace journal;

void ForgetSaid(const InterruptedSaves& saves)
{
    std::set<QString> folders;
    for (const QString& record : saves.records) {
        LetGo(record, true);
        folders.insert(QFileInfo(record).path());
    }
    SyncFolders(folders);
}

void LeaveSaid(const InterruptedSaves& saves)
{
    for (const QString& record : saves.records)
        LetGo(record, false);
}
