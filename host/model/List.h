#pragma once

#include "model/Element.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

/// The position that appends. Any other position outside a list appends too.
inline constexpr int kAppend = -1;

/// While one exists on a thread, that thread's look-ups in any list only read: they neither make nor catch up a list's
/// tables, for other threads may be looking in the same list, and search one by one what no table holds. So several
/// threads may look things up in one model at once, as long as none of them changes it; look-ups answer the same.
class CNySharedLookups
{
public:
    CNySharedLookups();
    ~CNySharedLookups();
    CNySharedLookups(const CNySharedLookups&) = delete;
    CNySharedLookups& operator=(const CNySharedLookups&) = delete;
};

/// Owns the ordered children of one collection or container. This is the untyped half of CNyList.
class CNyChildList
{
public:
    using Storage = std::vector<std::unique_ptr<CNyElement>>;

    explicit CNyChildList(CNyObject& owner);
    CNyChildList(const CNyChildList&) = delete;
    CNyChildList& operator=(const CNyChildList&) = delete;
    ~CNyChildList();

    /// The collection or container whose children these are.
    CNyObject* GetOwner() const { return &m_owner; }
    int GetCount() const { return static_cast<int>(m_elements.size()); }
    /// The position of that very element, or -1.
    int IndexOf(const CNyObject* element) const;

    /// Destroys the element. False, with nothing changed, when the list doesn't hold it.
    bool Remove(const CNyObject* element) { return RemoveAt(IndexOf(element)); }
    bool RemoveAt(int index);
    /// Moves an element, which keeps its address, so that it ends up at the index `to`.
    bool Move(int from, int to);
    /// Makes the table of ids that the first look-up by id would make, so that a thread which reads a file can make
    /// it before it hands the file over. Look-ups answer the same either way.
    void HashIds() const;
    /// The same for the table of aliases.
    void HashAliases() const;
    /// Whether the table of ids is made, by HashIds() or a look-up; a copy of a whole file makes it where its source
    /// has it.
    bool HasHashedIds() const;

protected:
    const Storage& Elements() const { return m_elements; }
    CNyElement* ElementAt(int index) const;
    CNyElement* ElementById(const QString& id) const;
    CNyElement* ElementByAlias(const QString& alias) const;
    CNyElement* ElementByName(const QString& name) const;
    CNyElement* InsertElement(int position, int typeCode);
    CNyElement* InsertElementCopy(int position, const CNyElement* source);

private:
    friend class CNyElement;
    friend class CNySchema;
    struct Index;

    CNyElement* Adopt(int position, std::unique_ptr<CNyObject> child);
    void Clear();
    Index& GetIndex() const;
    static std::span<const QString, 1> IdsOf(const CNyElement& element);
    static QStringList AliasesOf(const CNyElement& element);
    bool IsHashed(const CNyElement& element) const;
    void OnKeysChanged(const CNyElement& element);
    void OnNameChanged(const CNyElement& element);

    CNyObject& m_owner;
    Storage m_elements;
    mutable std::unique_ptr<Index> m_pIndex;
};

/// The children of any collection or container, as `Items()` gives them; range-for yields `T*`. Look-ups ignore
/// case, give the first match and find nothing for an empty key. They are hashed.
template <class T>
class CNyList : public CNyChildList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T*;

        const_iterator() = default;
        explicit const_iterator(Storage::const_iterator position) : m_position(position) {}
        T* operator*() const { return static_cast<T*>(m_position->get()); }
        const_iterator& operator++() { return *this = const_iterator(m_position + 1); }
        const_iterator operator++(int) { return const_iterator(m_position++); }
        bool operator==(const const_iterator&) const = default;

    private:
        Storage::const_iterator m_position;
    };
    using value_type = T*;
    using Element = T;

    using CNyChildList::CNyChildList;

    const_iterator begin() const { return const_iterator(Elements().begin()); }
    const_iterator end() const { return const_iterator(Elements().end()); }
    /// The elements as they are now, for a loop that inserts or removes.
    std::vector<T*> ToVector() const { return {begin(), end()}; }

    /// Null for an index outside the list.
    T* GetAt(int index) const { return static_cast<T*>(ElementAt(index)); }
    T* FindById(const QString& id) const { return static_cast<T*>(ElementById(id)); }
    T* FindByAlias(const QString& alias) const { return static_cast<T*>(ElementByAlias(alias)); }
    T* FindByName(const QString& name) const { return static_cast<T*>(ElementByName(name)); }

    /// A new element, in a list that holds one class only.
    T* Insert(int position, const QString& id = {})
    {
        T* element = InsertOfType(position, 0);
        if (element)
            element->SetElementId(id);
        return element;
    }
    /// A new element whose GetType() is the given one; null when this list can't hold that type.
    T* InsertOfType(int position, int type) { return static_cast<T*>(InsertElement(position, type)); }
    /// A deep copy, ids included, of an element of any file; null when this list can't hold its type.
    T* InsertCopy(int position, const T* source) { return static_cast<T*>(InsertElementCopy(position, source)); }
};

/// A collection that every file or workspace has: an object that is nothing but a list.
template <class T>
class CNyCollection : public CNyObject, public CNyList<T>
{
public:
    CNyCollection() : CNyList<T>(static_cast<CNyObject&>(*this)) {}

    CNyList<T>& Items() { return *this; }
    const CNyList<T>& Items() const { return *this; }
};

/// An element that holds a list of other elements.
template <class Base, class Item>
class CNyContainer : public Base
{
public:
    CNyList<Item>& Items() { return m_items; }
    const CNyList<Item>& Items() const { return m_items; }

private:
    CNyList<Item> m_items{*this};
};

/// A container that calls its children items.
template <class Base, class Item>
class CNyItemContainer : public CNyContainer<Base, Item>
{
public:
    int GetItemCount() const { return this->Items().GetCount(); }
    Item* GetItemAt(int index) const { return this->Items().GetAt(index); }
    bool RemoveItem(const Item* item) { return this->Items().Remove(item); }
    bool RemoveItemAt(int index) { return this->Items().RemoveAt(index); }

    /// For items of one class.
    Item* InsertItem(int position) { return this->Items().Insert(position); }
    /// For items of several classes; null when this container can't hold the type.
    Item* InsertItem(int position, int type) { return this->Items().InsertOfType(position, type); }
    template <class T>
    T* InsertItem(int position)
    {
        return static_cast<T*>(InsertItem(position, T::kType));
    }
};

/// A ribbon tab, or a workspace's reference to one: a container of references to panels.
template <class Base, class PanelRef>
class CNyPanelRefContainer : public CNyContainer<Base, PanelRef>
{
public:
    int GetPanelRefCount() const { return this->Items().GetCount(); }
    PanelRef* GetPanelRefAt(int index) const { return this->Items().GetAt(index); }
    PanelRef* InsertPanelRef(int position) { return this->Items().Insert(position); }
    bool RemovePanelRef(const PanelRef* reference) { return this->Items().Remove(reference); }
    bool RemovePanelRefAt(int index) { return this->Items().RemoveAt(index); }
};
