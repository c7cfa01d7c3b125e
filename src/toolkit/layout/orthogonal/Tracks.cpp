#include "toolkit/layout/orthogonal/Tracks.h"

#include "toolkit/layout/common/Indices.h"

#include <array>
#include <optional>
#include <span>
#include <utility>

namespace qv::layout {
namespace {

int signOf(int value) {
    return (value > 0) - (value < 0);
}

/// Where a route leaves a line, in one direction along it: the coordinate of the corner and the way the route turns
/// there (towards higher lines 1, lower -1, 0 where it ends).
struct Exit {
    int position;
    int turn;
};

/// A segment with its extent along its line, in half steps: it stops short of a node's middle, so that segments on
/// opposite sides of the node do not overlap.
struct Span {
    RouteSegment segment;
    bool horizontal;
    int line;
    int low;
    int high;
    /// 1 when the route runs along the segment from the lower point to the higher, else -1.
    int direction;
    /// Its exits towards higher coordinates and towards lower ones, which decide most pairs of overlapping segments
    /// without a look at their routes.
    std::array<Exit, 2> exits;

    const Exit& exitTowards(int way) const { return exits[way > 0 ? 0 : 1]; }
};

/// A traveller on a route, at the end of a segment that it has come along with or against the route's direction.
class Walker {
public:
    Walker(const GridRoute& route, int segment, int direction, bool horizontal)
        : m_route(route), m_horizontal(horizontal) {
        const bool forward = signOf(along(route[segment + 1]) - along(route[segment])) == direction;
        m_step = forward ? 1 : -1;
        m_corner = forward ? segment + 1 : segment;
    }

    int position() const { return along(m_route[m_corner]); }
    /// Whether the route turns towards higher (1) or lower (-1) lines here; 0 where it ends.
    int turn() const {
        const int next = m_corner + m_step;
        return next < 0 || next == countOf(m_route) ? 0 : signOf(across(m_route[next]) - across(m_route[m_corner]));
    }
    void advance() {
        m_corner += m_step;
        m_horizontal = !m_horizontal;
    }

private:
    int along(GridPoint point) const { return m_horizontal ? point.x : point.y; }
    int across(GridPoint point) const { return m_horizontal ? point.y : point.x; }

    const GridRoute& m_route;
    bool m_horizontal;
    int m_step = 1;
    int m_corner = 0;
};

/// The segments of a bundle that are yet to be taken, by what they owe: the least first, the first of equals. A debt
/// only shrinks, and the segment then moves up in place, so that the heap holds each segment once however many of its
/// debts are paid.
class DebtQueue {
public:
    explicit DebtQueue(std::vector<int> debts)
        : m_debts(std::move(debts)), m_heap(indices(countOf(m_debts))), m_places(m_heap) {
        for (int place = countOf(m_heap) / 2 - 1; place >= 0; --place)
            siftDown(place);
    }

    bool empty() const { return m_heap.empty(); }
    bool holds(int item) const { return m_places[item] != kNone; }

    int pop() {
        const int first = m_heap.front();
        m_places[first] = kNone;
        m_heap.front() = m_heap.back();
        m_heap.pop_back();
        if (!m_heap.empty()) {
            m_places[m_heap.front()] = 0;
            siftDown(0);
        }
        return first;
    }

    void pay(int item, int amount) {
        m_debts[item] -= amount;
        siftUp(m_places[item]);
    }

private:
    bool before(int a, int b) const { return std::pair(m_debts[a], a) < std::pair(m_debts[b], b); }

    void moveTo(int item, int place) {
        m_heap[place] = item;
        m_places[item] = place;
    }

    void siftUp(int place) {
        const int item = m_heap[place];
        for (int parent = (place - 1) / 2; place > 0 && before(item, m_heap[parent]); parent = (place - 1) / 2) {
            moveTo(m_heap[parent], place);
            place = parent;
        }
        moveTo(item, place);
    }

    void siftDown(int place) {
        const int item = m_heap[place];
        const int count = countOf(m_heap);
        for (int child = 2 * place + 1; child < count; child = 2 * place + 1) {
            if (child + 1 < count && before(m_heap[child + 1], m_heap[child]))
                ++child;
            if (!before(m_heap[child], item))
                break;
            moveTo(m_heap[child], place);
            place = child;
        }
        moveTo(item, place);
    }

