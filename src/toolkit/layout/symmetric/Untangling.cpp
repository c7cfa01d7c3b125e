#include "toolkit/layout/symmetric/Untangling.h"

#include "toolkit/layout/common/BoxIndex.h"
#include "toolkit/layout/common/Lines.h"
#include "toolkit/layout/common/Random.h"
#include "toolkit/layout/symmetric/StressTerms.h"

#include <optional>

namespace qv::layout {
namespace {

constexpr double kUntanglingSteps = 6e6;
constexpr int kLeastRounds = 40;
constexpr int kMostRounds = 100;
/// Costs, against the mean squared relative error of a node's distances.
constexpr double kCrossingCost = 0.05;
constexpr double kCoveredNodeCost = 0.03;
constexpr double kFirstTemperature = 0.01;
/// The part of the rounds over which the temperature falls to nothing.
constexpr double kCoolingShare = 0.8;
constexpr int kPlacesTried = 3;
constexpr double kLongestNudge = 4 * kStandardNodeSize;
/// An edge's own length matters more than the other distances.
constexpr double kEdgeEmphasis = 2;

class Untangling {
public:
    Untangling(Drawing& drawing, const std::vector<double>& lengths, double gap)
        : m_drawing(drawing), m_incident(drawing.incidentEdges()), m_distances(drawing.nodes.size()), m_gap(gap),
          m_nodeIndex(nodeBoxes()), m_edgeIndex(edgeBoxes()) {
        for (const Box& box : nodeBoxes())
            m_nodeIndex.add(box);
        for (const Box& box : edgeBoxes())
            m_edgeIndex.add(box);
        for (const Edge& edge : drawing.edges)
            m_visible.push_back(visibleLineOf(edge));
        const std::vector<StressTerm> terms = allStressTerms(drawing, lengths);
        const double scale = scaleOf(terms);
        for (const StressTerm& term : terms)
            wish(term.a, term.b, scale * term.distance, 1);
        for (int e = 0; e < countOf(lengths); ++e)
            wish(drawing.edges[e].source, drawing.edges[e].target, scale * lengths[e], kEdgeEmphasis);
    }

    void run(int rounds) {
        for (int round = 0, tangled = 1; round < rounds && tangled > 0; ++round) {
            tangled = 0;
            const double temperature = kFirstTemperature * std::max(1 - round / (kCoolingShare * rounds), 0.0);
            for (int v = 0; v < countOf(m_drawing.nodes); ++v)
                if (!m_drawing.nodes[v].pinned && nudge(v, temperature))
                    ++tangled;
        }
        uncover();
    }

private:
    struct Distance {
        int node;
        double wanted;
        double weight;
    };

    std::vector<Box> nodeBoxes() const {
        std::vector<Box> boxes;
        for (const Node& node : m_drawing.nodes)
            boxes.push_back(node.box());
        return boxes;
    }

    std::vector<Box> edgeBoxes() const {
        std::vector<Box> boxes;
        for (const Edge& edge : m_drawing.edges)
            boxes.push_back(lineOf(edge).bounds());
        return boxes;
    }

    /// Tells the indices that a node has moved. Until then they know its former place and that of its edges, which
    /// the queries about the node itself disregard.
    void settle(int v) {
        m_nodeIndex.replace(v, m_drawing.nodes[v].box());
        for (const int e : m_incident[v]) {
            m_edgeIndex.replace(e, lineOf(m_drawing.edges[e]).bounds());
            m_visible[e] = visibleLineOf(m_drawing.edges[e]);
        }
    }

    Point centerOf(int v) const { return m_drawing.nodes[v].center; }
    Segment lineOf(const Edge& edge) const { return {centerOf(edge.source), centerOf(edge.target)}; }
    Segment visibleLineOf(const Edge& edge) const {
        return visibleBetween(m_drawing.nodes[edge.source].box(), m_drawing.nodes[edge.target].box());
    }

    void wish(int a, int b, double distance, double weight) {
        m_distances[a].push_back({b, distance, weight});
        m_distances[b].push_back({a, distance, weight});
    }

    /// How much larger than wished for the drawing is; removing overlaps may have spread it.
    double scaleOf(const std::vector<StressTerm>& terms) const {
        double sum = 0;
        for (const StressTerm& term : terms)
            sum += length(centerOf(term.a) - centerOf(term.b)) / term.distance;
        return std::max(1.0, sum / countOf(terms));
    }

    /// Tries some other places for the node, and says whether it was tangled. Only a tangled node may get worse.
    bool nudge(int v, double temperature) {
        const double tangles = tanglesAt(v);
        Point& center = m_drawing.nodes[v].center;
        const Point former = center;
        const double leeway = tangles > 0 ? -temperature * std::log(1 - m_random.fraction()) : 0;
        const double limit = tangles + stressAt(v) + leeway;
        // An untangled node may only settle into less stress, which the descent has mostly found already.
        for (int attempt = 0; attempt < (tangles > 0 ? kPlacesTried : 1); ++attempt) {
            const double reach = m_random.fraction() * kLongestNudge;
            center = former + polar(reach, m_random.fraction() * kFullTurn);
            if (collides(v))
                continue;
            if (const double stress = stressAt(v); stress < limit && stress + tanglesAt(v) < limit) {
                settle(v);
                return tangles > 0;
            }
        }
        center = former;
        return tangles > 0;
    }

