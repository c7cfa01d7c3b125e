#pragma once

#include "toolkit/layout/Drawing.h"

#include <cstdint>

namespace qv::layout {

/// A growing set of boxes, hashed on a uniform grid, that finds the ones near an area.
class BoxIndex {
public:
    /// An empty index tuned for boxes about as many and as large as the samples.
    explicit BoxIndex(const std::vector<Box>& samples);

    /// Adds a box under the next index, counted from 0.
    void add(const Box& box);
    /// Gives the box under an index another place and size.
    void replace(int index, const Box& box);
    void clear();
    const Box& operator[](int index) const { return m_boxes[index]; }

    /// The indices of the boxes that touch the area, each once. The answer lasts until the next query.
    const std::vector<int>& touching(const Box& area);

private:
    /// Visits the bucket of each cell under the area; false, without visiting any, when there are more than `limit`.
    template <class Visit>
    bool visitBuckets(const Box& area, double limit, Visit visit);

    double m_cellSize;
    std::vector<std::vector<int>> m_buckets;
    std::vector<int> m_oversized;
    std::vector<Box> m_boxes;
    std::vector<std::int64_t> m_lastQuery;
    std::int64_t m_query = 0;
    std::vector<int> m_found;
};

} // namespace qv::layout
