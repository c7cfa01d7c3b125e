// Runs a Lua script against the editor's automation interfaces.

#include "qvscript/Interpreter.h"
#include "qvscript/Provisions.h"

#include <cstdlib>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    constexpr int kUsageError = 2;
    if (argc < 2) {
        std::cerr << "usage: qvscript FILE.lua [ARG...]\n";
        return kUsageError;
    }

    qv::Interpreter interpreter;
    qv::provide(interpreter);
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    if (const qv::Interpreter::Failure failure = interpreter.runFile(argv[1], arguments)) {
        std::cerr << *failure << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
