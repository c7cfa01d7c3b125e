/*
 * Lets Lua scripts use COM objects. pushObject wraps an object in a userdata, whose metamethods
 * look names up in the type information and call through late binding; values cross over in
 * valueAt and pushValue. Reading a method's name yields a closure that runs callMethod, while
 * reading a property gets its value at once. Two registry entries are shared: the known objects,
 * and an error kept from a handler until the surrounding call returns. openDispatchBridge must run
 * on a Lua state before objects are pushed to it.
 */
#include "qvscript/DispatchBridge.h"

#include "platform/com/LateBinding.h"
#include "platform/com/TypeInfo.h"
#include "qvscript/ScriptError.h"

#include <lua.hpp>

namespace qv {
namespace {

// The metatable's name in the registry, by which a userdata is recognised as one of the bridge's.
constexpr const char* kObjectType = "qv.object";
/// In the registry: the Lua value of each object, by its identity and held weakly.
constexpr const char* kKnownObjects = "qv.knownObjects";
/// In the registry: the first error of a handler that the library called, until the call that led to it returns.
constexpr const char* kPendingError = "qv.pendingError";

/// The memory of an object's Lua value.
struct Handle {
    /// With one reference. Null once it has been collected, when other finalisers can still reach it.
    IUnknown* identity;
};

Handle& handleAt(lua_State* lua, int index) {
    return *static_cast<Handle*>(luaL_checkudata(lua, index, kObjectType));
}

// The pointer is borrowed: the Lua value at `index` holds the reference, so a caller that needs
// the object for longer must take its own.
IUnknown* objectAt(lua_State* lua, int index) {
    IUnknown* const object = handleAt(lua, index).identity;
    if (!object)
        raiseBridgeError(lua, E_POINTER, u"The object has been released.");
    return object;
}

String textAt(lua_State* lua, int index) {
    std::size_t length = 0;
    // The length is taken along, so a zero byte inside the string does not cut it short.
    const char* const bytes = luaL_checklstring(lua, index, &length);
    return fromUtf8({bytes, length});
}

Variant numberAt(lua_State* lua, int index) {
    // The narrowest type that fits is chosen: -5 becomes a LONG, 3000000000 a ULONG, and
    // 5000000000 falls through to a double. A Lua float such as 2.0 stays a double.
    if (lua_isinteger(lua, index)) {
        const lua_Integer number = lua_tointeger(lua, index);
        if (std::in_range<LONG>(number))
            return static_cast<LONG>(number);
        if (std::in_range<ULONG>(number))
            return static_cast<ULONG>(number);
    }
    return lua_tonumber(lua, index);
}

Variant valueAt(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
    case LUA_TNIL: return nullptr;
    case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER: return numberAt(lua, index);
    case LUA_TSTRING: return StringView(textAt(lua, index));
    default: break;
    }
    // Tested before objectAt, so that a table or function is refused with a COM status instead of
    // Lua's own argument error.
    if (!luaL_testudata(lua, index, kObjectType))
        raiseBridgeError(lua, DISP_E_TYPEMISMATCH, u"A " + fromUtf8(luaL_typename(lua, index)) + u" cannot be passed.");
    return objectAt(lua, index);
}

} // namespace

void pushValue(lua_State* lua, const VARIANT& value) {
    if (value.vt == (VT_BYREF | VT_VARIANT)) {
        pushValue(lua, *static_cast<const VARIANT*>(value.byref));
        return;
    }
    switch (value.vt) {
    case VT_BOOL: lua_pushboolean(lua, variantBoolToBool(value.boolVal)); break;
    case VT_I2: lua_pushinteger(lua, value.iVal); break;
    case VT_I4: lua_pushinteger(lua, value.lVal); break;
    case VT_UI4: lua_pushinteger(lua, value.ulVal); break;
    case VT_R8: lua_pushnumber(lua, value.dblVal); break;
    // Currency is a whole number of parts of `kOne`, so one and a half times `kOne` arrives as
    // 1.5.
    case VT_CY: lua_pushnumber(lua, static_cast<double>(value.cyVal.int64) / CY::kOne); break;
    case VT_BSTR: lua_pushstring(lua, toUtf8(fromBstr(value.bstrVal)).c_str()); break;
    case VT_DISPATCH: pushObject(lua, value.pdispVal); break;
    case VT_UNKNOWN: pushObject(lua, value.punkVal); break;
    // An empty or null variant becomes nil, and so does a type not listed above.
    default: lua_pushnil(lua); break;
    }
}

// Expects the error value on top of the stack and removes it in either case. A later error is
// dropped, so the script sees the one that came first.
void keepPendingError(lua_State* lua) {
    const bool isFirst = lua_getfield(lua, LUA_REGISTRYINDEX, kPendingError) == LUA_TNIL;
    lua_pop(lua, 1);
    if (isFirst)
        lua_setfield(lua, LUA_REGISTRYINDEX, kPendingError);
    else
        lua_pop(lua, 1);
}

