/*
 * Turns a display's event calls into calls of Lua functions. The constructor parks the table of
 * handlers in the Lua registry; Invoke fetches it for an event, looks up a function by the event's
 * name and writes the answers back through the by-reference arguments; forget gives the table up.
 * Events arrive by number, so the lookups of names and type information have nothing to offer.
 */
#include "qvscript/EventListener.h"

#include "display/QVEHostEventSink.h"
#include "platform/com/Variant.h"
#include "qvscript/DispatchBridge.h"

#include <lua.hpp>

namespace qv {

EventListener::EventListener(lua_State* lua) : m_pLua(lua), m_handlers(luaL_ref(lua, LUA_REGISTRYINDEX)) {}

EventListener::~EventListener() {
    forget();
}

void EventListener::forget() {
    // The null state marks a listener that has let go, so a second call, such as the destructor's,
    // does not free the reference twice.
    if (m_pLua)
        luaL_unref(m_pLua, LUA_REGISTRYINDEX, m_handlers);
    m_pLua = nullptr;
}

HRESULT EventListener::GetTypeInfoCount(UINT* count) {
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT EventListener::GetTypeInfo(UINT, LCID, ITypeInfo**) {
    return E_NOTIMPL;
}

HRESULT EventListener::GetIDsOfNames(const IID&, const OLECHAR* const*, UINT, LCID, DISPID*) {
    return DISP_E_UNKNOWNNAME;
}

HRESULT EventListener::Invoke(DISPID member, const IID&, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                              UINT*) {
    const StringView name = hostEventName(static_cast<QVEHostEvent>(member));
    if (!m_pLua || name.empty() || !arguments)
        return DISP_E_MEMBERNOTFOUND;
    lua_State* const lua = m_pLua;
    const int top = lua_gettop(lua);
    // Nothing here may raise a Lua error, which would unwind through the library: hence raw access and no checks.
    if (!lua_checkstack(lua, static_cast<int>(arguments->cArgs) + 3))
        return E_OUTOFMEMORY;
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_handlers);
    lua_pushstring(lua, toUtf8(name).c_str());
    // An event without a handler is a success, and its by-reference arguments keep their values.
    if (lua_rawget(lua, -2) != LUA_TFUNCTION) {
        lua_settop(lua, top);
        return S_OK;
    }

    // The arguments come last first. A by-reference one is the cancel flag when it is last, and otherwise the text.
    VARIANT* cancel = nullptr;
    VARIANT* text = nullptr;
    int count = 0;
    // Counting down restores the written order: of three arguments, index 2 is the first, and
    // index 0, if by reference, is not passed to the handler.
    for (UINT index = arguments->cArgs; index-- > 0;) {
        VARIANT& argument = arguments->rgvarg[index];
        if (argument.vt == (VT_BYREF | VT_VARIANT) && index == 0) {
            cancel = static_cast<VARIANT*>(argument.byref);
            continue;
        }
        if (argument.vt == (VT_BYREF | VT_VARIANT))
            text = static_cast<VARIANT*>(argument.byref);
        pushValue(lua, argument);
        ++count;
    }
    if (lua_pcall(lua, count, 2, 0) != LUA_OK) {
        keepPendingError(lua);
        lua_settop(lua, top);
        return DISP_E_EXCEPTION;
    }
    // lua_pcall fills missing answers with nil, so a handler that returns nothing sets the flag to
    // false and leaves the text alone.
    if (cancel)
        static_cast<Variant&>(*cancel) = lua_toboolean(lua, -2) != 0;
    if (text && lua_type(lua, -1) == LUA_TSTRING) {
        std::size_t length = 0;
        const char* const bytes = lua_tolstring(lua, -1, &length);
        static_cast<Variant&>(*text) = StringView(fromUtf8({bytes, length}));
    }
    lua_settop(lua, top);
    return S_OK;
}

} // namespace qv
