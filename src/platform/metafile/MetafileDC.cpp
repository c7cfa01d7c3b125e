/*
 * Records drawing calls as the bytes of an enhanced metafile instead of painting them. Each shape,
 * bitmap or line of text first goes through `prepare`, which writes the clip, pen and brush only
 * if they differ from those last recorded, and then adds its own record to `m_records`. `close`
 * appends the final record, puts a header with the totals in front and has `CEnhMetaFile` check
 * the result. After that, drawing calls add nothing.
 */
#include "platform/metafile/MetafileDC.h"

#include "platform/Bytes.h"
#include "platform/Dib.h"
#include "platform/FontFace.h"
#include "platform/metafile/EmfFormat.h"

#include <algorithm>

namespace qv {
namespace {

/// The picture is described as if made on a screen of this size, at the screen's resolution.
constexpr SIZE kReferencePixels{1920, 1080};
// Has to change together with the pixels above: 1920 pixels at 96 per inch are 20 inches or 508
// mm, and 1080 are 285.75 mm, rounded to 286.
constexpr SIZE kReferenceMillimetres{508, 286};
constexpr LONG kHundredthsOfMillimetrePerInch = 2540;

// Multiplies in 64 bits before dividing, because a 32-bit product would overflow from about
// 845,000 pixels on.
LONG toHundredthsOfMillimetre(LONG pixels) {
    return saturate(std::int64_t{pixels} * kHundredthsOfMillimetrePerInch / screenPixelsPerInch);
}

/// Metafiles name the last pixel of a rectangle, not the edge after it.
RECT inclusive(const RECT& rect) {
    return {rect.left, rect.top, saturatedDifference(rect.right, 1), saturatedDifference(rect.bottom, 1)};
}

// Needs at least one point, which the callers' minimum of two or three ensures. The right and
// bottom edges are the outermost points themselves, so the result is already inclusive and does
// not go through `inclusive`.
RECT boundsOf(std::span<const POINT> points) {
    RECT bounds{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const POINT point : points) {
        bounds.left = std::min(bounds.left, point.x);
        bounds.top = std::min(bounds.top, point.y);
        bounds.right = std::max(bounds.right, point.x);
        bounds.bottom = std::max(bounds.bottom, point.y);
    }
    return bounds;
}

// The pen's part of its creation record; `replaceObject` writes the slot number in front. Only a
// wide pen is marked geometric and carries its cap and join.
std::string penDefinition(const CPen& pen) {
    DWORD style = pen.style == PenStyle::Null ? emf::PS_NULL : pen.style == PenStyle::Dot ? emf::PS_DOT : emf::PS_SOLID;
    if (pen.isWide()) {
        style |= emf::PS_GEOMETRIC;
        style |= pen.cap == PenCap::Flat     ? emf::PS_ENDCAP_FLAT
                 : pen.cap == PenCap::Square ? emf::PS_ENDCAP_SQUARE
                                             : emf::PS_ENDCAP_ROUND;
        style |= pen.join == PenJoin::Bevel ? emf::PS_JOIN_BEVEL : emf::PS_JOIN_ROUND;
    }
    std::string body;
    ByteWriter out(body);
    out.put(DWORD{0}); // no pattern bitmap: its offset and size, and those of its bits
    out.put(DWORD{0});
    out.put(DWORD{0});
    out.put(DWORD{0});
    out.put(style);
    out.put(static_cast<DWORD>(std::max(pen.width, 1)));
    out.put(emf::BS_SOLID);
    out.put(pen.color);
    out.put(DWORD{0}); // hatch
    out.put(DWORD{0}); // no style entries
    return body;
}

std::string brushDefinition(const CBrush& brush) {
    std::string body;
    ByteWriter out(body);
    out.put(emf::BS_SOLID);
    out.put(brush.color);
    out.put(DWORD{0});
    return body;
}

// Writes field by field in the file's order: 20 bytes of numbers, 8 single bytes and the face name
// in 16-bit units, 92 bytes for a name of 32 units.
std::string fontDefinition(const LOGFONTW& font) {
    std::string body;
    ByteWriter out(body);
    out.put(font.lfHeight);
    out.put(font.lfWidth);
    out.put(font.lfEscapement);
    out.put(font.lfOrientation);
    out.put(font.lfWeight);
    for (const std::uint8_t byte : {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet,
                                    font.lfOutPrecision, font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily})
        out.put(byte);
    for (const char16_t character : font.lfFaceName)
        out.put(static_cast<WORD>(character));
    return body;
}

/// The part of a bitmap, in plain rows of 24 bits.
Dib sourceDib(const CBitmap& bitmap, const RECT& source) {
    // Cutting the source to the bitmap keeps the row copies below inside its pixels.
    const RECT part = source.intersected(bitmap.rect());
    CBitmap copy(part.width(), part.height());
    for (int y = 0; y < copy.height(); ++y)
        std::copy_n(bitmap.row(part.top + y) + part.left, copy.width(), copy.row(y));
    // A failed conversion gives an empty `Dib`, which `drawBitmap` recognises by its empty block.
    return makeDib(copy, 24, DibCompression::Rgb).value_or(Dib{});
}

} // namespace

MetafileDC::MetafileDC(const RECT& bounds, StringView application, StringView title) : CDC(bounds) {
    // Both strings are stored as soon as one is given, each with its NUL, so a reader can tell
    // which is missing.
    if (!application.empty() || !title.empty()) {
        m_description.append(application);
        m_description.push_back(u'\0');
        m_description.append(title);
        m_description.push_back(u'\0');
    }
    // These settings come before any drawing, as playback runs in order. Top-left alignment is
    // what lets `textOut` pass its origin unchanged. `out` keeps writing to `body`, so clearing
    // the string starts the next record.
    std::string body;
    ByteWriter out(body);
    out.put(emf::MM_TEXT);
    record(emf::EMR_SETMAPMODE, body);
    body.clear();
    out.put(emf::TRANSPARENT);
    record(emf::EMR_SETBKMODE, body);
    body.clear();
    out.put(emf::TA_TOP_LEFT);
    record(emf::EMR_SETTEXTALIGN, body);
}

void MetafileDC::record(DWORD type, const std::string& body) {
    if (m_isClosed)
        return;
    ByteWriter out(m_records);
    out.put(type);
    // The size counts the type and size fields and the padding: a body of 10 bytes is padded to 12
    // and gives 20. `padToFour` works on all of `m_records`, which agrees with this only because
    // every earlier record also ended on a multiple of 4.
    out.put(static_cast<DWORD>(8 + (body.size() + 3) / 4 * 4));
    out.append(body);
    out.padToFour();
    ++m_recordCount;
}

// Writes the state that the next drawing record depends on, and returns false when that record
// should be left out. State that is not asked for stays pending: the recorded copy is unchanged,
// so a later call still sees the difference.
bool MetafileDC::prepare(bool withPen, bool withBrush) {
    if (m_isClosed || clipRect().isEmpty())
        return false;
    selectClip();
    if (withPen)
        selectPen();
    if (withBrush)
        selectBrush();
    return true;
}

void MetafileDC::selectClip() {
    if (m_recordedClip == clipRect())
        return;
    m_recordedClip = clipRect();
    constexpr DWORD kRegionHeaderSize = 32;
    std::string body;
    ByteWriter out(body);
    // The region data's size: a 32-byte header and one rectangle of 16 bytes, 48 in all. Copy mode
    // replaces the previous clip, so a clip can also grow again.
    out.put(DWORD{kRegionHeaderSize + 16});
    out.put(emf::RGN_COPY);
    out.put(kRegionHeaderSize);
    out.put(emf::RDH_RECTANGLES);
    out.put(DWORD{1});
    out.put(DWORD{16});
    // First the region's bounds, then its only rectangle; with a single rectangle they are the
    // same.
    out.putRect(clipRect());
    out.putRect(clipRect());
    record(emf::EMR_EXTSELECTCLIPRGN, body);
}

void MetafileDC::selectPen() {
    if (m_recordedPen == pen())
        return;
    // Remembered for the null pen too, so that a run of shapes without an outline selects the
    // stock pen once.
    m_recordedPen = pen();
    if (pen().isNull())
        selectStock(m_penSlot, emf::NULL_PEN);
    else
        replaceObject(m_penSlot, kFirstPenSlot, emf::EMR_EXTCREATEPEN, penDefinition(pen()));
}

void MetafileDC::selectBrush() {
    if (m_recordedBrush == brush())
        return;
    m_recordedBrush = brush();
    if (brush().isNull())
        selectStock(m_brushSlot, emf::NULL_BRUSH);
    else
        replaceObject(m_brushSlot, kFirstBrushSlot, emf::EMR_CREATEBRUSHINDIRECT, brushDefinition(brush()));
}

void MetafileDC::selectFont() {
    // Compares the font's description, so two fonts with equal descriptions share one recorded
    // object.
    if (m_recordedFont == font().logFont())
        return;
    m_recordedFont = font().logFont();
    replaceObject(m_fontSlot, kFirstFontSlot, emf::EMR_EXTCREATEFONTINDIRECTW, fontDefinition(font().logFont()));
}

void MetafileDC::selectTextColor() {
    if (m_recordedTextColor == textColor())
        return;
    m_recordedTextColor = textColor();
    std::string body;
    ByteWriter(body).put(textColor());
    record(emf::EMR_SETTEXTCOLOR, body);
}

// Alternates between two neighbouring slots, so the new object is made and selected before the old
// one is deleted, and the selected object is never the one deleted. Starting from slot 0, which
// means that none was made yet, the slots run `firstSlot`, `firstSlot + 1`, `firstSlot`, and from
// the second call on the previous one is freed.
void MetafileDC::replaceObject(DWORD& slot, DWORD firstSlot, DWORD type, const std::string& definition) {
    const DWORD previous = slot;
    slot = previous == firstSlot ? firstSlot + 1 : firstSlot;
    std::string body;
    ByteWriter out(body);
    out.put(slot);
    out.append(definition);
    record(type, body);
    body.clear();
    out.put(slot);
    record(emf::EMR_SELECTOBJECT, body);
    if (previous != 0) {
        body.clear();
        out.put(previous);
        record(emf::EMR_DELETEOBJECT, body);
    }
}

// Selects the stock object first, so that the own object is no longer in use when it is deleted.
// Stock objects are neither created nor deleted; slot 0 makes the next `replaceObject` start
// afresh with nothing to delete.
void MetafileDC::selectStock(DWORD& slot, DWORD stockObject) {
    std::string body;
    ByteWriter out(body);
    out.put(stockObject);
    record(emf::EMR_SELECTOBJECT, body);
    if (slot != 0) {
        body.clear();
        out.put(slot);
        record(emf::EMR_DELETEOBJECT, body);
        slot = 0;
    }
}

void MetafileDC::polyline(std::span<const POINT> points) {
    // The count is tested first, so a line that is too short leaves no state records behind. The
    // brush is not asked for, as an open line has no inside.
    if (points.size() < 2 || !prepare(true, false))
        return;
    this->points(emf::EMR_POLYLINE, points);
}

void MetafileDC::polygon(std::span<const POINT> points) {
    if (points.size() < 3 || !prepare(true, true))
        return;
    this->points(emf::EMR_POLYGON, points);
}

// Bounds, count, then pairs of 32-bit numbers: a triangle has a body of 16 + 4 + 24 = 44 bytes and
// a record of 52.
void MetafileDC::points(DWORD type, std::span<const POINT> points) {
    std::string body;
    ByteWriter out(body);
    out.putRect(boundsOf(points));
    out.put(static_cast<DWORD>(points.size()));
    for (const POINT point : points)
        out.putPoint(point);
    record(type, body);
}

void MetafileDC::rectangle(const RECT& box) {
    if (prepare(true, true))
        this->box(emf::EMR_RECTANGLE, box.normalized());
}

void MetafileDC::ellipse(const RECT& box) {
    if (prepare(true, true))
        this->box(emf::EMR_ELLIPSE, box.normalized());
}

void MetafileDC::box(DWORD type, const RECT& box) {
    // Without an outline a metafile's shape covers one pixel less to the right and below.
    const LONG grow = pen().isNull() ? 1 : 0;
    std::string body;
    // A box from 0 to 10 is written as 0 to 11 under a null pen and unchanged under any other.
    ByteWriter(body).putRect({box.left, box.top, saturatedSum(box.right, grow), saturatedSum(box.bottom, grow)});
    record(type, body);
}

void MetafileDC::fillSolidRect(const RECT& box, COLORREF color) {
    // Has to stay in scope until `rectangle` returns, since `prepare` and `box` read the pen and
    // brush from the context.
    const ScopedTools tools(*this, CPen::null(), CBrush{.color = color});
    rectangle(box);
}

void MetafileDC::drawBitmap(const CBitmap& bitmap, const RECT& source, const RECT& target,
                            std::optional<COLORREF> transparentColor) {
    // Converted before `prepare`, so an empty or failed bitmap writes no clip record either.
    const Dib dib = sourceDib(bitmap, source);
    if (dib.block.empty() || target.isEmpty() || !prepare(false, false))
        return;
    // At 24 bits there is no colour table, so the header and the bits are all that the record
    // needs.
    const std::string_view header = std::string_view(dib.block).substr(0, Dib::kHeaderSize);
    const std::string_view bits = dib.bits();
    std::string body;
    ByteWriter out(body);
    out.putRect(inclusive(target));
    if (transparentColor) {
        // Offsets in a record count from its start: 8 bytes of type and size and the 100 bytes of
        // fields in this branch. A field added or removed here must change this number, or readers
        // look for the bitmap in the wrong place.
        constexpr DWORD kFixedSize = 108;
        out.put(target.left);
        out.put(target.top);
        out.put(target.width());
        out.put(target.height());
        out.put(*transparentColor);
        // The source starts at 0, 0 because `sourceDib` has already cut out the part.
        out.put(LONG{0});
        out.put(LONG{0});
        for (const float element : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) // the source's transform
            out.put(element);
        out.put(DWORD{0}); // background colour of the source
        out.put(emf::DIB_RGB_COLORS);
        out.put(kFixedSize);
        out.put(static_cast<DWORD>(header.size()));
        out.put(static_cast<DWORD>(kFixedSize + header.size()));
        out.put(static_cast<DWORD>(bits.size()));
        out.put(LONG{dib.width()});
        out.put(LONG{dib.height()});
    } else {
        // The same sum for this layout: 8 bytes of type and size and 72 of fields.
        constexpr DWORD kFixedSize = 80;
        out.put(target.left);
        out.put(target.top);
        out.put(LONG{0});
        out.put(LONG{0});
        out.put(LONG{dib.width()});
        out.put(LONG{dib.height()});
        out.put(kFixedSize);
        out.put(static_cast<DWORD>(header.size()));
        out.put(static_cast<DWORD>(kFixedSize + header.size()));
        out.put(static_cast<DWORD>(bits.size()));
        out.put(emf::DIB_RGB_COLORS);
        out.put(emf::SRCCOPY);
        out.put(target.width());
        out.put(target.height());
    }
    out.append(header);
    out.append(bits);
    record(transparentColor ? emf::EMR_TRANSPARENTBLT : emf::EMR_STRETCHDIBITS, body);
}

void MetafileDC::textOut(POINT origin, StringView line) {
    if (line.empty() || !prepare(false, false))
        return;
    // Font and colour are left out of `prepare` because only text uses them; they still have to
    // come before the text record.
    selectFont();
    selectTextColor();
    constexpr DWORD kStringAt = 76;
    const DWORD count = static_cast<DWORD>(line.size());
    // The advances start after the padded string: 3 characters take 6 bytes, padded to 8, so they
    // start at 84. The `padToFour` after the string has to produce the same gap.
    const DWORD spacingAt = kStringAt + (2 * count + 3) / 4 * 4;
    const SIZE extent = font().textExtent(line);

    std::string body;
    ByteWriter out(body);
    out.putRect(inclusive(RECT::at(origin, extent)));
    out.put(emf::GM_COMPATIBLE);
    out.put(0.0f); // no scaling of the text
    out.put(0.0f);
    out.putPoint(origin);
    out.put(count);
    out.put(kStringAt);
    out.put(DWORD{0}); // no options
    out.putRect({});   // and so no rectangle
    out.put(spacingAt);
    for (const char16_t character : line)
        out.put(static_cast<WORD>(character));
    out.padToFour();
    // Each character's advance, so that readers place the letters as this library measured them.
    FontFace& face = font().face();
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A surrogate pair is one letter in two units. The first unit gets the advance of the
        // whole pair and the second 0, so the array still has one entry per unit and the sum is
        // right.
        const bool isSecondHalf = i > 0 && line[i] >= 0xDC00 && line[i] <= 0xDFFF;
        const bool isFirstHalf = line[i] >= 0xD800 && line[i] <= 0xDBFF && i + 1 < line.size();
        out.put(LONG{isSecondHalf ? 0 : face.advance(line.substr(i, isFirstHalf ? 2 : 1))});
    }
    record(emf::EMR_EXTTEXTOUTW, body);
}

