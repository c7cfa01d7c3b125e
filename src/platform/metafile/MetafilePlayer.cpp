// Plays an enhanced metafile into any drawing surface. The bytes have passed the frame check of `CEnhMetaFile`, so
// every record lies inside them; what a record holds is checked against its own size before it is used.

#include "platform/Bytes.h"
#include "platform/CDC.h"
#include "platform/Dib.h"
#include "platform/metafile/CEnhMetaFile.h"
#include "platform/metafile/EmfFormat.h"
#include "platform/metafile/TextAlignment.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace qv {
namespace {

// Polygon and polyline records whose points are 16-bit pairs, so `points` steps 4 bytes per point
// for them instead of 8.
enum MoreRecordTypes : DWORD { EMR_POLYGON16 = 86, EMR_POLYLINE16 = 87 };

// Handles with the top bit set name stock objects. The object table is sized from a 16-bit count,
// so it has at most 65535 slots and no stock handle can land on one.
enum MoreStockObjects : DWORD {
    WHITE_BRUSH = 0x80000000,
    LTGRAY_BRUSH = 0x80000001,
    GRAY_BRUSH = 0x80000002,
    DKGRAY_BRUSH = 0x80000003,
    BLACK_BRUSH = 0x80000004,
    WHITE_PEN = 0x80000006,
    BLACK_PEN = 0x80000007,
};

// Narrows the current clip, where `RGN_COPY` starts again from the base clip.
constexpr DWORD RGN_AND = 1;

/// Pen styles that this library cannot draw become the nearest that it can.
CPen penFrom(DWORD style, DWORD width, COLORREF color) {
    // The mask keeps the three colour bytes of a COLORREF and drops the top one, which is no part
    // of the RGB value.
    CPen pen{.color = color & 0xFFFFFF, .width = 1};
    switch (style & emf::PS_STYLE_MASK) {
    case emf::PS_NULL: return CPen::null();
    case 1: // dashes
    case 3: // dashes and dots
    case 4: // dashes and two dots
    case emf::PS_DOT: pen.style = PenStyle::Dot; break;
    default: break;
    }
    if (style & emf::PS_GEOMETRIC) {
        // The limit is applied while the width is still unsigned: 40000 becomes 32768, and a value
        // above the range of int cannot turn negative in the cast.
        pen.width = static_cast<int>(std::min<DWORD>(width, 1 << 15));
        const DWORD cap = style & emf::PS_ENDCAP_MASK;
        pen.cap = cap == emf::PS_ENDCAP_FLAT     ? PenCap::Flat
                  : cap == emf::PS_ENDCAP_SQUARE ? PenCap::Square
                                                 : PenCap::Round;
        // A mitred join falls to bevel here, like every join that is not round.
        pen.join = (style & emf::PS_JOIN_MASK) == emf::PS_JOIN_ROUND ? PenJoin::Round : PenJoin::Bevel;
    }
    return pen;
}

using Object = std::variant<std::monostate, CPen, CBrush, LOGFONTW>;

// Walks the records once, in order. Create records fill `m_objects`, select records copy an entry
// or a stock object into the surface, and drawing records use whatever the surface has selected by
// then, so a record's effect depends on those before it. Coordinates go through `map` from the
// picture's bounds to the target. It keeps a view of the bytes and a reference to the surface, so
// both must outlive it, and it does not restore what it selects.
class Player {
public:
    Player(std::string_view bytes, const RECT& bounds, CDC& dc, const RECT& target)
        : m_bytes(bytes), m_dc(dc), m_bounds(bounds), m_target(target), m_baseClip(dc.clipRect()) {
        ByteReader reader(bytes);
        // The handle count comes from the file header. Slot 0 is included but stays empty, since
        // `define` refuses it.
        m_objects.resize(reader.get<WORD>(56));
        // A picture with no width or height is treated as one unit wide or high, which avoids a
        // division by zero.
        m_scale = {static_cast<double>(target.width()) / std::max(1, bounds.width()),
                   static_cast<double>(target.height()) / std::max(1, bounds.height())};
    }

