#pragma once

#include <QStringView>

#include <optional>
#include <set>
#include <vector>

/// The number at the end of `text` when it is `base`, in any letter case, followed by nothing but digits. No digits
/// count as 0, and too many for an int as no number.
std::optional<int> NumberAfter(QStringView base, QStringView text);

/// The numbers that a series of ids, names or aliases has taken.
class CUsedNumbers
{
public:
    void Add(int number);
    /// Adds the NumberAfter() `base`, if `text` has one.
    void Add(QStringView base, QStringView text);
    bool Contains(int number) const;
    /// The smallest number from `start` upward that is not used.
    int FirstFree(int start) const;

private:
    std::vector<bool> m_small;
    /// Rare, and kept apart so that one huge number doesn't blow up the bitmap.
    std::set<int> m_large;
};
