/*
 * Setters of names, ids and aliases store the new value first and then tell the list that holds
 * the element, found through the parent at that moment, that its look-up tables are stale; without
 * such a list the notice is skipped.
 */
#include "model/Element.h"

#include "model/CustSection.h"
#include "model/List.h"
#include "model/Schema.h"

#include <algorithm>

void CNyElement::SetElementId(const QString& id)
{
    if (id == m_strElementId)
        return;
    Assign(m_strElementId, id);
    OnKeysChanged();
}

CNyChildList* CNyElement::GetList() const
{
    CNyObject* parent = GetParent();
    if (!parent)
        return nullptr;
    const CNyClass& owner = CNySchema::ClassOf(*parent);
    // Parts are told apart by address: a part has the same parent as the list's items but isn't in
    // that list.
    const bool isPart = std::ranges::any_of(owner.parts, [&](const auto part) { return &part(*parent) == this; });
    return owner.list && !isPart ? &owner.list(*parent) : nullptr;
}

void CNyElement::OnKeysChanged()
{
    if (CNyChildList* list = GetList())
        list->OnKeysChanged(*this);
}

void CNyElement::OnNameChanged()
{
    if (CNyChildList* list = GetList())
        list->OnNameChanged(*this);
}

void CNyNamedElement::SetName(const QString& name)
{
    Assign(m_strName, name);
    OnNameChanged();
}

QString CNyNamedElement::GetMenuGroupName() const
{
    // Empty while the element belongs to no file.
    const CNyCustSection* section = GetCustSection();
    return section ? section->GetMenuGroupName() : QString();
}

void CNyAliasedElement::SetAliases(const QStringList& aliases)
{
    Assign(m_aliases, aliases);
    OnKeysChanged();
}

void CNyAliasedElement::AddAlias(const QString& alias)
{
    SetAliases(m_aliases + QStringList{alias});
}
