#include "toolkit/layout/common/OverlapRemoval.h"

#include "toolkit/layout/common/BoxIndex.h"
#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/Random.h"

#include <array>

namespace qv::layout {
namespace {

constexpr int kMostRounds = 60;
/// Overlaps thinner than this are rounding errors.
constexpr double kTolerance = 1e-6;
/// Boxes are pushed a little further than needed, so that the pushing comes to rest sooner.
constexpr double kOvershoot = 1.2;
/// A box pushes at most this many others in a round, which bounds the work in a heap.
constexpr int kMostPushes = 12;
/// With more overlaps per box than this, pushing alone gets nowhere and the whole arrangement is spread.
constexpr double kCrowdedOverlapsPerBox = 0.3;
constexpr double kSpreadPerOverlap = 0.08;
constexpr int kNearbyRings = 8;
constexpr int kPlacesPerRing = 16;
/// Boxes are pushed in the order given, which decides who gives way, unless they are so many that they no longer fit
/// in the cache: then they are pushed in rows, so that the boxes that meet are also near in memory, and the time per
/// box stays the same as the drawing grows.
constexpr int kFewestBoxesInRows = 10000;
/// Pushing has stalled when it has ended less than this part of the overlaps in the last rounds.
constexpr double kLeastProgress = 0.01;
constexpr int kStallRounds = 8;

class OverlapRemoval {
public:
    OverlapRemoval(std::vector<Box>& boxes, std::vector<bool> pinned, bool untilStalled)
        : m_boxes(boxes), m_pinned(std::move(pinned)), m_untilStalled(untilStalled), m_index(boxes) {
        m_pinned.resize(boxes.size());
        m_maySpread = std::find(m_pinned.begin(), m_pinned.end(), true) == m_pinned.end();
    }

    void run() {
        std::vector<int> overlaps;
        for (int round = 0; round < kMostRounds; ++round) {
            overlaps.push_back(pushApart());
            if (overlaps.back() == 0)
                return;
            if (m_untilStalled && hasStalled(overlaps))
                break;
            const double overlapsPerBox = overlaps.back() / static_cast<double>(m_boxes.size());
            if (m_maySpread && overlapsPerBox > kCrowdedOverlapsPerBox)
                spread(1 + kSpreadPerOverlap * (overlapsPerBox - kCrowdedOverlapsPerBox));
        }
        settle();
    }

private:
    static bool hasStalled(const std::vector<int>& overlaps) {
        const int rounds = countOf(overlaps);
        return rounds > kStallRounds && overlaps.back() > (1 - kLeastProgress) * overlaps[rounds - 1 - kStallRounds];
    }

    static bool collide(const Box& a, const Box& b) { return a.grown(-kTolerance).overlaps(b); }

    /// One round over all overlapping pairs; answers how many there were. A box stops looking for the ones it
    /// overlaps once it has pushed as many as it may: in a crowd it may lie over hundreds.
    int pushApart() {
        m_index.clear();
        int overlaps = 0;
        for (int i = 0; i < countOf(m_boxes); ++i) {
            int pushes = 0;
            const Box area = m_boxes[i]; // The box moves as it pushes; the others are looked for where it was.
            m_index.firstTouching(area, [&](int j) {
                pushes += collide(m_boxes[i], m_boxes[j]) && push(i, j) ? 1 : 0;
                return pushes == kMostPushes;
            });
            overlaps += pushes;
            m_index.add(m_boxes[i]);
        }
        return overlaps;
    }

    /// Separates two boxes along the axis on which they overlap least.
    bool push(int i, int j) {
        if (m_pinned[i] && m_pinned[j])
            return false;
        Box& a = m_boxes[i];
        Box& b = m_boxes[j];
        const Point apart = a.center() - b.center() + m_random.point() * kTolerance;
        const double alongX = (a.width() + b.width()) / 2 - std::abs(apart.x) + kTolerance;
        const double alongY = (a.height() + b.height()) / 2 - std::abs(apart.y) + kTolerance;
        const Point step =
            alongX < alongY ? Point{std::copysign(alongX, apart.x), 0} : Point{0, std::copysign(alongY, apart.y)};
        const double share = shareOfMove(i, j);
        a = a.moved(step * (kOvershoot * share));
        b = b.moved(step * (kOvershoot * (share - 1)));
        return true;
    }

