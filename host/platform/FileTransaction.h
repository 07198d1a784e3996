#pragma once

#include "platform/DiskFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <functional>
#include <vector>

/// What a file on disk held when a copy of it was read or written, so that a later save can tell whether something
/// else has written it since.
struct FileStamp
{
    QString path;
    /// -1 while nothing is known.
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    size_t hash = 0;

    bool IsKnown() const { return size >= 0; }
};

enum class DiskChange
{
    kUnchanged,
    kChanged,
    kVanished,
};

/// The stamp of `content`, which was read from `path` (or written to it) after `StatFile(path)` gave `stat`.
FileStamp StampOf(FileStamp stat, QByteArrayView content);
/// Size, time and inode; unknown when there is no such file.
FileStamp StatFile(const QString& path);
/// Whether the file at the stamp's path holds something else than the stamp says. A stamp that knows nothing never
/// counts as changed.
DiskChange CheckFile(const FileStamp& stamp);

/// The saves of the files in one folder take turns under this lock, and so do the starts that look there for a save
/// that was cut short. The kernel holds it for the open file, so it is free the moment its holder is gone, also while
/// a killed process is still exiting; a process number would say that a dead save still runs, or a live one is dead.
class CSaveLock
{
public:
    enum Creation
    {
        /// Makes the lock file when the folder has none yet, as a save does.
        kCreate,
        /// Only where a save has made it: a folder without one has never held a save to look at.
        kIfAny,
    };

    /// Waits up to `patience` for whoever holds the folder's lock. Throws FileError: kBusyCode when another save holds
    /// it still, or why the lock file could not be opened.
    CSaveLock(const QString& folder, std::chrono::milliseconds patience, Creation creation = kCreate);
    ~CSaveLock();
    Q_DISABLE_COPY_MOVE(CSaveLock)

    QString Folder() const { return m_strFolder; }

    /// The error code of a lock that another save holds.
    static constexpr int kBusyCode = EWOULDBLOCK;

private:
    QString m_strFolder;
    int m_descriptor = -1;
};

/// The folder whose lock a save beside `mainPath` holds: that of the file a link there names.
QString SaveFolderOf(const QString& mainPath);

/// Replaces several files so that, across a kill or a power cut too, either every one of them is new or none is. It
/// holds the lock of the main file's folder for as long as it lives, so that no other save interleaves with it and the
/// files it checks stay as checked. A journal beside the main file names each file before it is staged, so that a
/// start can remove what a save left; from its commit on, it also records what each target held and where that is
/// kept, so that a start can finish the renames while every target is still as recorded, and take them back
/// otherwise. Whatever has not been put in place when the transaction ends is removed, and a failure takes back what
/// was put in place.
class CFileTransaction
{
public:
    /// The journal of the save lies beside `mainPath`. Waits briefly for another save there. Throws FileError.
    explicit CFileTransaction(const QString& mainPath);
    ~CFileTransaction();
    Q_DISABLE_COPY_MOVE(CFileTransaction)

    /// How long a save waits for another one beside the same main file.
    static constexpr std::chrono::milliseconds kPatience{3000};

    /// Writes the content beside `path`, or beside the file that a link there names. Throws FileError; then no file
    /// on disk has changed.
    void Stage(const QString& path, const QByteArray& content);
    /// Receives the pieces of a file's content, in order.
    using ContentSink = std::function<void(QByteArrayView)>;
    /// The same for content that `write` hands to its sink piece by piece, so that a large file is never held whole
    /// in memory. Whatever `write` throws ends the save of this file as a FileError does.
    void Stage(const QString& path, const std::function<void(const ContentSink&)>& write);
    /// Keeps what each target holds, flushes the staged files and their folders, and records the commit in the
    /// journal: from then on a start finishes the save, should this process die. Commit() does it when it wasn't done.
    /// Throws FileError, and then nothing has changed.
    void Prepare();
    /// Puts every staged file in place. Throws FileError, and FailedPath() names the file; then every target holds
    /// again what it held, and nothing is left for a later start.
    void Commit();
    QString FailedPath() const { return m_failedPath; }
    /// After Commit(): the stamp of what now lies at `path`.
    FileStamp StampOf(const QString& path) const;
    bool IsEmpty() const { return m_files.empty(); }

private:
    struct Staged
    {
        QString target;
        /// What tells this save's files of the target from any other's.
        QString tag;
        QString staged;
        /// Where the target's old content is kept while the renames are under way.
        QString kept;
        /// What the target was before the save: unknown when there was none.
        FileStamp old;
        quint64 stagedInode = 0;
        quint64 keptInode = 0;
        bool made = false;
        bool keptMade = false;
        bool inPlace = false;
        FileStamp stamp;
    };

    void Record(const QByteArray& lines);
    void TakeBack();
    void Fail(const QString& path, const FileError& error);

    CSaveLock m_lock;
    QString m_journalPath;
    int m_journal = -1;
    std::vector<Staged> m_files;
    QString m_failedPath;
    bool m_bPrepared = false;
    bool m_bCommitted = false;
    /// A failure that could not be taken back wholly leaves the journal, so that a start can finish taking it back.
    bool m_bKeepJournal = false;
};

/// What a start found of the saves that were cut short in one folder.
struct InterruptedSaves
{
    /// The files that were put in place.
    QStringList completed;
    /// What the command line should say besides: saves that were abandoned, and journals that were left alone.
    QStringList notes;
};

/// Under `lock`: finishes each save that a journal in the lock's folder records as committed, while every target is
/// still what it records, and abandons it otherwise; removes whatever a save that never reached its commit left.
InterruptedSaves CompleteInterruptedSaves(const CSaveLock& lock);
/// The same, locking the folder first and waiting up to `patience` for a save that holds it. A folder whose saves
/// can't be locked is left as it is.
InterruptedSaves CompleteInterruptedSaves(const QString& folder, std::chrono::milliseconds patience);
