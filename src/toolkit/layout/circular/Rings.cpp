/*
 * Lays discs out breadth first around a main one. After the main disc, run alternates nextRing,
 * which gathers the unplaced discs joined to the ring just placed, with placeRing, which picks
 * their angles and widens the ring until they fit. place writes new centres into the drawing and
 * marks the disc; the next ring's anchors are read from those centres, so a ring has to be
 * finished before the next is gathered. The former centres are copied at construction, before any
 * is overwritten.
 */
#include "toolkit/layout/circular/Rings.h"

#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/Lines.h"

namespace qv::layout {
namespace {

constexpr double kRingGap = 1.5 * kNodeGap;
constexpr double kDiscGap = kNodeGap / 2;
// The factor by which a ring widens after each failed fit.
constexpr double kRingGrowth = 1.04;

class Rings {
public:
    Rings(const std::vector<Disc>& discs, const NeighborLists& neighbors, Mode mode, Drawing& drawing)
        : m_discs(discs), m_neighbors(neighbors), m_mode(mode), m_drawing(drawing), m_discOf(neighbors.size()),
          m_former(drawing.centers()), m_placed(discs.size()) {
        for (int d = 0; d < countOf(discs); ++d)
            for (const int v : discs[d].nodes)
                m_discOf[v] = d;
    }

    void run() {
        const int main = mainDisc();
        // The mean of the main disc's old centres is the point from which former angles are
        // measured.
        for (const int v : m_discs[main].nodes)
            m_formerOrigin += m_former[v] / countOf(m_discs[main].nodes);
        place(main, {}, 0);
        m_filledRadius = m_discs[main].radius;
        for (std::vector<int> ring = nextRing({main}); !ring.empty(); ring = nextRing(ring))
            placeRing(ring);
    }

private:
    /// A disc that is about to be placed, with the placed nodes that it is joined to.
    struct Satellite {
        int disc = 0;
        Point anchor;     ///< The mean of those nodes.
        Point facing;     ///< The sum of the offsets of its own nodes that are joined to them.
        double angle = 0; ///< Where it would like to be.
    };

    int settledCount(int disc) const {
        const std::vector<int>& nodes = m_discs[disc].nodes;
        return static_cast<int>(
            std::count_if(nodes.begin(), nodes.end(), [&](int v) { return !m_drawing.nodes[v].isNew; }));
    }

    /// The largest circle; in a graph without one, the node that splits the tree most evenly.
    int mainDisc() const {
        const int largest = indexOfLeast(countOf(m_discs), [&](int d) { return -countOf(m_discs[d].nodes); });
        if (m_discs[largest].nodes.size() > 1)
            return largest;
        // Here each disc is a single node. The breadth-first tree starts at node 0, which keeps
        // kNone as its parent and so needs its own test below to stay out of the queue.
        std::vector<int> order{0};
        std::vector<int> parent(m_neighbors.size(), kNone);
        for (int next = 0; next < countOf(order); ++next) {
            for (const int w : m_neighbors[order[next]]) {
                if (w != 0 && parent[w] == kNone) {
                    parent[w] = order[next];
                    order.push_back(w);
                }
            }
        }
        return m_discOf[centroidOf(order, parent)];
    }

    int centroidOf(const std::vector<int>& order, const std::vector<int>& parent) const {
        std::vector<int> weight(order.size());
        // Backwards through a breadth-first order, children come before their parents, so a weight
        // is complete when it is passed on. Only settled nodes weigh anything.
        for (auto v = order.rbegin(); v != order.rend(); ++v) {
            weight[*v] += settledCount(m_discOf[*v]);
            if (parent[*v] != kNone)
                weight[parent[*v]] += weight[*v];
        }
        // The last node in the order whose subtree holds at least half the weight. A settled chain
        // 0-1-2-3-4 has the weights 5, 4, 3, 2, 1; doubled from the end, 2 and 4 fall short of 5
        // but 6 does not, so node 2 is chosen. The root always passes, so the search finds one.
        return *std::find_if(order.rbegin(), order.rend(), [&](int v) { return 2 * weight[v] >= weight[0]; });
    }

    std::vector<int> nextRing(const std::vector<int>& ring) const {
        std::vector<int> next;
        for (const int d : ring)
            for (const int v : m_discs[d].nodes)
                for (const int w : m_neighbors[v])
                    if (!m_placed[m_discOf[w]])
                        next.push_back(m_discOf[w]);
        // Several links can lead to the same disc, which must appear in the ring once.
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        return next;
    }

    Satellite satelliteOf(int d) const {
        Satellite satellite{d, {}, {}};
        int links = 0;
        for (int i = 0; i < countOf(m_discs[d].nodes); ++i) {
            for (const int w : m_neighbors[m_discs[d].nodes[i]]) {
                if (m_placed[m_discOf[w]]) {
                    satellite.anchor += m_drawing.nodes[w].center;
                    satellite.facing += m_discs[d].offsets[i];
                    ++links;
                }
            }
        }
        // There is at least one link, since nextRing chose the disc for being joined to a placed
        // one.
        satellite.anchor = satellite.anchor / links;
        return satellite;
    }