    void play() {
        ByteReader reader(m_bytes);
        // The byte count in the header ends the walk unless an end record comes first.
        const auto length = reader.get<DWORD>(48);
        for (std::size_t offset = 0; offset < length;) {
            const auto type = reader.get<DWORD>(offset);
            const auto size = reader.get<DWORD>(offset + 4);
            if (type == emf::EMR_EOF)
                return;
            // Narrowing the reader to one record makes all later offsets relative to its start:
            // type at 0, size at 4, parameters from 8.
            m_record = ByteReader(m_bytes.substr(offset, size));
            playRecord(type);
            offset += size;
        }
    }

private:
    // Types without a case are passed over, among them the header, which is itself the first
    // record.
    void playRecord(DWORD type) {
        switch (type) {
        case emf::EMR_POLYLINE: points(false, false); break;
        case emf::EMR_POLYGON: points(true, false); break;
        case EMR_POLYLINE16: points(false, true); break;
        case EMR_POLYGON16: points(true, true); break;
        case emf::EMR_RECTANGLE: m_dc.rectangle(shape()); break;
        case emf::EMR_ELLIPSE: m_dc.ellipse(shape()); break;
        case emf::EMR_SETTEXTCOLOR: m_dc.textColor(m_record.get<DWORD>(8) & 0xFFFFFF); break;
        case emf::EMR_SETTEXTALIGN: m_textAlign = m_record.get<DWORD>(8); break;
        case emf::EMR_CREATEPEN:
            define(m_record.get<DWORD>(8),
                   penFrom(m_record.get<DWORD>(12), m_record.get<DWORD>(16), m_record.get<DWORD>(24)));
            break;
        case emf::EMR_EXTCREATEPEN:
            define(m_record.get<DWORD>(8),
                   penFrom(m_record.get<DWORD>(28), m_record.get<DWORD>(32), m_record.get<DWORD>(40)));
            break;
        case emf::EMR_CREATEBRUSHINDIRECT: {
            const bool isNull = m_record.get<DWORD>(12) == emf::BS_NULL;
            define(m_record.get<DWORD>(8),
                   isNull ? CBrush::null() : CBrush{.color = m_record.get<DWORD>(16) & 0xFFFFFF});
            break;
        }
        case emf::EMR_EXTCREATEFONTINDIRECTW: define(m_record.get<DWORD>(8), font()); break;
        case emf::EMR_SELECTOBJECT: select(m_record.get<DWORD>(8)); break;
        // Deleting stores the empty alternative, so selecting that index later changes nothing
        // until another object is defined there.
        case emf::EMR_DELETEOBJECT: define(m_record.get<DWORD>(8), std::monostate{}); break;
        case emf::EMR_EXTSELECTCLIPRGN: clip(); break;
        case emf::EMR_EXTTEXTOUTW: text(); break;
        case emf::EMR_STRETCHDIBITS: stretchBits(); break;
        case emf::EMR_TRANSPARENTBLT: transparentBits(); break;
        default: break; // not drawn by this player
        }
    }

    // Works in double so that the subtraction cannot overflow LONG. With bounds starting at 10 and
    // 100 wide, and a target starting at 0 and 50 wide, x = 30 gives 0 + 20 * 0.5 = 10.
    LONG mapX(LONG x) const {
        return roundToLong(m_target.left + (static_cast<double>(x) - m_bounds.left) * m_scale.x);
    }
    LONG mapY(LONG y) const { return roundToLong(m_target.top + (static_cast<double>(y) - m_bounds.top) * m_scale.y); }
    POINT map(POINT point) const { return {mapX(point.x), mapY(point.y)}; }
    // Normalizing puts the edges in order when a record gives them reversed.
    RECT map(const RECT& rect) const {
        return RECT{mapX(rect.left), mapY(rect.top), mapX(rect.right), mapY(rect.bottom)}.normalized();
    }
    // Pen widths and font sizes have no axis of their own, so the smaller scale serves both: with
    // scales 2 and 0.5, a length of 10 becomes 5.
    LONG scaled(LONG length) const { return roundToLong(length * std::min(m_scale.x, m_scale.y)); }

    // The length is compared at 64 bits before the cast, because a narrower size_t could cut a
    // huge length down to one that seems to fit.
    bool holds(std::size_t offset, std::uint64_t length) const {
        return length <= m_record.size() && m_record.holds(offset, static_cast<std::size_t>(length));
    }

    void points(bool closed, bool isShort) {
        const auto count = m_record.get<DWORD>(24);
        const std::size_t pointSize = isShort ? 4 : 8;
        // Checked before the vector is allocated, so a false count cannot ask for more points than
        // the record has room for. The product is formed in 64 bits and cannot wrap.
        if (!holds(28, std::uint64_t{count} * pointSize))
            return;
        std::vector<POINT> points(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = 28 + i * pointSize;
            points[i] = isShort ? POINT{m_record.get<std::int16_t>(at), m_record.get<std::int16_t>(at + 2)}
                                : m_record.point(at);
            points[i] = map(points[i]);
        }
        if (closed)
            m_dc.polygon(points);
        else
            m_dc.polyline(points);
    }

