/*
 * Lists candidate centres for labels around a box or along a route, and chooses among them by
 * local search. Obstacles, pieces of edges and labels each have a spatial index, so that a box is
 * compared just with what lies near it. A label that moves gets a new entry in the label index,
 * and two lists that map entries to labels and back tell its current entry from outdated ones.
 */
#include "toolkit/layout/labels/LabelPlacement.h"

#include "toolkit/layout/common/BoxIndex.h"
#include "toolkit/layout/common/Indices.h"

namespace qv::layout {
namespace {

constexpr double kLabelGap = 3;
constexpr int kRingsOfPlaces = 3;
constexpr int kMostRounds = 4;
/// Costs, against 1 for a label that is covered altogether.
constexpr double kOverlapCost = 0.5;
constexpr double kEdgeCost = 0.05;
// Even the last of the 54 places from placesAlong pays just 0.054 for its rank, far less than the
// 0.5 that the slightest overlap costs.
constexpr double kRankCost = 0.001;
/// Long segments are indexed in pieces, whose boxes are small; no segment in more than this many.
constexpr int kMostPieces = 16;

/// How far a label's centre must be from a line with this unit normal for the label to be clear of it.
double reachOf(Size label, Point normal) {
    // Half the label's extent along the normal, plus the gap: a label of 40 by 10 needs 10 / 2 + 3
    // = 8 from a horizontal line, but 40 / 2 + 3 = 23 from a vertical one.
    return (std::abs(normal.x) * label.width + std::abs(normal.y) * label.height) / 2 + kLabelGap;
}

/// The point at a distance along the route, and the normal there.
std::pair<Point, Point> stationOf(const Route& route, double distance) {
    for (int i = 1; i < countOf(route); ++i) {
        const Point along = route[i] - route[i - 1];
        // Being strict, the comparison skips segments of no length, by which the next line would
        // divide.
        if (distance < length(along))
            return {route[i - 1] + along * (distance / length(along)), normalOf(along)};
        distance -= length(along);
    }
    return {route.back(), normalOf({})};
}

std::vector<Segment> piecesOf(const std::vector<Segment>& edges) {
    std::vector<Segment> pieces;
    for (const Segment& edge : edges) {
        const Point along = edge.to - edge.from;
        const int count = static_cast<int>(std::clamp<double>(length(along) / (2 * kStandardNodeSize), 1, kMostPieces));
        for (int i = 0; i < count; ++i)
            pieces.push_back({edge.from + along * i / count, edge.from + along * (i + 1) / count});
    }
    return pieces;
}

// Adds the boxes in order, since callers take an entry's number for the position of its box in the
// list.
BoxIndex indexOf(const std::vector<Box>& boxes) {
    BoxIndex index(boxes);
    for (const Box& box : boxes)
        index.add(box);
    return index;
}

template <class T, class BoxOf>
std::vector<Box> boxesOf(const std::vector<T>& items, BoxOf boxOf) {
    std::vector<Box> boxes(items.size());
    std::transform(items.begin(), items.end(), boxes.begin(), boxOf);
    return boxes;
}

/// Local search: each label in turn takes its cheapest place, until none moves.
class LabelPlacement {
public:
    // The members must stay declared in this order, as m_pieceIndex reads m_pieces and
    // m_entryOfLabel copies m_labelOfEntry. At first entry i belongs to label i, so one list
    // serves both ways.
    LabelPlacement(std::vector<Label>& labels, const std::vector<Box>& obstacles, const std::vector<Segment>& edges)
        : m_labels(labels), m_pieces(piecesOf(edges)), m_obstacles(indexOf(obstacles)),
          m_pieceIndex(indexOf(boxesOf(m_pieces, [](const Segment& piece) { return piece.bounds(); }))),
          m_labelIndex(indexOf(boxesOf(labels, [](const Label& label) { return label.box; }))),
          m_labelOfEntry(indices(countOf(labels))), m_entryOfLabel(m_labelOfEntry) {}

