#include "toolkit/layout/symmetric/Stress.h"

#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/Lines.h"
#include "toolkit/layout/common/Memory.h"
#include "toolkit/layout/common/Random.h"
#include "toolkit/layout/symmetric/PivotMds.h"
#include "toolkit/layout/symmetric/StressTerms.h"

#include <limits>

namespace qv::layout {
namespace {

constexpr double kTermBudget = 3e5;
constexpr double kDescentSteps = 6e6;
constexpr int kLeastRounds = 25;
constexpr int kMostRounds = 50;
constexpr int kMostAttempts = 2;
/// The last round moves the ends of an edge by this part of their error.
constexpr double kFinalStep = 0.02;
/// A descent from the scaled distances to pivots, which have the graph's shape, starts with steps this much smaller.
constexpr double kStartStep = 0.1;
constexpr int kPivots = 50;
/// A descent fetches the ends of the term this many places ahead while it moves those of the current one.
constexpr int kTermsAhead = 8;
/// An incremental pass starts with steps this small, which leave the arrangement as it is.
constexpr double kIncrementalStep = 0.3;

Point meanOf(const std::vector<Point>& points) {
    Point sum;
    for (const Point point : points)
        sum += point;
    return sum / std::max(countOf(points), 1);
}

/// The box around the points turned by `angle` about the origin.
Box turnedExtent(const std::vector<Point>& points, double angle) {
    const Point unit = polar(1, angle);
    const Point first = turnedLike(points.front(), unit);
    Box extent = Box::spanning(first, first);
    for (const Point point : points) {
        const Point turned = turnedLike(point, unit);
        extent = extent.united(Box::spanning(turned, turned));
    }
    return extent;
}

/// Turns the points about their mean so that the box around them, with `margin` on each side, is smallest and wider
/// than high.
void layFlat(std::vector<Point>& points, double margin) {
    constexpr int kAnglesTried = 90;
    const Point mean = meanOf(points);
    for (Point& point : points)
        point -= mean;
    const auto angleAt = [](int step) { return kFullTurn / 4 * step / kAnglesTried; };
    const auto area = [&](int step) {
        const Box extent = turnedExtent(points, angleAt(step));
        return (extent.width() + margin) * (extent.height() + margin);
    };
    double angle = angleAt(indexOfLeast(kAnglesTried, area));
    const Box extent = turnedExtent(points, angle);
    angle += extent.height() > extent.width() ? kFullTurn / 4 : 0;
    for (Point& point : points)
        point = rotated(point, angle);
}

/// The crossings of the edges where they show, between their nodes.
int countCrossings(const Drawing& drawing, const std::vector<Point>& points) {
    std::vector<Segment> lines;
    for (const Edge& edge : drawing.edges) {
        const auto box = [&](int v) { return Box::around(points[v], drawing.nodes[v].size); };
        lines.push_back(visibleBetween(box(edge.source), box(edge.target)));
    }
    int crossings = 0;
    for (int a = 0; a < countOf(lines); ++a)
        for (int b = 0; b < a; ++b)
            crossings += !drawing.edges[a].sharesNodeWith(drawing.edges[b]) && lines[a].meets(lines[b]);
    return crossings;
}

class Descent {
public:
    Descent(const Drawing& drawing, std::vector<StressTerm> terms, std::vector<bool> pinned, Pass pass)
        : m_drawing(drawing), m_terms(std::move(terms)), m_pinned(std::move(pinned)),
          m_budget(pass.budget(kDescentSteps)),
          m_rounds(affordable(m_budget, countOf(m_terms), kLeastRounds, kMostRounds)) {
        m_pinned.resize(drawing.nodes.size());
        for (StressTerm& term : m_terms) {
            m_shortest = std::min<double>(m_shortest, term.distance);
            m_longest = std::max<double>(m_longest, term.distance);
            term.weightA = m_pinned[term.a] ? 0 : term.weightA;
            term.weightB = m_pinned[term.b] ? 0 : term.weightB;
        }
    }

    std::vector<Point> refine() {
        std::vector<Point> points = m_drawing.centers();
        for (int v = 0; v < countOf(points); ++v)
            if (!m_pinned[v])
                points[v] += m_random.point(); // Nodes on one spot or line have no direction to part in.
        descend(points, kIncrementalStep * m_shortest * m_shortest);
        return points;
    }

