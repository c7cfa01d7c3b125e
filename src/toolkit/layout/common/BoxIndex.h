#pragma once

#include "toolkit/layout/Drawing.h"
#include "toolkit/layout/common/Indices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>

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
    /// The first box that touches the area and that `wanted` accepts, or `kNone`. Each box is asked about once, in the
    /// order in which `touching` lists them, so a walk that ends early costs what it has asked about, not all the area
    /// holds.
    template <class Wanted>
    int firstTouching(const Box& area, Wanted wanted);
    /// A box that shares more than a border with the area, or `kNone`. Faster than the queries that list boxes: it
    /// asks nothing of each box but that.
    int anyOverlapping(const Box& area);
    /// The first box near a segment that `wanted` accepts, or `kNone`. Near means within `reach` of it, and perhaps a
    /// little further; the walk starts at the segment's start, asks about each box once and stops at the first
    /// accepted. A long segment costs what it passes near, not what its bounding box covers.
    int firstAlong(const Segment& segment, double reach, const std::function<bool(int)>& wanted);

private:
    /// The hash of a cell. A small table sits in the cache wherever its cells fall, and they are scattered over it. A
    /// large one is `tiled`: the cells of a square tile take consecutive buckets, and the tiles are scattered. A walk
    /// in rows, as very many boxes are pushed, then reads a few stretches of the table at a time, and the cells that a
    /// box covers mostly lie side by side.
    static std::size_t hashOf(std::int64_t x, std::int64_t y, bool tiled) {
        const auto scattered = [](std::int64_t across, std::int64_t down) {
            return static_cast<std::size_t>(across) * 73856093U ^ static_cast<std::size_t>(down) * 19349663U;
        };
        if (!tiled)
            return scattered(x, y);
        constexpr int kTileShift = 3;
        constexpr std::int64_t kInTile = (1 << kTileShift) - 1;
        const std::size_t inTile = static_cast<std::size_t>(((y & kInTile) << kTileShift) | (x & kInTile));
        return scattered(x >> kTileShift, y >> kTileShift) << (2 * kTileShift) | inTile;
    }
    /// Visits the hash of each cell of the size under the area; false, without visiting any, when there are more than
    /// `limit`.
    template <class Visit>
    static bool visitCells(const Box& area, double cellSize, bool tiled, double limit, Visit visit);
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
    bool m_tiled; ///< See hashOf.
    std::vector<int> m_oversized;
    std::vector<bool> m_isOversized;
    std::vector<Box> m_boxes;
    std::vector<std::int64_t> m_lastQuery;
    std::int64_t m_query = 0;
    std::vector<int> m_found;
    std::vector<std::vector<int>> m_levels;
    std::vector<bool> m_levelsTiled;
};

template <class Visit>
bool BoxIndex::visitCells(const Box& area, double cellSize, bool tiled, double limit, Visit visit) {
    if ((area.width() / cellSize + 1) * (area.height() / cellSize + 1) > limit)
        return false;
    const auto cell = [&](double coordinate) { return static_cast<std::int64_t>(std::floor(coordinate / cellSize)); };
    const std::int64_t lastX = cell(area.right);
    const std::int64_t lastY = cell(area.bottom);
    for (std::int64_t x = cell(area.left); x <= lastX; ++x) {
        for (std::int64_t y = cell(area.top); y <= lastY; ++y) {
            const std::size_t hash = hashOf(x, y, tiled);
            if constexpr (std::is_same_v<decltype(visit(hash)), bool>) { // A visit that answers true ends the walk.
                if (visit(hash))
                    return true;
            } else {
                visit(hash);
            }
        }
    }
    return true;
}

template <class Visit>
bool BoxIndex::visitBuckets(const Box& area, double limit, Visit visit) {
    return visitCells(area, m_cellSize, m_tiled, limit,
                      [&](std::size_t hash) { return visit(m_buckets[hash & (m_buckets.size() - 1)]); });
}

template <class Wanted>
int BoxIndex::firstTouching(const Box& area, Wanted wanted) {
    startQuery();
    int found = kNone;
    const auto test = [&](int index, const Box& box) {
        if (box.touches(area) && m_lastQuery[index] != m_query) {
            m_lastQuery[index] = m_query;
            if (wanted(index))
                found = index;
        }
        return found != kNone;
    };
    const auto testBucket = [&](const std::vector<Entry>& bucket) {
        return std::any_of(bucket.begin(), bucket.end(),
                           [&](const Entry& entry) { return test(entry.index, entry.box); });
    };
    if (!visitBuckets(area, countOf(m_boxes), testBucket))
        for (int index = 0; index < countOf(m_boxes) && found == kNone; ++index)
            test(index, m_boxes[index]);
    for (auto index = m_oversized.begin(); index != m_oversized.end() && found == kNone; ++index)
        test(*index, m_boxes[*index]);
    return found;
}

/// The indices of the boxes in rows from the top, each row from the left, so that a walk over them stays near the last
/// one, in space and in an index's buckets.
std::vector<int> inRows(const std::vector<Box>& boxes);

} // namespace qv::layout
