#pragma once

#include "platform/FileTransaction.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <vector>

// What a save leaves on disk while it runs: the files beside its targets and the journal in its place (SavePlaceOf),
// which a live save writes (CFileTransaction) and a start reads (CompleteInterruptedSaves).
//
// A save's files lie beside their targets under names that no user gives a file: hidden, with the target's name, a
// random tag that nobody can guess ahead, and a suffix. A journal is a list of lines, each written and flushed before
// what it announces is done, and each ending in a keyed check of itself and of every line before it, with the
// journal's full path as the first link, so that only this user's Velmora can write one that a start obeys, and only
// where it was written:
//   velmora save 4
//   stage TARGET TAG        before the staged file `.NAME.velmora-TAG.new` is created
//   taken TARGET TAG        that name was found taken by a file that isn't the save's own
//   file TARGET TAG SIZE DIGEST OLDSIZE OLDDIGEST
//                           at the commit: the staged file, and what the target held (OLDSIZE -1: there was no file),
//                           kept as `.NAME.velmora-TAG.old` when there was one
//   commit                  every file is staged, kept and flushed: from here on a start finishes the save
//   abort                   the save failed, and takes back what it had put in place
// Where no key can be had, a save writes the same lines without their checks under the header `velmora save 4
// unchecked`: a start obeys none of it, and tells the user what lies where.
//
// A start that takes a save back on a file system without hard links copies what a target holds to
// `.NAME.velmora-TAG.copy` before it gives the copy a name that the user sees. Before it removes a journal, a start
// keeps what it did beside it, as `.MAIN.velmora-TAG.said` (lines `velmora said 4`, `completed TARGET` and `note
// TEXT`, checked as a journal's are), which is removed once the window has shown it: a start that follows one killed
// in between says it instead. Until then the start holds a lock on the record, which the kernel drops when it dies,
// so that no other start says it meanwhile; where the record can't be kept, the journal stays, held the same way,
// until what it did is shown.

inline const QString kStagedSuffix = QStringLiteral(".new");
inline const QString kKeptSuffix = QStringLiteral(".old");
/// What a start that takes a save back copies aside, while the copy is not yet whole.
inline const QString kCopySuffix = QStringLiteral(".copy");
inline const QString kJournalSuffix = QStringLiteral(".journal");
/// What a start did with a journal, kept beside it until the start has said it.
inline const QString kSaidSuffix = QStringLiteral(".said");

/// A tag that tells one save's files from any other's.
QString RandomTag();
/// Lets a test choose the tags that saves use, so that it can plant files under their names; none restores chance.
void SetTagSource(std::function<QString()> source);
/// Lets a test stop a save at each point where a kill can leave something on disk: `observer` is called after each
/// such step (a line of the journal flushed, a file staged or kept, a rename); none restores a save that never stops.
void SetStepObserver(std::function<void()> observer);
/// Tells the observer that a step is done.
void StepDone();
/// `.NAME.velmora-TAG.SUFFIX` beside `target`.
QString SidePath(const QString& target, const QString& tag, const QString& suffix);

/// Lines of a journal, without their checks.
QByteArray JournalHeader();
QByteArray UncheckedJournalHeader();
QByteArray StageRecord(const QString& target, const QString& tag);
QByteArray TakenRecord(const QString& target, const QString& tag);
QByteArray FileRecord(const QString& target, const QString& tag, const FileStamp& staged, const FileStamp& old);
QByteArray CommitRecord();
QByteArray AbortRecord();
/// The first link of the checks of the journal at `path`: its full path, its folder's links resolved.
QByteArray JournalChainStart(const QString& path);
/// `line` as it is written to the journal: with the check of it and the lines before, which `chain` holds and is
/// given this line's.
QByteArray SignedLine(const QByteArray& line, QByteArray& chain, const QByteArray& key);

/// Whether `what` is told for the first time in the life of the program, as a journal or lock that is left alone is:
/// a key that can't be had is told once, not at every save.
bool IsFirstNote(const QString& what);

/// Puts back what a target held before this process put its file there, while the target still holds that file: the
/// file kept under `kept`, or no file when there was none. False when that could not be done.
bool TakeBackFile(const QString& target, quint64 stagedInode, const QString& kept, quint64 keptInode, bool hadFile);

/// Under `lock`: finishes each save that a journal in the lock's folder records as committed, while every target is
/// still what it records, and abandons it otherwise; removes whatever a save that never reached its commit left. Only
/// a journal that proves itself this user's is obeyed. What it did with a journal is kept beside it before the journal
/// goes, until ForgetSaid(); what an earlier start kept so, and never said, is told again. What this process or
/// another start holds until it is said is left to it, so that each note is said by one start, once.
InterruptedSaves CompleteInterruptedSaves(const CSaveLock& lock);
/// The same, locking the folder first and waiting up to `patience` for a save that holds it. A folder that never held
/// a save is left as it is; one whose lock can't be taken is left for a later start, and the notes say why.
InterruptedSaves CompleteInterruptedSaves(const QString& folder, std::chrono::milliseconds patience,
                                          const CSaveLock::WaitObserver& waiting = {});
/// Removes what `saves` kept for a later start, once the window has shown it, and lets go of what this start held
/// until then.
void ForgetSaid(const InterruptedSaves& saves);
/// Lets go of what `saves` kept without removing it, as a start that ends before its window has shown it: a later
/// start says it.
void LeaveSaid(const InterruptedSaves& saves);
