#pragma once

// What a failed call leaves for its caller beside the status code.

#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"

namespace qv {

struct IErrorInfo : IUnknown {
    virtual HRESULT GetSource(BSTR* source) = 0;
    virtual HRESULT GetDescription(BSTR* description) = 0;

protected:
    ~IErrorInfo() = default;
};

struct ISupportErrorInfo : IUnknown {
    /// `S_OK` when the failures of that interface leave error information, else `S_FALSE`.
    virtual HRESULT InterfaceSupportsErrorInfo(const IID& iid) = 0;

protected:
    ~ISupportErrorInfo() = default;
};

template <>
inline constexpr const char* kInterfaceName<IErrorInfo> = "IErrorInfo";
template <>
inline constexpr const char* kInterfaceName<ISupportErrorInfo> = "ISupportErrorInfo";

inline constexpr IID IID_ISupportErrorInfo = kIID<ISupportErrorInfo>;

ComPtr<IErrorInfo> createErrorInfo(StringView source, StringView description);

/// Replaces the error information of this thread; null clears it.
HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* errorInfo);
/// Takes the error information of this thread away; `S_FALSE` and null when there is none.
HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** errorInfo);

} // namespace qv
