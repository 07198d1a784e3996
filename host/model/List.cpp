#include "model/List.h"

#include "model/CaselessHash.h"
#include "model/Schema.h"
#include "platform/Workers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>

namespace {

bool Contains(const auto& keys, const QString& key)
{
    return std::ranges::any_of(keys, [&](const QString& held) {
        // Nearly every key is looked up as it is spelt, and the caseless comparison folds each character.
        return held.size() == key.size() && (held == key || held.compare(key, Qt::CaseInsensitive) == 0);
    });
}

/// The last elements of a list are searched one by one. A new element gets its keys just after it was appended, so
/// this lets a long import alternate between appending and looking up without ever rebuilding a table.
constexpr size_t kUnhashedTail = 8;

/// Finds the first element of a list that has a key. It catches up with appended elements by itself. The slots lie
/// in one block, because with a node for each key the look-ups in a large file mostly wait for memory.
class KeyTable
{
public:
    template <class KeysOf>
    CNyElement* Find(const CNyChildList::Storage& elements, const QString& key, KeysOf keysOf)
    {
        if (key.isEmpty())
            return nullptr;
        CatchUp(elements, keysOf);
        return FindAsHashed(elements, key, keysOf);
    }

    /// Find() with the table as it stands: what was appended since it was made is searched one by one.
    template <class KeysOf>
    CNyElement* FindAsHashed(const CNyChildList::Storage& elements, const QString& key, KeysOf keysOf) const
    {
        if (key.isEmpty())
            return nullptr;
        if (CNyElement* hashed = m_slots.empty() ? nullptr : SlotOf(CaselessHash(key), key, keysOf).element)
            return hashed;
        for (const auto& element : elements | std::views::drop(m_nHashed)) {
            if (Contains(keysOf(*element), key))
                return element.get();
        }
        return nullptr;
    }

    /// Hashes the elements that lie before the list's unhashed tail and are not hashed yet.
    template <class KeysOf>
    void CatchUp(const CNyChildList::Storage& elements, KeysOf keysOf)
    {
        if (m_nHashed + kUnhashedTail < elements.size()) {
            size_t keys = m_nUsed;
            for (size_t index = m_nHashed; index + kUnhashedTail < elements.size(); ++index)
                keys += std::size(keysOf(*elements[index]));
            Reserve(keys);
        }
        if constexpr (std::is_same_v<std::invoke_result_t<KeysOf, const CNyElement&>, std::span<const QString, 1>>) {
            if (m_nHashed + kShareHashingFrom + kUnhashedTail <= elements.size())
                return CatchUpShared(elements, keysOf);
        }
        for (; m_nHashed + kUnhashedTail < elements.size(); ++m_nHashed) {
            for (const QString& held : keysOf(*elements[m_nHashed]))
                Add(elements[m_nHashed].get(), held, keysOf);
        }
    }

    /// Whether any key was hashed: a list within its unhashed tail has no table.
    bool IsMade() const { return !m_slots.empty(); }

private:
    /// From this many elements of one key each, their keys are hashed on the pool's threads, which also wait for the
    /// memory of the elements and their keys side by side, and then put in the table in order on this one.
    static constexpr size_t kShareHashingFrom = 4096;
    static constexpr size_t kElementsPerPiece = 1024;

    template <class KeysOf>
    void CatchUpShared(const CNyChildList::Storage& elements, KeysOf keysOf)
    {
        const size_t end = elements.size() - kUnhashedTail;
        std::vector<size_t> hashes(end - m_nHashed);
        const size_t pieces = (hashes.size() + kElementsPerPiece - 1) / kElementsPerPiece;
        RunInPieces(
            pieces,
            [&](size_t piece) {
                const size_t last = std::min(hashes.size(), (piece + 1) * kElementsPerPiece);
                for (size_t i = piece * kElementsPerPiece; i < last; ++i)
                    hashes[i] = CaselessHash(keysOf(*elements[m_nHashed + i])[0]);
            },
            WorkerThreadCount());
        for (size_t i = 0; m_nHashed < end; ++m_nHashed, ++i)
            Add(elements[m_nHashed].get(), keysOf(*elements[m_nHashed])[0], hashes[i], keysOf);
    }

    struct Slot
    {
        size_t hash = 0;
        CNyElement* element = nullptr;
    };

