#pragma once

#include "model/Commands.h"
#include "rules/ActionInterfaces.h"
#include "rules/Clipboard.h"
#include "rules/ElementIds.h"
#include "rules/ElementNames.h"

#include <functional>
#include <type_traits>

// The steps that the implementations of all rules share. A `container` is a pointer or CNyRef to anything that has
// Items(). Rules hold their binding as CNyRefs, so an element that is deleted unbinds itself.

/// The body of an accessor: binds the one rule of its kind, by the arguments of its constructor.
/// A rule that needs another of its own kind makes a local one, so that it does not rebind itself.
template <typename Impl, typename... Binding>
Impl* BindAction(Binding... binding)
{
    static Impl rule(binding...);
    rule = Impl(binding...);
    return &rule;
}

template <typename ContainerPointer>
using ItemOf = typename std::remove_cvref_t<decltype(std::declval<ContainerPointer>()->Items())>::Element;

/// -1 when the container is null or does not hold that very element.
int IndexIn(const auto& container, const CNyObject* element)
{
    return container ? container->Items().IndexOf(element) : -1;
}

ActionResult RemoveFrom(const auto& container, const CNyObject* element)
{
    if (!container || !element)
        return kActionInvalidArgument;
    return container->Items().Remove(element) ? kActionOk : kActionNotFound;
}

/// For the kinds that don't mind being asked to remove what they don't hold.
ActionResult RemoveIfPresent(const auto& container, const CNyObject* element)
{
    const ActionResult result = RemoveFrom(container, element);
    return result == kActionNotFound ? kActionOk : result;
}

void RemoveEachIf(const auto& container, const auto& matches)
{
    auto& items = container->Items();
    for (int index = items.GetCount() - 1; index >= 0; --index) {
        if (matches(items.GetAt(index)))
            items.RemoveAt(index);
    }
}

using NameTest = bool (*)(const CNyCustSection* file, const QString& name);

/// Checks the name and sets it. `isUsed`, when given, also finds the element's own present name.
ActionResult RenameElement(CNyNamedElement* element, const QString& name, NameTest isUsed = nullptr);

ActionResult CopyToClipboard(ElementClipboardKind kind, CNyObject* element, bool startNew);

/// Puts the element on the clipboard, then calls `insertCopy(position)` for the place after it.
template <typename InsertCopy>
auto DuplicateElement(ElementClipboardKind kind, const auto& container, CNyObject* element, InsertCopy insertCopy)
    -> decltype(insertCopy(0))
{
    if (CopyToClipboard(kind, element, true) != kActionOk)
        return nullptr;
    const int index = IndexIn(container, element);
    return index < 0 ? nullptr : insertCopy(index + 1);
}

/// Inserts a deep copy of `source`, as it stood before the insert, under the given id.
/// Null when the container can't hold that type of element.
template <typename ContainerPointer>
auto* InsertCopyWithId(const ContainerPointer& container, int position, const ItemOf<ContainerPointer>* source,
                       const QString& id)
{
    auto* copy = container->Items().InsertCopy(position, source);
    if (copy) {
        copy->SetElementId(id);
        NoteCopiedIds(copy);
    }
    return copy;
}

/// Inserts a copy under the id and the name that fit the file, with a new text id for that name.
template <typename Collection, typename GenerateName>
auto* InsertNamedCopy(Collection* collection, int position, const ItemOf<Collection*>* source, IdFamily family,
                      NameTest isNameUsed, GenerateName generateName)
{
    const CNyCustSection* file = collection->GetCustSection();
    const QString id = IdForCopy(file, family, source);
    const QString name = NameForCopy(file, source, isNameUsed, generateName);
    const QString nameTextId = GenerateXlsId(file);
    auto* copy = InsertCopyWithId(collection, position, source, id);
    copy->SetName(name);
    copy->SetNameXlsId(nameTextId);
    return copy;
}

/// New text ids for the copy of an element. They are drawn before the copy exists, so that the ids which it brings
/// from another file, and then gives up, don't count.
class CCopyTextIds
{
public:
    CCopyTextIds(const CNyCustSection* file, const CNyDescribedElement* source);

    /// An empty description keeps the id it has.
    void ApplyTo(CNyDescribedElement* copy) const;

private:
    QStringList m_ids;
};

