// What a start tells the user of a save whose journal it leaves alone: one that no key checked, or one that lies
// elsewhere than it was written. It names only what it has checked, and changes nothing.

#include "platform/JournalParts.h"

#include "platform/DiskFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <utility>

namespace journal {

namespace {

/// Tells whether a file holds what a journal recorded, reading each file at most once however many names the
/// journal gives it, and only where its size is the one recorded: a planted journal may name one large file again
/// and again.
class CRecordCheck
{
public:
    bool Holds(const QString& path, const FileStamp& recorded)
    {
        const std::optional<struct stat> status = StatOf(path);
        if (!recorded.IsKnown())
            return !status;
        if (!status || !S_ISREG(status->st_mode) || status->st_size != recorded.size)
            return false;
        const std::pair<dev_t, ino_t> file{status->st_dev, status->st_ino};
        auto found = m_digests.find(file);
        if (found == m_digests.end())
            found = m_digests.emplace(file, DigestOf(path)).first;
        return !found->second.isEmpty() && found->second == recorded.digest;
    }

    TargetState StateOf(const JournalFile& file)
    {
        if (Holds(file.target, file.old))
            return TargetState::kOld;
        if (Holds(file.target, file.staged))
            return TargetState::kNew;
        return StatOf(file.target) ? TargetState::kOther : TargetState::kMissing;
    }

private:
    static QByteArray DigestOf(const QString& path)
    {
        try {
            CContentDigest digest;
            ReadFileInPieces(path, [&](QByteArrayView piece) { digest.Add(piece); });
            return digest.Result();
        } catch (const FileError&) {
            return {};
        }
    }

    std::map<std::pair<dev_t, ino_t>, QByteArray> m_digests;
};

/// Which of the hidden files that a journal names are there, found by listing each of their folders once: a journal
/// may name many in one folder, or many folders that aren't there.
class CHiddenFiles
{
public:
    bool Exists(const QString& path)
    {
        return InFolderWithAny(path) && m_names.contains(path.sliced(path.lastIndexOf('/') + 1));
    }

    /// Those of `files` that are there, each once, in the order of the journal.
    QStringList Of(const std::vector<const JournalFile*>& files)
    {
        QStringList hidden;
        QSet<QString> seen;
        for (const JournalFile* file : files) {
            if (!InFolderWithAny(file->target))
                continue;
            for (const QString& path : {file->Staged(), file->Kept()}) {
                if (!seen.contains(path) && Exists(path)) {
                    seen.insert(path);
                    hidden.append(path);
                }
            }
        }
        return hidden;
    }

private:
    /// Whether the folder of `path` holds any file with a save's marker in its name; it is listed once, and the last
    /// one asked for is at hand, for a journal names the files of a folder together.
    bool InFolderWithAny(const QString& path)
    {
        const QStringView folder = QStringView(path).first(std::max<qsizetype>(path.lastIndexOf('/'), 0));
        if (!m_bListed || folder != m_folder) {
            m_folder = folder.toString();
            m_bListed = true;
            auto found = m_folders.constFind(m_folder);
            if (found == m_folders.cend())
                found = m_folders.insert(m_folder, Listed(m_folder));
            m_names = *found;
        }
        return !m_names.isEmpty();
    }

    static QSet<QString> Listed(const QString& folder)
    {
        QSet<QString> names;
        for (const QString& name :
             QDir(folder.isEmpty() ? QStringLiteral("/") : folder)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (name.contains(kMarker))
                names.insert(name);
        }
        return names;
    }

