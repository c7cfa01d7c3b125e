/*
 * Keeps nodes on an integer grid, at most one to a cell, and shortens and straightens their edges
 * by simulated annealing. Each position is held twice, as the occupant of a cell and as a point
 * for the geometry, and put writes both. Nodes need their cells, from put or placeNear, before
 * anneal runs. Each step then proposes a cell, prices the move or swap on the points alone, and
 * carries it out if the temperature allows. Crossings are priced too if the budget suffices, and
 * the edge index then has to follow every accepted move.
 */
#include "toolkit/layout/orthogonal/Board.h"

#include "toolkit/layout/common/Pass.h"

namespace qv::layout {
namespace {

/// Costs, against 1 for each cell of an edge's length.
constexpr double kBendPenalty = 1.5;
constexpr double kCrossingPenalty = 3;

// A move that costs one more bend, 1.5, passes with probability exp(-1.5 / 1.2), about 0.29, at
// the first temperature, and with exp(-10) at the last.
constexpr double kFirstTemperature = 1.2;
constexpr double kLastTemperature = 0.15;
constexpr int kLeastRounds = 30;
constexpr int kMostRounds = 600;
/// What a move costs in steps without its crossings.
constexpr int kStepsPerMove = 20;
/// A node with more edges than this is too dear to displace, and stands well where its many edges have put it.
constexpr std::size_t kMostEdgesOfDisplaced = 16;

/// A grid of occupants grows by at least this many cells on each side, and by half its size, so that it grows seldom.
constexpr int kLeastGrowth = 16;

} // namespace

void CellOccupants::set(GridPoint cell, int node) {
    if (!holds(cell)) {
        if (node == kNone)
            return;
        growTo(cell);
    }
    m_occupants[indexOf(cell)] = node;
}

void CellOccupants::growTo(GridPoint cell) {
    const GridPoint margin{std::max(kLeastGrowth, m_size.x / 2), std::max(kLeastGrowth, m_size.y / 2)};
    const bool empty = m_occupants.empty();
    // The origin of an empty grid is no real cell and must not stretch the new one. A grid over x
    // from 0 to 99 that has to hold x = 120 has a margin of 50 and comes to span -50 to 170.
    const GridPoint low{std::min(empty ? cell.x : m_origin.x, cell.x) - margin.x,
                        std::min(empty ? cell.y : m_origin.y, cell.y) - margin.y};
    const GridPoint high{std::max(empty ? cell.x : m_origin.x + m_size.x - 1, cell.x) + margin.x,
                         std::max(empty ? cell.y : m_origin.y + m_size.y - 1, cell.y) + margin.y};
    CellOccupants grown;
    grown.m_origin = low;
    grown.m_size = {high.x - low.x + 1, high.y - low.y + 1};
    grown.m_occupants.assign(static_cast<std::size_t>(grown.m_size.x) * static_cast<std::size_t>(grown.m_size.y),
                             kNone);
    // Cells are copied by coordinates, because their indices change with the origin and the width.
    for (int y = m_origin.y; y < m_origin.y + m_size.y; ++y)
        for (int x = m_origin.x; x < m_origin.x + m_size.x; ++x)
            grown.m_occupants[grown.indexOf({x, y})] = m_occupants[indexOf({x, y})];
    *this = std::move(grown);
}

Board::Board(const Drawing& drawing)
    : m_drawing(drawing), m_incident(drawing.incidentEdges()), m_points(drawing.nodes.size()) {
    m_neighbors.reserve(2 * drawing.edges.size());
    m_firstNeighbor.reserve(drawing.nodes.size() + 1);
    for (int v = 0; v < countOf(m_incident); ++v) {
        // The neighbours of all nodes lie in one list, and each node's run ends where the next
        // begins: nodes with 2, 0 and 3 edges start at 0, 2 and 2, and the closing entry is 5.
        m_firstNeighbor.push_back(countOf(m_neighbors));
        for (const int e : m_incident[v])
            m_neighbors.push_back(drawing.edges[e].other(v));
    }
    m_firstNeighbor.push_back(countOf(m_neighbors));
}

GridPoint Board::cellOf(int node) const {
    return {static_cast<int>(m_points[node].x), static_cast<int>(m_points[node].y)};
}

int Board::nodeAt(GridPoint cell) const {
    return m_occupants.at(cell);
}

// Does not empty the cell that the node leaves; a caller that moves a node must do so, by putting
// kNone there.
void Board::put(int node, GridPoint cell) {
    m_occupants.set(cell, node);
    if (node != kNone)
        m_points[node] = {static_cast<double>(cell.x), static_cast<double>(cell.y)};
}

// Searches diamonds of growing size around the wanted cell, so the node lands at the least
// possible sum of horizontal and vertical distance.
void Board::placeNear(int node, GridPoint wanted) {
    for (int distance = 0;; ++distance) {
        for (int dx = -distance; dx <= distance; ++dx) {
            for (const int sign : {1, -1}) {
                const GridPoint cell{wanted.x + dx, wanted.y + sign * (distance - std::abs(dx))};
                if (nodeAt(cell) == kNone)
                    return put(node, cell);
            }
        }
    }
}

void Board::anneal(const std::vector<int>& movable, std::int64_t budget) {
    m_movable.assign(m_points.size(), false);
    std::int64_t ends = 0;
    for (const int v : movable) {
        m_movable[v] = true;
        ends += countOf(m_incident[v]);
    }
    if (ends == 0)
        return;
    // Estimates the steps of a round, with each end's edge tested against all edges at worst. Ten
    // nodes with 30 ends among 50 edges take 20 * 40 = 800 steps, or 2300 with crossings, which
    // are thus counted from a budget of 69000 on.
    const std::int64_t plainRound = kStepsPerMove * (ends + countOf(movable));
    const std::int64_t crossingRound = plainRound + ends * countOf(m_drawing.edges);
    m_countsCrossings = crossingRound * kLeastRounds <= budget;
    if (m_countsCrossings)
        indexEdges();
    const int rounds = affordable(budget, m_countsCrossings ? crossingRound : plainRound, kLeastRounds, kMostRounds);
    for (int round = 1; round <= rounds; ++round) {
        const double progress = static_cast<double>(round) / rounds;
        // Falls by the same factor every round and reaches the last temperature exactly in the
        // last one.
        const double temperature = kFirstTemperature * std::pow(kLastTemperature / kFirstTemperature, progress);
        for (const int v : movable)
            tryMove(v, temperature);
    }
}

/// A cell next to the node's own, next to a neighbour, or in line with two neighbours.
GridPoint Board::proposeCell(int node) {
    const auto anyNeighbor = [&] {
        const std::span<const int> neighbors = neighborsOf(node);
        return cellOf(neighbors[m_random.below(static_cast<int>(neighbors.size()))]);
    };
    const GridPoint own = cellOf(node);
    switch (m_random.below(3)) {
    case 0: return {own.x + m_random.within(1), own.y + m_random.within(1)};
    case 1: {
        const Side side = kAllSides[m_random.below(4)];
        return anyNeighbor().stepped(side);
    }
    default:
        // Each call draws afresh, so x and y may come from different neighbours: those at (4, 7)
        // and (9, 2) can give (4, 2), which is in line with both.
        return {(m_random.below(3) == 0 ? own : anyNeighbor()).x, (m_random.below(3) == 0 ? own : anyNeighbor()).y};
    }
}

void Board::tryMove(int node, double temperature) {
    const GridPoint from = cellOf(node);
    const GridPoint to = proposeCell(node);
    const int other = nodeAt(to);
    // A proposal of the node's own cell finds the node itself there and ends here too.
    if (other == node || (other != kNone && (!m_movable[other] || neighborsOf(other).size() > kMostEdgesOfDisplaced)))
        return;
    // What the move adds to a cost, found by making it on the points alone and taking it back.
    const Point target{static_cast<double>(to.x), static_cast<double>(to.y)};
    // Must be set before any crossings are priced, since crossingCost reads it.
    m_moving = {node, other};
    // Sums the costs of both nodes before and after they trade points. If the cell is empty, a
    // spare point stands in for the partner. The occupants stay untouched, so a refused move
    // leaves nothing to undo.
    const auto increase = [&](double (Board::*cost)(int)) {
        const auto total = [&] { return (this->*cost)(node) + (other == kNone ? 0 : (this->*cost)(other)); };
        const double before = total();
        Point spare = target;
        Point& partner = other == kNone ? spare : m_points[other];
        std::swap(m_points[node], partner);
        const double after = total();
        std::swap(m_points[node], partner);
        return after - before;
    };
    // Drawing the allowance beforehand accepts a worsening w with probability exp(-w /
    // temperature), as annealing usually does, and lets the costly part be skipped below.
    const double allowed = -temperature * std::log(1 - m_random.fraction());
    double worse = increase(&Board::shapeCost);
    // Counting crossings is dear, so a move whose shape alone exceeds the allowance by more than
    // one crossing's price is refused without it.
    if (m_countsCrossings && worse <= allowed + kCrossingPenalty)
        worse += increase(&Board::crossingCost);
    if (worse <= allowed) {
        put(node, to);
        // If the cell was empty, other is kNone and this clears the cell that the node left.
        put(other, from);
        if (m_countsCrossings)
            reindexEdgesOf(node, other);
    }
}

double Board::shapeCost(int node) {
    double cost = 0;
    for (const int neighbor : neighborsOf(node)) {
        const Point apart = m_points[neighbor] - m_points[node];
        // A neighbour 3 cells across and 2 down costs 3 + 2 + 1.5 = 6.5; one 5 cells along the
        // same row costs 5.
        cost += std::abs(apart.x) + std::abs(apart.y) + (apart.x != 0 && apart.y != 0 ? kBendPenalty : 0);
    }
    return cost;
}

Segment Board::lineOf(const Edge& edge) const {
    return {m_points[edge.source], m_points[edge.target]};
}

void Board::indexEdges() {
    std::vector<Box> boxes;
    for (const Edge& edge : m_drawing.edges)
        boxes.push_back(lineOf(edge).bounds());
    // Entries are numbered like the drawing's edges, on which replace and the lookups in
    // crossingCost rely.
    m_edgeIndex = BoxIndex(boxes);
    for (const Box& box : boxes)
        m_edgeIndex.add(box);
}

void Board::reindexEdgesOf(int node, int other) {
    for (const int v : {node, other})
        if (v != kNone)
            for (const int e : m_incident[v])
                m_edgeIndex.replace(e, lineOf(m_drawing.edges[e]).bounds());
}

bool Board::isMoving(const Edge& edge) const {
    const auto moves = [&](int v) { return v != kNone && (edge.source == v || edge.target == v); };
    return moves(m_moving.first) || moves(m_moving.second);
}

/// Takes the edges as straight lines. One that runs over a node meets that node's edges, and so counts as well.
///
/// The index knows the edges of the nodes that are being moved at their former places, so those are tried directly.
double Board::crossingCost(int node) {
    const auto crossesOwn = [&](const Edge& edge, const Segment& own, const Edge& other) {
        const Segment line = lineOf(other);
        if (!own.meets(line))
            return false;
        // Edges with a common node always meet there, which is no crossing, unless one runs along
        // the other. Equal bounds are left out, so neither the edge itself nor a parallel one
        // between the same nodes counts.
        const bool coversIt = own.sideOf(line.from) == 0 && own.sideOf(line.to) == 0 &&
                              own.bounds().overlap(line.bounds()) != Size{} && own.bounds() != line.bounds();
        return !edge.sharesNodeWith(other) || coversIt;
    };
    int crossings = 0;
    for (const int e : m_incident[node]) {
        const Edge& edge = m_drawing.edges[e];
        const Segment own = lineOf(edge);
        for (const int v : {m_moving.first, m_moving.second}) {
            if (v == kNone)
                continue;
            for (const int f : m_incident[v]) {
                const Edge& other = m_drawing.edges[f];
                // An edge that joins the two moving nodes is in both lists and is counted under
                // the first alone.
                const bool seenBefore = v == m_moving.second && other.other(v) == m_moving.first;
                crossings += !seenBefore && crossesOwn(edge, own, other);
            }
        }
        for (const int f : m_edgeIndex.touching(own.bounds()))
            crossings += !isMoving(m_drawing.edges[f]) && crossesOwn(edge, own, m_drawing.edges[f]);
    }
    return kCrossingPenalty * crossings;
}

} // namespace qv::layout
