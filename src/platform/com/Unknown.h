#pragma once

// The root of the component layer: status codes, interface identifiers and `IUnknown`.

#include "platform/Types.h"

#include <cstdint>

namespace qv {

/// A status code; negative for a failure.
using HRESULT = std::int32_t;

constexpr bool SUCCEEDED(HRESULT status) {
    return status >= 0;
}
constexpr bool FAILED(HRESULT status) {
    return status < 0;
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

/// A 128-bit identifier.
struct GUID {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;

/// The identifier that belongs to a name. Every interface is identified by that of its own name.
constexpr GUID guidFromName(const char* name) {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    GUID guid{0xCBF29CE484222325, 0x51756F7276616E65};
    for (; *name; ++name) {
        guid.high = (guid.high ^ static_cast<BYTE>(*name)) * kPrime;
        guid.low = (guid.low ^ guid.high >> 32) * kPrime;
    }
    return guid;
}

/// Specialised for each interface, which need only be declared.
template <class Interface>
inline constexpr const char* kInterfaceName = nullptr;

template <class Interface>
inline constexpr IID kIID = guidFromName(kInterfaceName<Interface>);

/// What every component answers: its other interfaces and its reference count.
struct IUnknown {
    /// Writes the interface with a reference added, or null with `E_NOINTERFACE`. Asked for `IUnknown`, all interfaces
    /// of one object answer the same pointer.
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

template <>
inline constexpr const char* kInterfaceName<IUnknown> = "IUnknown";

inline constexpr IID IID_NULL{};
inline constexpr IID IID_IUnknown = kIID<IUnknown>;

} // namespace qv
