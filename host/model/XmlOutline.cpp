#include "model/XmlOutline.h"

#include "platform/Workers.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

/// The first quote, `>` or `<` from `at` on, or `end`. Most of a file's bytes lie in start tags, so this takes
/// sixteen at a time where it can.
const char* FindTagStop(const char* at, const char* end)
{
#ifdef __SSE2__
    const __m128i quotes = _mm_set1_epi8('"');
    const __m128i apostrophes = _mm_set1_epi8('\'');
    const __m128i closes = _mm_set1_epi8('>');
    const __m128i opens = _mm_set1_epi8('<');
    for (; end - at >= 16; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quotes), _mm_cmpeq_epi8(bytes, apostrophes)),
                         _mm_or_si128(_mm_cmpeq_epi8(bytes, closes), _mm_cmpeq_epi8(bytes, opens)));
        if (const int mask = _mm_movemask_epi8(stops))
            return at + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    while (at < end && *at != '"' && *at != '\'' && *at != '>' && *at != '<')
        ++at;
    return at;
}

const char* Find(const char* from, const char* end, char byte)
{
    return from < end ? static_cast<const char*>(std::memchr(from, byte, end - from)) : nullptr;
}

/// What follows the `>` of the start tag that starts at `at`, or null; whether the tag ends with `/>`.
const char* SkipStartTag(const char* at, const char* end, bool& isEmpty)
{
    for (++at; (at = FindTagStop(at, end)) < end; ++at) {
        switch (*at) {
        case '"':
        case '\'':
            // A value can't hold its own quote, so its end is the next one.
            at = Find(at + 1, end, *at);
            if (!at)
                return nullptr;
            break;
        case '>':
            isEmpty = at[-1] == '/';
            return at + 1;
        case '<':
            return nullptr;
        default:
            break;
        }
    }
    return nullptr;
}

/// What follows the comment that starts at `at`, or null when it doesn't end as XML has it.
const char* SkipComment(const char* at, const char* end)
{
    for (at += 4; (at = Find(at, end, '-'));) {
        if (end - at >= 2 && at[1] == '-')
            return end - at >= 3 && at[2] == '>' ? at + 3 : nullptr;
        ++at;
    }
    return nullptr;
}

/// The pass on one thread.
std::vector<XmlSpan> OutlineInOne(QByteArrayView content, qsizetype from, int maxDepth)
{
    const char* const begin = content.data();
    const char* const end = begin + content.size();
    std::vector<XmlSpan> spans;
    // For each open element, its span, or -1 when it is too deep to have one.
    std::vector<qsizetype> open;
    open.reserve(64);
    for (const char* at = begin + from; (at = Find(at, end, '<'));) {
        const char second = end - at > 1 ? at[1] : '\0';
        if (second == '/') {
            if (open.empty())
                return {};
            if (const qsizetype span = open.back(); span >= 0)
                spans[span].contentEnd = at - begin;
            open.pop_back();
            at = Find(at + 2, end, '>');
            if (!at)
                return {};
            if (open.empty())
                return spans;
            ++at;
        } else if (second == '!' && QByteArrayView(at, end).startsWith("<!--")) {
            if (open.empty())
                return {};
            if (const qsizetype span = open.back(); span >= 0)
                spans[span].isPlain = false;
            at = SkipComment(at, end);
            if (!at)
                return {};
        } else if (second == '!' || second == '?') {
            return {};
        } else {
            bool isEmpty = false;
            const char* const after = SkipStartTag(at, end, isEmpty);
            if (!after)
                return {};
            const int depth = static_cast<int>(open.size());
            const bool isKept = depth <= maxDepth;
            if (isKept)
                spans.push_back({at - begin, -1, depth, true});
            if (isEmpty && open.empty())
                return spans;
            if (!isEmpty)
                open.push_back(isKept ? static_cast<qsizetype>(spans.size()) - 1 : -1);
            at = after;
        }
    }
    return {};
}

/// What the pass meets, in document order: each `<` that begins something, and what it began.
struct TagEvent
{
    enum Kind : char
    {
        kStart,
        kEmpty,
        kEnd,
        kComment,
        /// Where the pass gives up: it can't tell where something ends, or it meets what a reader refuses.
        kRefused,
    };
    qsizetype at = 0;
    Kind kind = kStart;
};

/// One piece of the content, from a `<` to the next piece's: its events, and where the last of them ended.
struct OutlinePiece
{
    qsizetype start = 0;
    qsizetype end = 0;
    std::vector<TagEvent> events;
    qsizetype reached = 0;
};