void raisePendingError(lua_State* lua) {
    if (lua_getfield(lua, LUA_REGISTRYINDEX, kPendingError) == LUA_TNIL) {
        lua_pop(lua, 1);
        return;
    }
    // Cleared before it is raised. Otherwise a script that catches the error would meet it again
    // at its next call. Setting the field pops the nil and leaves the error on top for
    // `lua_error`.
    lua_pushnil(lua);
    lua_setfield(lua, LUA_REGISTRYINDEX, kPendingError);
    lua_error(lua);
}

namespace {

/// A name that a script applies to the object at the bottom of the stack.
class MemberAccess {
public:
    MemberAccess(lua_State* lua, int nameIndex)
        : m_pLua(lua), m_pObject(queryInterface<IDispatch>(objectAt(lua, 1))), m_pTypeInfo(typeInfoOf(m_pObject)),
          m_name(textAt(lua, nameIndex)) {
        if (!m_pTypeInfo)
            raiseBridgeError(lua, E_NOINTERFACE, u"The object has no members.");
        // The name is resolved here once, so an unknown one gives the same error for reading,
        // writing and calling.
        const OLECHAR* const names[] = {m_name.c_str()};
        if (FAILED(m_pTypeInfo->GetIDsOfNames(names, 1, &m_id)))
            fail(DISP_E_UNKNOWNNAME, u"does not exist.");
    }

    // Null if the name has no member of this kind. readMember tells methods from properties by
    // this.
    const MemberInfo* find(WORD kind) const { return m_pTypeInfo->findMember(m_id, kind); }

    /// Raises the error of a call that fails.
    Variant invoke(WORD kind, std::vector<Variant> arguments = {}) const {
        LateResult result = invokeByName(*m_pObject, m_name, kind, std::move(arguments));
        // Comes before the status is looked at: a handler's error is raised even if the call that
        // led to it succeeded.
        raisePendingError(m_pLua);
        if (SUCCEEDED(result.status))
            return std::move(result.value);
        // An object that describes its own error is quoted; otherwise the text is made from the
        // status. Neither branch may return, as there is no value to give back.
        if (result.description.empty())
            fail(result.status, complaintAbout(kind, result));
        raiseError(m_pLua, result.status, result.source, result.description);
    }

    [[noreturn]] void fail(HRESULT status, StringView complaint) const {
        raiseBridgeError(m_pLua, status, String(m_pTypeInfo->name()) + u'.' + m_name + u' ' + String(complaint));
    }

private:
    String complaintAbout(WORD kind, const LateResult& result) const {
        const MemberInfo* const member = find(kind);
        if (!member)
            return kind == DISPATCH_PROPERTYPUT ? u"cannot be set." : u"cannot be read.";
        if (result.status == DISP_E_BADPARAMCOUNT)
            return u"takes " + toString(std::ssize(member->parameters)) + u" argument(s).";
        // Faulty arguments count from 1, and 0 means that none is to blame: 2 names
        // `parameters[1]`.
        if (result.faultyArgument == 0)
            return u"has failed.";
        return (result.status == DISP_E_OVERFLOW ? u"got a number out of range for " : u"got the wrong type for ") +
               member->parameters[result.faultyArgument - 1].name + u'.';
    }

