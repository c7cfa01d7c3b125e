#pragma once

// The client's side of late binding.

#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"

#include <vector>

namespace qv {

/// What a call by name came to.
struct LateResult {
    /// When the member itself failed, its own code.
    HRESULT status = S_OK;
    Variant value;
    /// The error information of a member that failed.
    String source;
    String description;
    /// The position, from 1, of an argument that could not be converted; else 0.
    UINT faultyArgument = 0;
};

/// Calls a member with `DISPATCH_` flags, and with its arguments in their natural order.
LateResult invokeByName(IDispatch& object, StringView name, WORD flags, std::vector<Variant> arguments = {});

/// The type information by which the object serves late-bound calls; null when it has none.
ComPtr<ITypeInfo> typeInfoOf(IUnknown* object);

} // namespace qv
