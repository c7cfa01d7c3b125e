#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace qv {

/// The seeds that a random sequence test runs, and how many steps it takes from each.
struct RandomRuns {
    std::vector<unsigned> seeds;
    int steps = 0;
};

/// A random sequence test's own seeds and length, unless the environment asks for another run:
/// `QV_RANDOM_RUNS=FIRST:COUNT:STEPS` runs COUNT seeds from FIRST on, STEPS steps each, in place of the test's own
/// (its regression seeds then run only where the range holds them). Any other value fails the test.
inline RandomRuns randomRuns(std::vector<unsigned> seeds, int steps) {
    const char* const asked = std::getenv("QV_RANDOM_RUNS");
    if (!asked || !*asked)
        return {std::move(seeds), steps};
    std::string_view rest = asked;
    // Reads the next number and the separator after it; false if there is none or it is out of range.
    const auto next = [&rest](auto& number, std::string_view separator) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (error != std::errc{} || !rest.starts_with(separator))
            return false;
        rest.remove_prefix(separator.size());
        return true;
    };
    unsigned first = 0;
    unsigned count = 0;
    int length = 0;
    if (!next(first, ":") || !next(count, ":") || !next(length, "") || !rest.empty() || count == 0 || length <= 0 ||
        count - 1 > ~0U - first) {
        ADD_FAILURE() << "QV_RANDOM_RUNS=" << asked << " is not FIRST:COUNT:STEPS";
        return {};
    }
    RandomRuns runs{{}, length};
    for (unsigned i = 0; i < count; ++i)
        runs.seeds.push_back(first + i);
    return runs;
}

} // namespace qv
