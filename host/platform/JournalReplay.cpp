// How a start finishes a committed save or takes it back, and what it sets aside for the user meanwhile.

#include "platform/JournalParts.h"

#include "platform/DiskFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <set>
#include <unistd.h>

namespace journal {

bool IsAsRecorded(const QString& path, const FileStamp& recorded)
{
    if (!recorded.IsKnown())
        return !StatOf(path);
    FileStamp stamp = recorded;
    stamp.path = path;
    const std::optional<struct stat> now = StatOf(path);
    return now && S_ISREG(now->st_mode) && CheckFile(stamp) == DiskChange::kUnchanged;
}

std::vector<const JournalFile*> Targets(const Journal& journal)
{
    std::vector<const JournalFile*> targets;
    for (const JournalFile& file : journal.files) {
        if (!file.superseded)
            targets.push_back(&file);
    }
    return targets;
}

TargetState StateOf(const JournalFile& file)
{
    if (IsAsRecorded(file.target, file.old))
        return TargetState::kOld;
    if (IsAsRecorded(file.target, file.staged))
        return TargetState::kNew;
    return StatOf(file.target) ? TargetState::kOther : TargetState::kMissing;
}

namespace {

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

/// Whether the save wrote for `file` what its target held before, so that the target holds what the save wrote
/// whichever of the two it holds.
bool WroteWhatItHeld(const JournalFile& file)
{
    return file.old.IsKnown() && file.old.size == file.staged.size && file.old.digest == file.staged.digest;
}

/// One replay: what it did and found, for the command line.
struct Replayed
{
    InterruptedSaves& result;

    void Say(const QString& text) { result.notes.append(text); }
};

/// Puts the rest of a committed save in place, through the save's own staged files, and then names every target as
/// completed, for each holds what the save wrote: whether this start put it there, or a start before it or the save
/// itself did and was killed before it could say so. False, with `why` said, when a target is no longer what the
/// journal records, or a staged file no longer holds what the journal says it wrote, or a rename fails. A target that
/// someone else wrote is named first, for that is why a save is taken back; one that is missing, or a staged file that
/// is gone, may only be what a start that was cut short in taking it back left.
bool Finish(const std::vector<const JournalFile*>& targets, Replayed& replay, QString& why)
{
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
        else if (state == TargetState::kOld && IsAsRecorded(file->Staged(), file->staged))
            waiting.push_back(file);
        // A target that holds what it held is in place without its staged file where the save wrote just that.
        else if (state == TargetState::kOld && !WroteWhatItHeld(*file))
            lost = lost ? lost : file;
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
    }
    for (const JournalFile* file : targets)
        replay.result.completed.append(file->target);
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

} // namespace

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

} // namespace journal
