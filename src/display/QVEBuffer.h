#pragma once

#include "platform/CBitmap.h"
#include "platform/RasterDC.h"

#include <optional>

namespace qv {

class CWnd;

/// An off-screen copy of a window's client area, with the rectangle of it that is out of date.
class QVEBuffer {
public:
    /// The window must outlive the buffer.
    explicit QVEBuffer(CWnd& window) : m_window(window) {}
    QVEBuffer(const QVEBuffer&) = delete;
    QVEBuffer& operator=(const QVEBuffer&) = delete;
    virtual ~QVEBuffer() = default;

    virtual CDC& dc() = 0;
    /// Copies a rectangle to the same place of the target.
    virtual void blit(const RECT& rect, CDC& target) const = 0;
    /// A new size leaves the contents undefined.
    virtual void resize(SIZE size) = 0;
    /// Follows a view that has moved by (dx, dy) pixels, so the contents move the other way.
    virtual void scroll(int dx, int dy);

    /// Adds what the window shows of a rectangle to the dirty one.
    virtual void invalidate(const RECT& rect);
    virtual void invalidateAll();
    void validate() { m_invalidRect = {}; }
    bool isDirty() const { return !m_invalidRect.isEmpty(); }
    const RECT& invalidRect() const { return m_invalidRect; }
    void invalidRect(const RECT& rect) { m_invalidRect = rect; }

private:
    CWnd& m_window;
    RECT m_invalidRect;
};

/// A buffer in a bitmap. It starts clean, with the size of the client area.
class QVEDblBuffer : public QVEBuffer {
public:
    explicit QVEDblBuffer(CWnd& window);

    /// Stays the same object, but loses its state, when the size changes.
    CDC& dc() override { return *m_dc; }
    void blit(const RECT& rect, CDC& target) const override;
    void resize(SIZE size) override;
    /// Moves the pixels, and makes what that uncovers dirty.
    void scroll(int dx, int dy) override;

    const CBitmap& bitmap() const { return m_bitmap; }

private:
    CBitmap m_bitmap;
    std::optional<RasterDC> m_dc;
};

} // namespace qv