    std::vector<int> m_debts;
    std::vector<int> m_heap;
    std::vector<int> m_places; ///< Where each item is in the heap, or kNone once it has left.
};

class TrackAssignment {
public:
    explicit TrackAssignment(const std::vector<GridRoute>& routes) : m_routes(routes) {}

    std::vector<Bundle> run() const {
        std::vector<Span> spans = allSpans();
        sortBy(spans, [](const Span& span) { return std::tuple(span.horizontal, span.line, span.low); });
        std::vector<Bundle> bundles;
        for (auto first = spans.begin(), last = first; first != spans.end(); first = last) {
            for (int high = first->high; last != spans.end() && last->horizontal == first->horizontal &&
                                         last->line == first->line && last->low <= high;
                 ++last)
                high = std::max(high, last->high);
            bundles.push_back(bundleOf(std::span(first, last)));
        }
        return bundles;
    }

private:
    /// Which of two overlapping segments, the first or the second in their bundle, belongs on the higher track; a firm
    /// wish saves a crossing.
    struct Wish {
        bool firstIsHigher;
        int firmness;
    };

    std::vector<Span> allSpans() const {
        std::vector<Span> spans;
        for (int e = 0; e < countOf(m_routes); ++e) {
            const GridRoute& route = m_routes[e];
            for (int i = 0; i + 1 < countOf(route); ++i) {
                const bool horizontal = route[i].y == route[i + 1].y;
                int from = 2 * (horizontal ? route[i].x : route[i].y);
                int to = 2 * (horizontal ? route[i + 1].x : route[i + 1].y);
                const int direction = signOf(to - from);
                from += i == 0 ? direction : 0;
                to -= i + 2 == countOf(route) ? direction : 0;
                const auto exitTowards = [&](int way) {
                    const Walker walker(route, i, way, horizontal);
                    return Exit{walker.position(), walker.turn()};
                };
                spans.push_back({{e, i},
                                 horizontal,
                                 horizontal ? route[i].y : route[i].x,
                                 std::min(from, to),
                                 std::max(from, to),
                                 route[i] < route[i + 1] ? 1 : -1,
                                 {exitTowards(1), exitTowards(-1)}});
            }
        }
        return spans;
    }

    /// The side at one step of a walk along two routes, as `sideWherePathsPart` answers it, or nothing when the
    /// routes turn together there.
    static std::optional<int> sideAt(Exit first, Exit second, int direction) {
        if (const int lead = direction * (first.position - second.position); lead != 0)
            return lead < 0 ? first.turn : -second.turn;
        if (first.turn != second.turn || first.turn == 0)
            return signOf(first.turn - second.turn);
        return std::nullopt;
    }

    /// Follows two routes in one direction until they part: 1 when `a` should be on the higher track, -1 when `b`
    /// should, 0 when they end together. Most part where they leave the line, which the spans know; only routes that
    /// turn together there are walked further.
    int sideWherePathsPart(const Span& a, const Span& b, int direction) const {
        const Exit exitOfA = a.exitTowards(direction);
        if (const std::optional<int> side = sideAt(exitOfA, b.exitTowards(direction), direction))
            return *side;
        Walker first(m_routes[a.segment.edge], a.segment.index, direction, a.horizontal);
        Walker second(m_routes[b.segment.edge], b.segment.index, direction, b.horizontal);
        // The inner route of a shared corner lies towards the turn before it, and backward after it.
        int sign = -direction * exitOfA.turn;
        direction = exitOfA.turn;
        for (first.advance(), second.advance();; first.advance(), second.advance()) {
            const Exit here{first.position(), first.turn()};
            if (const std::optional<int> side = sideAt(here, {second.position(), second.turn()}, direction))
                return sign * *side;
            sign *= -direction * here.turn;
            direction = here.turn;
        }
    }

    /// Where the two ends disagree the routes must cross. The end that lies ahead on the earlier edge decides, so that
    /// all the segments which they share agree and they cross only once.
    Wish wishOf(const Span& first, const Span& second) const {
        const bool swapped = first.segment.edge > second.segment.edge;
        const Span& a = swapped ? second : first;
        const Span& b = swapped ? first : second;
        const int direction = a.direction;
        const int ahead = sideWherePathsPart(a, b, direction);
        const int behind = sideWherePathsPart(a, b, -direction);
        const int sameHand = a.horizontal ? direction : -direction;
        const int side = ahead != 0 ? ahead : (behind != 0 ? behind : sameHand);
        constexpr int kFirm = 8;
        return {(side > 0) != swapped, ahead * behind < 0 ? 1 : kFirm};
    }

