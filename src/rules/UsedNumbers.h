#pragma once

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
    /// Kept apart so that one huge number doesn't blow up the bitmap. A large file has hundreds of thousands, so they
    /// lie in one block, which is sorted at the first look-up and kept so by putting later ones in their places.
    mutable std::vector<int> m_large;
    mutable bool m_bLargeSorted = false;
};
