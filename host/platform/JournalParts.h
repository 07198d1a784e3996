#pragma once

// What the parts of a start's reading of journals share: a journal as it is parsed, the bounds of one of ours, and the
// functions that more than one part calls. Only the files of the save's journal include this.

#include "platform/SaveJournal.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <climits>
#include <functional>
#include <optional>
#include <vector>

namespace journal {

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

const QRegularExpression& JournalName();
const QRegularExpression& SaidName();

/// A path as a journal writes it.
QByteArray Encoded(const QString& path);
/// Whether `line`, without its end, is a line of ours that follows the line whose check `chain` holds; then `chain`
/// holds this line's, and `text` the line without it.
bool IsCheckedLine(QByteArrayView line, QByteArray& chain, const QByteArray& key, QByteArray& text);

/// The file at `path`, opened for reading: a regular file of at most `maxBytes`, not through a link, that starts with
/// `header` and a space, or with the start of them. Opened without waiting for a writer, whoever the file system says
/// owns it: some give every file to one owner, and the key tells ours. -1 for anything else.
int OpenJournal(const QString& path, const QByteArray& header, qint64 maxBytes);
/// Reads the rest of `file` a piece at a time, and hands what it has read so far to `check` after each piece. Nothing
/// as soon as `check` refuses it, reading fails, or it grows past `maxBytes`.
std::optional<QByteArray> ReadBounded(int file, qint64 maxBytes, const std::function<bool(const QByteArray&)>& check);
/// The content of the journal at `path` as far as one of ours could reach (OpenJournal). Each line is checked under
/// `key()` as it comes, and the reading stops at the first that fails its check, that is longer than one of ours, or
/// that goes past the lines its files give, or when the file grows past the bound: nothing then, so that a large file
/// that is not ours costs no more than its first lines. A journal cut short before its first line was whole comes
/// back as it is, without asking for the key, and so does a journal of a save that had no key, read within the same
/// bounds. A journal whose first line fails its check while every line after it checks out was written by this user's
/// Velmora elsewhere, and copied or moved here: it comes back with `copied` set. Throws what `key` throws.
std::optional<QByteArray> ReadJournal(const QString& path, const std::function<QByteArray()>& key, bool& copied);
/// A journal that a kill or a power cut cut short before its first line was whole names no file: all it can hold is
/// the start of that line.
bool IsCutBeforeItsFirstLine(const QByteArray& content);
/// The journal at `path` as the lines that were written whole say; nothing when one of them is not of a journal, or
/// its check fails under `key`.
std::optional<Journal> ParseJournal(const QByteArray& content, const QString& path, const QByteArray& key);
/// The journal that ReadJournal() found copied or moved, whose lines it has checked already, each chained to the one
/// before; nothing when a line is not of a journal.
std::optional<Journal> ParseCopiedJournal(const QByteArray& content);

/// Whether what lies at `path` is what the journal recorded: a regular file of that size and content, or no file at
/// all when the record knows none.
bool IsAsRecorded(const QString& path, const FileStamp& recorded);
/// The files of a journal that the save put or meant to put in place.
std::vector<const JournalFile*> Targets(const Journal& journal);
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

TargetState StateOf(const JournalFile& file);
/// Finishes or abandons the save that a journal records, whose process is gone. False when the journal must stay,
/// for a start to finish taking the save back.
bool Replay(const Journal& journal, InterruptedSaves& result);

/// What a start tells of the journal at `path` of a save that had no key, for the user to settle what it left: which
/// of its files hold what the save wrote and which what they held, and what each hidden file of the save that is left
/// holds, as far as the journal's sizes and digests tell. Nothing is changed.
QString MapOfUnchecked(const QString& path, const std::optional<Journal>& journal);
/// The same for a journal of this user's that lies elsewhere than it was written, which holds `content` as
/// ReadJournal() read it: for the files of the folder where it was written, under their names in the folder where it
/// lies now.
QString MapOfCopied(const QString& path, const QByteArray& content);

/// Where a start keeps what it did with the journal at `path`, once the journal is gone.
QString SaidPathOf(const QString& journal);
/// Keeps what a start did with the journal at `journal`, for a start that follows should this one die before it says
/// it: checked under `key` as a journal is, written whole under a name of its own, and only then given its name, which
/// this start then holds until ForgetSaid(). Answers that name; nothing when there was nothing to keep or it could not
/// be kept, which leaves the saying to this start alone.
QString KeepSaid(const QString& journal, const InterruptedSaves& said, const QByteArray& key);

/// What a start found under the name of a record (KeepSaid).
struct SaidRecord
{
    enum Kind
    {
        /// This user's record, kept where it lies: this start holds it until ForgetSaid().
        kOurs,
        /// Held by another start, or by this one already, which says it.
        kHeld,
        /// This user's record, kept elsewhere and copied or moved here.
        kCopied,
        /// Anything else.
        kNotOurs,
    };
    Kind kind = kNotOurs;
    /// What it says, when it is ours.
    InterruptedSaves said;
};
/// What lies at `path` under the name of a record, checked under `key` line by line as it is read, within the bounds
/// of a journal's lines until one has checked out.
SaidRecord ReadSaid(const QString& path, const QByteArray& key);
/// Holds the journal at `path` for this start until ForgetSaid(), which removes it if `removeOnceSaid`: no other start
/// looks at it meanwhile. False when another start holds it already.
bool HoldJournal(const QString& path, bool removeOnceSaid);
/// Whether this process holds what lies at `path` until it is said.
bool IsHeld(const QString& path);
/// Whether another start holds the file at `path` until it has said it.
bool IsHeldElsewhere(const QString& path);

/// A journal or lock that is left alone is told once in the life of the program, not at every load.
bool IsFirstReport(const QString& what);
/// Adds `note` to what the command line says, unless what `key` names was told before.
void NoteOnce(InterruptedSaves& result, const QString& key, const QString& note);
/// Whether `path` is the very file that has this inode: only within the life of the process that saw it.
bool IsFile(const QString& path, quint64 inode);

} // namespace journal
