// How the layout styles grow: "layout_growth [-r REPEATS] [-s SEED] [STYLE...]" lays out random connected sparse graphs
// (average degree 3) of 5,000, 20,000, 50,000 and 100,000 nodes in each style named (all five when none is), and prints
// one row for each style: the wall seconds of the layout at each size, the median of REPEATS runs (3 when left out),
// and the exponent of the growth from 20,000 to 100,000 nodes.

#include "EdgeList.h"
#include "RandomGraph.h"
#include "commands/QVELayoutCmd.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qv;

constexpr int kSizes[] = {5000, 20000, 50000, 100000};
constexpr int kFromSize = 20000;
constexpr int kToSize = 100000;

struct Options {
    int repeats = 3;
    std::uint64_t seed = 1;
    std::vector<std::string> styles;
};

bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool valued = std::strcmp(argv[i], "-r") == 0 || std::strcmp(argv[i], "-s") == 0;
        QVELayoutStyle style{};
        if (valued && i + 1 < argc) {
            const bool repeats = argv[i][1] == 'r';
            ++i;
            if (repeats)
                options.repeats = std::atoi(argv[i]);
            else
                options.seed = std::strtoull(argv[i], nullptr, 10);
        } else if (styleNamed(argv[i], style)) {
            options.styles.emplace_back(argv[i]);
        } else {
            return false;
        }
    }
    if (options.styles.empty())
        options.styles = {"hierarchical", "circular", "symmetric", "tree", "orthogonal"};
    return options.repeats > 0;
}

/// Wall seconds of one layout in a style of the graph in the text.
double secondsToLayOut(const std::string& text, QVELayoutStyle style) {
    std::istringstream input(text);
    EdgeList list;
    list.read(input);
    const auto start = std::chrono::steady_clock::now();
    list.manager->execute(makeRef<QVELayoutCmd>(&list.graph, style, true, false, false).get());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: layout_growth [-r REPEATS] [-s SEED] [hierarchical|circular|symmetric|tree|"
                             "orthogonal...]\n");
        return 2;
    }
    std::vector<std::string> graphs;
    for (const int size : kSizes)
        graphs.push_back(randomConnectedGraph(size, options.seed));

    std::printf("%-13s", "style");
    for (const int size : kSizes)
        std::printf(" %8d", size);
    std::printf("  exponent %d to %d\n", kFromSize, kToSize);
    for (const std::string& name : options.styles) {
        QVELayoutStyle style{};
        styleNamed(name, style);
        std::printf("%-13s", name.c_str());
        double from = 0;
        double to = 0;
        for (size_t i = 0; i < std::size(kSizes); ++i) {
            std::vector<double> runs;
            for (int run = 0; run < options.repeats; ++run)
                runs.push_back(secondsToLayOut(graphs[i], style));
            const double seconds = median(runs);
            if (kSizes[i] == kFromSize)
                from = seconds;
            if (kSizes[i] == kToSize)
                to = seconds;
            std::printf(" %8.2f", seconds);
            std::fflush(stdout);
        }
        std::printf("  %.2f\n", std::log(to / from) / std::log(static_cast<double>(kToSize) / kFromSize));
    }
    return 0;
}
