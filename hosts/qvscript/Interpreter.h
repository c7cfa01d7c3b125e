#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

struct lua_State;

namespace qv {

struct IUnknown;

/// A Lua state with the standard libraries and the bridge to automation objects. Its end releases every object that
/// scripts still hold.
class Interpreter {
public:
    /// What an uncaught error says, with its line; absent when the script ran to its end.
    using Failure = std::optional<std::string>;

    Interpreter();

    /// Makes an object a global variable.
    void expose(const char* name, IUnknown* object);
    /// For what a host adds to the state itself.
    lua_State* state() const { return m_pLua.get(); }

    /// The script finds its arguments in `...` and in `arg`, and its own path in `arg[0]`.
    [[nodiscard]] Failure runFile(const std::string& path, std::span<const std::string> arguments = {});
    [[nodiscard]] Failure runText(const std::string& script);

private:
    /// Runs the chunk on the stack, or reports why it was not loaded.
    Failure run(int loadStatus, std::span<const std::string> arguments);

    std::unique_ptr<lua_State, void (*)(lua_State*)> m_pLua;
};

} // namespace qv
