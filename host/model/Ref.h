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
    CNyRef(T* object) : m_object(object, object ? static_cast<const CNyObject*>(object)->GetLifeToken() : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) CNyRef(const CNyRef<U>& other) : CNyRef(other.Get()) {}

    T* Get() const { return m_object.Get(); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// `Get() == object` for null or a living object. It compares the tokens without reading them, which spares a walk
    /// over a whole file one wait for memory at each element.
    bool RefersTo(const CNyObject* object) const
    {
        if (!object)
            return !Get();
        return m_object.Token() && object->m_pLifeToken == m_object.Token();
    }

    /// The object if it is alive and a U, else null.
    template <class U>
    U* As() const
    {
        return dynamic_cast<U*>(Get());
    }

private:
    CNyLivePointer<T> m_object;
};
