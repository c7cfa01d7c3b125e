#pragma once

// Automation objects as Lua values. The bridge knows no interface: it asks each object's type information.
//
//     object.name                 reads a property; case is ignored
//     object.name = value         sets one
//     object:method(a, b)         answers the method's result, then the values of its by-reference parameters, which
//                                 need not be given when they come last
//
// nil is Nothing. One object is one Lua value, which holds a reference until it is collected. A failed call raises a
// table with `source`, `description` and `status`, which `tostring` turns into a message with file and line.

struct lua_State;

namespace qv {

struct IUnknown;
struct VARIANT;

/// Prepares a new state for `pushObject`.
void openDispatchBridge(lua_State* lua);
/// nil for null.
void pushObject(lua_State* lua, IUnknown* object);
/// A value as Lua sees it; a by-reference value as the value it refers to.
void pushValue(lua_State* lua, const VARIANT& value);
/// The object of an argument, without a reference; null for nil. Anything else raises an error.
IUnknown* objectArgument(lua_State* lua, int index);

/// For code that the library calls back while a script's call runs: it keeps the error on top of the stack, and pops
/// it, so that the script's call raises it when it returns. A later error is dropped.
void keepPendingError(lua_State* lua);
/// Raises the error that was kept, if any.
void raisePendingError(lua_State* lua);

} // namespace qv
