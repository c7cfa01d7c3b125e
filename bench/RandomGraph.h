#pragma once

// Random connected sparse graphs for the growth benchmarks, the same for the same seed on every platform: a random
// tree over shuffled nodes, which keeps the graph connected, and then random further edges up to the average degree
// asked for, without loops or repeated pairs. Written in the edge-list text that the layout programs read.

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace qv {

constexpr double kSparseDegree = 3.0;

/// "N M", then M lines "source target", 0-based.
inline std::string randomConnectedGraph(int nodeCount, std::uint64_t seed, double averageDegree = kSparseDegree) {
    std::mt19937_64 random(seed);
    // Plain modulo instead of the library's distributions, whose results differ between standard libraries.
    const auto below = [&random](int bound) { return static_cast<int>(random() % static_cast<std::uint64_t>(bound)); };

    std::vector<int> order(static_cast<size_t>(nodeCount));
    for (int i = 0; i < nodeCount; ++i)
        order[static_cast<size_t>(i)] = i;
    for (int i = nodeCount - 1; i > 0; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(below(i + 1))]);

    std::set<std::pair<int, int>> pairs;
    std::vector<std::pair<int, int>> edges;
    const auto add = [&](int a, int b) {
        if (a == b || !pairs.insert(std::minmax(a, b)).second)
            return false;
        edges.emplace_back(a, b);
        return true;
    };
    for (int i = 1; i < nodeCount; ++i)
        add(order[static_cast<size_t>(below(i))], order[static_cast<size_t>(i)]);
    const auto wanted = static_cast<size_t>(averageDegree * nodeCount / 2);
    const auto possible = static_cast<size_t>(nodeCount) * static_cast<size_t>(std::max(nodeCount - 1, 0)) / 2;
    while (edges.size() < std::min(wanted, possible))
        add(below(nodeCount), below(nodeCount));

    std::ostringstream text;
    text << nodeCount << ' ' << edges.size() << '\n';
    for (const auto& [source, target] : edges)
        text << source << ' ' << target << '\n';
    return text.str();
}

} // namespace qv
