#pragma once

#include "platform/ContentDigest.h"
#include "platform/DiskFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

/// What a file on disk held when a copy of it was read or written, so that a later check can tell whether something
/// else has written it since.
struct FileStamp
{
    QString path;
    /// -1 while nothing is known.
    qint64 size = -1;
    qint64 modifiedNs = 0;
    /// The device and inode are a quick first test only, and 0 when they are not known: a file system may give a file
    /// another number at each mount.
    quint64 device = 0;
    quint64 inode = 0;
    /// What the file holds; empty when it is not known.
    QByteArray digest;
    /// When the size and time were read, by the clock that gives files their times; 0 when it is not known. A file
    /// whose time is not safely older than that may have been written again since within the same time.
    qint64 takenNs = 0;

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
/// The same with the digest of what the file holds, which this reads.
FileStamp ReadStamp(const QString& path);
/// Whether the file at the stamp's path holds something else than the stamp says. An equal size, time, device and
/// inode count as unchanged where the time was safely older than the stamp, as far as the file system tells times
/// apart; otherwise the content decides. A stamp that knows nothing never counts as changed.
DiskChange CheckFile(const FileStamp& stamp);

/// The saves of one main file take turns under this lock, and so do the starts that look for a save that was cut
/// short. The kernel holds it for the open file, so it is free the moment its holder is gone, also while a killed
/// process is still exiting; a process number would say that a dead save still runs, or a live one is dead. Where the
/// file system can't lock at all, saves go on without it, and Note() says so.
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
    /// Called again and again while another save holds the lock, from the thread that waits.
    using WaitObserver = std::function<void()>;

    /// Waits up to `patience` for whoever holds the folder's lock. Throws FileError: kBusyCode when another save holds
    /// it still, kUnusableCode when the lock file can't be used (the reason names it), ENOENT when there is none and
    /// `creation` is kIfAny.
    CSaveLock(const QString& folder, std::chrono::milliseconds patience, Creation creation = kCreate,
              const WaitObserver& waiting = {});
    ~CSaveLock();
    Q_DISABLE_COPY_MOVE(CSaveLock)

    QString Folder() const { return m_strFolder; }
    /// What the command line should be told of this folder's lock, once in the life of the program; mostly empty.
    QString Note() const { return m_strNote; }

    /// The error code of a lock that another save holds.
    static constexpr int kBusyCode = EWOULDBLOCK;
    /// The error code of a lock file that is in the way (a link, a folder, or one that can't be opened), or of a
    /// place for it that can't be used.
    static constexpr int kUnusableCode = ENOLCK;

private:
    QString m_strFolder;
    int m_descriptor = -1;
    QString m_strNote;
};

/// The folder whose lock the saves of a main file take and that holds their journal: the main file's own (that of the
/// file a link there names), or, where this user can't write that folder, one of the user's own for that main file.
/// Throws FileError when that can't be made.
QString SavePlaceOf(const QString& mainPath);
/// Every folder where a save of that main file may have left a journal, the one that SavePlaceOf() answers first.
QStringList SavePlacesOf(const QString& mainPath);

/// What a start or a save found of the saves that were cut short in one folder.
struct InterruptedSaves
{
    /// The files that were put in place, with their full paths.
    QStringList completed;
    /// What the command line should say besides: every other step that was taken, with full paths, saves that were
    /// abandoned, and journals and locks that were left alone.
    QStringList notes;
    /// Where these are kept for a later start, should this one die before they are shown, and which this start holds
    /// until then: ForgetSaid() removes them once the window has shown them.
    QStringList records;

    InterruptedSaves& operator+=(const InterruptedSaves& other)
    {
        completed += other.completed;
        notes += other.notes;
        records += other.records;
        return *this;
    }
};

