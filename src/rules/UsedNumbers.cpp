#include "rules/UsedNumbers.h"

#include "base/Text.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

/// Files number texts in series a million apart, so the bitmap reaches past several of them: a hashed set of
/// hundreds of thousands of numbers costs more to fill than the walk that finds them. At most 4 MB.
constexpr int kBitmapLimit = 1 << 24;

/// Whether the text begins with the base in any letter case. A file's ids and the bases are plain ASCII, which letters
/// of both cases tell apart by one bit: only where either has another character does the full folding decide.
bool StartsWithNoCase(QStringView text, QStringView base)
{
    if (text.size() < base.size())
        return false;
    for (qsizetype index = 0; index < base.size(); ++index) {
        const char16_t got = text[index].unicode();
        const char16_t wanted = base[index].unicode();
        if (got == wanted)
            continue;
        if (got >= 0x80 || wanted >= 0x80)
            return text.startsWith(base, Qt::CaseInsensitive);
        const char16_t folded = got | 0x20;
        if (folded != (wanted | 0x20) || folded < u'a' || folded > u'z')
            return false;
    }
    return true;
}

std::optional<int> NumberAfter(QStringView base, QStringView text)
{
    if (!StartsWithNoCase(text, base))
        return std::nullopt;
    qint64 number = 0;
    for (const QChar digit : text.mid(base.size())) {
        if (!IsAsciiDigit(digit))
            return std::nullopt;
        number = number * 10 + (digit.unicode() - u'0');
        if (number > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(number);
}

} // namespace

void CUsedNumbers::Add(int number)
{
    if (number >= kBitmapLimit) {
        // New ids mostly take rising numbers, which belong at the end.
        m_large.insert(m_bLargeSorted ? std::ranges::upper_bound(m_large, number) : m_large.end(), number);
        return;
    }
    if (number >= std::ssize(m_small))
        m_small.resize(2 * number + 1);
    m_small[number] = true;
}

void CUsedNumbers::Add(QStringView base, QStringView text)
{
    if (const auto number = NumberAfter(base, text))
        Add(*number);
}

bool CUsedNumbers::Contains(int number) const
{
    if (number >= kBitmapLimit) {
        if (!std::exchange(m_bLargeSorted, true))
            std::ranges::sort(m_large);
        return std::ranges::binary_search(m_large, number);
    }
    return number < std::ssize(m_small) && m_small[number];
}

int CUsedNumbers::FirstFree(int start) const
{
    while (Contains(start))
        ++start;
    return start;
}
