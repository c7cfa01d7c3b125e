#include "toolkit/layout/symmetric/Untangling.h"

#include "toolkit/layout/common/Random.h"
#include "toolkit/layout/symmetric/StressTerms.h"

namespace qv::layout {
namespace {

constexpr double kUntanglingSteps = 3e7;
constexpr int kLeastRounds = 60;
constexpr int kMostRounds = 400;
/// Costs, against the mean squared relative error of a node's distances.
constexpr double kCrossingCost = 0.1;
constexpr double kCoveredNodeCost = 0.005;
constexpr double kFirstTemperature = 0.04;
/// The part of the rounds over which the temperature falls to nothing.
constexpr double kCoolingShare = 0.8;
constexpr int kPlacesTried = 3;
constexpr double kLongestNudge = 4 * kStandardNodeSize;
/// An edge's own length matters more than the other distances.
constexpr double kEdgeEmphasis = 2;

class Untangling {
public:
    Untangling(Drawing& drawing, const std::vector<double>& lengths, double gap)
        : m_drawing(drawing), m_incident(drawing.incidentEdges()), m_distances(drawing.nodes.size()), m_gap(gap) {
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
    }

private:
    struct Distance {
        int node;
        double wanted;
        double weight;
    };

    Point centerOf(int v) const { return m_drawing.nodes[v].center; }
    Segment lineOf(const Edge& edge) const { return {centerOf(edge.source), centerOf(edge.target)}; }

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
        for (int attempt = 0; attempt < kPlacesTried; ++attempt) {
            const double reach = m_random.fraction() * kLongestNudge;
            center = former + polar(reach, m_random.fraction() * kFullTurn);
            if (collides(v))
                continue;
            if (const double stress = stressAt(v); stress < limit && stress + tanglesAt(v) < limit)
                return tangles > 0;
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

    bool collides(int v) const {
        const Box room = m_drawing.nodes[v].box().grown(m_gap);
        return std::any_of(m_drawing.nodes.begin(), m_drawing.nodes.end(),
                           [&](const Node& node) { return &node != &m_drawing.nodes[v] && room.overlaps(node.box()); });
    }

    bool covers(const Edge& edge, int v) const {
        return edge.source != v && edge.target != v && lineOf(edge).enters(m_drawing.nodes[v].box());
    }

    double tanglesAt(int v) const {
        int crossings = 0;
        int covered = 0;
        for (const Edge& edge : m_drawing.edges)
            covered += covers(edge, v);
        for (const int e : m_incident[v]) {
            const Edge& own = m_drawing.edges[e];
            for (const Edge& other : m_drawing.edges)
                crossings += lineOf(own).meets(lineOf(other)) && !own.sharesNodeWith(other);
            for (int w = 0; w < countOf(m_drawing.nodes); ++w)
                covered += covers(own, w);
        }
        return kCrossingCost * crossings + kCoveredNodeCost * covered;
    }

    Drawing& m_drawing;
    std::vector<std::vector<int>> m_incident;
    std::vector<std::vector<Distance>> m_distances;
    double m_gap;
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