/// The events of the things that begin within the piece, as OutlineInOne meets them.
void ScanPiece(const char* begin, const char* end, OutlinePiece& piece)
{
    const char* at = begin + piece.start;
    const char* const stop = begin + piece.end;
    const auto add = [&](const char* tag, TagEvent::Kind kind) { piece.events.push_back({tag - begin, kind}); };
    while ((at = Find(at, stop, '<'))) {
        const char* const tag = at;
        const char second = end - at > 1 ? at[1] : '\0';
        if (second == '/') {
            at = Find(at + 2, end, '>');
            if (!at)
                return add(tag, TagEvent::kRefused);
            add(tag, TagEvent::kEnd);
            ++at;
        } else if (second == '!' && QByteArrayView(at, end).startsWith("<!--")) {
            at = SkipComment(at, end);
            if (!at)
                return add(tag, TagEvent::kRefused);
            add(tag, TagEvent::kComment);
        } else if (second == '!' || second == '?') {
            return add(tag, TagEvent::kRefused);
        } else {
            bool isEmpty = false;
            at = SkipStartTag(at, end, isEmpty);
            if (!at)
                return add(tag, TagEvent::kRefused);
            add(tag, isEmpty ? TagEvent::kEmpty : TagEvent::kStart);
        }
        piece.reached = at - begin;
    }
}

/// From this size on, the content is cut into pieces at a `<`, which the pool's threads look through side by side.
/// A `<` stands for itself only in markup and in comments, so a piece is met as one pass meets it unless a comment,
/// or something that runs on as far as a `>` or a quote, goes past its end: then the pass runs again on one thread.
constexpr qsizetype kShareOutlineFrom = qsizetype{1} << 20;
constexpr qsizetype kPiecesPerThread = 4;

std::vector<OutlinePiece> ScanInPieces(QByteArrayView content, qsizetype from, int threads)
{
    const char* const begin = content.data();
    const char* const end = begin + content.size();
    const qsizetype count = qsizetype{threads} * kPiecesPerThread;
    std::vector<OutlinePiece> pieces;
    for (qsizetype i = 0; i < count; ++i) {
        const char* start = begin + from + (content.size() - from) * i / count;
        if (!(start = Find(start, end, '<')))
            break;
        if (!pieces.empty() && start - begin <= pieces.back().start)
            continue;
        if (!pieces.empty())
            pieces.back().end = start - begin;
        pieces.push_back({start - begin, content.size(), {}, start - begin});
    }
    RunInPieces(
        pieces.size(), [&](size_t i) { ScanPiece(begin, end, pieces[i]); }, threads);
    return pieces;
}

} // namespace

std::vector<XmlSpan> OutlineXml(QByteArrayView content, qsizetype from, int maxDepth, int threads)
{
    if (content.size() - from < kShareOutlineFrom || threads < 2)
        return OutlineInOne(content, from, maxDepth);
    const std::vector<OutlinePiece> pieces = ScanInPieces(content, from, threads);
    std::vector<XmlSpan> spans;
    std::vector<qsizetype> open;
    open.reserve(64);
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (const TagEvent& event : pieces[i].events) {
            switch (event.kind) {
            case TagEvent::kRefused:
                return {};
            case TagEvent::kEnd:
                if (open.empty())
                    return {};
                if (const qsizetype span = open.back(); span >= 0)
                    spans[span].contentEnd = event.at;
                open.pop_back();
                if (open.empty())
                    return spans;
                break;
            case TagEvent::kComment:
                if (open.empty())
                    return {};
                if (const qsizetype span = open.back(); span >= 0)
                    spans[span].isPlain = false;
                break;
            case TagEvent::kStart:
            case TagEvent::kEmpty: {
                const int depth = static_cast<int>(open.size());
                const bool isKept = depth <= maxDepth;
                if (isKept)
                    spans.push_back({event.at, -1, depth, true});
                if (event.kind == TagEvent::kEmpty && open.empty())
                    return spans;
                if (event.kind == TagEvent::kStart)
                    open.push_back(isKept ? static_cast<qsizetype>(spans.size()) - 1 : -1);
                break;
            }
            }
        }
        // The next piece was looked through from a `<` that the one pass would have skipped.
        if (i + 1 < pieces.size() && pieces[i].reached > pieces[i + 1].start)
            return OutlineInOne(content, from, maxDepth);
    }
    return {};
}
