/*
 * Maps a handle to the sides it moves and back, and places it on a rectangle, all through one
 * table indexed by the handle's code.
 */
#include "toolkit/controls/QVEResizeHandle.h"

#include <array>

namespace qv {
namespace {

// The order must follow the enum's codes, since a code is used as the index.
constexpr std::array<QVPoint, 8> kSides{{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

LONG onSide(LONG side, LONG low, LONG middle, LONG high) {
    return side == 0 ? middle : side < 0 ? low : high;
}

} // namespace

QVPoint handleSides(QVEResizeHandle handle) {
    const auto index = static_cast<std::size_t>(handle);
    return index < kSides.size() ? kSides[index] : QVPoint{};
}

// Sides that the table lacks, such as {0, 0}, give index 8, the code of `Center`.
QVEResizeHandle handleOfSides(QVPoint sides) {
    return static_cast<QVEResizeHandle>(std::find(kSides.begin(), kSides.end(), sides) - kSides.begin());
}

QVPoint handlePosition(const QVRect& rect, QVEResizeHandle handle) {
    const QVPoint sides = handleSides(handle);
    return {onSide(sides.x, rect.left, rect.center().x, rect.right),
            onSide(sides.y, rect.bottom, rect.center().y, rect.top)};
}

} // namespace qv
