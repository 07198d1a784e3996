// The journal's line format and a start's way through the journals of a folder. Reading a journal, replaying it, the
// map of one that no key checked, and what a start keeps of what it did each have a file of their own.

#include "platform/SaveJournal.h"

#include "platform/JournalParts.h"
#include "platform/SaveKey.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>

#include <unistd.h>

using namespace journal;

namespace {

QMutex g_seamMutex;
std::function<QString()> g_tagSource;
std::function<void()> g_stepObserver;

} // namespace

namespace journal {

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

QByteArray Encoded(const QString& path)
{
    return QUrl::toPercentEncoding(path, "/");
}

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

bool IsFile(const QString& path, quint64 inode)
{
    const std::optional<struct stat> now = StatOf(path);
    return now && S_ISREG(now->st_mode) && now->st_ino == inode;
}

} // namespace journal

namespace {

/// Does what the journal at `path` asks, which holds `content` as far as ReadJournal() read it, and removes it when
/// it is done, once what it did is kept for a later start (KeepSaid); leaves it alone, and names it, when it is not
/// one of ours. One whose save could not be settled wholly stays for a later start, and so does one whose record
/// could not be kept, until what it did is said; this start holds either until then. A journal that a start settled
/// already, and was killed before it removed it, is only removed, and what that start did is told.
void Settle(const QString& path, const std::optional<QByteArray>& content, bool copied, const QByteArray& key,
            InterruptedSaves& result)
{
    if (content && IsCutBeforeItsFirstLine(*content)) {
        Remove(path);
        return;
    }
    // A journal that is left alone is told once, and its map is made only then.
    if (content && content->startsWith(UncheckedJournalHeader() + '\n')) {
        if (IsFirstReport(path))
            result.notes.append(MapOfUnchecked(path, ParseJournal(*content, path, key)));
        return;
    }
    if (content && copied) {
        if (IsFirstReport(path))
            result.notes.append(MapOfCopied(path, *content));
        return;
    }
    const std::optional<Journal> journal = content ? ParseJournal(*content, path, key) : std::nullopt;
    if (!journal) {
        NoteOnce(result, path,
                 QStringLiteral("%1 is not a journal of a save of this user's, and was left alone.").arg(path));
        return;
    }
    InterruptedSaves done;
    const SaidRecord record = ReadSaid(SaidPathOf(path), key);
    if (record.kind == SaidRecord::kHeld)
        return;
    if (record.kind == SaidRecord::kOurs) {
        done = record.said;
    } else {
        RemoveRegularFile(SaidPathOf(path) + kStagedSuffix);
        const bool settled = Replay(*journal, done);
        if (!settled)
            NoteOnce(
                done, path,
                QStringLiteral("An interrupted save could not be taken back wholly; %1 keeps what it did.").arg(path));
        const QString said = settled ? KeepSaid(path, done, key) : QString();
        if (said.isEmpty() && (!settled || !done.completed.isEmpty() || !done.notes.isEmpty())) {
            // Until it is said, no other look takes it up again; where it can't be kept, the journal stays until
            // then, for a start that follows one that dies first to say it again.
            HoldJournal(path, settled);
            done.records.append(path);
            result += done;
            return;
        }
        if (!said.isEmpty())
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
            const QString path = dir.filePath(name);
            // One that a start holds is said by that start.
            if (!JournalName().match(name).hasMatch() || IsHeld(path) || IsHeldElsewhere(path))
                continue;
            bool copied = false;
            const std::optional<QByteArray> content = ReadJournal(path, keyOnce, copied);
            Settle(path, content, copied, key, result);
        }
        // What a start did with a journal that it removed, and was killed before it said; one whose journal is still
        // there is the journal's to tell.
        for (const QString& name : names) {
            const QString path = dir.filePath(name);
            if (!SaidName().match(name).hasMatch() || StatOf(path.chopped(kSaidSuffix.size()) + kJournalSuffix))
                continue;
            const SaidRecord record = ReadSaid(path, keyOnce());
            if (record.kind == SaidRecord::kOurs)
                result += record.said;
            else if (record.kind == SaidRecord::kCopied)
                NoteOnce(result, path,
                         QStringLiteral("%1 is what a start of this user's kept of what it did, copied or moved here "
                                        "from where it was kept, and was left alone.")
                             .arg(path));
            else if (record.kind == SaidRecord::kNotOurs)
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
