/*
 * Fills a new picture with white and shifts pixels in place, answering which part was uncovered.
 */
#include "platform/CBitmap.h"

#include "platform/DrawingTools.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qv {

CBitmap::CBitmap(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), toPixel(whiteColor));
}

RECT CBitmap::scroll(int dx, int dy) {
    if (dx == 0 && dy == 0)
        return {};
    if (dx <= -m_width || dx >= m_width || dy <= -m_height || dy >= m_height)
        return rect();

    const auto keptBytes = static_cast<std::size_t>(m_width - std::abs(dx)) * sizeof(Pixel);
    for (int i = 0; i < m_height - std::abs(dy); ++i) {
        // The order reads each source row before it is overwritten: with height 10 and dy 3, row 9
        // takes row 6 first and row 3 takes row 0 last.
        const int y = dy > 0 ? m_height - 1 - i : i;
        std::memmove(row(y) + std::max(dx, 0), row(y - dy) + std::max(-dx, 0), keptBytes);
    }

    if (dy == 0)
        return dx > 0 ? RECT{0, 0, dx, m_height} : RECT{m_width + dx, 0, m_width, m_height};
    if (dx == 0)
        return dy > 0 ? RECT{0, 0, m_width, dy} : RECT{0, m_height + dy, m_width, m_height};
    // A diagonal move uncovers an L, whose bounding rectangle is the whole picture.
    return rect();
}

} // namespace qv
