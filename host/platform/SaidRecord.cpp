// What a start keeps of what it did with a journal, until the command line has said it.

#include "platform/JournalParts.h"

#include "platform/DiskFile.h"

#include <QFileInfo>
#include <QUrl>

#include <set>

namespace journal {

namespace {

QByteArray SaidHeader()
{
    return "velmora said 4";
}

} // namespace

QString SaidPathOf(const QString& journal)
{
    return journal.chopped(kJournalSuffix.size()) + kSaidSuffix;
}

QString KeepSaid(const QString& journal, const InterruptedSaves& said, const QByteArray& key)
{
    if (said.completed.isEmpty() && said.notes.isEmpty())
        return {};
    const QString path = SaidPathOf(journal);
    const QString temporary = path + kStagedSuffix;
    QByteArray chain = JournalChainStart(path);
    QByteArray content = SignedLine(SaidHeader(), chain, key);
    for (const QString& completed : said.completed)
        content += SignedLine("completed " + Encoded(completed), chain, key);
    for (const QString& note : said.notes)
        content += SignedLine("note " + QUrl::toPercentEncoding(note), chain, key);
    try {
        WriteNewFile(temporary, content);
    } catch (const FileError&) {
        return {};
    }
    if (!RenameWithoutReplacing(temporary, path)) {
        Remove(temporary);
        return {};
    }
    StepDone();
    return path;
}

std::optional<InterruptedSaves> ReadSaid(const QString& path, const QByteArray& key)
{
    const FileDescriptor file(OpenJournal(path, SaidHeader(), kMaxSaidBytes));
    if (file.value < 0)
        return std::nullopt;
    const std::optional<QByteArray> content =
        ReadBounded(file.value, kMaxSaidBytes, [](const QByteArray&) { return true; });
    if (!content)
        return std::nullopt;
    QByteArrayList lines = content->split('\n');
    if (!lines.last().isEmpty())
        return std::nullopt;
    lines.removeLast();
    QByteArray chain = JournalChainStart(path);
    InterruptedSaves said;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray text;
        if (!IsCheckedLine(lines[i], chain, key, text))
            return std::nullopt;
        if (i == 0) {
            if (text != SaidHeader())
                return std::nullopt;
        } else if (text.startsWith("completed ")) {
            said.completed.append(QUrl::fromPercentEncoding(text.sliced(10)));
        } else if (text.startsWith("note ")) {
            said.notes.append(QUrl::fromPercentEncoding(text.sliced(5)));
        } else {
            return std::nullopt;
        }
    }
    if (lines.isEmpty())
        return std::nullopt;
    said.records.append(path);
    return said;
}

} // namespace journal

using namespace journal;

void ForgetSaid(const InterruptedSaves& saves)
{
    std::set<QString> folders;
    for (const QString& record : saves.records) {
        RemoveRegularFile(record);
        folders.insert(QFileInfo(record).path());
    }
    SyncFolders(folders);
}
