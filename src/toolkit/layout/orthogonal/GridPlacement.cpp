#include "toolkit/layout/orthogonal/GridPlacement.h"

#include "toolkit/layout/common/Indices.h"
#include "toolkit/layout/common/Lines.h"
#include "toolkit/layout/common/OverlapRemoval.h"
#include "toolkit/layout/orthogonal/Board.h"
#include "toolkit/layout/symmetric/Stress.h"

namespace qv::layout {
namespace {

/// The length in cells that an edge starts with.
constexpr double kStartLength = 1.5;
/// A drawing is squeezed until its grid has no more cells than this, which bounds the work of routing.
constexpr double kMostCellsPerNode = 8;
constexpr double kCellsAlwaysAllowed = 20'000;
constexpr double kAnnealingSteps = 2e7;

/// Shrinks the points' extent, if need be, to the number of cells allowed.
void squeeze(std::vector<Point>& points) {
    Box extent = Box::spanning(points.front(), points.front());
    for (const Point point : points)
        extent = extent.united(Box::spanning(point, point));
    const double allowed = std::max(kCellsAlwaysAllowed, kMostCellsPerNode * countOf(points));
    const double factor = std::min(1.0, std::sqrt(allowed / ((extent.width() + 1) * (extent.height() + 1))));
    for (Point& point : points)
        point = point * factor;
}

/// The points with their coordinates replaced by the numbers of the columns and rows that they form.
std::vector<Point> numberedLines(const std::vector<Point>& points, double tolerance) {
    std::vector<double> xs;
    std::vector<double> ys;
    for (const Point point : points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    const std::vector<int> columns = groupIntoLines(xs, tolerance);
    const std::vector<int> rows = groupIntoLines(ys, tolerance);
    std::vector<Point> numbered;
    numbered.reserve(points.size());
    for (int v = 0; v < countOf(points); ++v)
        numbered.push_back({static_cast<double>(columns[v]), static_cast<double>(rows[v])});
    return numbered;
}

GridPoint cellAt(Point point) {
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

void placeAfresh(Board& board, const Drawing& drawing, Pass pass) {
    std::vector<Point> points = minimizeStress(drawing, std::vector(drawing.edges.size(), kStartLength), {}, pass);
    squeeze(points);
    std::vector<Box> boxes;
    boxes.reserve(points.size());
    for (const Point point : points)
        boxes.push_back(Box::around(point, {1, 1}));
    removeOverlaps(boxes, 0);
    for (int v = 0; v < countOf(boxes); ++v)
        board.placeNear(v, cellAt(boxes[v].center()));
    board.anneal(indices(countOf(boxes)), pass.budget(kAnnealingSteps));
}

/// Keeps the columns and rows that the settled nodes form, and fits the new nodes in.
void placeAsPresent(Board& board, const Drawing& drawing, Pass pass) {
    std::vector<int> settled;
    std::vector<int> added;
    std::vector<Point> centers;
    for (int v = 0; v < countOf(drawing.nodes); ++v) {
        (drawing.nodes[v].isNew ? added : settled).push_back(v);
        if (!drawing.nodes[v].isNew)
            centers.push_back(drawing.nodes[v].center);
    }
    std::vector<Point> points = numberedLines(centers, kNodeGap);
    squeeze(points);
    for (int i = 0; i < countOf(settled); ++i)
        board.placeNear(settled[i], cellAt(points[i]));
    for (const int v : added) {
        const int nearest =
            indexOfLeast(countOf(settled), [&](int i) { return length(centers[i] - drawing.nodes[v].center); });
        board.placeNear(v, cellAt(points[nearest]));
    }
    board.anneal(added, pass.budget(kAnnealingSteps));
}

} // namespace

std::vector<GridPoint> placeOnGrid(const Drawing& drawing, Pass pass) {
    Board board(drawing);
    if (pass.isIncremental())
        placeAsPresent(board, drawing, pass);
    else
        placeAfresh(board, drawing, pass);
    std::vector<GridPoint> cells;
    for (const Point point : numberedLines(board.points(), 0))
        cells.push_back(cellAt(point));
    return cells;
}

} // namespace qv::layout
