#pragma once

#include "platform/FileTransaction.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <set>
#include <sys/stat.h>
#include <vector>

// What a save leaves on disk while it runs: the files beside its targets and the journal beside the main file, which a
// live save writes (CFileTransaction) and a start reads (CompleteInterruptedSaves).
//
// A save's files lie beside their targets under names that no user gives a file: hidden, with the target's name, a
// random tag that nobody can guess ahead, and a suffix. A journal is a list of lines, each written and flushed before
// what it announces is done:
//   stage TARGET TAG        before the staged file `.NAME.velmora-TAG.new` is created
//   taken TARGET TAG        that name was found taken by a file that isn't the save's own
//   file TARGET TAG INODE SIZE TIME OLDINODE KEPTINODE
//                           at the commit: the staged file, and what the target was (SIZE -1: there was none), kept
//                           as `.NAME.velmora-TAG.old` when there was one
//   commit                  every file is staged, kept and flushed: from here on a start finishes the save
//   abort                   the save failed, and takes back what it had put in place

inline const QString kStagedSuffix = QStringLiteral(".new");
inline const QString kKeptSuffix = QStringLiteral(".old");
inline const QString kJournalSuffix = QStringLiteral(".journal");

/// A tag that tells one save's files from any other's.
QString RandomTag();
/// `.NAME.velmora-TAG.SUFFIX` beside `target`.
QString SidePath(const QString& target, const QString& tag, const QString& suffix);

QByteArray JournalHeader();
QByteArray StageRecord(const QString& target, const QString& tag);
QByteArray TakenRecord(const QString& target, const QString& tag);
QByteArray FileRecord(const QString& target, const QString& tag, quint64 stagedInode, const FileStamp& old,
                      quint64 keptInode);
QByteArray CommitRecord();
QByteArray AbortRecord();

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
    quint64 stagedInode = 0;
    quint64 keptInode = 0;
    /// What the target was; unknown when there was no file.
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
std::optional<Journal> ParseJournal(const QByteArray& content);

QByteArray Native(const QString& path);
/// What lies at `path`, without following a link.
std::optional<struct stat> StatOf(const QString& path);
FileStamp StampOfStatus(const QString& path, const struct stat& status);
/// Whether `path` is the very file that has this inode.
bool IsFile(const QString& path, quint64 inode);
void SyncFolder(const QString& folder);
void SyncFolders(const std::set<QString>& folders);
void Remove(const QString& path);
/// Puts back what a target held before a save put its file there, while the target still holds that file: the file
/// kept under `kept`, or no file when there was none. False when that could not be done.
bool TakeBackFile(const QString& target, quint64 stagedInode, const QString& kept, quint64 keptInode, bool hadFile);
