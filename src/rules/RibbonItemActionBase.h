#pragma once

#include "rules/ActionShapes.h"
#include "rules/RibbonContainer.h"
#include "rules/RibbonRowAction.h"

// What the implementations of the ribbon item rules share.

ElementClipboardKind ClipboardKindOf(RibbonItemType type);

/// The container, if it is of that kind and the rule of that type of item serves that kind.
std::optional<CRibbonContainer> ContainerFor(RibbonItemType type, CNyObject* container, RibbonParentKind kind);

/// Whether the clipboard can be pasted among the items of that kind of container.
bool CanPasteAmongItemsOf(RibbonParentKind kind);

ActionResult RenameRibbonItem(CNyRibbonItem* item, const QString& name);

/// Moves `item` out of `source`, or copies it when `target` is in another file.
CNyRibbonItem* MoveRibbonItem(CNyRibbonItem* item, const std::optional<CRibbonContainer>& source,
                              const std::optional<CRibbonContainer>& target, int position);

/// Appends a new item. Null without a container.
template <typename Item>
Item* AppendNewItem(const std::optional<CRibbonContainer>& container)
{
    return container ? container->InsertNew<Item>(kAppend) : nullptr;
}

/// Appends the items or commands on the clipboard. kActionInvalidArgument without a container.
ActionResult PasteItemsAtEnd(const std::optional<CRibbonContainer>& container, bool canPaste);

/// Null without a panel or sub-panel.
CNyRibbonRow* InsertRowCopyInto(const std::optional<CRibbonContainer>& container, CNyRibbonItem* row, int position);

/// The binding and the operations that are the same for every type of item.
template <typename Interface, RibbonItemType Type>
class CRibbonItemActionBase : public Interface
{
public:
    CRibbonItemActionBase(CNyRibbonItem* item, CNyCustSection* file, CNyObject* parent, RibbonParentKind parentKind)
        : m_pParent(parent), m_parentKind(parentKind), m_pItem(item)
    {
        this->m_pSection = file;
    }

    ActionResult Rename(const QString& name) override { return RenameRibbonItem(m_pItem, name); }
    ActionResult Delete() override { return RemoveFrom(Parent(), m_pItem); }
    ActionResult Copy(bool startNew) override { return CopyToClipboard(ClipboardKindOf(Type), m_pItem, startNew); }

    CNyRibbonItem* Duplicate() override
    {
        return DuplicateElement(ClipboardKindOf(Type), Parent(), m_pItem,
                                [this](int position) { return Parent()->InsertItemCopy(m_pItem, position); });
    }

    CNyRibbonItem* MoveTo(CNyObject* target, RibbonParentKind targetKind, int position) override
    {
        if (!this->m_pSection)
            return nullptr;
        return MoveRibbonItem(m_pItem, Parent(), ContainerFor(Type, target, targetKind), position);
    }

protected:
    /// Nothing when the file or parent is not bound, or this type of item does not belong in such a parent.
    std::optional<CRibbonContainer> Parent() const
    {
        return this->m_pSection ? ContainerFor(Type, m_pParent, m_parentKind) : std::nullopt;
    }

    /// The item as a container. Nothing when the file or item is not bound.
    std::optional<CRibbonContainer> Own() const
    {
        const bool isBound = this->m_pSection && m_pItem && m_pItem->GetType() == Type;
        return isBound ? CRibbonContainer::Of(m_pItem) : std::nullopt;
    }

    CNyRef<CNyObject> m_pParent;
    RibbonParentKind m_parentKind;
    CNyRef<CNyRibbonItem> m_pItem;
};

/// Adds the operations of an item that holds items and takes commands: a row or a split button.
template <typename Base>
class CWithRibbonItems : public Base
{
public:
    using Base::Base;

    CNyRibbonItem* InsertItemCopy(CNyRibbonItem* item, int position) override
    {
        const auto own = this->Own();
        return own ? own->InsertItemCopy(item, position) : nullptr;
    }

    CNyRibbonCommandButton* InsertCommand(CNyMenuMacro* command, int position) override
    {
        const auto own = this->Own();
        return own ? own->InsertCommand(command, position) : nullptr;
    }

    ActionResult RemoveItem(CNyRibbonItem* item) override { return RemoveFrom(this->Own(), item); }

    ActionResult Paste() override { return PasteItemsAtEnd(this->Own(), this->CanPaste()); }
};
