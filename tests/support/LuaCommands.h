#pragma once

#include <string_view>

namespace qv {

/// What the tests' scripts run the built-in commands with: `run(name, ...)` makes the command by its name,
/// initialises it with the arguments, executes it and answers it.
inline constexpr std::string_view kLuaRunCommand = R"lua(
local function run(name, ...)
    local command = factory:newCommand(name)
    command:init(...)
    graphManager:execute(command)
    return command
end
)lua";

} // namespace qv
