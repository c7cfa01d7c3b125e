#pragma once

#include "platform/Desktop.h"

#include <string>
#include <vector>

namespace qv {

/// While it lives, the warnings that the library would show are written down instead.
struct WarningLog : Desktop {
    WarningLog() : previous(Desktop::install(this)) {}
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;
    ~WarningLog() override { Desktop::install(previous); }

    void showWarning(StringView message) override { messages.push_back(toUtf8(message)); }

    Desktop* previous;
    std::vector<std::string> messages;
};

} // namespace qv
