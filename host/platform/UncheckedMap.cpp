// What a start tells the user of a save that had no key to check its journal with.

#include "platform/JournalParts.h"

#include <algorithm>

namespace journal {

QString MapOfUnchecked(const QString& path, const std::optional<Journal>& journal)
{
    QString map = QStringLiteral("%1 records a save that no key could check, and was left alone: what it left is for "
                                 "you to settle.")
                      .arg(path);
    if (!journal || journal->files.empty())
        return map;
    const std::vector<const JournalFile*> targets = Targets(*journal);
    // Before its commit, a save has replaced no file.
    const bool committed =
        journal->committed && std::ranges::all_of(targets, [](const JournalFile* file) { return file->recorded; });
    QStringList written;
    QStringList kept;
    QStringList others;
    for (const JournalFile* file : targets) {
        const TargetState state = committed ? StateOf(*file) : TargetState::kOld;
        const bool hasStaged = StatOf(file->Staged()).has_value();
        const bool hasKept = file->old.IsKnown() && StatOf(file->Kept()).has_value();
        if (state == TargetState::kNew)
            written.append(hasKept ? QStringLiteral("%1 (what it held before is in %2)").arg(file->target, file->Kept())
                                   : file->target);
        else if (state == TargetState::kOld)
            kept.append(
                hasStaged ? QStringLiteral("%1 (what the save wrote for it is in %2)").arg(file->target, file->Staged())
                          : file->target);
        else if (state == TargetState::kMissing)
            others.append(hasKept
                              ? QStringLiteral("%1 is missing; what it held is in %2.").arg(file->target, file->Kept())
                              : QStringLiteral("%1 is missing.").arg(file->target));
        else
            others.append(QStringLiteral("%1 has been written since.").arg(file->target));
    }
    if (!written.isEmpty())
        map += QStringLiteral(" These files hold what the save wrote: %1.").arg(written.join(", "));
    if (!kept.isEmpty())
        map += QStringLiteral(" These hold what they held before it: %1.").arg(kept.join(", "));
    if (!others.isEmpty())
        map += ' ' + others.join(' ');
    return map + QStringLiteral(" For each file, keep the content you want under its name and remove its other half; "
                                "then remove %1.")
                     .arg(path);
}

} // namespace journal