    /// Takes the segments in the order of their wishes, breaking the weakest where those form a cycle, and gives each
    /// the lowest track above the ones before it that it overlaps.
    Bundle bundleOf(std::span<const Span> spans) const {
        const Pairs pairs = pairsOf(spans);
        const int count = countOf(spans);
        std::vector<int> owed(count);
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < pairs.ends[a]; ++b)
                owed[pairs.wish(a, b).firstIsHigher ? a : b] += pairs.wish(a, b).firmness;
        DebtQueue queue(std::move(owed));
        std::vector<int> tracks(count);
        Bundle bundle{spans.front().horizontal, spans.front().line, 0, {}};
        bundle.segments.reserve(spans.size());
        while (!queue.empty()) {
            const int next = queue.pop();
            const auto release = [&](int other, bool otherIsHigher, int firmness) {
                if (otherIsHigher && queue.holds(other))
                    queue.pay(other, firmness);
                tracks[other] = std::max(tracks[other], tracks[next] + 1);
            };
            for (int b = next + 1; b < pairs.ends[next]; ++b)
                release(b, !pairs.wish(next, b).firstIsHigher, pairs.wish(next, b).firmness);
            for (int k = pairs.firstEarlier[next]; k < pairs.firstEarlier[next + 1]; ++k) {
                const int a = pairs.earlier[k];
                release(a, pairs.wish(a, next).firstIsHigher, pairs.wish(a, next).firmness);
            }
            RouteSegment segment = spans[next].segment;
            segment.track = tracks[next];
            bundle.segments.push_back(segment);
            bundle.trackCount = std::max(bundle.trackCount, segment.track + 1);
        }
        return bundle;
    }

    /// The overlapping pairs of a bundle's segments, which are in the order of their starts, and their wishes. Each
    /// segment overlaps those after it up to the first that starts beyond its end, so the wishes lie in one array, a
    /// segment's after the last one's, and only the earlier segments that overlap it need a list: a large drawing's
    /// bundles hold many long segments, whose pairs grow faster than the segments.
    struct Pairs {
        std::vector<int> ends;      ///< For each segment, the first later one that it does not overlap.
        std::vector<int> firstWish; ///< Where the wishes of its pairs with later segments begin.
        std::vector<Wish> wishes;
        std::vector<int> firstEarlier; ///< Where the earlier segments that overlap it begin.
        std::vector<int> earlier;

        const Wish& wish(int a, int b) const { return wishes[firstWish[a] + b - a - 1]; }
    };

    Pairs pairsOf(std::span<const Span> spans) const {
        const int count = countOf(spans);
        Pairs pairs{std::vector<int>(count), std::vector<int>(count + 1), {}, std::vector<int>(count + 1), {}};
        for (int a = 0; a < count; ++a) {
            int b = a + 1;
            for (; b < count && spans[b].low <= spans[a].high; ++b)
                pairs.wishes.push_back(wishOf(spans[a], spans[b]));
            pairs.ends[a] = b;
            pairs.firstWish[a + 1] = countOf(pairs.wishes);
        }
        const auto forEachPair = [&](auto visit) {
            for (int a = 0; a < count; ++a)
                for (int b = a + 1; b < pairs.ends[a]; ++b)
                    visit(a, b);
        };
        forEachPair([&](int, int b) { ++pairs.firstEarlier[b + 1]; });
        for (int b = 0; b < count; ++b)
            pairs.firstEarlier[b + 1] += pairs.firstEarlier[b];
        pairs.earlier.resize(pairs.wishes.size());
        std::vector<int> filled(pairs.firstEarlier.begin(), pairs.firstEarlier.end() - 1);
        forEachPair([&](int a, int b) { pairs.earlier[filled[b]++] = a; });
        return pairs;
    }

    const std::vector<GridRoute>& m_routes;
};

} // namespace

std::vector<Bundle> assignTracks(const std::vector<GridRoute>& routes) {
    return TrackAssignment(routes).run();
}

} // namespace qv::layout
