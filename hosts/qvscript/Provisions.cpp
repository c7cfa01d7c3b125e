/*
 * Builds the objects that a script starts with, and the table host, whose functions reach the
 * display directly. provide makes a factory, a graph manager and a display attached to it, exposes
 * them as globals and has exposeHostFunctions build the table. One HostState, kept in a Lua
 * userdata, is shared by those functions: they find the display through it, and listen swaps its
 * event listener. When Lua collects the userdata, the display is disconnected from the listener.
 */
#include "qvscript/Provisions.h"

#include "display/QVE2DRangeModel.h"
#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplay.h"
#include "display/QVEHostEventDispatcher.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/resources/AutomationFonts.h"
#include "qvscript/DispatchBridge.h"
#include "qvscript/EventListener.h"
#include "qvscript/Interpreter.h"
#include "qvscript/ScriptError.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "toolkit/graph/QVConnector.h"
#include "toolkit/graph/QVGraphTypes.h"
#include "toolkit/util/automation/AutomationWrapper.h"
#include "tools/QVETool.h"
#include "tools/QVEToolManager.h"

#include <lua.hpp>
#include <memory>
#include <vector>

namespace qv {
namespace {

// Names the metatable in the Lua registry; releaseHost accepts only a userdata that carries it.
constexpr const char* kHostType = "qv.host";

/// What the host's functions share. They keep the display alive whatever the script does with `display`.
struct HostState {
    explicit HostState(QVEGraphDisplay& display) : display(&display) {}
    HostState(const HostState&) = delete;
    HostState& operator=(const HostState&) = delete;
    // The script may still hold the display when this goes, so the display must lose its pointer
    // to the dispatcher before the dispatcher is destroyed.
    ~HostState() { listen(nullptr); }

    /// Null stops listening.
    void listen(ComPtr<EventListener> newListener) {
        auto newDispatcher = newListener ? std::make_unique<QVEHostEventDispatcher>(newListener.get()) : nullptr;
        // The display is pointed at the new dispatcher, or at null, before the old one is let go,
        // so that no stale pointer is left in it.
        display->eventSink(newDispatcher.get());
        display->suppressEvents(!newDispatcher);
        // Forgetting frees the old table of handlers at once, even if something else still refers
        // to the listener.
        if (listener)
            listener->forget();
        // A handler may replace the dispatcher that is calling it: that one stays until no event is firing.
        if (display->firingEvent())
            retired.push_back(std::move(dispatcher));
        else
            retired.clear();
        // Outside an event this assignment destroys the old dispatcher; during one it was moved
        // away above, and stays until a later call finds no event firing.
        dispatcher = std::move(newDispatcher);
        listener = std::move(newListener);
    }

