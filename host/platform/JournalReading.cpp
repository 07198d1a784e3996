// How a start reads a journal: no further than one of ours could reach, each line checked as it comes, then parsed.

#include "platform/JournalParts.h"

#include "platform/DiskFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace journal {

namespace {

/// Reads a `file` line's sizes and digests. False when one of them is malformed.
bool ReadFileRecord(const QByteArrayList& fields, JournalFile& file)
{
    bool ok[2] = {};
    file.staged.size = fields[3].toLongLong(&ok[0]);
    file.staged.digest = QByteArray::fromHex(fields[4]);
    file.old.size = std::max<qint64>(fields[5].toLongLong(&ok[1]), -1);
    file.old.digest = QByteArray::fromHex(fields[6]);
    file.recorded = true;
    return ok[0] && ok[1] && file.staged.size >= 0 && !file.staged.digest.isEmpty() &&
           (file.old.size < 0 || !file.old.digest.isEmpty());
}

/// A target as a save writes it: a full path without a `.` or `..` in it, so that a journal can name no file by
/// another way.
bool IsPlainFullPath(const QString& path)
{
    return QFileInfo(path).isAbsolute() && QDir::cleanPath(path) == path && !path.endsWith('/');
}

/// The lines of a journal that were written whole, without their checks; nothing when there are none or a check fails
/// under `key`. Those of a save that had no key come as they are.
std::optional<QByteArrayList> JournalLines(const QByteArray& content, const QString& path, const QByteArray& key)
{
    QByteArrayList lines = content.split('\n');
    // A line that the process was writing when it died was never flushed, and what it announces never happened.
    lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    if (lines.front() == UncheckedJournalHeader())
        return lines;
    QByteArray chain = JournalChainStart(path);
    for (QByteArray& line : lines) {
        QByteArray text;
        if (!IsCheckedLine(line, chain, key, text))
            return std::nullopt;
        line = text;
    }
    return lines;
}

} // namespace

int OpenJournal(const QString& path, const QByteArray& header, qint64 maxBytes)
{
    const std::optional<struct stat> before = StatOf(path);
    if (!before || !S_ISREG(before->st_mode) || before->st_size > maxBytes)
        return -1;
    FileDescriptor file(::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status = {};
    if (file.value < 0 || ::fstat(file.value, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_ino != before->st_ino || status.st_dev != before->st_dev)
        return -1;
    const QByteArray start = header + ' ';
    std::array<char, kJournalHeaderRoom> begun = {};
    const ssize_t count = ::pread(file.value, begun.data(), std::min<size_t>(start.size(), begun.size()), 0);
    if (count < 0 || !start.startsWith(QByteArrayView(begun.data(), count)))
        return -1;
    return std::exchange(file.value, -1);
}

std::optional<QByteArray> ReadBounded(int file, qint64 maxBytes, const std::function<bool(const QByteArray&)>& check)
{
    QByteArray content;
    for (;;) {
        const qsizetype size = content.size();
        content.resize(size + kJournalPiece);
        const ssize_t count = ::read(file, content.data() + size, kJournalPiece);
        content.resize(size + std::max<ssize_t>(count, 0));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || content.size() > maxBytes)
            return std::nullopt;
        if (count == 0)
            return content;
        if (!check(content))
            return std::nullopt;
    }
}

std::optional<QByteArray> ReadJournal(const QString& path, const std::function<QByteArray()>& key, bool& copied)
{
    copied = false;
    const FileDescriptor file(OpenJournal(path, JournalHeader(), kMaxJournalBytes));
    if (file.value < 0)
        return std::nullopt;
    QByteArray checkKey;
    QByteArray chain = JournalChainStart(path);
    QByteArray text;
    qsizetype checked = 0;
    qsizetype lines = 0;
    qsizetype files = 0;
    bool unchecked = false;
    bool firstFailed = false;
    const std::optional<QByteArray> content = ReadBounded(file.value, kMaxJournalBytes, [&](const QByteArray& read) {
        for (qsizetype end = 0; (end = read.indexOf('\n', checked)) >= 0; checked = end + 1) {
            if (end - checked > kMaxJournalLine)
                return false;
            const QByteArrayView line = QByteArrayView(read).sliced(checked, end - checked);
            if (lines == 0 && line == UncheckedJournalHeader()) {
                // A save that had no key to check its journal with: nothing in it is obeyed, only told.
                unchecked = true;
                text = line.toByteArray();
            } else if (unchecked) {
                text = line.toByteArray();
            } else {
                if (checkKey.isEmpty())
                    checkKey = key();
                if (IsCheckedLine(line, chain, checkKey, text)) {
                    copied = firstFailed;
                } else if (lines == 0 && line.startsWith(JournalHeader() + ' ')) {
                    // The lines after the first are chained to its check, which holds wherever the journal lies.
                    firstFailed = true;
                    chain = line.sliced(JournalHeader().size() + 1).toByteArray();
                } else {
                    return false;
                }
            }
            files += text.startsWith("stage ") ? 1 : 0;
            if (++lines > kJournalLinesBesideFiles + kJournalLinesPerFile * files)
                return false;
        }
        return read.size() - checked <= kMaxJournalLine;
    });
    return firstFailed && !copied ? std::nullopt : content;
}

bool IsCutBeforeItsFirstLine(const QByteArray& content)
{
    static const QByteArray start = JournalHeader() + ' ';
    return !content.contains('\n') && content.size() <= start.size() + 2 * QCryptographicHash::hashLength(kCheck) &&
           (start.startsWith(content) || content.startsWith(start));
}

std::optional<Journal> ParseJournal(const QByteArray& content, const QString& path, const QByteArray& key)
{
    const std::optional<QByteArrayList> checked = JournalLines(content, path, key);
    if (!checked || (checked->front() != JournalHeader() && checked->front() != UncheckedJournalHeader()))
        return std::nullopt;
    const QByteArrayList& lines = *checked;
    Journal journal;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayList fields = lines[i].split(' ');
        const QByteArray& kind = fields.front();
        if ((kind == "commit" || kind == "abort") && fields.size() == 1) {
            (kind == "commit" ? journal.committed : journal.aborted) = true;
            continue;
        }
        if (fields.size() < 3)
            return std::nullopt;
        const QString target = QUrl::fromPercentEncoding(fields[1]);
        const QString tag = QString::fromLatin1(fields[2]);
        if (!IsPlainFullPath(target) || !TagPattern().match(tag).hasMatch())
            return std::nullopt;
        if (kind == "stage" && fields.size() == 3) {
            for (JournalFile& earlier : journal.files)
                earlier.superseded = earlier.superseded || earlier.target == target;
            journal.files.push_back({target, tag});
            continue;
        }
        const auto file = std::ranges::find_if(
            journal.files, [&](const JournalFile& each) { return each.target == target && each.tag == tag; });
        if (file == journal.files.end())
            return std::nullopt;
        if (kind == "taken" && fields.size() == 3)
            file->taken = true;
        else if (kind != "file" || fields.size() != 7 || !ReadFileRecord(fields, *file))
            return std::nullopt;
    }
    return journal;
}

} // namespace journal
