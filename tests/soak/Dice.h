#pragma once

#include <QString>

#include <iterator>
#include <random>

/// Every choice of a walk. The same seed gives the same choices on every machine.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// From 0 to `limit` - 1; 0 when there is nothing to choose from.
    int Below(qsizetype limit) { return limit > 0 ? static_cast<int>(m_engine() % limit) : 0; }
    bool Percent(int chance) { return Below(100) < chance; }

    /// A default value when the range is empty.
    template <class Range>
    auto OneOf(const Range& range) -> std::ranges::range_value_t<Range>
    {
        if (std::ssize(range) == 0)
            return {};
        return *std::next(std::begin(range), Below(std::ssize(range)));
    }

    /// A row of a table, as often as its `weight` says.
    template <class Row, size_t kCount>
    const Row& Weighted(const Row (&rows)[kCount])
    {
        int total = 0;
        for (const Row& row : rows)
            total += row.weight;
        const Row* row = rows;
        for (int rest = Below(total); rest >= row->weight; ++row)
            rest -= row->weight;
        return *row;
    }

    /// Something to type: a fresh name, a word that the files use, a number or an odd text.
    QString Text();
    /// A text that is long, blank, or full of what some syntax gives a meaning to.
    QString OddText();
    QString Number();

private:
    std::mt19937 m_engine;
};
