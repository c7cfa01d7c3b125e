#include "toolkit/layout/common/BoxIndex.h"

#include <bit>

namespace qv::layout {
namespace {

/// A box over more cells than this is kept in a list that every query reads.
constexpr double kMostCellsOfBox = 256;

double cellSizeFor(const std::vector<Box>& samples) {
    double sum = 0;
    for (const Box& box : samples)
        sum += box.width() + box.height();
    return sum > 0 ? sum / countOf(samples) : 1;
}

} // namespace

BoxIndex::BoxIndex(const std::vector<Box>& samples)
    : m_cellSize(cellSizeFor(samples)), m_buckets(std::bit_ceil(2 * samples.size() + 1)) {}

template <class Visit>
bool BoxIndex::visitBuckets(const Box& area, double limit, Visit visit) {
    if ((area.width() / m_cellSize + 1) * (area.height() / m_cellSize + 1) > limit)
        return false;
    const auto cell = [&](double coordinate) { return static_cast<std::int64_t>(std::floor(coordinate / m_cellSize)); };
    const std::int64_t lastX = cell(area.right);
    const std::int64_t lastY = cell(area.bottom);
    for (std::int64_t x = cell(area.left); x <= lastX; ++x) {
        for (std::int64_t y = cell(area.top); y <= lastY; ++y) {
            const auto hash = static_cast<std::size_t>(x) * 73856093U ^ static_cast<std::size_t>(y) * 19349663U;
            visit(m_buckets[hash & (m_buckets.size() - 1)]);
        }
    }
    return true;
}

void BoxIndex::add(const Box& box) {
    const int index = countOf(m_boxes);
    m_boxes.push_back(box);
    m_lastQuery.push_back(0);
    if (!visitBuckets(box, kMostCellsOfBox, [&](std::vector<int>& bucket) { bucket.push_back(index); }))
        m_oversized.push_back(index);
}

void BoxIndex::replace(int index, const Box& box) {
    const auto remove = [&](std::vector<int>& bucket) { std::erase(bucket, index); };
    if (!visitBuckets(m_boxes[index], kMostCellsOfBox, remove))
        remove(m_oversized);
    m_boxes[index] = box;
    if (!visitBuckets(box, kMostCellsOfBox, [&](std::vector<int>& bucket) { bucket.push_back(index); }))
        m_oversized.push_back(index);
}

void BoxIndex::clear() {
    for (std::vector<int>& bucket : m_buckets)
        bucket.clear();
    m_oversized.clear();
    m_boxes.clear();
    m_lastQuery.clear();
}

const std::vector<int>& BoxIndex::touching(const Box& area) {
    ++m_query;
    m_found.clear();
    const auto test = [&](int index) {
        if (m_lastQuery[index] != m_query && m_boxes[index].touches(area))
            m_found.push_back(index);
        m_lastQuery[index] = m_query;
    };
    const auto testAll = [&](const std::vector<int>& bucket) { std::for_each(bucket.begin(), bucket.end(), test); };
    if (visitBuckets(area, countOf(m_boxes), testAll)) {
        testAll(m_oversized);
    } else {
        for (int index = 0; index < countOf(m_boxes); ++index)
            test(index);
    }
    return m_found;
}

} // namespace qv::layout
