#pragma once

#include "platform/CFont.h"
#include "platform/DrawingTools.h"

#include <array>
#include <optional>
#include <span>
#include <utility>

namespace qv {

class CBitmap;

/// A printer's sheet, in its device pixels.
struct PrinterSheet {
    SIZE pixelsPerInch;
    /// The whole paper.
    SIZE paperSize;
    /// The part of the paper that the printer reaches: where it begins, and how large it is. A page's surface covers
    /// it, with (0, 0) at its top-left corner.
    POINT printableOffset;
    SIZE printableSize;

    bool operator==(const PrinterSheet&) const = default;
};

/// What `CDC::getDeviceCaps` tells.
enum DeviceCap : int {
    HORZRES = 8,  ///< The width of the surface.
    VERTRES = 10, ///< Its height.
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
};

/// The questions that `CDC::escape` answers for a printer, with a point of its sheet.
enum PrinterEscape : int {
    GETPHYSPAGESIZE = 12,
    GETPRINTINGOFFSET = 13,
};

/// A surface to draw on: a bitmap, a printer's page or a metafile.
///
/// Coordinates are device pixels with y growing downward. The right and bottom edges of a rectangle and the last
/// pixel of a thin line are left out; shapes are not antialiased; colours are 0xBBGGRR; text has no background.
/// Pen, brush, font and clip are plain values that each operation reads, so changing them costs nothing; the scope
/// guards below put them back.
class CDC {
public:
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    /// Whether this is a printer's page, as the pages of a print preview are too. What only a screen shows, such as
    /// selection marks, is not drawn on it.
    bool isPrinting() const { return m_printerSheet.has_value(); }
    /// Makes the surface stand for a page of a printer's sheet, whose printable area it covers.
    void printerPage(const PrinterSheet& sheet) { m_printerSheet = sheet; }
    /// Whether lines that reach any distance beyond the bounds come out exactly as far as they are seen. Where they
    /// do not, a caller cuts them near the bounds first.
    virtual bool drawsLinesOfAnyLength() const { return false; }
    /// Device pixels per inch: the screen's unless this is a printer's page.
    virtual SIZE resolution() const {
        return m_printerSheet ? m_printerSheet->pixelsPerInch : SIZE{screenPixelsPerInch, screenPixelsPerInch};
    }
    int getDeviceCaps(DeviceCap cap) const;
    /// Asks a printer about its sheet. False, with `result` as it was, on a surface that is no printer's page.
    bool escape(PrinterEscape question, POINT& result) const;

    const CPen& pen() const { return m_pen; }
    void pen(const CPen& pen) { m_pen = pen; }
    const CBrush& brush() const { return m_brush; }
    void brush(const CBrush& brush) { m_brush = brush; }
    const CFont& font() const { return m_font; }
    void font(CFont font) { m_font = std::move(font); }
    COLORREF textColor() const { return m_textColor; }
    void textColor(COLORREF color) { m_textColor = color; }

    /// The whole surface.
    const RECT& bounds() const { return m_bounds; }
    /// Nothing is drawn outside this rectangle, which always lies within `bounds`.
    const RECT& clipRect() const { return m_clipRect; }
    void clipRect(const RECT& rect);

    /// Lines through the points, drawn with the pen.
    virtual void polyline(std::span<const POINT> points) = 0;
    void line(POINT from, POINT to);

    /// Shapes are filled with the brush and outlined with the pen. A box may name its corners in any order.
    virtual void polygon(std::span<const POINT> points) = 0;
    virtual void rectangle(const RECT& box) = 0;
    virtual void ellipse(const RECT& box) = 0;

    virtual void fillSolidRect(const RECT& box, COLORREF color) = 0;
    void setPixel(POINT point, COLORREF color);

    /// Draws the `source` part of a bitmap stretched into `target`, without the pixels of the transparent colour.
    virtual void drawBitmap(const CBitmap& bitmap, const RECT& source, const RECT& target,
                            std::optional<COLORREF> transparentColor) = 0;
    /// Copies a part of a bitmap so that its top-left corner lands on `target`.
    void blit(const CBitmap& bitmap, const RECT& source, POINT target);
    /// What has been drawn in `area`; an empty bitmap from a surface that cannot be read back.
    virtual CBitmap readPixels(const RECT& area) const;

    /// Inverts every other pixel of a frame inside the box, so that drawing it again removes it.
    /// The pattern is anchored at `patternOrigin`. Does nothing on a surface that cannot be read back.
    void drawDragRect(const RECT& box, int thickness, POINT patternOrigin = {});

    /// Draws one line of text with its top-left corner at `origin`, turned about it by the font's escapement.
    virtual void textOut(POINT origin, StringView line) = 0;
    /// Lays text out from the top of the box and draws it; `format` holds `TextFormat` bits.
    /// `font().measureText` tells the room it takes.
    void drawText(StringView text, const RECT& box, UINT format);

protected:
    /// The four bars, none overlapping another, that lie between a rectangle and one inside it.
    static std::array<RECT, 4> frameSides(const RECT& outer, const RECT& inner) {
        return {RECT{outer.left, outer.top, outer.right, inner.top},
                RECT{outer.left, inner.top, inner.left, inner.bottom},
                RECT{inner.right, inner.top, outer.right, inner.bottom},
                RECT{outer.left, inner.bottom, outer.right, outer.bottom}};
    }

    explicit CDC(const RECT& bounds) : m_bounds(bounds), m_clipRect(bounds) {}

private:
    RECT m_bounds;
    RECT m_clipRect;
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
    COLORREF m_textColor = blackColor;
    std::optional<PrinterSheet> m_printerSheet;
};

/// Selects a pen, and optionally a brush, until the end of the scope.
class ScopedTools {
public:
    ScopedTools(CDC& dc, const CPen& pen) : ScopedTools(dc, pen, dc.brush()) {}
    ScopedTools(CDC& dc, const CPen& pen, const CBrush& brush) : m_dc(dc), m_pen(dc.pen()), m_brush(dc.brush()) {
        dc.pen(pen);
        dc.brush(brush);
    }
    ScopedTools(const ScopedTools&) = delete;
    ScopedTools& operator=(const ScopedTools&) = delete;
    ~ScopedTools() {
        m_dc.pen(m_pen);
        m_dc.brush(m_brush);
    }

private:
    CDC& m_dc;
    CPen m_pen;
    CBrush m_brush;
};

/// Selects a font and a text colour until the end of the scope.
class ScopedFont {
public:
    ScopedFont(CDC& dc, CFont font, COLORREF color) : m_dc(dc), m_font(dc.font()), m_color(dc.textColor()) {
        dc.font(std::move(font));
        dc.textColor(color);
    }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;
    ~ScopedFont() {
        m_dc.font(std::move(m_font));
        m_dc.textColor(m_color);
    }

private:
    CDC& m_dc;
    CFont m_font;
    COLORREF m_color;
};

/// Narrows the clip to its intersection with a rectangle until the end of the scope.
class ScopedClip {
public:
    ScopedClip(CDC& dc, const RECT& rect);
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;
    ~ScopedClip() { m_dc.clipRect(m_clipRect); }

private:
    CDC& m_dc;
    RECT m_clipRect;
};

} // namespace qv
