#pragma once

#include <QHashFunctions>
#include <QStringView>

/// Hashes a text regardless of case, without making a folded copy of it.
inline size_t CaselessHash(QStringView text)
{
    constexpr size_t kMultiplier = 1099511628211U;
    constexpr char16_t kLastAscii = 0x7f;
    size_t hash = 0;
    for (const QChar character : text) {
        // Half a surrogate pair can't be folded by itself, so it is left to the comparison.
        if (character.isSurrogate())
            continue;
        // Nearly every id is ASCII, which needs no look into the Unicode tables.
        char16_t folded = character.unicode();
        if (folded > kLastAscii)
            folded = character.toCaseFolded().unicode();
        else if (folded >= u'A' && folded <= u'Z')
            folded += u'a' - u'A';
        hash = (hash ^ folded) * kMultiplier;
    }
    return qHash(hash);
}
