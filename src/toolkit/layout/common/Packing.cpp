#include "toolkit/layout/common/Packing.h"

#include "toolkit/layout/common/Indices.h"

namespace qv::layout {
namespace {

constexpr double kWindowAspect = 1.4;

double rowWidthFor(const std::vector<Box>& boxes, double gap) {
    double area = 0;
    double widest = 0;
    for (const Box& box : boxes) {
        area += (box.width() + gap) * (box.height() + gap);
        widest = std::max(widest, box.width());
    }
    // A box that would fill a row by itself leaves room for small ones beside it.
    const double tallest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
                               return a.height() < b.height();
                           })->height();
    return std::max({widest, std::sqrt(area * kWindowAspect), tallest});
}

} // namespace

std::vector<Box> pack(std::vector<Box> boxes, double gap) {
    if (boxes.empty())
        return boxes;
    const double rowWidth = rowWidthFor(boxes, gap);
    // Boxes are stacked in columns as high as their row, whose height is that of its first box.
    Box all;
    Box column{0, 0, -gap, -gap};
    double rowBottom = -gap;
    for (const int i : indicesBy(countOf(boxes), [&](int box) { return -boxes[box].height(); })) {
        const Size size = boxes[i].size();
        Point corner{column.left, column.bottom + gap};
        if (corner.y + size.height > rowBottom || size.width > column.width()) {
            const bool fitsRow = column.right + gap + size.width <= rowWidth;
            corner = fitsRow ? Point{column.right + gap, column.top} : Point{0, rowBottom + gap};
            column = Box::spanning(corner, corner);
        }
        boxes[i] = Box::spanning(corner, corner + Point{size.width, size.height});
        column = column.united(boxes[i]);
        rowBottom = std::max(rowBottom, column.bottom);
        all = all.united(column);
    }
    for (Box& box : boxes)
        box = box.moved(Point{} - all.center());
    return boxes;
}

} // namespace qv::layout
