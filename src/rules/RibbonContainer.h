#pragma once

#include "model/RibbonItems.h"
#include "rules/ActionTypes.h"

#include <optional>

/// One view of the five things that hold ribbon items: quick access toolbar, panel, split button, row and sub-panel.
/// It makes the items that go into them, and gives null for an item that the container does not take.
class CRibbonContainer
{
public:
    /// Nothing when the object holds no ribbon items.
    static std::optional<CRibbonContainer> Of(CNyObject* object);
    /// Nothing when the object is not of that kind either.
    static std::optional<CRibbonContainer> Of(CNyObject* object, RibbonParentKind kind);

    RibbonParentKind GetKind() const { return m_kind; }
    CNyList<CNyRibbonItem>& Items() const { return *m_pItems; }
    CNyCustSection* GetCustSection() const { return m_pItems->GetOwner()->GetCustSection(); }
    bool IsWithin(const CNyObject* ancestor) const { return m_pItems->GetOwner()->IsWithin(ancestor); }

    /// Only the item itself gets new ids, not the items below it. From another file it brings its commands along.
    CNyRibbonItem* InsertItemCopy(const CNyRibbonItem* source, int position) const;
    CNyRibbonCommandButton* InsertCommand(CNyMenuMacro* command, int position) const;
    CNyRibbonSplitButton* AppendDropDown() const;

    /// An item as the model makes it, with a new element id.
    template <typename Item>
    Item* InsertNew(int position) const
    {
        return static_cast<Item*>(InsertNew(position, Item::kType));
    }

private:
    CRibbonContainer(CNyList<CNyRibbonItem>& items, RibbonParentKind kind) : m_pItems(&items), m_kind(kind) {}

    bool Takes(RibbonItemType type) const;
    CNyRibbonItem* InsertNew(int position, RibbonItemType type) const;

    CNyList<CNyRibbonItem>* m_pItems;
    RibbonParentKind m_kind;
};
