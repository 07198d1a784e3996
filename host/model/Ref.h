#pragma once

#include "model/Object.h"

#include <concepts>
#include <cstddef>
#include <memory>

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
            m_lifeToken = base->GetLifeToken();
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) CNyRef(const CNyRef<U>& other) : CNyRef(other.Get()) {}

    T* Get() const { return m_lifeToken.expired() ? nullptr : m_pObject; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// `Get() == object` for null or a living object. It compares the tokens without reading them, which spares a walk
    /// over a whole file one wait for memory at each element.
    bool RefersTo(const CNyObject* object) const
    {
        if (!object)
            return !Get();
        const auto& token = object->m_pLifeToken;
        return token && !token.owner_before(m_lifeToken) && !m_lifeToken.owner_before(token);
    }

    /// The object if it is alive and a U, else null.
    template <class U>
    U* As() const
    {
        return dynamic_cast<U*>(Get());
    }

private:
    T* m_pObject = nullptr;
    std::weak_ptr<const bool> m_lifeToken;
};
