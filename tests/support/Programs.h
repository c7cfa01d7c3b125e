#pragma once

// Running the programs of others on what the library writes.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace qv {

/// What a program prints on its standard output; nothing when it cannot be run or fails. Each argument reaches it
/// as it stands, whatever characters it holds.
inline std::optional<std::string> outputOf(const std::string& program, std::initializer_list<std::string> arguments) {
    std::string command = program;
    for (const std::string& argument : arguments) {
        command += " '";
        for (const char character : argument)
            command += character == '\'' ? std::string("'\\''") : std::string(1, character);
        command += '\'';
    }
    command += " 2>/dev/null";
    FILE* const pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string output;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    return ::pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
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