    // Members are destroyed from the last to the first, so the dispatchers go before the listener
    // and the display that they were set up with.
    Ref<QVEGraphDisplay> display;
    ComPtr<EventListener> listener;
    std::unique_ptr<QVEHostEventDispatcher> dispatcher;
    std::vector<std::unique_ptr<QVEHostEventDispatcher>> retired;
};

HostState& hostOf(lua_State* lua) {
    // Valid only in functions registered by exposeHostFunctions, which gives them the userdata as
    // their first upvalue.
    return *static_cast<HostState*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

QVEGraphDisplay& displayOf(lua_State* lua) {
    return *hostOf(lua).display;
}

int releaseHost(lua_State* lua) {
    // Runs as __gc. It ends the object but frees no memory for it, since the block belongs to Lua.
    std::destroy_at(static_cast<HostState*>(luaL_checkudata(lua, 1, kHostType)));
    return 0;
}

/// (handlers): a table of functions by event name; nil stops listening.
int listen(lua_State* lua) {
    if (lua_isnoneornil(lua, 1)) {
        hostOf(lua).listen(nullptr);
        return 0;
    }
    luaL_checktype(lua, 1, LUA_TTABLE);
    // The listener's constructor pops the table from the top of the stack, so it is pushed again
    // there, whatever further arguments were given.
    lua_pushvalue(lua, 1);
    hostOf(lua).listen(makeComObject<EventListener>(lua));
    return 0;
}

String pathAt(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* const bytes = luaL_checklstring(lua, index, &length);
    return fromUtf8({bytes, length});
}

/// An integer argument, which must fit the type; nil gives the fallback.
template <class Integer>
Integer integerAt(lua_State* lua, int index, Integer fallback) {
    // The check must come before the cast, which would change a value that does not fit: 40000 for
    // a short raises an error instead of turning negative.
    const lua_Integer value = luaL_optinteger(lua, index, fallback);
    luaL_argcheck(lua, std::in_range<Integer>(value), index, "out of range");
    return static_cast<Integer>(value);
}

int sizeAt(lua_State* lua, int index) {
    return integerAt(lua, index, 0);
}

short shortAt(lua_State* lua, int index, short fallback) {
    return integerAt(lua, index, fallback);
}

int pushResult(lua_State* lua, QVEExportResult result) {
    lua_pushinteger(lua, static_cast<lua_Integer>(result));
    return 1;
}

// The exports: (file, width, height, selectionOnly, ...), where a width or height of 0 or nil follows from the graph.

int saveAsBitmap(lua_State* lua) {
    return pushResult(lua, displayOf(lua).saveAsBitmap(pathAt(lua, 1), sizeAt(lua, 2), sizeAt(lua, 3),
                                                       lua_toboolean(lua, 4) != 0, nullptr, shortAt(lua, 5, 24),
                                                       DibCompression::Rgb));
}

int saveAsJPEG(lua_State* lua) {
    return pushResult(lua, displayOf(lua).saveAsJPEG(pathAt(lua, 1), sizeAt(lua, 2), sizeAt(lua, 3),
                                                     lua_toboolean(lua, 4) != 0, nullptr, shortAt(lua, 5, 90)));
}

int saveAsEnhMetafile(lua_State* lua) {
    // nil is tested first because pathAt raises an error for anything but a string or a number.
    const String description = lua_isnoneornil(lua, 5) ? String() : pathAt(lua, 5);
    return pushResult(lua, displayOf(lua).saveAsEnhMetafile(pathAt(lua, 1), sizeAt(lua, 2), sizeAt(lua, 3),
                                                            lua_toboolean(lua, 4) != 0, false, nullptr, description));
}

/// Answers the result and the HTML text.
int saveImageMap(lua_State* lua) {
    String html;
    // The result goes onto the stack before the HTML, so the script gets it first; the export has
    // filled html by the time it is converted below.
    pushResult(lua,
               displayOf(lua).saveImageMap(pathAt(lua, 1), html, sizeAt(lua, 2), sizeAt(lua, 3),
                                           lua_toboolean(lua, 4) != 0, nullptr, shortAt(lua, 5, 90), {}, {}, {}, true));
    lua_pushstring(lua, toUtf8(html).c_str());
    return 2;
}

QVETool* toolAt(lua_State* lua, int index) {
    // A value that is no object already raises an error in objectArgument; the check below catches
    // objects of another kind.
    QVETool* const tool = fromInterface<QVETool>(objectArgument(lua, index));
    if (!tool)
        raiseBridgeError(lua, E_INVALIDARG, u"Argument " + toString(index) + u" must be a tool.");
    return tool;
}

int currentTool(lua_State* lua) {
    QVETool* const tool = displayOf(lua).toolManager()->pCurrentTool();
    pushObject(lua, tool ? tool->pInterface() : nullptr);
    return 1;
}

int setCurrentTool(lua_State* lua) {
    // toolAt raises before the manager's setter is called, so a wrong argument leaves the current
    // tool as it was.
    displayOf(lua).toolManager()->setCurrentTool(toolAt(lua, 1));
    return 0;
}

int setDefaultTool(lua_State* lua) {
    displayOf(lua).toolManager()->setDefaultTool(toolAt(lua, 1));
    return 0;
}

// clang-format off
constexpr HostFunction kHostFunctions[] = {
    {"saveAsBitmap", "(file [, width, height, selectionOnly, bitsPerPixel])", "a [QVExportResult](#qvexportresult)",
     "Writes a bitmap file of the graph, or of its selection, of 24 bits per pixel unless told otherwise. In all "
     "four exports a width or height of 0 or nil follows from the graph at zoom 1.",
     saveAsBitmap},
    {"saveAsJPEG", "(file [, width, height, selectionOnly, quality])", "a [QVExportResult](#qvexportresult)",
     "Writes a JPEG file, of the quality 90 unless told otherwise.", saveAsJPEG},
    {"saveAsEnhMetafile", "(file [, width, height, selectionOnly, description])", "a [QVExportResult](#qvexportresult)",
     "Writes an enhanced metafile, with the description given.", saveAsEnhMetafile},
    {"saveImageMap", "(file [, width, height, selectionOnly, quality])", "a [QVExportResult](#qvexportresult), and the HTML text",
     "Writes a JPEG file, and answers the HTML of an image map over it that links the objects with a URL or a "
     "tooltip.", saveImageMap},
    {"currentTool", "()", "a [QVTool](#qvtool), or nil", "The display's current tool.", currentTool},
    {"setCurrentTool", "(tool)", "", "Makes the tool current.", setCurrentTool},
    {"setDefaultTool", "(tool)", "", "Makes the tool the default, which the display returns to after a gesture.",
     setDefaultTool},
    {"listen", "(handlers)", "",
     "Hears the display's events: `handlers` is a table of functions by event name, and nil stops listening. A "
     "handler gets the event's objects, numbers and flags in order; a first answer of true cancels, and the second "
     "replaces the text of afterEditText.", listen},
};
// clang-format on

/// The global table `host`, whose functions share the display.
void exposeHostFunctions(lua_State* lua, QVEGraphDisplay& display) {
    std::vector<luaL_Reg> functions;
    for (const HostFunction& function : kHostFunctions)
        functions.push_back({function.name, function.call});
    functions.push_back({nullptr, nullptr});
    lua_newtable(lua);
    // The object is built before the metatable is attached, so a collection in between cannot run
    // releaseHost on raw memory.
    std::construct_at(static_cast<HostState*>(lua_newuserdatauv(lua, sizeof(HostState), 0)), display);
    // The metatable is pushed in either case; only the first call for a state has to fill it.
    if (luaL_newmetatable(lua, kHostType)) {
        lua_pushcfunction(lua, releaseHost);
        lua_setfield(lua, -2, "__gc");
    }
    lua_setmetatable(lua, -2);
    // Pops the userdata and makes it upvalue 1 of every function, so it lives as long as one of
    // them is reachable.
    luaL_setfuncs(lua, functions.data(), 1);
    lua_setglobal(lua, "host");
}

} // namespace

std::span<const HostFunction> hostFunctions() {
    return kHostFunctions;
}

void provide(Interpreter& interpreter) {
    // The local references end with this function; after that the globals, and for the display
    // also the HostState, keep the objects alive.
    const auto factory = makeRef<QVEFactory>();
    const Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::Hierarchical);
    interpreter.expose("factory", factory->pInterface());
    interpreter.expose("graphManager", manager->pInterface());
    const auto display = makeRef<QVEGraphDisplay>(nullptr);
    manager->attachReceiver(display);
    interpreter.expose("display", display->pInterface());
    interpreter.expose("preferences", display->preferences()->pInterface());
    interpreter.expose("rangeModel", display->rangeModel().pInterface());
    interpreter.expose("clipboard", makeRef<QVCutCopyPasteControl>()->pInterface());
    interpreter.expose("connectorList", makeRef<QVConnectorDList>()->pInterface());
    interpreter.expose("font", fontDispFromLogFont(logFontFromFontDisp(nullptr)));
    exposeHostFunctions(interpreter.state(), *display);
}

} // namespace qv