    /// The smaller box gives way more.
    double shareOfMove(int i, int j) const {
        if (m_pinned[i] || m_pinned[j])
            return m_pinned[i] ? 0 : 1;
        const auto weight = [&](int box) { return m_boxes[box].width() * m_boxes[box].height() + kTolerance; };
        return weight(j) / (weight(i) + weight(j));
    }

    Point middle() const {
        Point sum;
        for (const Box& box : m_boxes)
            sum += box.center();
        return sum / countOf(m_boxes);
    }

    void spread(double factor) {
        const Point center = middle();
        for (Box& box : m_boxes)
            box = box.moved((box.center() - center) * (factor - 1));
    }

    /// Ends whatever overlaps are left: from the middle outward, each box takes the nearest free place.
    void settle() {
        const Point center = middle();
        const auto turn = [&](int i) { return m_pinned[i] ? -1 : length(m_boxes[i].center() - center); };
        m_index.clear();
        for (const int i : indicesBy(countOf(m_boxes), turn)) {
            if (!m_pinned[i])
                m_boxes[i] = freePlace(m_boxes[i]);
            m_index.add(m_boxes[i]);
        }
    }

    /// Searches rings around the box: closely spaced at first, then ever wider apart. Each ring's places are the
    /// same directions turned by a random angle, which spares an angle's sine and cosine at each place.
    Box freePlace(const Box& box) {
        constexpr double kRingGrowth = 1.15;
        static const std::array<Point, kPlacesPerRing> directions = [] {
            std::array<Point, kPlacesPerRing> around{};
            for (int k = 0; k < kPlacesPerRing; ++k)
                around[k] = polar(1, kFullTurn * k / kPlacesPerRing);
            return around;
        }();
        const double step = std::max(box.width() + box.height(), 1.0) / (2 * kNearbyRings);
        Box place = box;
        bool free = isFree(place);
        for (double radius = step; !free; radius = std::max(radius + step, radius * kRingGrowth)) {
            const Point turn = polar(1, kFullTurn * m_random.fraction() / kPlacesPerRing);
            for (int k = 0; k < kPlacesPerRing && (k == 0 || !free); ++k) {
                place = box.moved(turnedLike(directions[k], turn) * radius);
                free = isFree(place);
            }
        }
        return place;
    }

    /// Whether no box that has its place collides with this one. The places tried for a box lie close together, and
    /// the box that blocked the last one often blocks the next too.
    bool isFree(const Box& place) {
        if (m_blocker != kNone && collide(place, m_index[m_blocker]))
            return false;
        m_blocker = m_index.anyOverlapping(place.grown(-kTolerance));
        return m_blocker == kNone;
    }

    std::vector<Box>& m_boxes;
    std::vector<bool> m_pinned;
    bool m_untilStalled;
    bool m_maySpread = true;
    BoxIndex m_index;
    int m_blocker = kNone; ///< The box that blocked the last place tried.
    Random m_random;
};

} // namespace

void removeOverlaps(std::vector<Box>& boxes, double gap, const std::vector<bool>& pinned, Pushing pushing) {
    if (boxes.size() < 2)
        return;
    const bool inRowsOrder = countOf(boxes) >= kFewestBoxesInRows;
    const std::vector<int> order = inRowsOrder ? inRows(boxes) : indices(countOf(boxes));
    std::vector<Box> ordered;
    std::vector<bool> orderedPins;
    ordered.reserve(boxes.size());
    for (const int i : order) {
        ordered.push_back(boxes[i].grown(gap / 2));
        orderedPins.push_back(i < countOf(pinned) && pinned[i]);
    }
    OverlapRemoval(ordered, orderedPins, inRowsOrder && pushing == Pushing::UntilStalled).run();
    for (int k = 0; k < countOf(order); ++k) // Growing and shrinking again may round a pinned box's corners.
        if (!orderedPins[k])
            boxes[order[k]] = ordered[k].grown(-gap / 2);
}

void separateNodes(Drawing& drawing, double gap, const std::vector<bool>& pinned, Pushing pushing) {
    std::vector<Box> boxes;
    boxes.reserve(drawing.nodes.size());
    for (const Node& node : drawing.nodes)
        boxes.push_back(node.box());
    removeOverlaps(boxes, gap, pinned, pushing);
    for (int v = 0; v < countOf(boxes); ++v)
        if (pinned.empty() || !pinned[v])
            drawing.nodes[v].center = boxes[v].center();
}

} // namespace qv::layout
