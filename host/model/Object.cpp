#include "model/Object.h"

#include "model/CustSection.h"
#include "model/Schema.h"

#include <atomic>
#include <utility>

namespace {

std::atomic<quint64> g_nChanges{0};

bool AreOfOneClass(const CNyObject& object, const CNyObject* other)
{
    return other && &CNySchema::ClassOf(object) == &CNySchema::ClassOf(*other);
}

} // namespace

CNyObject::~CNyObject()
{
    if (m_pLifeToken) {
        m_pLifeToken->isAlive = false;
        CNyLifeToken::Release(m_pLifeToken);
    }
}

CNyCustSection* CNyObject::GetCustSection() const
{
    auto* top = const_cast<CNyObject*>(this);
    while (top->m_pParent)
        top = top->m_pParent;
    return dynamic_cast<CNyCustSection*>(top);
}

bool CNyObject::IsWithin(const CNyObject* ancestor) const
{
    return this == ancestor || (m_pParent && m_pParent->IsWithin(ancestor));
}

bool CNyObject::CopyFrom(const CNyObject* source)
{
    if (!AreOfOneClass(*this, source))
        return false;
    if (!CNySchema::AreEqual(*this, *source)) {
        // The copy is complete before anything changes here, so it doesn't matter where the source lies.
        CNySchema::Transfer(*this, *CNySchema::Clone(*source));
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
