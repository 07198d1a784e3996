#include "model/Element.h"

#include "model/CustSection.h"
#include "model/List.h"

void CNyElement::SetElementId(const QString& id)
{
    if (id == m_strElementId)
        return;
    Assign(m_strElementId, id);
    OnKeysChanged();
}

void CNyElement::OnKeysChanged()
{
    if (m_pList)
        m_pList->OnKeysChanged(*this);
}

void CNyElement::OnNameChanged()
{
    if (m_pList)
        m_pList->OnNameChanged(*this);
}

void CNyNamedElement::SetName(const QString& name)
{
    Assign(m_strName, name);
    OnNameChanged();
}

QString CNyNamedElement::GetMenuGroupName() const
{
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
