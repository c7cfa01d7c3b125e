#pragma once

#include "platform/com/ComPtr.h"

#include <atomic>

namespace qv {

/// `IUnknown` for a component that stands alone. It answers `IUnknown`, `Interface` and the `Bases` of that, starts
/// with one reference and deletes itself with the last.
template <class Interface, class... Bases>
class ComObject : public Interface {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (!object)
            return E_POINTER;
        const bool known = iid == IID_IUnknown || iid == kIID<Interface> || (... || (iid == kIID<Bases>));
        *object = known ? static_cast<Interface*>(this) : nullptr;
        if (known)
            AddRef();
        return known ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override {
        const ULONG count = --m_count;
        if (count == 0)
            delete this;
        return count;
    }

protected:
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> m_count = 1;
};

/// A new component, whose one reference is the result.
template <class T, class... Arguments>
ComPtr<T> makeComObject(Arguments&&... arguments) {
    return ComPtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

} // namespace qv