    /// The first slot from the hash's own that is free or matches. At least half of the slots are free.
    Slot& Probe(size_t hash, auto matches) { return const_cast<Slot&>(std::as_const(*this).Probe(hash, matches)); }
    const Slot& Probe(size_t hash, auto matches) const
    {
        for (size_t index = hash;; ++index) {
            const Slot& slot = m_slots[index & (m_slots.size() - 1)];
            if (!slot.element || (slot.hash == hash && matches(*slot.element)))
                return slot;
        }
    }

    Slot& SlotOf(size_t hash, const QString& key, auto keysOf)
    {
        return const_cast<Slot&>(std::as_const(*this).SlotOf(hash, key, keysOf));
    }
    const Slot& SlotOf(size_t hash, const QString& key, auto keysOf) const
    {
        return Probe(hash, [&](const CNyElement& element) { return Contains(keysOf(element), key); });
    }

    void Add(CNyElement* element, const QString& key, auto keysOf) { Add(element, key, CaselessHash(key), keysOf); }

    void Add(CNyElement* element, const QString& key, size_t hash, auto keysOf)
    {
        if (2 * m_nUsed >= m_slots.size())
            Grow();
        if (Slot& slot = SlotOf(hash, key, keysOf); !slot.element) {
            slot = {hash, element};
            ++m_nUsed;
        }
    }

    void Grow() { Resize(std::max(kFirstSize, 2 * m_slots.size())); }

    /// Room for `keys` keys, so that a table made for a whole list is made at its size once, and not copied at each
    /// doubling on the way there.
    void Reserve(size_t keys)
    {
        if (2 * keys > m_slots.size())
            Resize(std::bit_ceil(std::max(kFirstSize, 2 * keys)));
    }

    void Resize(size_t slots)
    {
        for (const Slot& slot : std::exchange(m_slots, std::vector<Slot>(slots))) {
            if (slot.element)
                Probe(slot.hash, [](const CNyElement&) { return false; }) = slot;
        }
    }

    static constexpr size_t kFirstSize = 64;

    /// Their number is a power of two.
    std::vector<Slot> m_slots;
    size_t m_nUsed = 0;
    size_t m_nHashed = 0;
};

/// How many CNySharedLookups this thread is within.
thread_local int t_nSharedLookups = 0;

/// A look-up in the table that `table` gives, which makes it when the list has none yet; among threads that share the
/// model, in the table as it stands, or one by one where there is none.
template <class TableOf, class KeysOf>
CNyElement* FindKey(const CNyChildList::Storage& elements, TableOf table, const QString& key, KeysOf keysOf)
{
    if (t_nSharedLookups == 0)
        return table(true)->Find(elements, key, keysOf);
    static const KeyTable kNone;
    const KeyTable* made = table(false);
    return (made ? *made : kNone).FindAsHashed(elements, key, keysOf);
}

} // namespace

CNySharedLookups::CNySharedLookups()
{
    ++t_nSharedLookups;
}

CNySharedLookups::~CNySharedLookups()
{
    --t_nSharedLookups;
}

/// Made by the first look-up, or ahead of it by HashIds(), and dropped when the hashed part of the list changes.
struct CNyChildList::Index
{
    KeyTable byId;
    KeyTable byAlias;
    KeyTable byName;
};

CNyChildList::CNyChildList(CNyObject& owner) : m_owner(owner) {}

CNyChildList::~CNyChildList() = default;

int CNyChildList::IndexOf(const CNyObject* element) const
{
    const auto found = std::ranges::find_if(m_elements, [=](const auto& held) { return held.get() == element; });
    return found == m_elements.end() ? -1 : static_cast<int>(found - m_elements.begin());
}

bool CNyChildList::RemoveAt(int index)
{
    if (!ElementAt(index))
        return false;
    m_elements.erase(m_elements.begin() + index);
    m_pIndex.reset();
    m_owner.MarkModified();
    m_owner.OnItemsChanged();
    return true;
}

bool CNyChildList::Move(int from, int to)
{
    if (!ElementAt(from))
        return false;
    if (!ElementAt(to))
        to = GetCount() - 1;
    if (from == to)
        return true;
    auto element = std::move(m_elements[from]);
    m_elements.erase(m_elements.begin() + from);
    m_elements.insert(m_elements.begin() + to, std::move(element));
    m_pIndex.reset();
    m_owner.MarkModified();
    m_owner.OnItemsChanged();
    return true;
}