    /// The discs of a ring by ascending angle, starting after the widest empty arc.
    std::vector<Satellite> satellitesOf(const std::vector<int>& ring) const {
        std::vector<Satellite> satellites;
        for (int i = 0; i < countOf(ring); ++i) {
            Satellite satellite = satelliteOf(ring[i]);
            const double formerAngle = angleOf(m_former[m_discs[ring[i]].nodes.front()] - m_formerOrigin);
            // An anchor at the origin gives no direction, as when the main disc is a single node.
            // The former angle then decides in incremental mode, else an even spread: four discs
            // get 0, 1/4, 1/2 and 3/4 of a turn.
            if (length(satellite.anchor) < 1) {
                satellite.angle = m_mode == Mode::Incremental ? formerAngle : kFullTurn * i / countOf(ring);
            } else {
                // Discs on one anchor want the same angle. The nudge is at most a millionth of
                // half a turn: enough to sort them by their former angles, too little to see.
                constexpr double kTieBreaker = 1e-6;
                satellite.angle = angleOf(satellite.anchor);
                if (m_mode == Mode::Incremental)
                    satellite.angle += kTieBreaker * std::remainder(formerAngle - satellite.angle, kFullTurn);
            }
            satellites.push_back(satellite);
        }
        sortBy(satellites, [](const Satellite& satellite) { return satellite.angle; });
        // The key is the negated gap before each satellite, so the least is the widest gap. In
        // degrees, -170, -160 and 100 have the gaps 90, 10 and 260 before them; the list then
        // starts at 100 and goes on with 190 and 200, ascending without a wrap.
        const int first = indexOfLeast(countOf(satellites), [&](int i) {
            return (i > 0 ? satellites[i - 1].angle : satellites.back().angle - kFullTurn) - satellites[i].angle;
        });
        for (int i = 0; i < first; ++i)
            satellites[i].angle += kFullTurn;
        std::rotate(satellites.begin(), satellites.begin() + first, satellites.end());
        return satellites;
    }

    /// The satellites' angles on a ring with the given inner radius. None when they do not fit, or when one would be so
    /// far from its anchor that the edge would cut back through the rings inside.
    std::vector<Slot> fit(const std::vector<Satellite>& satellites, double inner) const {
        std::vector<Slot> slots;
        double total = 0;
        for (const Satellite& satellite : satellites) {
            const double radius = m_discs[satellite.disc].radius + kDiscGap / 2;
            // The angle between the two tangents from the origin to the padded disc. A padded
            // radius of 50 with the centre 100 away gives twice 30 degrees.
            slots.push_back({satellite.angle, 2 * std::asin(radius / (inner + m_discs[satellite.disc].radius))});
            total += slots.back().width;
        }
        if (total > kFullTurn)
            return {};
        const double middle = (satellites.front().angle + satellites.back().angle) / 2;
        lineUp(slots, middle - kFullTurn / 2, middle + kFullTurn / 2);
        for (int i = 0; i < countOf(slots); ++i) {
            const double anchorRadius = length(satellites[i].anchor);
            // An edge from the anchor clears the circle through the anchor as long as the swing
            // stays within this arc cosine: with the anchor at 50 and a ring at 100, up to 60
            // degrees. The anchor lies inside the filled radius, so the quotient stays below 1.
            const double swing = std::abs(slots[i].position - satellites[i].angle);
            if (anchorRadius >= 1 && swing > std::acos(anchorRadius / inner))
                return {};
        }
        return slots;
    }

    void placeRing(const std::vector<int>& ring) {
        const std::vector<Satellite> satellites = satellitesOf(ring);
        double inner = m_filledRadius + kRingGap;
        std::vector<Slot> slots = fit(satellites, inner);
        // Empty means that nothing fitted, as the ring itself has at least one disc. A wider ring
        // makes each slot narrower and allows a larger swing.
        while (slots.empty()) {
            inner *= kRingGrowth;
            slots = fit(satellites, inner);
        }
        for (int i = 0; i < countOf(slots); ++i) {
            const Satellite& satellite = satellites[i];
            const double radius = m_discs[satellite.disc].radius;
            // Adding the disc's own radius lines up the inner rims of large and small discs on the
            // same circle.
            const Point center = polar(inner + radius, slots[i].position);
            place(satellite.disc, center, angleOf(satellite.anchor - center) - angleOf(satellite.facing));
            m_filledRadius = std::max(m_filledRadius, inner + 2 * radius);
        }
    }

    void place(int d, Point center, double turn) {
        for (int i = 0; i < countOf(m_discs[d].nodes); ++i)
            m_drawing.nodes[m_discs[d].nodes[i]].center = center + rotated(m_discs[d].offsets[i], turn);
        m_placed[d] = true;
    }

    const std::vector<Disc>& m_discs;
    const NeighborLists& m_neighbors;
    Mode m_mode;
    Drawing& m_drawing;
    std::vector<int> m_discOf;
    std::vector<Point> m_former;
    Point m_formerOrigin;
    std::vector<bool> m_placed;
    // Encloses the discs placed so far, measured from the origin; the next ring starts beyond it.
    double m_filledRadius = 0;
};

} // namespace

void placeOnRings(const std::vector<Disc>& discs, const NeighborLists& neighbors, Mode mode, Drawing& drawing) {
    Rings(discs, neighbors, mode, drawing).run();
}

} // namespace qv::layout
