#pragma once

// How the benchmarks report: one "case milliseconds" line for each case, the time of one repeat.

#include <chrono>
#include <cstdio>

namespace qv {

template <class Work>
void timed(const char* name, int repeats, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        work(i);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%s %.5f\n", name, elapsed.count() / repeats);
}

} // namespace qv
