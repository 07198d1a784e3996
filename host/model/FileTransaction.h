#pragma once

#include "model/DiskFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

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

/// Replaces several files so that, across a kill or a power cut too, either every one of them is new or none is.
/// Each new file is written whole beside its target and flushed to the disk; a journal beside the main file then
/// records which replaces which, so that the next start can finish the renames (CompleteInterruptedSaves). Whatever
/// has not been put in place when the transaction ends is removed.
class CFileTransaction
{
public:
    /// The journal of a save of several files lies beside `mainPath`.
    explicit CFileTransaction(const QString& mainPath);
    ~CFileTransaction();
    Q_DISABLE_COPY_MOVE(CFileTransaction)

    /// Writes the content beside `path`, or beside the file that a link there names. Throws FileError; then no file
    /// on disk has changed.
    void Stage(const QString& path, const QByteArray& content);
    /// Receives the pieces of a file's content, in order.
    using ContentSink = std::function<void(QByteArrayView)>;
    /// The same for content that `write` hands to its sink piece by piece, so that a large file is never held whole
    /// in memory. Whatever `write` throws ends the save of this file as a FileError does.
    void Stage(const QString& path, const std::function<void(const ContentSink&)>& write);
    /// Records in the journal, flushed to the disk, which staged file replaces which; from then on the save is
    /// finished at the next start, should this process die. Commit() does it when it wasn't done. Throws FileError.
    void Prepare();
    /// Puts every staged file in place. Throws FileError, and FailedPath() names the file. A failure before the first
    /// file is in place changes nothing; one after it leaves the journal, so that the next start completes the save.
    void Commit();
    QString FailedPath() const { return m_failedPath; }
    /// After Commit(): the stamp of what now lies at `path`.
    FileStamp StampOf(const QString& path) const;
    bool IsEmpty() const { return m_files.empty(); }

private:
    struct Staged
    {
        QString target;
        QString staged;
        FileStamp stamp;
    };

    void WriteJournal();
    void Fail(const QString& path, const FileError& error);

    QString m_journalPath;
    std::vector<Staged> m_files;
    QString m_failedPath;
    bool m_bPrepared = false;
    bool m_bCommitted = false;
};

/// Finishes the saves that a journal in `folder` records and that no running process is making, and removes what a
/// save that never reached its journal left there. Answers the files that were put in place.
QStringList CompleteInterruptedSaves(const QString& folder);
