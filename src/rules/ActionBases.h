#pragma once

#include "rules/ActionShapes.h"

#include <type_traits>

// Most kinds come as a pair of rules: one for the file's collection, and one for a member of it. These bases hold
// the binding and the operations that are the same for all of them.

/// The rule of a collection, on which its own kind can be pasted.
template <typename Interface, typename Collection, ElementClipboardKind kClipboardKind>
class CCollectionActionBase : public Interface
{
public:
    CCollectionActionBase(Collection* collection, CNyCustSection* file) : m_pCollection(file ? collection : nullptr)
    {
        this->m_pSection = file;
    }

    ActionResult Remove(ItemOf<Collection*>* element) override { return RemoveFrom(m_pCollection, element); }
    bool CanPaste() const override { return ClipboardHolds({kClipboardKind}); }

    ActionResult Paste() override
    {
        return m_pCollection ? PasteAtEnd(this->m_pSection, CanPaste(), PastedEntries()) : kActionInvalidArgument;
    }

protected:
    virtual PasteInsert PastedEntries() { return CopiesInto(this); }

    CNyRef<Collection> m_pCollection;
};

/// The rule of a member of the collection `CollectionOf(file)`, whose rule is `GetCollectionRule(collection, file)`.
template <typename Interface, auto CollectionOf, auto GetCollectionRule, ElementClipboardKind kClipboardKind>
class CMemberActionBase : public Interface
{
    using Collection = std::remove_pointer_t<decltype(CollectionOf(nullptr))>;
    using Element = ItemOf<Collection*>;

public:
    CMemberActionBase(Element* element, CNyCustSection* file) : m_pElement(file ? element : nullptr)
    {
        this->m_pSection = file;
    }

    ActionResult Copy(bool startNew) override { return CopyToClipboard(kClipboardKind, m_pElement, startNew); }

    Element* Duplicate() override
    {
        return DuplicateElement(kClipboardKind, CollectionOf(this->m_pSection), m_pElement,
                                [this](int position) { return CollectionRule()->InsertCopy(m_pElement, position); });
    }

    Element* MoveTo(Collection* target, int position) override
    {
        const auto insertCopy = [&](CNyCustSection* targetFile) {
            return GetCollectionRule(target, targetFile)->InsertCopy(m_pElement, position);
        };
        return MoveElement(CollectionOf(this->m_pSection), m_pElement, target, position, insertCopy);
    }

protected:
    auto* CollectionRule() const { return GetCollectionRule(CollectionOf(this->m_pSection), this->m_pSection); }

    /// -1 when the rule is not bound.
    int IndexInParent() const { return IndexIn(CollectionOf(this->m_pSection), m_pElement); }

    CNyRef<Element> m_pElement;
};
