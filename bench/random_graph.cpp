// Prints a random connected sparse graph: "random_graph N [SEED [DEGREE]]" writes N nodes of average degree DEGREE
// (3 when left out) in the edge-list text that layout_bench reads, the same for the same seed.

#include "Arguments.h"
#include "RandomGraph.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

int main(int argc, char** argv) {
    constexpr const char* kUsage = "random_graph N [SEED [DEGREE]] > graph.edges";
    if (argc == 2 && qv::asksForHelp(argv[1]))
        qv::endWithUsage(kUsage, true);
    if (argc < 2 || argc > 4)
        qv::endWithUsage(kUsage, false);
    constexpr int kLargestCount = 100'000'000;
    const std::optional<int> nodes = qv::countIn(argv[1], 0, kLargestCount);
    const std::optional<int> seed = argc > 2 ? qv::countIn(argv[2], 0, std::numeric_limits<int>::max()) : 1;
    const double degree = argc > 3 ? std::atof(argv[3]) : qv::kSparseDegree;
    if (!nodes || !seed || !(degree >= 0))
        qv::endWithUsage(kUsage, false, !nodes ? argv[1] : !seed ? argv[2] : argv[3]);
    std::fputs(qv::randomConnectedGraph(*nodes, static_cast<std::uint64_t>(*seed), degree).c_str(), stdout);
    return 0;
}
