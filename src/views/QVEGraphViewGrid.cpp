/*
 * Draws a graph's grid as crossing lines or as points, from the finest level to the coarsest.
 * drawGrid multiplies the cell size up level by level, skips spacings that are too narrow at the
 * current zoom and passes the rest on with a level that picks colour and mark. Both drawing
 * methods get their positions from gridLines, which turns the clip rectangle into world
 * coordinates, finds the grid lines in it and maps them back to the device. Points also depend on
 * m_largeGridPoints, which level 0 sets for the levels after it.
 */
#include "display/QVEDrawInfo.h"
#include "model/objects/QVEGraph.h"
#include "views/QVEGraphView.h"

namespace qv {

namespace {

/// How many pixels a cross reaches from its centre.
constexpr LONG kSmallCross = 2;
// Also the margin that gridLines puts around the clip rectangle, so it has to stay the longest
// reach.
constexpr LONG kLargeCross = 4;

/// The device positions of the lines of one level that show in the clip rectangle, or near enough for a cross to reach
/// in.
struct GridLines {
    std::vector<LONG> columns;
    std::vector<LONG> rows;
};

template <class ToDevice>
std::vector<LONG> linesBetween(LONG low, LONG high, LONG origin, LONG spacing, ToDevice toDevice) {
    // The second modulo keeps the remainder from being negative: with low -7, origin 0 and spacing
    // 5 it is 3, so the first line is at -5.
    const std::int64_t pastLine = ((std::int64_t{low} - origin) % spacing + spacing) % spacing;
    std::vector<LONG> lines;
    // Counts in 64 bits, so that the step past a high near the limit of LONG cannot overflow.
    for (std::int64_t line = low + (spacing - pastLine) % spacing; line <= high; line += spacing)
        lines.push_back(toDevice(static_cast<LONG>(line)));
    return lines;
}

/// The grid is fixed to the graph's own origin. There are no lines for a level finer than the pixels.
GridLines gridLines(const QVEDrawInfo& drawInfo, const QVDGraph* graph, LONG spacing) {
    if (!graph || spacing <= 0 || QVEGraphView::transformGridSize(spacing, drawInfo.zoomLevel()) < 1)
        return {};
    const QVTransform& transform = drawInfo.transform();
    const QVRect area = transform.transformRectLong(drawInfo.clipRect().inflated(kLargeCross + 1)).inflated(1);
    const QVPoint origin = graph->unmapPoint({});
    return {linesBetween(area.left, area.right, origin.x, spacing,
                         [&](LONG x) {
                             return transform.devicePoint({x, 0}).x;
                         }),
            linesBetween(area.bottom, area.top, origin.y, spacing, [&](LONG y) {
                return transform.devicePoint({0, y}).y;
            })};
}

void drawCross(CDC& dc, POINT center, LONG reach) {
    const RECT box = RECT::at(center, {1, 1}).inflated(reach);
    dc.line({center.x, box.top}, {center.x, box.bottom});
    dc.line({box.left, center.y}, {box.right, center.y});
}

} // namespace

void QVEGraphView::drawGrid(QVEDrawInfo& drawInfo) {
    // With a factor below 2 the spacing would never grow out of LONG, which is what ends the loop
    // when numSubGrids is large.
    if (!m_grid.showGrid || m_grid.gridSize <= 0 || m_grid.cellsPerSubGrid < 2)
        return;
    const LONG smallestCell = std::max(m_grid.gridMinCellPixels, 1);
    LONG level = 0;
    for (std::int64_t wide = m_grid.gridSize; wide == saturate(wide) && level < m_grid.numSubGrids;
         wide *= m_grid.cellsPerSubGrid) {
        const LONG spacing = saturate(wide);
        // A skipped spacing uses up no level: with a grid size of 10 and a factor of 5, if 10 is
        // too narrow, 50 becomes level 0.
        if (transformGridSize(spacing, drawInfo.zoomLevel()) < smallestCell)
            continue;
        if (m_grid.gridType == QVCOM::QVGridTypeEnum::Points)
            drawPointGrid(drawInfo, spacing, level++);
        else
            drawLineGrid(drawInfo, spacing, level++);
    }
}

void QVEGraphView::drawLineGrid(QVEDrawInfo& drawInfo, LONG spacing, LONG level) const {
    CDC& dc = drawInfo.dc();
    const RECT& clip = drawInfo.clipRect();
    // Levels beyond the third share its colour.
    const ScopedTools tools(dc, CPen{m_grid.lineColors[static_cast<std::size_t>(std::clamp(level, 0, 2))]});
    const GridLines lines = gridLines(drawInfo, m_pOwner, spacing);
    for (const LONG x : lines.columns)
        dc.line({x, clip.top}, {x, clip.bottom});
    for (const LONG y : lines.rows)
        dc.line({clip.left, y}, {clip.right, y});
}

void QVEGraphView::drawPointGrid(QVEDrawInfo& drawInfo, LONG spacing, LONG level) {
    if (level == 0)
        m_largeGridPoints =
            transformGridSize(spacing, drawInfo.zoomLevel()) >= std::int64_t{m_grid.cellsPerSubGrid} * m_grid.gridSize;
    constexpr LONG reachOfMark[] = {0, kSmallCross, kLargeCross};
    // Large points move each level up one mark, so level 0 gets the small cross, level 1 the large
    // one and level 2 nothing.
    const auto mark = static_cast<std::size_t>(level) + (m_largeGridPoints ? 1 : 0);
    if (level < 0 || mark >= std::size(reachOfMark))
        return;

    CDC& dc = drawInfo.dc();
    const COLORREF color = m_grid.pointColors[static_cast<std::size_t>(level)];
    const ScopedTools tools(dc, CPen{color});
    const GridLines lines = gridLines(drawInfo, m_pOwner, spacing);
    for (const LONG y : lines.rows) {
        for (const LONG x : lines.columns) {
            if (reachOfMark[mark] == 0)
                dc.setPixel({x, y}, color);
            else
                drawCross(dc, {x, y}, reachOfMark[mark]);
        }
    }
}

} // namespace qv
