#include "model/XmlOutline.h"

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

} // namespace

std::vector<XmlSpan> OutlineXml(QByteArrayView content, qsizetype from, int maxDepth)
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
