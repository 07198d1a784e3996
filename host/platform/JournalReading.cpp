// How a start reads a journal: no further than one of ours could reach, each line checked as it comes, then parsed.

#include "platform/JournalParts.h"

#include "platform/DiskFile.h"

#include <QHash>
#include <QUrl>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace journal {

namespace {

/// The fields of a line, split at its spaces. A line of ours has at most seven; the eighth holds the rest of a longer
/// one, which no kind of line takes.
struct Fields
{
    static constexpr size_t kMost = 8;

    std::array<QByteArrayView, kMost> at;
    qsizetype size = 0;

    explicit Fields(QByteArrayView line)
    {
        for (qsizetype start = 0;;) {
            const qsizetype space = size + 1 < qsizetype(kMost) ? line.indexOf(' ', start) : -1;
            at[size++] = line.sliced(start, (space < 0 ? line.size() : space) - start);
            if (space < 0)
                return;
            start = space + 1;
        }
    }
};

/// Reads a `file` line's sizes and digests. False when one of them is malformed.
bool ReadFileRecord(const Fields& fields, JournalFile& file)
{
    bool ok[2] = {};
    file.staged.size = fields.at[3].toLongLong(&ok[0]);
    file.staged.digest = QByteArray::fromHex(fields.at[4].toByteArray());
    file.old.size = std::max<qint64>(fields.at[5].toLongLong(&ok[1]), -1);
    file.old.digest = QByteArray::fromHex(fields.at[6].toByteArray());
    file.recorded = true;
    return ok[0] && ok[1] && file.staged.size >= 0 && !file.staged.digest.isEmpty() &&
           (file.old.size < 0 || !file.old.digest.isEmpty());
}

/// A target as a save writes it: a full path without an empty part, a `.` or a `..` in it, so that a journal can name
/// no file by another way.
bool IsPlainFullPath(const QString& path)
{
    if (!path.startsWith('/') || path.endsWith('/'))
        return false;
    for (qsizetype start = 1; start < path.size();) {
        const qsizetype slash = path.indexOf('/', start);
        const QStringView part = QStringView(path).sliced(start, (slash < 0 ? path.size() : slash) - start);
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
        start = slash < 0 ? path.size() : slash + 1;
    }
    return true;
}

/// A tag as a save gives it, read without a pattern, for a journal may hold many.
bool IsTag(QByteArrayView tag)
{
    constexpr qsizetype kTagDigits = 16;
    return tag.size() == kTagDigits && std::ranges::all_of(tag, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

/// A target as a journal writes it, read back.
QString Decoded(QByteArrayView encoded)
{
    return encoded.contains('%') ? QUrl::fromPercentEncoding(encoded.toByteArray()) : QString::fromUtf8(encoded);
}

/// Whether `encoded`, which names `target`, is written as a journal writes that name (Encoded); the bytes that it never
/// encodes are told apart at once.
bool IsAsWritten(QByteArrayView encoded, const QString& target)
{
    const bool plain = std::ranges::all_of(encoded, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_' || c == '~' || c == '/';
    });
    return plain || Encoded(target) == encoded;
}

/// The lines of `content` that were written whole, each a view of it without its end.
std::vector<QByteArrayView> WholeLines(const QByteArray& content)
{
    std::vector<QByteArrayView> lines;
    // A line that the process was writing when it died was never flushed, and what it announces never happened.
    for (qsizetype start = 0, end = 0; (end = content.indexOf('\n', start)) >= 0; start = end + 1)
        lines.push_back(QByteArrayView(content).sliced(start, end - start));
    return lines;
}

/// The lines of a journal that were written whole, without their checks; nothing when there are none or a check fails
/// under `key`. Those of a save that had no key come as they are.
std::optional<std::vector<QByteArrayView>> JournalLines(const QByteArray& content, const QString& path,
                                                        const QByteArray& key)
{
    std::vector<QByteArrayView> lines = WholeLines(content);
    if (lines.empty())
        return std::nullopt;
    if (lines.front() == UncheckedJournalHeader())
        return lines;
    QByteArray chain = JournalChainStart(path);
    for (QByteArrayView& line : lines) {
        QByteArray text;
        if (!IsCheckedLine(line, chain, key, text))
            return std::nullopt;
        line = line.first(text.size());
    }
    return lines;
}

/// The journal that `lines` without their checks make, its header first, in one pass: a file is found by its target
/// and tag through an index, for a journal may name many. Nothing when a line is not of a journal.
std::optional<Journal> ParseLines(const std::vector<QByteArrayView>& lines)
{
    Journal journal;
    // The latest stage of each target, by the bytes that name it, which is the stage that the target's later lines
    // speak of: a journal of ours writes a name in one way, and records at the commit only the latest stage of each.
    QHash<QByteArrayView, size_t> latest;
    latest.reserve(lines.size());
    journal.files.reserve(lines.size());
    for (size_t i = 1; i < lines.size(); ++i) {
        const Fields fields(lines[i]);
        const QByteArrayView kind = fields.at[0];
        if ((kind == "commit" || kind == "abort") && fields.size == 1) {
            (kind == "commit" ? journal.committed : journal.aborted) = true;
            continue;
        }
        if (fields.size < 3 || !IsTag(fields.at[2]))
            return std::nullopt;
        if (kind == "stage" && fields.size == 3) {
            // A save writes each name in one way alone; a journal that spells one in another was not written by one,
            // and would have a file named twice.
            const QString target = Decoded(fields.at[1]);
            if (!IsPlainFullPath(target) || !IsAsWritten(fields.at[1], target))
                return std::nullopt;
            size_t& stage = latest[fields.at[1]];
            if (stage > 0)
                journal.files[stage - 1].superseded = true;
            journal.files.push_back({target, QString::fromLatin1(fields.at[2])});
            stage = journal.files.size();
            continue;
        }
        const auto found = latest.constFind(fields.at[1]);
        if (found == latest.cend() || journal.files[*found - 1].tag != QLatin1StringView(fields.at[2]))
            return std::nullopt;
        JournalFile& file = journal.files[*found - 1];
        if (kind == "taken" && fields.size == 3)
            file.taken = true;
        else if (kind != "file" || fields.size != 7 || !ReadFileRecord(fields, file))
            return std::nullopt;
    }
    return journal;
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
            // What the line says, without its check.
            QByteArrayView said = line;
            if (lines == 0 && line == UncheckedJournalHeader()) {
                // A save that had no key to check its journal with: nothing in it is obeyed, only told.
                unchecked = true;
            } else if (!unchecked) {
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
                said = text;
            }
            files += said.startsWith("stage ") ? 1 : 0;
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
    const std::optional<std::vector<QByteArrayView>> checked = JournalLines(content, path, key);
    if (!checked || (checked->front() != JournalHeader() && checked->front() != UncheckedJournalHeader()))
        return std::nullopt;
    return ParseLines(*checked);
}

std::optional<Journal> ParseCopiedJournal(const QByteArray& content)
{
    std::vector<QByteArrayView> lines = WholeLines(content);
    for (QByteArrayView& line : lines) {
        const qsizetype space = line.lastIndexOf(' ');
        if (space < 0)
            return std::nullopt;
        line = line.first(space);
    }
    if (lines.empty() || lines.front() != JournalHeader())
        return std::nullopt;
    return ParseLines(lines);
}

} // namespace journal