    QHash<QString, QSet<QString>> m_folders;
    bool m_bListed = false;
    QString m_folder;
    QSet<QString> m_names;
};

std::vector<const JournalFile*> OwnFiles(const Journal& journal, bool superseded)
{
    std::vector<const JournalFile*> own;
    for (const JournalFile& file : journal.files) {
        if (!file.taken && file.superseded == superseded)
            own.push_back(&file);
    }
    return own;
}

/// What is left of a save that never reached its commit: its journal recorded no size or digest, so nothing it left
/// is vouched for. Of several files none was replaced, for they are renamed only after the commit; a save of one file
/// records no commit, and renames its staged file once that is whole.
QString MapBeforeTheCommit(const Journal& journal, const QString& path)
{
    const std::vector<const JournalFile*> targets = OwnFiles(journal, false);
    std::vector<const JournalFile*> all = targets;
    std::ranges::copy(OwnFiles(journal, true), std::back_inserter(all));
    CHiddenFiles there;
    const QStringList hidden = there.Of(all);
    QString map;
    if (targets.size() == 1 && !there.Exists(targets.front()->Staged()))
        map =
            QStringLiteral(" It had not committed: %1 holds, whole, either what it held before or what the save wrote "
                           "for it.")
                .arg(targets.front()->target);
    else
        map = QStringLiteral(" It had not committed, and replaced no file.");
    if (hidden.isEmpty())
        return map + QStringLiteral(" You can remove %1.").arg(path);
    return map + QStringLiteral(" What it left beside the files is unfinished: %1. You can remove these and %2.")
                     .arg(hidden.join(", "), path);
}

/// What a hidden file of a committed save holds, for its target in `state`, said within the target's parentheses.
QString HiddenHalf(const QString& half, bool holdsRecorded, TargetState state, TargetState recorded,
                   const QString& recordedAs)
{
    if (!holdsRecorded)
        return QStringLiteral("%1 holds neither what the save wrote nor what the file held").arg(half);
    if (state == recorded)
        return QStringLiteral("%1 holds the same and can be removed").arg(half);
    return recordedAs.arg(half);
}

/// What is left of a committed save: each target by what it holds, with each hidden file beside it that is left and
/// what that holds, as far as the journal's sizes and digests tell.
QString MapAfterTheCommit(const Journal& journal, const QString& path)
{
    CRecordCheck check;
    CHiddenFiles there;
    QStringList written;
    QStringList kept;
    QStringList others;
    for (const JournalFile* file : OwnFiles(journal, false)) {
        const TargetState state = check.StateOf(*file);
        QStringList halves;
        if (there.Exists(file->Staged()))
            halves.append(HiddenHalf(file->Staged(), check.Holds(file->Staged(), file->staged), state,
                                     TargetState::kNew, QStringLiteral("what the save wrote for it is in %1")));
        if (there.Exists(file->Kept()))
            halves.append(HiddenHalf(file->Kept(), file->old.IsKnown() && check.Holds(file->Kept(), file->old), state,
                                     TargetState::kOld, QStringLiteral("what it held before is in %1")));
        const QString beside = halves.isEmpty() ? QString() : " (" + halves.join("; ") + ')';
        if (state == TargetState::kNew)
            written.append(file->target + beside);
        else if (state == TargetState::kOld)
            kept.append(file->target + beside);
        else if (state == TargetState::kMissing)
            others.append(QStringLiteral("%1 is missing%2.").arg(file->target, beside));
        else
            others.append(QStringLiteral("%1 has been written since%2.").arg(file->target, beside));
    }
    QString map;
    if (!written.isEmpty())
        map += QStringLiteral(" These files hold what the save wrote: %1.").arg(written.join(", "));
    if (!kept.isEmpty())
        map += QStringLiteral(" These hold what they held before it: %1.").arg(kept.join(", "));
    if (!others.isEmpty())
        map += ' ' + others.join(' ');
    if (const QStringList unfinished = there.Of(OwnFiles(journal, true)); !unfinished.isEmpty())
        map += QStringLiteral(" What it wrote for a file and then wrote again is unfinished: %1.")
                   .arg(unfinished.join(", "));
    return map + QStringLiteral(" For each file, keep the content you want under its name and remove the hidden files "
                                "named with it; then remove %1.")
                     .arg(path);
}

QString MapOf(const QString& path, const std::optional<Journal>& journal)
{
    if (!journal || journal->files.empty())
        return {};
    const std::vector<const JournalFile*> targets = Targets(*journal);
    // A save of several files is committed once each of them is recorded; a save of one file never is.
    const bool committed =
        journal->committed && std::ranges::all_of(targets, [](const JournalFile* file) { return file->recorded; });
    return committed ? MapAfterTheCommit(*journal, path) : MapBeforeTheCommit(*journal, path);
}

/// The folder where the journal at `path` was written, as its save's main file tells: the journal is named after
/// it, and lies beside it. Empty when the journal names no such file.
QString WrittenIn(const QString& path, const Journal& journal)
{
    const QString name = QFileInfo(path).fileName();
    const QString main = name.mid(1, name.indexOf(kMarker) - 1);
    const auto found = std::ranges::find_if(
        journal.files, [&](const JournalFile& file) { return QFileInfo(file.target).fileName() == main; });
    return found == journal.files.end() ? QString() : QFileInfo(found->target).path();
}

/// The files of the journal that lay in the folder where it was written, under their names in the folder where it
/// lies now; the files of other folders are left out, for a journal obeyed where it was written may change them.
Journal WhereItLies(const QString& path, const Journal& journal)
{
    const QString written = WrittenIn(path, journal);
    const QString folder = QFileInfo(path).path();
    Journal moved = journal;
    std::erase_if(moved.files, [&](const JournalFile& file) { return QFileInfo(file.target).path() != written; });
    for (JournalFile& file : moved.files)
        file.target = folder + '/' + QFileInfo(file.target).fileName();
    return moved;
}

} // namespace

QString MapOfUnchecked(const QString& path, const std::optional<Journal>& journal)
{
    return QStringLiteral("%1 records a save that no key could check, and was left alone: what it left is for you to "
                          "settle.")
               .arg(path) +
           MapOf(path, journal);
}

QString MapOfCopied(const QString& path, const QByteArray& content)
{
    const std::optional<Journal> journal = ParseCopiedJournal(content);
    return QStringLiteral("%1 is a journal of a save of this user's that was copied or moved here from where it was "
                          "written, and was left alone: a journal is obeyed only where it was written.")
               .arg(path) +
           (journal ? MapOf(path, WhereItLies(path, *journal)) : QString());
}

} // namespace journal
