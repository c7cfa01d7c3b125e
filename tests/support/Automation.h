#pragma once

// Calling automation interfaces from tests.

#include "platform/com/ErrorInfo.h"
#include "platform/com/LateBinding.h"
#include "toolkit/util/QVCounted.h"

namespace qv {

inline LateResult getProperty(QVCounted& object, StringView name) {
    return invokeByName(*object.pInterface(), name, DISPATCH_PROPERTYGET);
}
inline LateResult putProperty(QVCounted& object, StringView name, const Variant& value) {
    return invokeByName(*object.pInterface(), name, DISPATCH_PROPERTYPUT, {value});
}
inline LateResult callMethod(QVCounted& object, StringView name, std::vector<Variant> arguments = {}) {
    return invokeByName(*object.pInterface(), name, DISPATCH_METHOD, std::move(arguments));
}

/// A value as text: "12", "True".
inline std::string textOf(const VARIANT& value) {
    Variant text;
    return SUCCEEDED(VariantChangeType(&text, &value, VT_BSTR)) ? toUtf8(fromBstr(text.bstrVal)) : "an object";
}

/// Takes the thread's error information, as "source: description"; empty when there is none.
inline std::string takeErrorText() {
    ComPtr<IErrorInfo> errorInfo;
    if (GetErrorInfo(0, errorInfo.put()) != S_OK)
        return {};
    Bstr source;
    Bstr description;
    errorInfo->GetSource(source.put());
    errorInfo->GetDescription(description.put());
    return toUtf8(source.text() + u": " + description.text());
}

/// Calls a row by its number alone, as a client does that was compiled against the table.
template <class... Arguments>
HRESULT callRow(IDispatch* object, int row, Arguments... arguments) {
    constexpr int kDispatchSlots = 7;
    using Function = HRESULT (*)(IDispatch*, Arguments...);
    return (*reinterpret_cast<Function**>(object))[kDispatchSlots + row - 1](object, arguments...);
}

} // namespace qv
