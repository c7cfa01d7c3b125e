#pragma once

// The two ways to keep a counted object: `Ref` owns it, `WeakRef` watches it.

#include "toolkit/util/QVCounted.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace qv {

/// The part of an object that carries its count. A class that is mixed into counted objects without deriving from
/// `QVCounted` itself answers it with a member `counted()`.
template <class T>
const QVCounted& countedPart(const T& object) {
    if constexpr (std::is_base_of_v<QVCounted, T>)
        return object;
    else
        return object.counted();
}

/// One reference to a counted object, or null. Made from a pointer it adds a reference; see also `adopt`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_pObject(object) {
        if (object)
            countedPart(*object).vAddRef();
    }
    Ref(const Ref& other) : Ref(other.m_pObject) {}
    Ref(Ref&& other) noexcept : m_pObject(other.detach()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U> other) : m_pObject(other.detach()) {}
    ~Ref() {
        if (m_pObject)
            countedPart(*m_pObject).vRelease();
    }

    /// The new object is in place before the old one is released.
    Ref& operator=(Ref other) noexcept {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }

    T* get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    operator T*() const { return m_pObject; }

    void reset() { *this = nullptr; }
    /// Hands the reference to the caller, and becomes null.
    [[nodiscard]] T* detach() { return std::exchange(m_pObject, nullptr); }

private:
    template <class U>
    friend Ref<U> adopt(U* object);

    T* m_pObject = nullptr;
};

/// Takes over a reference that the caller owns. An object that would release its creator's reference by itself offers
/// `creatorReferenceAdopted()`, and so learns that it must not.
template <class T>
Ref<T> adopt(T* object) {
    if constexpr (requires { object->creatorReferenceAdopted(); }) {
        if (object)
            object->creatorReferenceAdopted();
    }
    Ref<T> ref;
    ref.m_pObject = object;
    return ref;
}

/// A new object, whose one reference is the result.
template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    T* const object = new T(std::forward<Arguments>(arguments)...);
    return countedPart(*object).referenceCount() == 0 ? Ref<T>(object) : adopt(object);
}

/// The object as a `T`; null when it is none.
template <class T, class U>
Ref<T> refCast(const Ref<U>& object) {
    return dynamic_cast<T*>(object.get());
}

/// A pointer that holds no reference, and turns null as its object begins to die.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) { *this = object; }

    WeakRef& operator=(T* object) {
        m_link.link(object ? &countedPart(*object) : nullptr);
        m_pObject = object;
        return *this;
    }

    T* get() const { return m_link.isLinked() ? m_pObject : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    WeakLink m_link;
    T* m_pObject = nullptr;
};

} // namespace qv
