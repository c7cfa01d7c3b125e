#pragma once

// Late binding: calling the members of an object by name.

#include "platform/com/Variant.h"

namespace qv {

struct ITypeInfo;

constexpr HRESULT DISP_E_UNKNOWNINTERFACE = static_cast<HRESULT>(0x80020001);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004);
constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006);
/// The member was called, and failed; the exception information tells how.
constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009);
constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000B);
constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);

using LCID = DWORD;

/// Identifies a member, or a parameter by its position from 0.
using DISPID = LONG;
constexpr DISPID DISPID_UNKNOWN = -1;
/// Names the value of a property put.
constexpr DISPID DISPID_PROPERTYPUT = -3;

/// The kinds of member that a call may reach.
constexpr WORD DISPATCH_METHOD = 1;
constexpr WORD DISPATCH_PROPERTYGET = 2;
constexpr WORD DISPATCH_PROPERTYPUT = 4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 8;

/// The arguments of a call: first the named ones, then the others from the last to the first.
struct DISPPARAMS {
    VARIANT* rgvarg = nullptr;
    DISPID* rgdispidNamedArgs = nullptr;
    UINT cArgs = 0;
    UINT cNamedArgs = 0;
};

/// How a member failed. The caller frees the strings.
struct EXCEPINFO {
    BSTR bstrSource = nullptr;
    BSTR bstrDescription = nullptr;
    HRESULT scode = S_OK;
};

struct IDispatch : IUnknown {
    virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
    virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) = 0;
    /// `iid` must be `IID_NULL` in these two. For the rest see `ITypeInfo`.
    virtual HRESULT GetIDsOfNames(const IID& iid, const OLECHAR* const* names, UINT count, LCID locale,
                                  DISPID* ids) = 0;
    virtual HRESULT Invoke(DISPID member, const IID& iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                           VARIANT* result, EXCEPINFO* exception, UINT* faultyArgument) = 0;

protected:
    ~IDispatch() = default;
};

template <>
inline constexpr const char* kInterfaceName<IDispatch> = "IDispatch";

inline constexpr IID IID_IDispatch = kIID<IDispatch>;

} // namespace qv