/// Replaces several files so that, across a kill or a power cut too, either every one of them is new or none is. It
/// holds the lock of the main file's saves for as long as it lives, so that no other save interleaves with it and the
/// files it checks stay as checked, and first settles any save of them that was cut short. A journal, which proves
/// itself this user's by a keyed check, names each file before it is staged, so that a start can remove what a save
/// left; from its commit on, it also records the size and digest of each staged file and of what each target held,
/// kept beside it, so that a start can finish the renames while every target is still as recorded, and take them
/// back otherwise. Whatever has not been put in place when the transaction ends is removed, and a failure takes back
/// what was put in place.
class CFileTransaction
{
public:
    /// The journal of the save lies in SavePlaceOf(mainPath). Waits briefly for another save there, telling
    /// `waiting`, and completes or abandons what an interrupted one left. Where there is no such place, the save
    /// goes on without a lock and a journal, and Settled() says so. Throws FileError.
    explicit CFileTransaction(const QString& mainPath, const CSaveLock::WaitObserver& waiting = {});
    ~CFileTransaction();
    Q_DISABLE_COPY_MOVE(CFileTransaction)

    /// How long a save waits for another one of the same main file.
    static constexpr std::chrono::milliseconds kPatience{3000};

    /// What settling the interrupted saves found, and what the lock has to say: for the command line.
    const InterruptedSaves& Settled() const { return m_settled; }

    /// Writes the content beside `path`, or beside the file that a link there names. Throws FileError; then no file
    /// that the save replaces has changed, and nothing of this content is left beside it. A failure once the journal
    /// names the file leaves that line, for a start to know whether its staged name was this save's or someone
    /// else's; one before it (no name, a save committed already, a folder or a target that can't be written, a line
    /// that can't be written) leaves none. What was staged of the same file before is dropped as its new line is
    /// written.
    void Stage(const QString& path, const QByteArray& content);
    /// Receives the pieces of a file's content, in order.
    using ContentSink = std::function<void(QByteArrayView)>;
    /// The same for content that `write` hands to its sink piece by piece, so that a large file is never held whole
    /// in memory. Whatever `write` throws ends the save of this file as a FileError does. `known` is what the caller
    /// last saw the target hold, with its digest: while size and time say that it still holds that, the commit takes
    /// its digest from there instead of reading the file again.
    void Stage(const QString& path, const std::function<void(const ContentSink&)>& write, const FileStamp& known = {});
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

private:
    struct Staged
    {
        QString target;
        /// What tells this save's files of the target from any other's.
        QString tag;
        QString staged;
        /// Where the target's old content is kept while the renames are under way.
        QString kept;
        /// What the caller knew the target to hold, so that keeping it needn't read it again while it is still that.
        FileStamp known;
        /// What the target was before the save: unknown when there was none.
        FileStamp old;
        /// The staged file; its inode tells it within this process's life.
        FileStamp stamp;
        /// The digest of what was staged, while it may still be taken beside: the next file is staged meanwhile, and
        /// the stamp gets it before anything reads it (SettleDigests).
        std::shared_ptr<CContentDigest> pendingDigest;
        bool made = false;
        bool keptMade = false;
        bool inPlace = false;
    };

    /// Gives each staged file's stamp its digest.
    void SettleDigests();
    /// Writes the lines to the journal, which it creates first, and flushes them; nothing without a journal.
    void Record(const QByteArrayList& lines);
    void TakeBack();
    void Fail(const QString& path, const FileError& error);

    /// None where no place for it can be had; then the save has no journal either.
    std::unique_ptr<CSaveLock> m_pLock;
    InterruptedSaves m_settled;
    QString m_journalPath;
    int m_journal = -1;
    /// Empty where no key can be had: then the journal is written unchecked.
    QByteArray m_key;
    /// The check of the journal's last line, on which the next line's builds.
    QByteArray m_chain;
    std::vector<Staged> m_files;
    QString m_failedPath;
    bool m_bPrepared = false;
    bool m_bCommitted = false;
    /// A failure that could not be taken back wholly leaves the journal, so that a start can finish taking it back.
    bool m_bKeepJournal = false;
};