    /// The best of as many descents as the budget allows: from `start` unless that is empty, then from random starts.
    std::vector<Point> solve(const std::vector<Point>& start) {
        const std::int64_t edgeCount = countOf(m_drawing.edges);
        const std::int64_t cost = static_cast<std::int64_t>(m_rounds) * countOf(m_terms) + edgeCount * edgeCount;
        const int attempts = affordable(m_budget, cost, 1, kMostAttempts);
        std::vector<Point> best;
        double bestFlaw = 0;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const bool fromStart = attempt == 0 && !start.empty();
            std::vector<Point> points = fromStart ? start : randomStart();
            descend(points, (fromStart ? kStartStep : 1) * m_longest * m_longest);
            const double flaw = attempts > 1 ? flawOf(points) : 0;
            if (attempt == 0 || flaw < bestFlaw) {
                best = std::move(points);
                bestFlaw = flaw;
            }
        }
        if (pins().empty())
            layFlat(best, m_shortest);
        return best;
    }

private:
    std::vector<Point> pins() const {
        std::vector<Point> points;
        for (int v = 0; v < countOf(m_pinned); ++v)
            if (m_pinned[v])
                points.push_back(m_drawing.nodes[v].center);
        return points;
    }

    std::vector<Point> randomStart() {
        const Point middle = meanOf(pins());
        std::vector<Point> points = m_drawing.centers();
        for (int v = 0; v < countOf(points); ++v)
            if (!m_pinned[v])
                points[v] = middle + m_random.point() * m_shortest;
        return points;
    }

    /// Satisfies the terms one by one in random order, with a step that shrinks from round to round.
    void descend(std::vector<Point>& points, double firstStep) {
        const double decay = std::pow(kFinalStep * m_shortest * m_shortest / firstStep, 1.0 / (m_rounds - 1));
        double step = firstStep;
        for (int round = 0; round < m_rounds; ++round) {
            m_random.shuffle(m_terms);
            for (int t = 0; t < countOf(m_terms); ++t) {
                if (t + kTermsAhead < countOf(m_terms)) { // The terms are in random order, and so are their ends.
                    prefetch(&points[m_terms[t + kTermsAhead].a]);
                    prefetch(&points[m_terms[t + kTermsAhead].b]);
                }
                const StressTerm& term = m_terms[t];
                const Point apart = points[term.a] - points[term.b];
                const double distance = std::max(length(apart), std::numeric_limits<double>::epsilon());
                const Point halfError = apart * ((distance - term.distance) / (2 * distance));
                // Where one end is pinned the other makes up the whole error, or it would only ever halve it.
                points[term.a] -= halfError * (std::min(term.weightA * step, 1.0) * shareOf(term.b));
                points[term.b] += halfError * (std::min(term.weightB * step, 1.0) * shareOf(term.a));
            }
            step *= decay;
        }
    }

    /// How many halves of a term's error the node at the other end takes.
    double shareOf(int end) const { return m_pinned[end] ? 2 : 1; }

    /// Stress and crossings together; a graph with few crossings is judged by its stress.
    double flawOf(const std::vector<Point>& points) const {
        double stress = 0;
        for (const StressTerm& term : m_terms) {
            const double error = length(points[term.a] - points[term.b]) - term.distance;
            stress += (term.weightA + term.weightB) * error * error;
        }
        return stress * (countCrossings(m_drawing, points) + countOf(m_drawing.edges) / 2.0);
    }

    const Drawing& m_drawing;
    std::vector<StressTerm> m_terms;
    std::vector<bool> m_pinned;
    std::int64_t m_budget;
    int m_rounds;
    double m_shortest = std::numeric_limits<double>::max();
    double m_longest = 0;
    Random m_random;
};

} // namespace

std::vector<Point> minimizeStress(const Drawing& drawing, const std::vector<double>& lengths,
                                  const std::vector<bool>& pinned, Pass pass) {
    if (drawing.edges.empty())
        return drawing.centers();
    Descent descent(drawing, stressTerms(drawing, lengths, pass.budget(kTermBudget)), pinned, pass);
    if (pass.isIncremental())
        return descent.refine();
    const bool hasPins = std::find(pinned.begin(), pinned.end(), true) != pinned.end();
    return descent.solve(hasPins ? std::vector<Point>{} : pivotMds(drawing, lengths, kPivots));
}

} // namespace qv::layout