    lua_State* m_pLua;
    // Must stay declared before `m_pTypeInfo`, which is initialised from it.
    ComPtr<IDispatch> m_pObject;
    ComPtr<ITypeInfo> m_pTypeInfo;
    String m_name;
    DISPID m_id = DISPID_UNKNOWN;
};

/// The arguments on the stack behind the object. A by-reference parameter refers to its entry of `variables`.
std::vector<Variant> collectArguments(lua_State* lua, const MemberInfo& method, std::vector<Variant>& variables) {
    // The list ends at the first position that is neither by reference nor on the stack. For a
    // method (a, by-reference b) called as `o:M(1)`, index 2 gives 1, index 3 is absent but still
    // adds a reference to `variables[1]`, and index 4 ends the list. `variables` needs its full
    // size beforehand and must outlive the call, since the arguments point into it.
    std::vector<Variant> arguments;
    for (int index = 2;; ++index) {
        const std::size_t position = arguments.size();
        if (position < method.parameters.size() && method.parameters[position].type.byReference) {
            if (!lua_isnoneornil(lua, index))
                variables[position] = valueAt(lua, index);
            arguments.push_back(Variant::referenceTo(variables[position]));
        } else if (index <= lua_gettop(lua)) {
            arguments.push_back(valueAt(lua, index));
        } else {
            return arguments;
        }
    }
}

/// Its upvalues are the object and the method's name.
int callMethod(lua_State* lua) {
    // `o.M(x)` puts x where the object belongs. Raw equality is enough, because pushObject gives
    // an object the same Lua value as long as that value lives.
    if (!lua_rawequal(lua, 1, lua_upvalueindex(1)))
        raiseBridgeError(lua, E_INVALIDARG, u"Call " + textAt(lua, lua_upvalueindex(2)) + u" with ':', not with '.'.");
    const MemberAccess access(lua, lua_upvalueindex(2));
    // Not null: readMember makes this closure only after finding the method, and the check above
    // ensures the same object.
    const MemberInfo& method = *access.find(DISPATCH_METHOD);
    std::vector<Variant> variables(method.parameters.size());
    const Variant result = access.invoke(DISPATCH_METHOD, collectArguments(lua, method, variables));

    // With the arguments gone, the stack height at the end is the number of results: first the
    // method's result, if it has one, then the by-reference values in parameter order. One left
    // unset comes back as nil and keeps its place.
    lua_settop(lua, 0);
    if (method.result)
        pushValue(lua, result);
    for (std::size_t position = 0; position < variables.size(); ++position) {
        if (method.parameters[position].type.byReference)
            pushValue(lua, variables[position]);
    }
    return lua_gettop(lua);
}

int readMember(lua_State* lua) {
    const MemberAccess access(lua, 2);
    // The closure takes the top two stack values as its upvalues. These are the object and the
    // name that Lua passed, so nothing else may be left on the stack here.
    if (access.find(DISPATCH_METHOD))
        lua_pushcclosure(lua, callMethod, 2);
    else
        pushValue(lua, access.invoke(DISPATCH_PROPERTYGET));
    return 1;
}

int setProperty(lua_State* lua) {
    MemberAccess(lua, 2).invoke(DISPATCH_PROPERTYPUT, {valueAt(lua, 3)});
    return 0;
}

int describeObject(lua_State* lua) {
    IUnknown* const object = objectAt(lua, 1);
    const ComPtr<ITypeInfo> typeInfo = typeInfoOf(object);
    const std::string name = typeInfo ? toUtf8(typeInfo->name()) : kInterfaceName<IUnknown>;
    lua_pushfstring(lua, "%s: %p", name.c_str(), static_cast<void*>(object));
    return 1;
}

int releaseObject(lua_State* lua) {
    // The handle is emptied before the release, so a second call does nothing and objectAt can
    // report the object as gone.
    if (IUnknown* const object = std::exchange(handleAt(lua, 1).identity, nullptr))
        object->Release();
    return 0;
}

void createObjectType(lua_State* lua) {
    constexpr luaL_Reg kMetamethods[] = {{"__index", readMember},
                                         {"__newindex", setProperty},
                                         {"__tostring", describeObject},
                                         {"__gc", releaseObject},
                                         {nullptr, nullptr}};
    luaL_newmetatable(lua, kObjectType);
    luaL_setfuncs(lua, kMetamethods, 0);
    lua_pop(lua, 1);
}

void createKnownObjects(lua_State* lua) {
    lua_newtable(lua);
    lua_newtable(lua);
    // Weak values let Lua collect an object that scripts no longer use. Its entry goes before its
    // finaliser runs, so pushObject cannot hand out an emptied handle.
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    lua_setfield(lua, LUA_REGISTRYINDEX, kKnownObjects);
}

} // namespace

// Null for nil or a missing argument. The pointer is borrowed from the Lua value, as in objectAt.
IUnknown* objectArgument(lua_State* lua, int index) {
    if (lua_isnoneornil(lua, index))
        return nullptr;
    if (!luaL_testudata(lua, index, kObjectType))
        raiseBridgeError(lua, DISP_E_TYPEMISMATCH, u"Argument " + toString(index) + u" must be an object.");
    return objectAt(lua, index);
}

void openDispatchBridge(lua_State* lua) {
    createObjectType(lua);
    createKnownObjects(lua);
}

void pushObject(lua_State* lua, IUnknown* object) {
    // COM answers a query for IUnknown with the same pointer whichever interface is asked, so this
    // pointer can serve as the key. Two interfaces of one object thus give equal Lua values.
    ComPtr<IUnknown> identity = queryInterface<IUnknown>(object);
    if (!identity) {
        lua_pushnil(lua);
        return;
    }
    lua_getfield(lua, LUA_REGISTRYINDEX, kKnownObjects);
    if (lua_rawgetp(lua, -1, identity.get()) == LUA_TNIL) {
        lua_pop(lua, 1);
        auto* const handle = static_cast<Handle*>(lua_newuserdatauv(lua, sizeof(Handle), 0));
        // The reference passes to the handle, and releaseObject gives it back. If the object was
        // known already, `identity` drops its extra reference on return.
        handle->identity = identity.detach();
        // Set only once the handle is filled, because from here on the finaliser may read it.
        luaL_setmetatable(lua, kObjectType);
        lua_pushvalue(lua, -1);
        // Stores the copy and pops it; the table lies below the two userdata values, at -3.
        // Removing the table afterwards leaves just the object's value.
        lua_rawsetp(lua, -3, handle->identity);
    }
    lua_remove(lua, -2);
}

} // namespace qv