/// What a move does with the clipboard entries of the element.
enum class OnClipboard
{
    Follow,
    Drop,
};

/// Re-creates `element` in `target`, ids and all, and removes it from `source`. The position counts the element at
/// its old place. Null, with nothing changed, when `source` does not hold the element, or when `target` can't hold it
/// or lies inside it.
template <typename TargetPointer>
ItemOf<TargetPointer>* MoveWithinFile(const auto& source, ItemOf<TargetPointer>* element, const TargetPointer& target,
                                      int position, OnClipboard entries = OnClipboard::Follow)
{
    if (IndexIn(source, element) < 0 || target->IsWithin(element))
        return nullptr;
    auto* moved = target->Items().InsertCopy(position, element);
    if (!moved)
        return nullptr;
    if (entries == OnClipboard::Follow)
        ReplaceElementOnClipboard(moved, element);
    source->Items().Remove(element);
    return moved;
}

/// The whole of MoveTo for most kinds: within the file the element moves; for a target in another file it stays,
/// and `insertCopy(targetFile)` copies it there.
template <typename TargetPointer, typename InsertCopy>
ItemOf<TargetPointer>* MoveElement(const auto& source, ItemOf<TargetPointer>* element, const TargetPointer& target,
                                   int position, InsertCopy insertCopy, OnClipboard entries = OnClipboard::Follow)
{
    if (!element || !target)
        return nullptr;
    if (target->GetCustSection() != element->GetCustSection())
        return insertCopy(target->GetCustSection());
    return MoveWithinFile(source, element, target, position, entries);
}

/// Gives the element, and also stores it for a caller that asked for it.
template <typename Element>
Element* Report(Element* element, Element** report)
{
    if (report)
        *report = element;
    return element;
}

/// One entry of the clipboard, while it is being pasted.
struct ClipboardEntry
{
    ElementClipboardKind kind = kClipNone;
    CNyObject* element = nullptr;

    /// Null when the element is no T, which every insert refuses.
    template <typename T>
    T* As() const
    {
        return dynamic_cast<T*>(element);
    }
};

/// Hands each clipboard entry in turn to `paste`, until that fails. kActionNothingToPaste without `canPaste`.
ActionResult PasteEntries(const CNyCustSection* file, bool canPaste,
                          const std::function<ActionResult(const ClipboardEntry&)>& paste);

/// The same for what has room for one entry only: kActionNothingToPaste when there are more.
ActionResult PasteSingleEntry(const CNyCustSection* file, bool canPaste,
                              const std::function<ActionResult(const ClipboardEntry&)>& paste);

/// Inserts an entry at a position and gives what it made, or null.
using PasteInsert = std::function<const CNyObject*(const ClipboardEntry&, int position)>;

/// Appends every entry, so that they keep their order.
ActionResult PasteAtEnd(const CNyCustSection* file, bool canPaste, const PasteInsert& insert);

/// Inserts every entry right after the element at `index`, so that they end up in reverse order.
/// kActionNotFound for the index -1.
ActionResult PasteAfter(const CNyCustSection* file, bool canPaste, int index, const PasteInsert& insert);

/// The PasteInsert of a collection's rule.
template <typename Element>
PasteInsert CopiesInto(CNyCollectionAction<Element>* rule)
{
    return
        [rule](const ClipboardEntry& entry, int position) { return rule->InsertCopy(entry.As<Element>(), position); };
}

/// The PasteInsert of the rule of a collection of `Element`s that also takes commands.
template <typename Element>
PasteInsert CopiesOrCommandsInto(auto* rule)
{
    return [rule](const ClipboardEntry& entry, int position) {
        if (auto* command = entry.As<CNyMenuMacro>())
            return rule->InsertCommand(command, position);
        return rule->InsertCopy(entry.As<Element>(), position);
    };
}

/// The PasteInsert of the rule of a container of `Item`s that also takes commands.
template <typename Item>
PasteInsert ItemsOrCommandsInto(auto* rule)
{
    return [rule](const ClipboardEntry& entry, int position) -> const CNyObject* {
        if (entry.kind == kClipCommand)
            return rule->InsertCommand(entry.As<CNyMenuMacro>(), position);
        return rule->InsertItemCopy(entry.As<Item>(), position);
    };
}
