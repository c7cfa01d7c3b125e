#pragma once

#include "toolkit/layout/Drawing.h"

#include <numeric>
#include <tuple>

namespace qv::layout {

/// 0, 1, ... count - 1.
inline std::vector<int> indices(int count) {
    std::vector<int> all(count);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

/// Sorts by ascending key, keeping the order of equals.
template <class T, class Key>
void sortBy(std::vector<T>& items, Key key) {
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
}

/// The indices below `count` by ascending key.
template <class Key>
std::vector<int> indicesBy(int count, Key key) {
    std::vector<int> order = indices(count);
    sortBy(order, key);
    return order;
}

/// The first index below `count` that has the least key.
template <class Key>
int indexOfLeast(int count, Key key) {
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (key(i) < key(best))
            best = i;
    return best;
}

/// Indices partitioned into sets that can be joined.
class DisjointSets {
public:
    explicit DisjointSets(int count) : m_parent(indices(count)) {}

    int find(int item) {
        while (m_parent[item] != item) {
            m_parent[item] = m_parent[m_parent[item]];
            item = m_parent[item];
        }
        return item;
    }

    /// False when the two were in one set already.
    bool join(int a, int b) {
        const int rootA = find(a);
        const int rootB = find(b);
        m_parent[rootB] = rootA;
        return rootA != rootB;
    }

private:
    std::vector<int> m_parent;
};

} // namespace qv::layout
