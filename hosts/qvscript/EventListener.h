#pragma once

// A display's events as calls of Lua functions:
//
//     host.listen{afterAdd = function(object) ... end, afterEditText = function(object, text) return false, "new" end}
//
// A handler gets the event's objects, numbers and flags in order; the first value that it answers cancels when true,
// and the second replaces the text of afterEditText. An error in a handler is raised by the script's call that led to
// the event, once the library has finished it.

#include "platform/com/ComObject.h"
#include "platform/com/Dispatch.h"

struct lua_State;

namespace qv {

class EventListener : public ComObject<IDispatch> {
public:
    /// Takes the table of handlers on top of the stack, and pops it.
    explicit EventListener(lua_State* lua);
    /// Lets the handlers go; the listener then hears nothing.
    void forget();

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override;
    HRESULT GetIDsOfNames(const IID& iid, const OLECHAR* const* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID member, const IID& iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                   EXCEPINFO* exception, UINT* faultyArgument) override;

private:
    ~EventListener() override;

    lua_State* m_pLua;
    int m_handlers;
};

} // namespace qv
