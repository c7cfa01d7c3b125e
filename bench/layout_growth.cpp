// How the layout styles grow: "layout_growth [-r REPEATS] [-s SEED] [STYLE...]" lays out random connected sparse graphs
// (average degree 3) of 5,000, 20,000, 50,000 and 100,000 nodes in each style named (all five when none is), and prints
// one row for each style: the wall seconds of the layout at each size, the median of REPEATS runs (3 when left out),
// and the exponent of the growth from 20,000 to 100,000 nodes.

#include "Arguments.h"
#include "EdgeList.h"
#include "RandomGraph.h"
#include "commands/QVELayoutCmd.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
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

constexpr const char* kUsage =
    "layout_growth [-r REPEATS] [-s SEED] [hierarchical|circular|symmetric|tree|orthogonal...]";

/// The options, or the end of the program with the usage when it was asked for or an option is wrong.
Options readOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (asksForHelp(option))
            endWithUsage(kUsage, true);
        QVELayoutStyle style{};
        if ((option == "-r" || option == "-s") && i + 1 < argc) {
            const std::string_view value = argv[++i];
            const std::optional<int> count = countIn(value, option == "-r" ? 1 : 0, std::numeric_limits<int>::max());
            if (!count)
                endWithUsage(kUsage, false, value);
            if (option == "-r")
                options.repeats = *count;
            else
                options.seed = static_cast<std::uint64_t>(*count);
        } else if (styleNamed(argv[i], style)) {
            options.styles.emplace_back(argv[i]);
        } else {
            endWithUsage(kUsage, false, option);
        }
    }
    if (options.styles.empty())
        options.styles = {"hierarchical", "circular", "symmetric", "tree", "orthogonal"};
    return options;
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
    const Options options = readOptions(argc, argv);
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
            runs.reserve(static_cast<std::size_t>(options.repeats));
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
