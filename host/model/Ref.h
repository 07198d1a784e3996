#pragma once

#include "model/Object.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

/// A pointer to a model object that reads null once the object, its container or its file is gone. It converts to
/// and compares as the raw pointer, so it never equals a later object at the same address.
template <class T>
class CNyRef
{
public:
    CNyRef() = default;
    CNyRef(std::nullptr_t) {}
    CNyRef(T* object) : m_pObject(object)
    {
        if (const CNyObject* base = object)
            m_pToken = CNyLifeToken::Hold(base->GetLifeToken());
    }
    CNyRef(const CNyRef& other) : m_pObject(other.m_pObject), m_pToken(CNyLifeToken::Hold(other.m_pToken)) {}
    CNyRef(CNyRef&& other) noexcept
        : m_pObject(std::exchange(other.m_pObject, nullptr)), m_pToken(std::exchange(other.m_pToken, nullptr))
    {}
    CNyRef& operator=(CNyRef other) noexcept
    {
        std::swap(m_pObject, other.m_pObject);
        std::swap(m_pToken, other.m_pToken);
        return *this;
    }
    ~CNyRef() { CNyLifeToken::Release(m_pToken); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) CNyRef(const CNyRef<U>& other) : CNyRef(other.Get()) {}

    T* Get() const { return m_pToken && m_pToken->isAlive ? m_pObject : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// `Get() == object` for null or a living object. It compares the tokens without reading them, which spares a walk
    /// over a whole file one wait for memory at each element.
    bool RefersTo(const CNyObject* object) const
    {
        if (!object)
            return !Get();
        return m_pToken && object->m_pLifeToken == m_pToken;
    }

    /// The object if it is alive and a U, else null.
    template <class U>
    U* As() const
    {
        return dynamic_cast<U*>(Get());
    }

private:
    T* m_pObject = nullptr;
    CNyLifeToken* m_pToken = nullptr;
};
