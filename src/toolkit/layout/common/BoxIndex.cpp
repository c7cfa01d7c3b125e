/*
 * Finds boxes by hashing the grid cells they cover into buckets. Boxes over too many cells go to a
 * separate list instead, and a box is in one of the two places, never both. Listing queries begin
 * with startQuery, whose number marks the boxes already seen, because a box turns up in each
 * bucket it covers. Walks along a segment also use coarser grids of counts, which add and replace
 * keep up to date once the first walk has built them.
 */
#include "toolkit/layout/common/BoxIndex.h"

#include "toolkit/layout/common/Indices.h"

#include <bit>

namespace qv::layout {
namespace {

/// A box over more cells than this is kept in a list that every query reads.
constexpr double kMostCellsOfBox = 256;
/// Each coarser grid's cells are this many times as wide as the last's.
constexpr double kLevelRatio = 4;
/// Enough coarser grids that the coarsest cell spans any drawing: 4^12 boxes side by side.
constexpr int kCoarseLevels = 12;
// Must be a power of two, like the other table sizes, because a hash is reduced to a bucket by
// masking with the size less one.
constexpr std::size_t kFewestCoarseBuckets = 64;

double cellSizeFor(const std::vector<Box>& samples) {
    double sum = 0;
    for (const Box& box : samples)
        sum += box.width() + box.height();
    // The mean of width plus height, so about twice a typical side: boxes of 100 by 40 and 60 by
    // 20 give 110. Without samples, or with only empty ones, 1 avoids a division by zero.
    return sum > 0 ? sum / countOf(samples) : 1;
}

/// A table of fewer buckets than this stays in the cache between queries, wherever its cells fall.
constexpr std::size_t kFewestTiledBuckets = std::size_t{1} << 15;

} // namespace

// Five samples ask for 11 buckets and get 16. The tiling flag reads the table's size, so m_buckets
// has to be declared before it.
BoxIndex::BoxIndex(const std::vector<Box>& samples)
    : m_cellSize(cellSizeFor(samples)), m_buckets(std::bit_ceil(2 * samples.size() + 1)),
      m_tiled(m_buckets.size() >= kFewestTiledBuckets) {}

void BoxIndex::add(const Box& box) {
    const int index = countOf(m_boxes);
    m_boxes.push_back(box);
    // Query numbers start at 1, so 0 stands for not seen yet.
    m_lastQuery.push_back(0);
    const bool fits = visitBuckets(box, kMostCellsOfBox, [&](std::vector<Entry>& bucket) {
        bucket.push_back({box, index});
    });
    m_isOversized.push_back(!fits);
    if (!fits)
        m_oversized.push_back(index);
    else if (!m_levels.empty())
        countOnLevels(box, 1);
}

void BoxIndex::replace(int index, const Box& box) {
    const auto remove = [&](std::vector<Entry>& bucket) {
        std::erase_if(bucket, [&](const Entry& entry) { return entry.index == index; });
    };
    // The old box leads to the buckets and counts that hold the index, so both must be cleared
    // before m_boxes takes the new one.
    if (m_isOversized[index])
        std::erase(m_oversized, index);
    else
        visitBuckets(m_boxes[index], kMostCellsOfBox, remove);
    if (!m_levels.empty() && !m_isOversized[index])
        countOnLevels(m_boxes[index], -1);
    m_boxes[index] = box;
    const bool fits = visitBuckets(box, kMostCellsOfBox, [&](std::vector<Entry>& bucket) {
        bucket.push_back({box, index});
    });
    m_isOversized[index] = !fits;
    if (!fits)
        m_oversized.push_back(index);
    else if (!m_levels.empty())
        countOnLevels(box, 1);
}

// The cell size and the number of buckets stay. The coarse grids are dropped, and the next walk
// along a segment builds them again.
void BoxIndex::clear() {
    for (std::vector<Entry>& bucket : m_buckets)
        bucket.clear();
    m_oversized.clear();
    m_isOversized.clear();
    m_boxes.clear();
    m_lastQuery.clear();
    m_levels.clear();
    m_levelsTiled.clear();
}

void BoxIndex::startQuery() {
    // A new number makes the marks of earlier queries stale at once, without a pass over them.
    ++m_query;
    m_found.clear();
}

void BoxIndex::collect(const Box& area) {
    const auto test = [&](int index, const Box& box) {
        if (box.touches(area) && m_lastQuery[index] != m_query) {
            m_found.push_back(index);
            m_lastQuery[index] = m_query;
        }
    };
    const auto testAll = [&](const std::vector<Entry>& bucket) {
        for (const Entry& entry : bucket)
            test(entry.index, entry.box);
    };
    // When the area covers more cells than there are boxes, reading the boxes themselves is
    // cheaper. That pass meets oversized boxes too, and their marks keep testOversized from
    // listing them again.
    if (!visitBuckets(area, countOf(m_boxes), testAll))
        for (int index = 0; index < countOf(m_boxes); ++index)
            test(index, m_boxes[index]);
}

void BoxIndex::testOversized(const Box& area) {
    for (const int index : m_oversized)
        if (m_lastQuery[index] != m_query && m_boxes[index].touches(area)) {
            m_found.push_back(index);
            m_lastQuery[index] = m_query;
        }
}

const std::vector<int>& BoxIndex::touching(const Box& area) {
    startQuery();
    collect(area);
    testOversized(area);
    return m_found;
}

int BoxIndex::anyOverlapping(const Box& area) {
    int found = kNone;
    const auto testBucket = [&](const std::vector<Entry>& bucket) {
        const auto entry =
            std::find_if(bucket.begin(), bucket.end(), [&](const Entry& e) { return e.box.overlaps(area); });
        found = entry == bucket.end() ? kNone : entry->index;
        // Answering true ends the walk over the cells. No marks are needed, since testing a box
        // twice does no harm here, and m_found stays untouched.
        return found != kNone;
    };
    const auto overlapped = [&](int index) { return m_boxes[index].overlaps(area); };
    if (!visitBuckets(area, countOf(m_boxes), testBucket))
        for (int index = 0; index < countOf(m_boxes) && found == kNone; ++index)
            found = overlapped(index) ? index : kNone;
    for (auto index = m_oversized.begin(); index != m_oversized.end() && found == kNone; ++index)
        found = overlapped(*index) ? *index : kNone;
    return found;
}

double BoxIndex::cellSizeOn(int level) const {
    return m_cellSize * std::pow(kLevelRatio, level);
}

void BoxIndex::buildLevels() {
    for (int level = 1; level <= kCoarseLevels; ++level) {
        // A quarter of the buckets per level, down to the minimum: 4096 fine buckets give 1024,
        // 256, 64 and then 64 throughout.
        const std::size_t buckets = std::max(kFewestCoarseBuckets, m_buckets.size() >> (2 * level));
        m_levels.emplace_back(buckets, 0);
        m_levelsTiled.push_back(buckets >= kFewestTiledBuckets);
    }
    for (int index = 0; index < countOf(m_boxes); ++index)
        if (!m_isOversized[index])
            countOnLevels(m_boxes[index], 1);
}

void BoxIndex::countOnLevels(const Box& box, int change) {
    for (int level = 1; level <= kCoarseLevels; ++level) {
        std::vector<int>& counts = m_levels[level - 1];
        // A box that fits the limit on the finest grid covers no more cells on a coarser one, so
        // the visit is not refused and each addition can be undone exactly.
        visitCells(box, cellSizeOn(level), m_levelsTiled[level - 1], kMostCellsOfBox,
                   [&](std::size_t hash) { counts[hash & (counts.size() - 1)] += change; });
    }
}

bool BoxIndex::isOccupied(const Box& area, int level) {
    const std::vector<int>& counts = m_levels[level - 1];
    bool occupied = false;
    const bool fits =
        visitCells(area, cellSizeOn(level), m_levelsTiled[level - 1], kMostCellsOfBox,
                   [&](std::size_t hash) { occupied = occupied || counts[hash & (counts.size() - 1)] != 0; });
    // Cells that share a count can make an empty area look occupied, but not the reverse. An area
    // over too many cells also counts as occupied, which costs a finer walk but misses nothing.
    return occupied || !fits;
}

/// Pieces of the segment no longer than a cell of the level, from its start: where the area around one is empty on
/// that level it is skipped, else it is walked again on the next finer level.
int BoxIndex::firstAlong(const Segment& segment, double reach, int level, const std::function<bool(int)>& wanted) {
    const Point step = segment.to - segment.from;
    // At least one piece, so that a segment of no length still has its surroundings searched. A
    // length of 250 with cells of 100 gives three pieces.
    const int pieces = std::max(1, static_cast<int>(std::ceil(length(step) / cellSizeOn(level))));
    for (int k = 0; k < pieces; ++k) {
        const Segment piece{segment.from + step * (static_cast<double>(k) / pieces),
                            segment.from + step * (static_cast<double>(k + 1) / pieces)};
        const Box area = piece.bounds().grown(reach);
        if (level == 0) {
            // m_found grows over the whole walk, and only what this piece added is asked about.
            // The callback must not start another listing query on this index, which would clear
            // the list under the loop.
            const std::size_t known = m_found.size();
            collect(area);
            for (std::size_t i = known; i < m_found.size(); ++i)
                if (wanted(m_found[i]))
                    return m_found[i];
        } else if (isOccupied(area, level)) {
            if (const int found = firstAlong(piece, reach, level - 1, wanted); found != kNone)
                return found;
        }
    }
    return kNone;
}

int BoxIndex::firstAlong(const Segment& segment, double reach, const std::function<bool(int)>& wanted) {
    if (m_levels.empty())
        buildLevels();
    startQuery();
    // Oversized boxes are in no bucket and no count, so they are asked about first, by the bounds
    // of the whole segment.
    testOversized(segment.bounds().grown(reach));
    for (const int index : m_found)
        if (wanted(index))
            return index;
    return firstAlong(segment, reach, kCoarseLevels, wanted);
}

std::vector<int> inRows(const std::vector<Box>& boxes) {
    double rowHeight = 0;
    for (const Box& box : boxes)
        rowHeight += box.height() / countOf(boxes);
    // Keeps the division below defined when the boxes are flat. With heights of 20 and 40 a row is
    // 30 high, and a centre at 45 falls in row 1.
    rowHeight = std::max(rowHeight, 1.0);
    return indicesBy(countOf(boxes), [&](int i) {
        return std::pair{std::floor(boxes[i].center().y / rowHeight), boxes[i].left};
    });
}

} // namespace qv::layout
