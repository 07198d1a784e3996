#pragma once

#include <QSet>
#include <QStringView>

#include <vector>

/// The numbers that a series of ids, names or aliases has taken.
class CUsedNumbers
{
public:
    /// Adds the number at the end of `text` when it is `base`, in any letter case, followed by nothing but digits.
    /// No digits count as 0, and too many for an int as no number.
    void Add(QStringView base, QStringView text);
    bool Contains(int number) const;
    /// The smallest number from `start` upward that is not used.
    int FirstFree(int start) const;

private:
    void Add(int number);

    std::vector<bool> m_small;
    /// Rare, and kept apart so that one huge number doesn't blow up the bitmap.
    QSet<int> m_large;
};
