/*
 * Owns a Lua state and runs scripts in it. Both ways to run a script only load a chunk and hand
 * the load status to run, which calls it under a message handler and turns an error into text.
 * Globals stay in the state from one run to the next.
 */
#include "qvscript/Interpreter.h"

#include "qvscript/DispatchBridge.h"

#include <lua.hpp>

namespace qv {
namespace {

/// Lua does not verify precompiled chunks.
constexpr const char* kSourceTextOnly = "t";

int addTraceback(lua_State* lua) {
    // luaL_tolstring honours __tostring, so an error table becomes its message here; level 1
    // leaves this function out of the trace.
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

} // namespace

Interpreter::Interpreter() : m_pLua(luaL_newstate(), lua_close) {
    luaL_openlibs(m_pLua.get());
    openDispatchBridge(m_pLua.get());
}

void Interpreter::expose(const char* name, IUnknown* object) {
    pushObject(m_pLua.get(), object);
    lua_setglobal(m_pLua.get(), name);
}

Interpreter::Failure Interpreter::runFile(const std::string& path, std::span<const std::string> arguments) {
    lua_State* const lua = m_pLua.get();
    lua_newtable(lua);
    for (std::size_t index = 0; index <= arguments.size(); ++index) {
        lua_pushstring(lua, (index == 0 ? path : arguments[index - 1]).c_str());
        lua_rawseti(lua, -2, static_cast<lua_Integer>(index));
    }
    lua_setglobal(lua, "arg");
    return run(luaL_loadfilex(lua, path.c_str(), kSourceTextOnly), arguments);
}

Interpreter::Failure Interpreter::runText(const std::string& script) {
    return run(luaL_loadbufferx(m_pLua.get(), script.data(), script.size(), "=script", kSourceTextOnly), {});
}

Interpreter::Failure Interpreter::run(int loadStatus, std::span<const std::string> arguments) {
    lua_State* const lua = m_pLua.get();
    int status = loadStatus;
    if (status == LUA_OK) {
        const auto count = static_cast<int>(arguments.size());
        luaL_checkstack(lua, count + 1, "too many arguments");
        lua_pushcfunction(lua, addTraceback);
        // The handler goes below the chunk, at the index 1 that lua_pcall is given: with two
        // arguments the stack is handler, chunk, first, second.
        lua_insert(lua, 1);
        for (const std::string& argument : arguments)
            lua_pushstring(lua, argument.c_str());
        status = lua_pcall(lua, count, 0, 1);
    }
    Failure failure = status == LUA_OK ? Failure() : luaL_tolstring(lua, -1, nullptr);
    // The failure holds its own copy of the text, so the error value can go, along with the
    // handler.
    lua_settop(lua, 0);
    return failure;
}

} // namespace qv