    /// A box as this library's shapes take it: without an outline, a metafile's box reaches one pixel further.
    RECT shape() const {
        RECT box = m_record.rect(8);
        // Depends on the pen selected at this moment. The pixel is taken off in the picture's
        // units, before scaling: with both origins at 0 and a scale of 2, a right edge of 100
        // becomes 99 and then 198.
        if (m_dc.pen().isNull()) {
            box.right = saturatedDifference(box.right, 1);
            box.bottom = saturatedDifference(box.bottom, 1);
        }
        return map(box);
    }

    LOGFONTW font() const {
        LOGFONTW font;
        // A record too short for the font data still defines its slot, with a default font.
        if (!holds(12, emf::kLogFontSize))
            return font;
        font.lfHeight = m_record.get<LONG>(12);
        font.lfWidth = m_record.get<LONG>(16);
        font.lfEscapement = m_record.get<LONG>(20);
        font.lfOrientation = m_record.get<LONG>(24);
        font.lfWeight = m_record.get<LONG>(28);
        font.lfItalic = m_record.get<BYTE>(32);
        font.lfUnderline = m_record.get<BYTE>(33);
        font.lfStrikeOut = m_record.get<BYTE>(34);
        font.lfCharSet = m_record.get<BYTE>(35);
        font.lfQuality = m_record.get<BYTE>(38);
        String face;
        // The name ends at the first NUL, or after `LF_FACESIZE` characters when it fills the
        // whole field.
        for (std::size_t i = 0; i < LF_FACESIZE; ++i) {
            const auto character = static_cast<char16_t>(m_record.get<WORD>(40 + 2 * i));
            if (character == 0)
                break;
            face.push_back(character);
        }
        font.faceName(face);
        // Each height that is not 0 stays so, since 0 asks for the default.
        if (font.lfHeight != 0)
            font.lfHeight =
                font.lfHeight < 0 ? std::min(-1, scaled(font.lfHeight)) : std::max(1, scaled(font.lfHeight));
        font.lfWidth = scaled(font.lfWidth);
        return font;
    }

    void define(DWORD index, Object object) {
        if (index > 0 && index < m_objects.size())
            m_objects[index] = object;
    }

    // Stock handles are settled first; any other index is looked up in the table. An index beyond
    // the table or an empty slot leaves the present tool selected.
    void select(DWORD index) {
        switch (index) {
        case emf::NULL_PEN: m_dc.pen(CPen::null()); return;
        case WHITE_PEN: m_dc.pen(CPen{.color = whiteColor}); return;
        case BLACK_PEN: m_dc.pen(CPen{}); return;
        case emf::NULL_BRUSH: m_dc.brush(CBrush::null()); return;
        case WHITE_BRUSH: m_dc.brush(CBrush{.color = whiteColor}); return;
        case LTGRAY_BRUSH: m_dc.brush(CBrush{.color = RGB(192, 192, 192)}); return;
        case GRAY_BRUSH: m_dc.brush(CBrush{.color = RGB(128, 128, 128)}); return;
        case DKGRAY_BRUSH: m_dc.brush(CBrush{.color = RGB(64, 64, 64)}); return;
        case BLACK_BRUSH: m_dc.brush(CBrush{.color = blackColor}); return;
        default: break;
        }
        if (index >= m_objects.size())
            return;
        const Object& object = m_objects[index];
        if (const auto* pen = std::get_if<CPen>(&object)) {
            // The table keeps pen widths in the picture's units and scaling is done on a copy, so
            // selecting the same pen again does not scale it twice. Fonts differ: `font` has
            // already scaled them when they were defined.
            CPen wider = *pen;
            if (wider.isWide())
                wider.width = std::max(1, static_cast<int>(scaled(wider.width)));
            m_dc.pen(wider);
        } else if (const auto* brush = std::get_if<CBrush>(&object)) {
            m_dc.brush(*brush);
        } else if (const auto* font = std::get_if<LOGFONTW>(&object)) {
            m_dc.font(CFont(*font));
        }
    }

    /// Only the rectangle around a region counts.
    void clip() {
        const auto regionSize = m_record.get<DWORD>(8);
        const auto mode = m_record.get<DWORD>(12);
        constexpr std::size_t kRegionAt = 16;
        // A copy without region data removes the clipping of earlier records, but only back to the
        // clip that the surface had when playing began.
        if (mode == emf::RGN_COPY && regionSize == 0) {
            m_dc.clipRect(m_baseClip);
            return;
        }
        if ((mode != emf::RGN_COPY && mode != RGN_AND) || !holds(kRegionAt, 32))
            return;
        // The region data starts with a 32-byte header, and its bounding rectangle fills the last
        // 16 of those bytes.
        const RECT region = map(m_record.rect(kRegionAt + 16));
        // Both modes intersect: a copy with the base clip, so that no record can draw outside it,
        // and an AND with the clip in force.
        const RECT start = mode == emf::RGN_COPY ? m_baseClip : m_dc.clipRect();
        m_dc.clipRect(start.intersected(region));
    }

