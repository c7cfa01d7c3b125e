#pragma once

#include "platform/com/Unknown.h"

#include <type_traits>
#include <utility>

namespace qv {

/// One reference to an interface, or null. Made from a pointer it adds a reference.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(Interface* object) : m_pObject(object) {
        if (object)
            object->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.m_pObject) {}
    ComPtr(ComPtr&& other) noexcept : m_pObject(other.detach()) {}
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, Interface*>>>
    ComPtr(ComPtr<Derived> other) : m_pObject(other.detach()) {}
    ~ComPtr() {
        if (m_pObject)
            m_pObject->Release();
    }

    /// Takes over a reference that the caller owns.
    static ComPtr adopt(Interface* object) {
        ComPtr result;
        result.m_pObject = object;
        return result;
    }

    /// The new object is in place before the old one is released.
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }

    Interface* get() const { return m_pObject; }
    Interface* operator->() const { return m_pObject; }
    Interface& operator*() const { return *m_pObject; }
    operator Interface*() const { return m_pObject; }

    void reset() { *this = nullptr; }
    /// Hands the reference to the caller, and becomes null.
    [[nodiscard]] Interface* detach() { return std::exchange(m_pObject, nullptr); }
    /// Becomes null and offers its place as an out argument.
    Interface** put() {
        reset();
        return &m_pObject;
    }

private:
    Interface* m_pObject = nullptr;
};

/// Another interface of an object; null when it has none such, or is null itself.
template <class Interface>
ComPtr<Interface> queryInterface(IUnknown* object) {
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(kIID<Interface>, &found)))
        return {};
    return ComPtr<Interface>::adopt(static_cast<Interface*>(found));
}

} // namespace qv
