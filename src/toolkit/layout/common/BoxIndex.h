#pragma once

#include "toolkit/layout/Drawing.h"

#include <cstdint>
#include <functional>

namespace qv::layout {

/// A growing set of boxes, hashed on a uniform grid, that finds the ones near an area or along a segment.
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
    /// The first box that touches the area and that `wanted` accepts, or `kNone`; each box is asked about once.
    int firstTouching(const Box& area, const std::function<bool(int)>& wanted);
    /// A box that shares more than a border with the area, or `kNone`. Faster than the queries that list boxes: it
    /// asks nothing of each box but that.
    int anyOverlapping(const Box& area);
    /// The first box near a segment that `wanted` accepts, or `kNone`. Near means within `reach` of it, and perhaps a
    /// little further; the walk starts at the segment's start, asks about each box once and stops at the first
    /// accepted. A long segment costs what it passes near, not what its bounding box covers.
    int firstAlong(const Segment& segment, double reach, const std::function<bool(int)>& wanted);

private:
    /// Visits the hash of each cell of the size under the area; false, without visiting any, when there are more than
    /// `limit`.
    template <class Visit>
    static bool visitCells(const Box& area, double cellSize, double limit, Visit visit);
    /// The same for the buckets of the finest cells.
    template <class Visit>
    bool visitBuckets(const Box& area, double limit, Visit visit);

    void startQuery();
    /// Adds to the answer the boxes that touch the area and are not in it yet, but not the oversized ones.
    void collect(const Box& area);
    void testOversized(const Box& area);

    /// Coarser grids, each `kLevelRatio` times the last, that count the boxes over each cell so that a walk along a
    /// segment skips empty stretches whole. Built on the first walk and kept from then on.
    void buildLevels();
    void countOnLevels(const Box& box, int change);
    bool isOccupied(const Box& area, int level);
    int firstAlong(const Segment& segment, double reach, int level, const std::function<bool(int)>& wanted);
    double cellSizeOn(int level) const;

    /// A bucket keeps a copy of each box, which spares a query a look elsewhere for each box it passes.
    struct Entry {
        Box box;
        int index;
    };

    double m_cellSize;
    std::vector<std::vector<Entry>> m_buckets;
    std::vector<int> m_oversized;
    std::vector<bool> m_isOversized;
    std::vector<Box> m_boxes;
    std::vector<std::int64_t> m_lastQuery;
    std::int64_t m_query = 0;
    std::vector<int> m_found;
    std::vector<std::vector<int>> m_levels;
};

/// The indices of the boxes in rows from the top, each row from the left, so that a walk over them stays near the last
/// one, in space and in an index's buckets.
std::vector<int> inRows(const std::vector<Box>& boxes);

} // namespace qv::layout
