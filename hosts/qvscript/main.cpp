// Runs a Lua script against the editor's automation interfaces.

#include "qvscript/Interpreter.h"
#include "qvscript/Provisions.h"

#include "platform/TextEngine.h"

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: qvscript FILE.lua [ARG...]\n"
                               "Runs the Lua script with the editor's objects; the arguments go to the script as ...\n";
constexpr int kUsageError = 2;

} // namespace

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    // A script whose name begins with a dash is given as ./-name; what follows the script is the script's own.
    if (argc < 2 || first.starts_with('-')) {
        if (argc >= 2)
            std::cerr << "qvscript: unknown option " << first << '\n';
        std::cerr << kUsage;
        return kUsageError;
    }

    if (!qv::TextEngine::current().drawsGlyphs())
        std::cerr << "qvscript: " << qv::TextEngine::kNoFontsWarning << '\n';
    qv::Interpreter interpreter;
    qv::provide(interpreter);
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    if (const qv::Interpreter::Failure failure = interpreter.runFile(argv[1], arguments)) {
        std::cerr << *failure << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
