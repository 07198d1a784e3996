#pragma once

#include "model/CustSection.h"
#include "model/List.h"
#include "model/Ref.h"
#include "rules/ActionTypes.h"
#include "rules/ElementIds.h"

// The families of operations that the interfaces of the rules are made of. An interface derives from the families
// it has; its implementation supplies the single forms and gets the append and list forms from here.
//
// A position counts from 0 and kAppend appends. A new element is returned as a pointer into the model, null meaning
// that nothing was created. Nothing is rolled back: what an operation did before it failed stays done.

/// Base of all rules. There is one object per kind, which its accessor binds to an element and which stays bound
/// until the accessor's next call. So call the accessor right before each operation, and never keep the pointer.
class CNyAction
{
public:
    virtual ~CNyAction() = default;

protected:
    explicit CNyAction(CNyCustSection* file = nullptr) : m_pSection(file) {}
    CNyAction(const CNyAction&) = default;
    CNyAction& operator=(const CNyAction&) = default;

    CNyRef<CNyCustSection> m_pSection;
};

/// Calls `insert(element, position)` so that the elements land in list order, and stops at the first null result.
template <typename Element, typename Insert>
ActionResult InsertEach(const CNyCustSection* file, const ElementList<Element>& elements, int position, Insert insert)
{
    const CIdScope ids(file);
    for (Element* element : elements) {
        if (!insert(element, position))
            return kActionInvalidArgument;
        if (position != kAppend)
            ++position;
    }
    return kActionOk;
}

/// Calls `remove(element)` in list order, and stops at the first failure.
template <typename Element, typename Remove>
ActionResult RemoveEach(const ElementList<Element>& elements, Remove remove)
{
    for (Element* element : elements) {
        if (const ActionResult result = remove(element); result != kActionOk)
            return result;
    }
    return kActionOk;
}

/// A rule that takes what is on the element clipboard.
class CNyPasteAction : public virtual CNyAction
{
public:
    virtual ActionResult Paste() = 0;
    virtual bool CanPaste() const = 0;
};

/// The rule of an element that can be renamed, duplicated and copied, and on which the clipboard can be pasted.
template <typename Element>
class CNyElementAction : public CNyPasteAction
{
public:
    virtual ActionResult Rename(const QString& name) = 0;
    /// Puts the element on the clipboard, and a copy right after the element.
    virtual Element* Duplicate() = 0;
    /// Without `startNew` the element is added to a clipboard that holds its kind.
    virtual ActionResult Copy(bool startNew) = 0;
};

/// The rule of a collection of `Element`s.
template <typename Element>
class CNyCollectionAction : public virtual CNyAction
{
public:
    /// Within one file the copy gets a new id. From another file it keeps its id unless that is in use, and brings
    /// its commands along.
    virtual Element* InsertCopy(Element* source, int position) = 0;
    virtual ActionResult Remove(Element* element) = 0;

    Element* AppendCopy(Element* source) { return InsertCopy(source, kAppend); }
    ActionResult InsertCopies(const ElementList<Element>& sources, int position)
    {
        return InsertEach(m_pSection, sources, position,
                          [this](Element* source, int at) { return InsertCopy(source, at); });
    }
    ActionResult AppendCopies(const ElementList<Element>& sources) { return InsertCopies(sources, kAppend); }
    ActionResult RemoveList(const ElementList<Element>& elements)
    {
        return RemoveEach(elements, [this](Element* element) { return Remove(element); });
    }
};

/// The rule of an element that holds `Item`s.
template <typename Item>
class CNyContainerAction : public virtual CNyAction
{
public:
    /// Ids and commands are treated as by CNyCollectionAction::InsertCopy.
    virtual Item* InsertItemCopy(Item* source, int position) = 0;
    virtual ActionResult RemoveItem(Item* item) = 0;

    Item* AppendItemCopy(Item* source) { return InsertItemCopy(source, kAppend); }
    virtual ActionResult InsertItemCopies(const ElementList<Item>& sources, int position)
    {
        return InsertEach(m_pSection, sources, position,
                          [this](Item* source, int at) { return InsertItemCopy(source, at); });
    }
    ActionResult AppendItemCopies(const ElementList<Item>& sources) { return InsertItemCopies(sources, kAppend); }
    virtual ActionResult RemoveItems(const ElementList<Item>& items)
    {
        return RemoveEach(items, [this](Item* item) { return RemoveItem(item); });
    }
};

/// The rule of something that makes an `Item` for a command.
template <typename Item>
class CNyCommandTargetAction : public virtual CNyAction
{
public:
    /// A command of another file is imported first.
    virtual Item* InsertCommand(CNyMenuMacro* command, int position) = 0;

    Item* AppendCommand(CNyMenuMacro* command) { return InsertCommand(command, kAppend); }
    virtual ActionResult InsertCommands(const ElementList<CNyMenuMacro>& commands, int position)
    {
        return InsertEach(m_pSection, commands, position,
                          [this](CNyMenuMacro* command, int at) { return InsertCommand(command, at); });
    }
    ActionResult AppendCommands(const ElementList<CNyMenuMacro>& commands) { return InsertCommands(commands, kAppend); }
};
