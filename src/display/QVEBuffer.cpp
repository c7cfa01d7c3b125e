/*
 * Keeps one dirty rectangle per window and the off-screen pixels that go with it. The base class
 * tracks the rectangle; the derived one adds a bitmap and a device context that draws into it. A
 * scroll shifts both, so that only the uncovered part has to be drawn again.
 */
#include "display/QVEBuffer.h"

#include "platform/CWnd.h"

namespace qv {

void QVEBuffer::scroll(int dx, int dy) {
    if (m_invalidRect != RECT{})
        m_invalidRect = m_invalidRect.translated(saturatedDifference(0, dx), saturatedDifference(0, dy));
}

void QVEBuffer::invalidate(const RECT& rect) {
    m_invalidRect = m_invalidRect.united(rect);
    if (m_window.exists())
        m_invalidRect = m_invalidRect.intersected(m_window.clientRect());
}

void QVEBuffer::invalidateAll() {
    if (m_window.exists())
        invalidate(m_window.clientRect());
}

QVEDblBuffer::QVEDblBuffer(CWnd& window)
    : QVEBuffer(window), m_bitmap(window.clientRect().width(), window.clientRect().height()),
      m_dc(std::in_place, m_bitmap) {}

void QVEDblBuffer::blit(const RECT& rect, CDC& target) const {
    const RECT covered = rect.intersected(m_bitmap.rect());
    target.blit(m_bitmap, covered, covered.topLeft());
}

void QVEDblBuffer::resize(SIZE size) {
    if (size == m_bitmap.rect().size())
        return;
    m_bitmap = CBitmap(size.cx, size.cy);
    // The context draws into the bitmap it was built on, so it is rebuilt after each replacement.
    m_dc.emplace(m_bitmap);
}

void QVEDblBuffer::scroll(int dx, int dy) {
    // The old dirty rectangle moves before the uncovered strip joins it, or the strip would be
    // shifted too.
    QVEBuffer::scroll(dx, dy);
    const RECT uncovered = m_bitmap.scroll(saturatedDifference(0, dx), saturatedDifference(0, dy));
    if (!uncovered.isEmpty())
        invalidate(uncovered.inflated(1));
}

} // namespace qv
