#pragma once

// A failed call as a Lua error: a table with `source`, `description` and `status`, and with `where` it happened.

#include "platform/String.h"
#include "platform/com/Unknown.h"

struct lua_State;

namespace qv {

[[noreturn]] void raiseError(lua_State* lua, HRESULT status, StringView source, StringView description);
/// For a call that never reached its member. The source is this program.
[[noreturn]] void raiseBridgeError(lua_State* lua, HRESULT status, StringView description);

} // namespace qv
