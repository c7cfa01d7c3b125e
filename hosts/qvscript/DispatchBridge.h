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

/// Prepares a new state for `pushObject`.
void openDispatchBridge(lua_State* lua);
/// nil for null.
void pushObject(lua_State* lua, IUnknown* object);
/// The object of an argument, without a reference; null for nil. Anything else raises an error.
IUnknown* objectArgument(lua_State* lua, int index);

} // namespace qv
