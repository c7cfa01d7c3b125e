#pragma once

#include <span>

struct lua_State;

namespace qv {

class Interpreter;

/// One function of the table `host`, with what the reference says of it.
struct HostFunction {
    const char* name;
    /// As a call writes them; those in brackets may be left out.
    const char* parameters;
    /// What it answers; empty for nothing.
    const char* answers;
    const char* description;
    int (*call)(lua_State* lua);
};

/// The functions of the table `host`, in the order that the reference lists them.
std::span<const HostFunction> hostFunctions();

/// Gives a script what only a host can make, as global variables: `factory`, `graphManager` with a main graph,
/// `display`, a display of its graphs in no window, with its `preferences` and `rangeModel`, `clipboard`, a
/// cut-copy-paste control for the commands and tools that take one, `connectorList`, an empty list of connectors, and
/// `font`, the default font. The script holds the only references.
///
/// The display's export and tools, which no interface offers, are the functions of the table `host`
/// (`hostFunctions`).
void provide(Interpreter& interpreter);

} // namespace qv
