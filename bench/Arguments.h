#pragma once

// What the benchmarks take on their command line: --help, or a count of nodes.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace qv {

inline constexpr int kUsageError = 2;

inline bool asksForHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

/// Prints the usage, on the standard output when it was asked for and with an error otherwise, and ends the program.
[[noreturn]] inline void endWithUsage(const char* usage, bool asked, std::string_view wrong = {}) {
    if (asked) {
        std::printf("usage: %s\n", usage);
        std::exit(EXIT_SUCCESS);
    }
    if (!wrong.empty())
        std::fprintf(stderr, "%.*s is no count that this program takes\n", static_cast<int>(wrong.size()),
                     wrong.data());
    std::fprintf(stderr, "usage: %s\n", usage);
    std::exit(kUsageError);
}

/// A whole number from `smallest` up to `largest`, or nothing.
inline std::optional<int> countIn(std::string_view text, int smallest, int largest) {
    int count = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc{} || stop != text.data() + text.size() || count < smallest || count > largest)
        return std::nullopt;
    return count;
}

/// The one argument, a count of at least `smallest`; without it the fallback, if there is one. Anything else ends the
/// program with the usage.
inline int countArgument(int argc, char** argv, const char* usage, int smallest, std::optional<int> fallback = {}) {
    constexpr int kLargestCount = 100'000'000;
    if (argc == 1 && fallback)
        return *fallback;
    if (argc == 2 && asksForHelp(argv[1]))
        endWithUsage(usage, true);
    const std::optional<int> count = argc == 2 ? countIn(argv[1], smallest, kLargestCount) : std::nullopt;
    if (!count)
        endWithUsage(usage, false, argc == 2 ? argv[1] : "");
    return *count;
}

} // namespace qv