HENHMETAFILE MetafileDC::close() {
    if (m_isClosed)
        return nullptr;
    std::string body;
    ByteWriter out(body);
    out.put(DWORD{0});  // no palette
    out.put(DWORD{16}); // where it would be
    out.put(DWORD{20}); // the size of this record
    // Must come before `m_isClosed` is set, as `record` drops everything afterwards, and before
    // `header`, which needs the final size and count.
    record(emf::EMR_EOF, body);
    m_isClosed = true;
    std::string bytes = header();
    bytes += m_records;
    m_records.clear();
    return CEnhMetaFile::fromBytes(std::move(bytes));
}

std::string MetafileDC::header() const {
    // A description of 9 units takes 18 bytes, padded to 20, which makes the header 128 bytes
    // long.
    const DWORD descriptionBytes = static_cast<DWORD>((2 * m_description.size() + 3) / 4 * 4);
    const DWORD headerSize = emf::kHeaderSize + descriptionBytes;
    // The frame is inclusive too, but in hundredths of a millimetre, so 1 is taken off after the
    // conversion.
    const RECT frame{toHundredthsOfMillimetre(bounds().left), toHundredthsOfMillimetre(bounds().top),
                     toHundredthsOfMillimetre(bounds().right) - 1, toHundredthsOfMillimetre(bounds().bottom) - 1};
    std::string bytes;
    ByteWriter out(bytes);
    out.put(emf::EMR_HEADER);
    out.put(headerSize);
    out.putRect(inclusive(bounds()));
    out.putRect(frame);
    out.put(emf::kSignature);
    out.put(emf::kVersion);
    // The length of the whole file, which `CEnhMetaFile` reads back to find where the records end.
    out.put(static_cast<DWORD>(headerSize + m_records.size()));
    // Adds the header itself, which does not go through `record`.
    out.put(m_recordCount + 1);
    out.put(static_cast<WORD>(kSlotCount));
    out.put(WORD{0});
    out.put(static_cast<DWORD>(m_description.size()));
    out.put(m_description.empty() ? DWORD{0} : emf::kHeaderSize);
    out.put(DWORD{0}); // no palette
    out.put(kReferencePixels.cx);
    out.put(kReferencePixels.cy);
    out.put(kReferenceMillimetres.cx);
    out.put(kReferenceMillimetres.cy);
    out.put(DWORD{0}); // no pixel format
    out.put(DWORD{0});
    out.put(DWORD{0}); // no OpenGL records
    // The reference size again in micrometres, 508000 by 286000; these two fields complete the 108
    // bytes at which the description starts.
    out.put(LONG{kReferenceMillimetres.cx * 1000});
    out.put(LONG{kReferenceMillimetres.cy * 1000});
    for (const char16_t character : m_description)
        out.put(static_cast<WORD>(character));
    out.padToFour();
    return bytes;
}

} // namespace qv
