/*
 * Raises a failed call as a Lua table that can describe itself. raiseError fills the table,
 * attaches a metatable whose __tostring is describeError, and leaves through lua_error.
 */
#include "qvscript/ScriptError.h"

#include <cstdlib>
#include <lua.hpp>

namespace qv {
namespace {

int describeError(lua_State* lua) {
    // The position already ends in a colon and a space, so the parts join to, say, demo.lua:3:
    // qvscript: Argument 1 must be a tool.
    lua_getfield(lua, 1, "where");
    lua_getfield(lua, 1, "source");
    lua_pushliteral(lua, ": ");
    lua_getfield(lua, 1, "description");
    lua_concat(lua, 4);
    return 1;
}

void setText(lua_State* lua, const char* field, StringView text) {
    lua_pushstring(lua, toUtf8(text).c_str());
    lua_setfield(lua, -2, field);
}

} // namespace

void raiseError(lua_State* lua, HRESULT status, StringView source, StringView description) {
    lua_newtable(lua);
    setText(lua, "source", source);
    setText(lua, "description", description);
    // Without a sign, it equals the code as scripts write it: 0x80070057.
    lua_pushinteger(lua, static_cast<ULONG>(status));
    lua_setfield(lua, -2, "status");
    // Level 1 is the caller of the running C function, normally a line of the script. Without a
    // known line the text is empty, not nil, so describeError can still join it.
    luaL_where(lua, 1);
    lua_setfield(lua, -2, "where");

    luaL_newmetatable(lua, "qv.error");
    lua_pushcfunction(lua, describeError);
    lua_setfield(lua, -2, "__tostring");
    lua_setmetatable(lua, -2);
    lua_error(lua);
    std::abort(); // lua_error never returns, but is not declared so.
}

void raiseBridgeError(lua_State* lua, HRESULT status, StringView description) {
    raiseError(lua, status, u"qvscript", description);
}

} // namespace qv
