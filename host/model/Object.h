#pragma once

#include "model/Fwd.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <utility>

/// Tells the references to one object, or one tree item, whether it still lives. The object and each reference hold
/// it, and the last to let go frees it, so that it never stands for a later object at the same address. A pointer to
/// it takes eight bytes where a shared pointer takes sixteen, in every object and every reference: a large file has a
/// million objects, and a tree refers to most of them.
struct CNyLifeToken
{
    /// Tokens come from blocks of their own: a build makes many of them among tree items and strings that die long
    /// before them, and in the heap they would leave it in small pieces, in which the next build's items lie
    /// scattered and are slower to walk.
    static void* operator new(size_t size);
    static void operator delete(void* token);

    int holders = 1;
    bool isAlive = true;

    static CNyLifeToken* Hold(CNyLifeToken* token)
    {
        if (token)
            ++token->holders;
        return token;
    }
    static void Release(CNyLifeToken* token)
    {
        if (token && --token->holders == 0)
            delete token;
    }
};

/// A pointer that holds the life token of what it points to, and reads null once that is gone.
template <class T>
class CNyLivePointer
{
public:
    CNyLivePointer() = default;
    /// The token is held from here on.
    CNyLivePointer(T* pointer, CNyLifeToken* token) : m_pPointer(pointer), m_pToken(CNyLifeToken::Hold(token)) {}
    CNyLivePointer(const CNyLivePointer& other) : CNyLivePointer(other.m_pPointer, other.m_pToken) {}
    CNyLivePointer(CNyLivePointer&& other) noexcept
        : m_pPointer(std::exchange(other.m_pPointer, nullptr)), m_pToken(std::exchange(other.m_pToken, nullptr))
    {}
    CNyLivePointer& operator=(CNyLivePointer other) noexcept
    {
        std::swap(m_pPointer, other.m_pPointer);
        std::swap(m_pToken, other.m_pToken);
        return *this;
    }
    ~CNyLivePointer() { CNyLifeToken::Release(m_pToken); }

    T* Get() const { return m_pToken && m_pToken->isAlive ? m_pPointer : nullptr; }
    const CNyLifeToken* Token() const { return m_pToken; }

private:
    T* m_pPointer = nullptr;
    CNyLifeToken* m_pToken = nullptr;
};

/// The base of every file, collection and element. An object belongs to its parent and keeps its address for as
/// long as it does; constness is shallow, so a const container still hands out changeable elements.
class CNyObject
{
public:
    CNyObject(const CNyObject&) = delete;
    CNyObject& operator=(const CNyObject&) = delete;
    virtual ~CNyObject();

    /// The collection, container or file directly above; null for a file.
    CNyObject* GetParent() const { return m_pParent; }
    /// The file that holds this object.
    CNyCustSection* GetCustSection() const;
    /// Whether this object is the given one or lies anywhere below it.
    bool IsWithin(const CNyObject* ancestor) const;

    /// Takes every field of the source, ids included, and replaces the children by copies of the source's. Either
    /// may lie inside the other. False, with nothing changed, when the source is null or of another class.
    virtual bool CopyFrom(const CNyObject* source);
    /// Whether everything that a file stores of the two objects and their children is equal.
    bool IsEqualTo(const CNyObject* other) const;

    /// Grows with every change of any object, so that a table made from several files can tell that it is out of date.
    static quint64 CountAllChanges();

protected:
    /// CopyFrom(), with the copy made on a few threads from `parallelFrom` objects on, as CNySchema::Clone() does.
    bool CopyFrom(const CNyObject* source, std::size_t parallelFrom);
    CNyObject() = default;

    /// Stores a value and, if it differs from the old one, marks the file modified.
    void Assign(QString& field, const QString& value);
    void Assign(QStringList& field, const QStringList& value);
    void Assign(int& field, int value);
    void Assign(bool& field, bool value);
    void MarkModified();

    /// Creates a child that exists for as long as this object does.
    template <class T>
    std::unique_ptr<T> MakePart()
    {
        auto part = std::make_unique<T>();
        static_cast<CNyObject&>(*part).m_pParent = this;
        return part;
    }

    /// Called after copying or loading has written the fields behind the setters' backs.
    virtual void OnFieldsReplaced() {}
    /// Called after an edit or a copy has added, removed or moved children of this object's list, or one of them has
    /// changed its id or aliases. Not called while a file is read, nor on a copy's own objects while it is made.
    virtual void OnItemsChanged() {}

private:
    friend class CNyChildList;
    friend class CNySchema;
    template <class T>
    friend class CNyRef;

    /// Dies with this object. Made on demand, because most objects are never referred to; not yet held by the caller.
    CNyLifeToken* GetLifeToken() const;

    CNyObject* m_pParent = nullptr;
    mutable const CNyClass* m_pClass = nullptr;
    mutable CNyLifeToken* m_pLifeToken = nullptr;
};