    void text() {
        const POINT reference = m_record.point(36);
        const auto count = m_record.get<DWORD>(44);
        const auto stringAt = m_record.get<DWORD>(48);
        // `2ull` widens the product: a count of 0x80000000 would otherwise double to 0 in 32 bits
        // and pass.
        if (count == 0 || !holds(stringAt, 2ull * count))
            return;
        String line(count, u'\0');
        for (std::size_t i = 0; i < count; ++i)
            line[i] = static_cast<char16_t>(m_record.get<WORD>(stringAt + 2 * i));
        // The reference point is mapped before aligning because the selected font is already
        // scaled, so its text extents are in the surface's units.
        m_dc.textOut(alignedTextOrigin(m_dc.font(), map(reference), line, m_textAlign), line);
    }

    /// The picture of a bitmap that a record holds.
    CBitmap bitmapAt(std::size_t headerOffsetAt) const {
        const auto headerAt = m_record.get<DWORD>(headerOffsetAt);
        const auto headerSize = m_record.get<DWORD>(headerOffsetAt + 4);
        const auto bitsAt = m_record.get<DWORD>(headerOffsetAt + 8);
        const auto bitsSize = m_record.get<DWORD>(headerOffsetAt + 12);
        if (!holds(headerAt, headerSize) || !holds(bitsAt, bitsSize))
            return {};
        return decodeDib(m_record.bytes(headerAt, headerSize), m_record.bytes(bitsAt, bitsSize));
    }

    /// Source rectangles count their rows from the bottom of the bitmap.
    static RECT sourceRect(const CBitmap& bitmap, LONG x, LONG y, LONG width, LONG height) {
        // In a bitmap 100 high, y = 10 with a height of 20 gives top = 100 - 30 = 70, so rows 70
        // to 89 are taken.
        const LONG top = saturatedDifference(bitmap.height(), saturatedSum(y, height));
        return RECT{x, top, saturatedSum(x, width), saturatedSum(top, height)}.intersected(bitmap.rect());
    }

    void stretchBits() {
        const CBitmap bitmap = bitmapAt(48);
        if (bitmap.isEmpty())
            return;
        const RECT source = sourceRect(bitmap, m_record.get<LONG>(32), m_record.get<LONG>(36), m_record.get<LONG>(40),
                                       m_record.get<LONG>(44));
        const LONG left = m_record.get<LONG>(24);
        const LONG top = m_record.get<LONG>(28);
        // The target's size lies far behind its origin in this record, at 72 and 76, after the
        // bitmap's offsets.
        const RECT target{left, top, saturatedSum(left, m_record.get<LONG>(72)),
                          saturatedSum(top, m_record.get<LONG>(76))};
        if (!source.isEmpty())
            m_dc.drawBitmap(bitmap, source, map(target), std::nullopt);
    }

    void transparentBits() {
        const CBitmap bitmap = bitmapAt(84);
        if (bitmap.isEmpty())
            return;
        const RECT source = sourceRect(bitmap, m_record.get<LONG>(44), m_record.get<LONG>(48), m_record.get<LONG>(100),
                                       m_record.get<LONG>(104));
        const LONG left = m_record.get<LONG>(24);
        const LONG top = m_record.get<LONG>(28);
        const RECT target{left, top, saturatedSum(left, m_record.get<LONG>(32)),
                          saturatedSum(top, m_record.get<LONG>(36))};
        if (!source.isEmpty())
            m_dc.drawBitmap(bitmap, source, map(target), m_record.get<DWORD>(40) & 0xFFFFFF);
    }

    std::string_view m_bytes;
    CDC& m_dc;
    RECT m_bounds;
    RECT m_target;
    // Taken when the player is constructed, so the clip must be set on the surface before that.
    RECT m_baseClip;
    struct {
        double x = 1;
        double y = 1;
    } m_scale;
    // Replaced for each record; mutable so that the const helpers can read through it.
    mutable ByteReader m_record{{}};
    std::vector<Object> m_objects;
    DWORD m_textAlign = emf::TA_TOP_LEFT;
};

} // namespace

// The scoped objects come first because the player changes pen, brush, font, text colour and clip
// directly on the surface, and takes its base clip from it. An empty target or clip ends the call
// before any record is read.
void CEnhMetaFile::play(CDC& dc, const RECT& target) const {
    const ScopedTools tools(dc, CPen{}, CBrush{});
    const ScopedFont font(dc, CFont(), blackColor);
    const ScopedClip clip(dc, target);
    if (target.isEmpty() || dc.clipRect().isEmpty())
        return;
    Player(m_bytes, m_bounds, dc, target).play();
}

} // namespace qv
