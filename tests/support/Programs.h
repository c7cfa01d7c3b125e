#pragma once

// Running programs from the tests: those of others on what the library writes, and our own.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace qv {

/// How a program ended, and what it printed.
struct ProgramRun {
    /// The exit status; -1 when it could not be run or did not end by itself.
    int status = -1;
    std::string output;
};

/// Runs a program and collects what it prints on its standard output, and on its error stream too when
/// `withErrors` is set. Each argument reaches it as it stands, whatever characters it holds.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                             bool withErrors = false) {
    std::string command = program;
    for (const std::string& argument : arguments) {
        command += " '";
        for (const char character : argument)
            command += character == '\'' ? std::string("'\\''") : std::string(1, character);
        command += '\'';
    }
    command += withErrors ? " 2>&1" : " 2>/dev/null";
    ProgramRun run;
    FILE* const pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, read);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// What a program prints on its standard output; nothing when it cannot be run or fails.
inline std::optional<std::string> outputOf(const std::string& program, const std::vector<std::string>& arguments) {
    ProgramRun run = runProgram(program, arguments);
    return run.status == 0 ? std::optional(std::move(run.output)) : std::nullopt;
}

/// The pages of a PDF file as pdftotext reads them, each ended by a form feed.
inline std::optional<std::string> pdfText(const std::filesystem::path& file) {
    return outputOf("pdftotext", {"-layout", file.string(), "-"});
}

/// The number of pages that pdfinfo finds in a PDF file; 0 when it reads none.
inline int pdfPageCount(const std::filesystem::path& file) {
    const std::optional<std::string> info = outputOf("pdfinfo", {file.string()});
    const size_t at = info ? info->find("Pages:") : std::string::npos;
    return at == std::string::npos ? 0 : std::stoi(info->substr(at + 6));
}

} // namespace qv
