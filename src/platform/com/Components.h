#pragma once

// Components that live in shared libraries, and are found through the registry.

#include "platform/String.h"
#include "platform/com/ComPtr.h"

namespace qv {

constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);
constexpr HRESULT REGDB_E_WRITEREGDB = static_cast<HRESULT>(0x80040151);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
constexpr HRESULT CO_E_DLLNOTFOUND = static_cast<HRESULT>(0x800401F8);
constexpr HRESULT TYPE_E_CANTLOADLIBRARY = static_cast<HRESULT>(0x80029C4A);

/// Makes the components of one class.
struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;

protected:
    ~IClassFactory() = default;
};

template <>
inline constexpr const char* kInterfaceName<IClassFactory> = "IClassFactory";

/// What a component library exports under the name "DllGetClassObject".
using GetClassObjectFunction = HRESULT(const CLSID& classID, const IID& iid, void** classObject);

/// The registry's names for the classes, and for the library of one class.
constexpr StringView kClassIDKey = u"CLSID";
constexpr StringView kInprocServerKey = u"InprocServer32";

/// An identifier as the registry spells it: {00000000-0000-0000-0000-000000000000}.
String toString(const GUID& guid);
std::optional<GUID> parseGuid(StringView text);

/// The class that is registered under a ProgID.
std::optional<CLSID> CLSIDFromProgID(StringView progID);

/// Loads the library that is registered for a class, and has it make a component. A library that has made one stays
/// loaded until the process ends, because nobody can tell when the last of its objects is gone.
HRESULT CoCreateInstance(const CLSID& classID, const IID& iid, void** object);

} // namespace qv