    double stressAt(int v) const {
        double stress = 0;
        for (const Distance& distance : m_distances[v]) {
            const double error = length(centerOf(distance.node) - centerOf(v)) / distance.wanted - 1;
            stress += distance.weight * error * error;
        }
        return stress / countOf(m_distances[v]);
    }

    bool collides(int v) {
        const Box room = m_drawing.nodes[v].box().grown(m_gap);
        const std::vector<int>& near = m_nodeIndex.touching(room);
        return std::any_of(near.begin(), near.end(),
                           [&](int w) { return w != v && room.overlaps(m_drawing.nodes[w].box()); });
    }

    bool covers(const Edge& edge, int v) const {
        return edge.source != v && edge.target != v && lineOf(edge).enters(m_drawing.nodes[v].box());
    }

    struct Tangles {
        int crossings = 0;
        int covered = 0;
    };

    /// The crossings of the node's edges, and the nodes that they run over or whose edges run over it.
    Tangles tangleCountsAt(int v) {
        Box star = m_drawing.nodes[v].box();
        m_ownLines.clear();
        for (const int e : m_incident[v]) {
            star = star.united(lineOf(m_drawing.edges[e]).bounds());
            m_ownLines.push_back(visibleLineOf(m_drawing.edges[e]));
        }
        Tangles tangles;
        for (const int f : m_edgeIndex.touching(star)) {
            const Edge& other = m_drawing.edges[f];
            tangles.covered += covers(other, v);
            for (int i = 0; i < countOf(m_incident[v]); ++i)
                tangles.crossings +=
                    !m_drawing.edges[m_incident[v][i]].sharesNodeWith(other) && m_ownLines[i].meets(m_visible[f]);
        }
        for (const int w : m_nodeIndex.touching(star))
            for (const int e : m_incident[v])
                tangles.covered += covers(m_drawing.edges[e], w);
        return tangles;
    }

    double tanglesAt(int v) {
        const Tangles tangles = tangleCountsAt(v);
        return kCrossingCost * tangles.crossings + kCoveredNodeCost * tangles.covered;
    }

    /// An edge that runs over the node, if any.
    int coveringEdge(int v) {
        for (const int e : m_edgeIndex.touching(m_drawing.nodes[v].box()))
            if (covers(m_drawing.edges[e], v))
                return e;
        return kNone;
    }

    /// Moves each node that an edge runs over sideways, just off that edge, to the side where it then runs over fewer
    /// nodes and crosses fewer edges. An edge over a node is worse than a crossing: one more crossing is allowed.
    void uncover() {
        constexpr int kMostMoves = 3;
        for (int v = 0; v < countOf(m_drawing.nodes); ++v) {
            if (m_drawing.nodes[v].pinned)
                continue;
            for (int move = 0, e = coveringEdge(v); move < kMostMoves && e != kNone; ++move, e = coveringEdge(v))
                if (!moveOff(v, lineOf(m_drawing.edges[e])))
                    break;
        }
    }

    bool moveOff(int v, const Segment& line) {
        const Tangles before = tangleCountsAt(v);
        const Point normal = normalOf(line.to - line.from);
        Point& center = m_drawing.nodes[v].center;
        const Point former = center;
        const double side = dot(former - line.from, normal);
        const Size size = m_drawing.nodes[v].size;
        const double reach = (std::abs(normal.x) * size.width + std::abs(normal.y) * size.height) / 2 + m_gap / 2;
        std::optional<Point> best;
        int bestCrossings = before.crossings + 2;
        for (const double sign : {1.0, -1.0}) {
            center = former + normal * (sign * reach - side);
            if (collides(v))
                continue;
            const Tangles after = tangleCountsAt(v);
            if (after.covered < before.covered && after.crossings < bestCrossings) {
                best = center;
                bestCrossings = after.crossings;
            }
        }
        center = best.value_or(former);
        if (best)
            settle(v);
        return best.has_value();
    }

    Drawing& m_drawing;
    std::vector<std::vector<int>> m_incident;
    std::vector<std::vector<Distance>> m_distances;
    double m_gap;
    BoxIndex m_nodeIndex;
    BoxIndex m_edgeIndex;
    /// What shows of each edge, where the indices have it.
    std::vector<Segment> m_visible;
    std::vector<Segment> m_ownLines;
    Random m_random;
};

} // namespace

void untangle(Drawing& drawing, const std::vector<double>& lengths, double gap, Pass pass) {
    const std::int64_t nodes = countOf(drawing.nodes);
    const std::int64_t edges = countOf(drawing.edges);
    const int rounds = affordable(pass.budget(kUntanglingSteps), (nodes + edges) * (nodes + 2 * edges), 0, kMostRounds);
    if (rounds >= kLeastRounds && edges > 0)
        Untangling(drawing, lengths, gap).run(rounds);
}

} // namespace qv::layout