CNyElement* CNyChildList::ElementAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_elements[index].get() : nullptr;
}

std::span<const QString, 1> CNyChildList::IdsOf(const CNyElement& element)
{
    return std::span<const QString, 1>(&element.m_strElementId, 1);
}

CNyElement* CNyChildList::ElementById(const QString& id) const
{
    return FindKey(
        m_elements, [this](bool make) { return make       ? &GetIndex().byId
                                               : m_pIndex ? &m_pIndex->byId
                                                          : nullptr; }, id,
        &IdsOf);
}

void CNyChildList::HashIds() const
{
    GetIndex().byId.CatchUp(m_elements, &IdsOf);
}

bool CNyChildList::HasHashedIds() const
{
    return m_pIndex && m_pIndex->byId.IsMade();
}

CNyElement* CNyChildList::ElementByAlias(const QString& alias) const
{
    return FindKey(
        m_elements, [this](bool make) { return make       ? &GetIndex().byAlias
                                               : m_pIndex ? &m_pIndex->byAlias
                                                          : nullptr; },
        alias, &AliasesOf);
}

void CNyChildList::HashAliases() const
{
    GetIndex().byAlias.CatchUp(m_elements, &AliasesOf);
}

QStringList CNyChildList::AliasesOf(const CNyElement& element)
{
    return CNySchema::ClassOf(element).isAliased ? static_cast<const CNyAliasedElement&>(element).GetAliases()
                                                 : QStringList();
}

CNyElement* CNyChildList::ElementByName(const QString& name) const
{
    return FindKey(
        m_elements, [this](bool make) { return make       ? &GetIndex().byName
                                               : m_pIndex ? &m_pIndex->byName
                                                          : nullptr; },
        name,
        [](const CNyElement& element) {
            return std::array{CNySchema::ClassOf(element).isNamed
                                  ? static_cast<const CNyNamedElement&>(element).GetName()
                                  : QString()};
        });
}

CNyElement* CNyChildList::InsertElement(int position, int typeCode)
{
    const auto& classes = CNySchema::ClassOf(m_owner).childClasses;
    const auto found = std::ranges::find(classes, typeCode, &CNyClass::typeCode);
    if (found == classes.end())
        return nullptr;
    m_owner.MarkModified();
    CNyElement* element = Adopt(position, CNySchema::Create(**found));
    m_owner.OnItemsChanged();
    return element;
}

CNyElement* CNyChildList::InsertElementCopy(int position, const CNyElement* source)
{
    const auto& classes = CNySchema::ClassOf(m_owner).childClasses;
    if (!source || std::ranges::find(classes, &CNySchema::ClassOf(*source)) == classes.end())
        return nullptr;
    m_owner.MarkModified();
    CNyElement* element = Adopt(position, CNySchema::Clone(*source));
    m_owner.OnItemsChanged();
    return element;
}

CNyElement* CNyChildList::Adopt(int position, std::unique_ptr<CNyObject> child)
{
    std::unique_ptr<CNyElement> element(static_cast<CNyElement*>(child.release()));
    element->m_pParent = &m_owner;
    if (!ElementAt(position))
        return m_elements.emplace_back(std::move(element)).get();
    m_pIndex.reset();
    return m_elements.insert(m_elements.begin() + position, std::move(element))->get();
}

void CNyChildList::Clear()
{
    m_elements.clear();
    m_pIndex.reset();
}

CNyChildList::Index& CNyChildList::GetIndex() const
{
    if (!m_pIndex)
        m_pIndex = std::make_unique<Index>();
    return *m_pIndex;
}

bool CNyChildList::IsHashed(const CNyElement& element) const
{
    const auto tail = m_elements | std::views::reverse | std::views::take(kUnhashedTail);
    return m_pIndex && std::ranges::none_of(tail, [&](const auto& held) { return held.get() == &element; });
}

void CNyChildList::OnKeysChanged(const CNyElement& element)
{
    if (IsHashed(element))
        m_pIndex.reset();
    m_owner.OnItemsChanged();
}

void CNyChildList::OnNameChanged(const CNyElement& element)
{
    if (IsHashed(element))
        m_pIndex->byName = {};
}
