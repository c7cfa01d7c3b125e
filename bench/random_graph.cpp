// Prints a random connected sparse graph: "random_graph N [SEED [DEGREE]]" writes N nodes of average degree DEGREE
// (3 when left out) in the edge-list text that layout_bench reads, the same for the same seed.

#include "RandomGraph.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: random_graph N [SEED [DEGREE]] > graph.edges\n");
        return 2;
    }
    const int nodes = std::atoi(argv[1]);
    const auto seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const double degree = argc > 3 ? std::atof(argv[3]) : qv::kSparseDegree;
    if (nodes < 0 || degree < 0) {
        std::fprintf(stderr, "the size and the degree cannot be negative\n");
        return 2;
    }
    std::fputs(qv::randomConnectedGraph(nodes, seed, degree).c_str(), stdout);
    return 0;
}
