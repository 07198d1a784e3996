/*
 * Implements what all model objects share: the parent chain, change tracking, copying and life
 * tokens. A setter calls Assign(), which calls MarkModified() only if the value differs; that
 * raises a global count and flags the file at the top of the chain. Tokens come from one
 * mutex-guarded pool, and an object's destructor marks its token dead, so that references to it
 * read null from then on.
 */
#include "model/Object.h"

#include "model/CustSection.h"
#include "model/Schema.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <sanitizer/asan_interface.h>
#include <utility>
#include <vector>

namespace {

std::atomic<quint64> g_nChanges{0};

bool AreOfOneClass(const CNyObject& object, const CNyObject* other)
{
    return other && &CNySchema::ClassOf(object) == &CNySchema::ClassOf(*other);
}

/// Hands out room for one token at a time, and takes it back for the next. A file may be read on another thread.
class TokenPool
{
public:
    void* Take()
    {
        const std::lock_guard lock(m_mutex);
        Slot* slot = m_pFree;
        if (slot) {
            // Give() poisoned the whole slot, so it must be unpoisoned before its link can be
            // read.
            ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(Slot));
            m_pFree = slot->next;
        } else {
            if (m_nUnused == 0)
                AddBlock();
            // Slots go out from the front of the newest block: with 8192 unused the index is 0,
            // with 1 unused it is 8191.
            slot = &m_blocks.back()[kBlockSize - m_nUnused--];
            ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(Slot));
        }
        return slot;
    }

    void Give(void* token)
    {
        const std::lock_guard lock(m_mutex);
        auto* slot = static_cast<Slot*>(token);
        // The link overwrites the dead token's bytes, so the free list needs no memory of its own.
        // It must be written before the slot is poisoned.
        slot->next = std::exchange(m_pFree, slot);
        // The sanitizer then still tells a token that is used after it was freed.
        ASAN_POISON_MEMORY_REGION(slot, sizeof(Slot));
    }

private:
    union Slot {
        Slot* next;
        alignas(CNyLifeToken) std::byte token[sizeof(CNyLifeToken)];
    };
    static constexpr int kBlockSize = 8192;

    void AddBlock()
    {
        m_blocks.emplace_back(new Slot[kBlockSize]);
        ASAN_POISON_MEMORY_REGION(m_blocks.back().get(), kBlockSize * sizeof(Slot));
        m_nUnused = kBlockSize;
    }

    std::mutex m_mutex;
    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    int m_nUnused = 0;
    Slot* m_pFree = nullptr;
};

/// Never destroyed, for tokens are let go of until the very end of the program.
TokenPool& Tokens()
{
    static auto* const pool = new TokenPool;
    return *pool;
}

} // namespace

void* CNyLifeToken::operator new(size_t size)
{
    // Slots are sized for CNyLifeToken itself; a larger derived class would not fit.
    Q_ASSERT(size == sizeof(CNyLifeToken));
    return Tokens().Take();
}

void CNyLifeToken::operator delete(void* token)
{
    if (token)
        Tokens().Give(token);
}

CNyObject::~CNyObject()
{
    if (m_pLifeToken) {
        // The flag has to be cleared first, because Release() frees the token when no reference
        // holds it.
        m_pLifeToken->isAlive = false;
        CNyLifeToken::Release(m_pLifeToken);
    }
}

CNyCustSection* CNyObject::GetCustSection() const
{
    auto* top = const_cast<CNyObject*>(this);
    while (top->m_pParent)
        top = top->m_pParent;
    // Null when the topmost object is not a file, as in a tree that has not been attached to one.
    return dynamic_cast<CNyCustSection*>(top);
}

bool CNyObject::IsWithin(const CNyObject* ancestor) const
{
    return this == ancestor || (m_pParent && m_pParent->IsWithin(ancestor));
}

bool CNyObject::CopyFrom(const CNyObject* source)
{
    return CopyFrom(source, CNySchema::kNoThreads);
}

bool CNyObject::CopyFrom(const CNyObject* source, std::size_t parallelFrom)
{
    if (!AreOfOneClass(*this, source))
        return false;
    // Copying equal content leaves the file unmodified and keeps the existing children.
    if (!CNySchema::AreEqual(*this, *source)) {
        // The copy is complete before anything changes here, so it doesn't matter where the source lies.
        CNySchema::Transfer(*this, *CNySchema::Clone(*source, parallelFrom));
        MarkModified();
    }
    return true;
}

bool CNyObject::IsEqualTo(const CNyObject* other) const
{
    return AreOfOneClass(*this, other) && CNySchema::AreEqual(*this, *other);
}

void CNyObject::Assign(QString& field, const QString& value)
{
    if (field == value)
        return;
    field = value;
    MarkModified();
}

void CNyObject::Assign(QStringList& field, const QStringList& value)
{
    if (field == value)
        return;
    field = value;
    MarkModified();
}

void CNyObject::Assign(int& field, int value)
{
    // The exchange returns the old value, so storing an equal one counts as no change.
    if (std::exchange(field, value) != value)
        MarkModified();
}

void CNyObject::Assign(bool& field, bool value)
{
    if (std::exchange(field, value) != value)
        MarkModified();
}

quint64 CNyObject::CountAllChanges()
{
    return g_nChanges.load(std::memory_order_relaxed);
}

void CNyObject::MarkModified()
{
    // Relaxed order keeps the count exact across threads but makes no other data visible with it.
    g_nChanges.fetch_add(1, std::memory_order_relaxed);
    if (CNyCustSection* section = GetCustSection())
        section->SetModified(true);
}

CNyLifeToken* CNyObject::GetLifeToken() const
{
    if (!m_pLifeToken)
        m_pLifeToken = new CNyLifeToken;
    return m_pLifeToken;
}
