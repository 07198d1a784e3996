#pragma once

#include <QHash>

/// Remembers what one operation has copied. Each reference to an element gets a copy of its own, so in a densely
/// interlinked file the copies would multiply without bound. The ledger allows far more repeated copies than any
/// sensible file calls for; beyond that, references share the first copy, as they share the element in their source.
template <typename Element>
class CCopyLedger
{
public:
    static constexpr int kMaxRepeatedCopies = 2'000;
    static constexpr int kMaxRepeatedItems = 100'000;

    /// The copy for one more reference to `source`, which holds `itemCount` items: what `makeCopy()` gives, or an
    /// earlier copy once the allowance is spent.
    template <typename MakeCopy>
    const Element* CopyFor(const Element* source, int itemCount, MakeCopy makeCopy)
    {
        const Element* first = m_firstCopies.value(source);
        if (!first)
            return m_firstCopies[source] = makeCopy();
        if (m_nRepeatedCopies >= kMaxRepeatedCopies || itemCount > kMaxRepeatedItems - m_nRepeatedItems)
            return first;
        ++m_nRepeatedCopies;
        m_nRepeatedItems += itemCount;
        return makeCopy();
    }

private:
    QHash<const Element*, const Element*> m_firstCopies;
    int m_nRepeatedCopies = 0;
    int m_nRepeatedItems = 0;
};
