/*
 * Makes late-bound calls from the client's side: a name is turned into a DISPID, the arguments
 * travel in a DISPPARAMS, and what the member returns or reports as an error is gathered in one
 * LateResult.
 */
#include "platform/com/LateBinding.h"

#include "platform/com/TypeInfo.h"

#include <algorithm>

namespace qv {
namespace {

String takeText(BSTR text) {
    String copy = fromBstr(text);
    SysFreeString(text);
    return copy;
}

} // namespace

LateResult invokeByName(IDispatch& object, StringView name, WORD flags, std::vector<Variant> arguments) {
    LateResult result;
    const String terminated(name);
    const OLECHAR* const names[] = {terminated.c_str()};
    DISPID member = DISPID_UNKNOWN;
    result.status = object.GetIDsOfNames(IID_NULL, names, 1, 0, &member);
    if (FAILED(result.status))
        return result;

    // DISPPARAMS holds its arguments last first. For a property put this also brings the new value
    // to index 0, where the one named argument, newValue, labels it.
    std::reverse(arguments.begin(), arguments.end());
    const auto count = static_cast<UINT>(arguments.size());
    DISPID newValue = DISPID_PROPERTYPUT;
    const bool putsValue = (flags & DISPATCH_PROPERTYPUT) && count > 0;
    DISPPARAMS parameters{arguments.data(), &newValue, count, putsValue ? 1U : 0U};
    EXCEPINFO exception;
    UINT faultyIndex = count;
    result.status = object.Invoke(member, IID_NULL, 0, flags, &parameters, &result.value, &exception, &faultyIndex);

    // Undoes the reversal: of three arguments, index 2 is the first and gives 1. If Invoke leaves
    // the index alone, it still equals count and gives 0.
    result.faultyArgument = count - faultyIndex;
    if (result.status == DISP_E_EXCEPTION) {
        result.status = exception.scode;
        result.source = takeText(exception.bstrSource);
        result.description = takeText(exception.bstrDescription);
    }
    return result;
}

ComPtr<ITypeInfo> typeInfoOf(IUnknown* object) {
    ComPtr<ITypeInfo> typeInfo;
    if (const ComPtr<IDispatch> dispatch = queryInterface<IDispatch>(object))
        dispatch->GetTypeInfo(0, 0, typeInfo.put());
    return typeInfo;
}

} // namespace qv