    void run() {
        for (int round = 0, moved = 1; round < kMostRounds && moved > 0; ++round) {
            moved = 0;
            for (int i = 0; i < countOf(m_labels); ++i)
                moved += improve(i);
        }
    }

private:
    // The share is that of the first box: if 10 by 10 of a 40 by 10 label is covered, the cost is
    // 0.5 + 100 / 400 = 0.75. The lower bound of 1 on the area avoids a division by zero.
    static double coverCost(const Box& box, const Box& other) {
        const Size common = box.overlap(other);
        const double covered = common.width * common.height / std::max(box.width() * box.height(), 1.0);
        return box.overlaps(other) ? kOverlapCost + covered : 0;
    }

    double costOf(int label, const Box& box) {
        double cost = 0;
        for (const int obstacle : m_obstacles.touching(box))
            cost += coverCost(box, m_obstacles[obstacle]);
        for (const int entry : m_labelIndex.touching(box))
            if (const int other = m_labelOfEntry[entry]; other != label && m_entryOfLabel[other] == entry)
                cost += coverCost(box, m_labelIndex[entry]);
        const std::vector<int>& near = m_pieceIndex.touching(box);
        // The index compares bounding boxes alone, so a slanting piece needs the exact test.
        // Several edges cost no more than one.
        const bool crossed =
            std::any_of(near.begin(), near.end(), [&](int piece) { return m_pieces[piece].enters(box); });
        return cost + (crossed ? kEdgeCost : 0);
    }

    bool improve(int index) {
        Label& label = m_labels[index];
        const Box former = label.box;
        double least = costOf(index, former);
        // Places are tried only while their rank alone costs less than the best so far. A clear
        // label starts at 0 and so tries none.
        for (int rank = 0; rank < countOf(label.places) && kRankCost * (rank + 1) < least; ++rank) {
            const Box box = Box::around(label.places[rank], former.size());
            if (const double cost = costOf(index, box) + kRankCost * (rank + 1); cost < least) {
                least = cost;
                label.box = box;
            }
        }
        if (label.box == former)
            return false;
        // The new entry's number is the list's length before the push, so the list and the index
        // must grow together. The former entry stays in the index but no longer counts.
        m_entryOfLabel[index] = countOf(m_labelOfEntry);
        m_labelOfEntry.push_back(index);
        m_labelIndex.add(label.box);
        return true;
    }

    std::vector<Label>& m_labels;
    std::vector<Segment> m_pieces;
    BoxIndex m_obstacles;
    BoxIndex m_pieceIndex;
    /// Holds every place that a label has had; only its latest entry counts.
    BoxIndex m_labelIndex;
    std::vector<int> m_labelOfEntry;
    std::vector<int> m_entryOfLabel;
};

} // namespace

std::vector<Point> placesAround(const Box& owner, Size label) {
    constexpr Point kDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    std::vector<Point> places;
    for (int ring = 0; ring < kRingsOfPlaces; ++ring) {
        // With a label 10 high the gaps of the three rings are 3, 16 and 29.
        const double gap = kLabelGap + ring * (label.height + kLabelGap);
        const Point reach{(owner.width() + label.width) / 2 + gap, (owner.height() + label.height) / 2 + gap};
        for (const Point direction : kDirections)
            places.push_back(owner.center() + Point{direction.x * reach.x, direction.y * reach.y});
    }
    return places;
}

std::vector<Point> placesAlong(const Route& route, Size label) {
    constexpr double kFractions[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9};
    double total = 0;
    for (int i = 1; i < countOf(route); ++i)
        total += length(route[i] - route[i - 1]);
    std::vector<Point> places;
    for (int ring = 0; ring < kRingsOfPlaces && !route.empty(); ++ring) {
        for (const double fraction : kFractions) {
            const auto [point, normal] = stationOf(route, fraction * total);
            const double distance = reachOf(label, normal) + ring * (label.height + kLabelGap);
            places.insert(places.end(), {point + normal * distance, point - normal * distance});
        }
    }
    return places;
}

void placeLabels(std::vector<Label>& labels, const std::vector<Box>& obstacles, const std::vector<Segment>& edges) {
    LabelPlacement(labels, obstacles, edges).run();
}

} // namespace qv::layout
