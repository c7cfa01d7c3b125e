// Windows metafiles of the older kind, as picture files hold them, read and played into any drawing surface. All
// numbers are little-endian 16-bit words unless said otherwise; a record starts with its size in words (32 bits) and
// its function (16 bits), and its parameters follow.

#include "platform/metafile/CWinMetaFile.h"

#include "platform/Bytes.h"
#include "platform/CDC.h"
#include "platform/metafile/MetafileDC.h"
#include "platform/metafile/TextAlignment.h"
#include "platform/metafile/WmfFormat.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace qv {
namespace {

using namespace wmf;

constexpr std::size_t kPlaceableHeaderSize = 22;
constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kRecordsAt = kPlaceableHeaderSize + kHeaderSize;
/// Size in words and function: the least that a record holds.
constexpr std::size_t kRecordHeadSize = 6;
/// Where a record's parameters begin.
constexpr std::size_t kParametersAt = 6;

enum PlaceableOffset : std::size_t { kBoundsAt = 6, kUnitsPerInchAt = 14 };
enum HeaderOffset : std::size_t { kTypeAt = 0, kHeaderWordsAt = 2, kObjectCountAt = 10 };
constexpr WORD kHeaderWords = 9;

enum PenStyleCode : WORD { PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5, PS_MASK = 0xF };
enum BrushStyleCode : WORD { BS_NULL = 1 };
enum TextOutOptions : WORD { ETO_OPAQUE = 2, ETO_CLIPPED = 4 };
constexpr std::size_t kFaceNameLength = 32;
/// Wider pens are drawn this wide.
constexpr LONG kWidestPen = 1 << 15;

/// A slot of the object table: free, an object that this player does not draw with, or a tool.
struct Unused {};
using Object = std::variant<std::monostate, Unused, CPen, CBrush, LOGFONTW>;

class Player {
public:
    Player(std::string_view records, WORD objectCount, const RECT& bounds, CDC& dc, const RECT& target)
        : m_records(records), m_dc(dc), m_target(target), m_objects(objectCount) {
        m_state.origin = {bounds.left, bounds.top};
        m_state.extent = {bounds.width(), bounds.height()};
        m_state.clip = dc.clipRect();
    }

    void play() {
        ByteReader reader(m_records);
        for (std::size_t offset = 0; offset < m_records.size();) {
            const std::size_t size = 2 * std::size_t{reader.get<DWORD>(offset)};
            const auto function = reader.get<WORD>(offset + 4);
            if (function == META_EOF)
                return;
            m_record = ByteReader(m_records.substr(offset, size));
            playRecord(function);
            offset += size;
        }
    }

private:
    /// What a saved context brings back.
    struct State {
        POINT origin;
        SIZE extent;
        RECT clip;
        CPen pen;
        CBrush brush;
        CFont font;
        COLORREF textColor = blackColor;
        WORD textAlign = 0;
    };

    void playRecord(WORD function) {
        switch (function) {
        case META_SETWINDOWORG: m_state.origin = {parameter(1), parameter(0)}; break;
        case META_SETWINDOWEXT:
            if (parameter(0) != 0 && parameter(1) != 0)
                m_state.extent = {parameter(1), parameter(0)};
            break;
        case META_SETTEXTCOLOR: m_dc.textColor(m_record.get<DWORD>(kParametersAt) & 0xFFFFFF); break;
        case META_SETTEXTALIGN: m_state.textAlign = m_record.get<WORD>(kParametersAt); break;
        case META_MOVETO: m_position = {parameter(1), parameter(0)}; break;
        case META_LINETO: {
            const POINT to{parameter(1), parameter(0)};
            m_dc.line(map(m_position), map(to));
            m_position = to;
            break;
        }
        case META_RECTANGLE: m_dc.rectangle(shape()); break;
        case META_ELLIPSE: m_dc.ellipse(shape()); break;
        case META_POLYGON: polygon(kParametersAt, true); break;
        case META_POLYLINE: polygon(kParametersAt, false); break;
        case META_POLYPOLYGON: polyPolygon(); break;
        case META_TEXTOUT: textOut(); break;
        case META_EXTTEXTOUT: extTextOut(); break;
        case META_INTERSECTCLIPRECT: m_dc.clipRect(m_dc.clipRect().intersected(map(boxParameters()))); break;
        case META_CREATEPENINDIRECT: create(pen()); break;
        case META_CREATEBRUSHINDIRECT: create(brush()); break;
        case META_CREATEFONTINDIRECT: create(font()); break;
        case META_CREATEPALETTE:
        case META_CREATEPATTERNBRUSH:
        case META_DIBCREATEPATTERNBRUSH:
        case META_CREATEREGION: create(Unused{}); break;
        case META_SELECTOBJECT: select(m_record.get<WORD>(kParametersAt)); break;
        case META_DELETEOBJECT: remove(m_record.get<WORD>(kParametersAt)); break;
        case META_SAVEDC: save(); break;
        case META_RESTOREDC: restore(parameter(0)); break;
        default: break; // not drawn by this player
        }
    }

    /// The n-th signed word after the record's head.
    LONG parameter(std::size_t n) { return m_record.get<std::int16_t>(kParametersAt + 2 * n); }

    double scaleX() const { return static_cast<double>(m_target.width()) / m_state.extent.cx; }
    double scaleY() const { return static_cast<double>(m_target.height()) / m_state.extent.cy; }
    POINT map(POINT point) const {
        return {roundToLong(m_target.left + (static_cast<double>(point.x) - m_state.origin.x) * scaleX()),
                roundToLong(m_target.top + (static_cast<double>(point.y) - m_state.origin.y) * scaleY())};
    }
    RECT map(const RECT& rect) const {
        const POINT topLeft = map(POINT{rect.left, rect.top});
        const POINT bottomRight = map(POINT{rect.right, rect.bottom});
        return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}.normalized();
    }
    LONG scaled(LONG length) const { return roundToLong(length * std::min(std::abs(scaleX()), std::abs(scaleY()))); }

    /// Bottom, right, top and left, in this order.
    RECT boxParameters() { return {parameter(3), parameter(2), parameter(1), parameter(0)}; }

    /// A box as this library's shapes take it: without an outline, a metafile's box reaches one unit further, as it
    /// does in an enhanced metafile, so that one made of this one draws the same.
    RECT shape() {
        RECT box = boxParameters();
        if (m_dc.pen().isNull()) {
            box.right = saturatedDifference(box.right, 1);
            box.bottom = saturatedDifference(box.bottom, 1);
        }
        return map(box);
    }

    /// A count, then as many pairs of x and y.
    /// Pairs of x and y from the offset on; false when the record holds fewer.
    bool readPoints(std::size_t offset, std::size_t count, std::vector<POINT>& points) {
        if (count == 0 || !m_record.holds(offset, 4 * count))
            return false;
        points.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = offset + 4 * i;
            points[i] = map(POINT{m_record.get<std::int16_t>(at), m_record.get<std::int16_t>(at + 2)});
        }
        return true;
    }

    /// A count, then as many points.
    void polygon(std::size_t offset, bool closed) {
        std::vector<POINT> points;
        if (!readPoints(offset + 2, m_record.get<WORD>(offset), points))
            return;
        if (closed)
            m_dc.polygon(points);
        else
            m_dc.polyline(points);
    }

    /// The number of polygons, the number of points of each, then all their points; each polygon is drawn on its own.
    void polyPolygon() {
        const auto polygons = m_record.get<WORD>(kParametersAt);
        const std::size_t countsAt = kParametersAt + 2;
        std::size_t pointsAt = countsAt + 2 * std::size_t{polygons};
        std::vector<POINT> points;
        for (std::size_t i = 0; i < polygons; ++i) {
            const auto count = m_record.get<WORD>(countsAt + 2 * i);
            if (!readPoints(pointsAt, count, points))
                return;
            m_dc.polygon(points);
            pointsAt += 4 * std::size_t{count};
        }
    }

    /// The 8-bit characters as the first 256 of the wide ones.
    String textAt(std::size_t offset, std::size_t count) {
        const std::string_view bytes = m_record.bytes(offset, count);
        String line(bytes.size(), u'\0');
        std::transform(bytes.begin(), bytes.end(), line.begin(),
                       [](char character) { return static_cast<char16_t>(static_cast<unsigned char>(character)); });
        return line;
    }

    void textOut() {
        const auto count = m_record.get<WORD>(kParametersAt);
        const std::size_t stringAt = kParametersAt + 2;
        const std::size_t pointAt = stringAt + (count + 1u) / 2 * 2;
        const String line = textAt(stringAt, count);
        if (!line.empty() && m_record.holds(pointAt, 4))
            text({m_record.get<std::int16_t>(pointAt + 2), m_record.get<std::int16_t>(pointAt)}, line);
    }

    void extTextOut() {
        const POINT reference{parameter(1), parameter(0)};
        const auto count = m_record.get<WORD>(kParametersAt + 4);
        const auto options = m_record.get<WORD>(kParametersAt + 6);
        const std::size_t stringAt = kParametersAt + 8 + ((options & (ETO_OPAQUE | ETO_CLIPPED)) ? 8 : 0);
        const String line = textAt(stringAt, count);
        if (!line.empty())
            text(reference, line);
    }

    void text(POINT reference, StringView line) {
        m_dc.textOut(alignedTextOrigin(m_dc.font(), map(reference), line, m_state.textAlign), line);
    }

    /// Pen styles that this library cannot draw become the nearest that it can; the width is in the metafile's units.
    CPen pen() {
        const auto style = m_record.get<WORD>(kParametersAt);
        CPen pen{.color = m_record.get<DWORD>(kParametersAt + 6) & 0xFFFFFF,
                 .width = static_cast<int>(std::clamp<LONG>(scaled(parameter(1)), 1, kWidestPen))};
        switch (style & PS_MASK) {
        case PS_NULL: return CPen::null();
        case PS_DASH:
        case PS_DOT:
        case PS_DASHDOT:
        case PS_DASHDOTDOT: pen.style = PenStyle::Dot; break;
        default: break;
        }
        return pen;
    }

    /// Hatches and patterns fill with their colour.
    CBrush brush() {
        if (m_record.get<WORD>(kParametersAt) == BS_NULL)
            return CBrush::null();
        return CBrush{.color = m_record.get<DWORD>(kParametersAt + 2) & 0xFFFFFF};
    }

    LOGFONTW font() {
        LOGFONTW font;
        font.lfHeight = parameter(0);
        font.lfWidth = scaled(parameter(1));
        font.lfEscapement = parameter(2);
        font.lfOrientation = parameter(3);
        font.lfWeight = parameter(4);
        constexpr std::size_t kFlagsAt = kParametersAt + 10;
        font.lfItalic = m_record.get<BYTE>(kFlagsAt);
        font.lfUnderline = m_record.get<BYTE>(kFlagsAt + 1);
        font.lfStrikeOut = m_record.get<BYTE>(kFlagsAt + 2);
        font.lfCharSet = m_record.get<BYTE>(kFlagsAt + 3);
        font.lfQuality = m_record.get<BYTE>(kFlagsAt + 6);
        const std::size_t faceAt = kFlagsAt + 8;
        String face = textAt(faceAt, std::min(kFaceNameLength, m_record.size() - std::min(faceAt, m_record.size())));
        face.resize(std::min(face.find(u'\0'), face.size()));
        font.faceName(face);
        // Each height that is not 0 stays so, since 0 asks for the default.
        if (font.lfHeight != 0)
            font.lfHeight =
                font.lfHeight < 0 ? std::min(-1, scaled(font.lfHeight)) : std::max(1, scaled(font.lfHeight));
        return font;
    }

    /// A new object takes the lowest free slot; without one it is lost.
    void create(Object object) {
        const auto free = std::find_if(m_objects.begin(), m_objects.end(),
                                       [](const Object& slot) { return std::holds_alternative<std::monostate>(slot); });
        if (free != m_objects.end())
            *free = object;
    }

    void remove(WORD index) {
        if (index < m_objects.size())
            m_objects[index] = std::monostate{};
    }

    void select(WORD index) {
        if (index >= m_objects.size())
            return;
        const Object& object = m_objects[index];
        if (const auto* pen = std::get_if<CPen>(&object))
            m_dc.pen(*pen);
        else if (const auto* brush = std::get_if<CBrush>(&object))
            m_dc.brush(*brush);
        else if (const auto* font = std::get_if<LOGFONTW>(&object))
            m_dc.font(CFont(*font));
    }

    void save() {
        m_state.clip = m_dc.clipRect();
        m_state.pen = m_dc.pen();
        m_state.brush = m_dc.brush();
        m_state.font = m_dc.font();
        m_state.textColor = m_dc.textColor();
        m_saved.push_back(m_state);
    }

    /// A negative level counts back from the last saved context, a positive one from the first.
    void restore(LONG level) {
        const LONG depth = static_cast<LONG>(m_saved.size());
        const LONG keep = level < 0 ? depth + level : level - 1;
        if (keep < 0 || keep >= depth)
            return;
        m_state = m_saved[static_cast<std::size_t>(keep)];
        m_saved.resize(static_cast<std::size_t>(keep));
        m_dc.clipRect(m_state.clip);
        m_dc.pen(m_state.pen);
        m_dc.brush(m_state.brush);
        m_dc.font(m_state.font);
        m_dc.textColor(m_state.textColor);
    }

    std::string_view m_records;
    CDC& m_dc;
    RECT m_target;
    State m_state;
    std::vector<State> m_saved;
    POINT m_position{};
    ByteReader m_record{{}};
    std::vector<Object> m_objects;
};

} // namespace

HMETAFILE CWinMetaFile::fromBytes(std::string_view bytes) {
    ByteReader reader(bytes);
    if (reader.get<DWORD>(0) != kPlaceableKey)
        return nullptr;
    const RECT bounds{reader.get<std::int16_t>(kBoundsAt), reader.get<std::int16_t>(kBoundsAt + 2),
                      reader.get<std::int16_t>(kBoundsAt + 4), reader.get<std::int16_t>(kBoundsAt + 6)};
    const auto unitsPerInch = reader.get<WORD>(kUnitsPerInchAt);
    const auto type = reader.get<WORD>(kPlaceableHeaderSize + kTypeAt);
    if (reader.failed() || bounds.isEmpty() || unitsPerInch == 0 || (type != 1 && type != 2) ||
        reader.get<WORD>(kPlaceableHeaderSize + kHeaderWordsAt) != kHeaderWords)
        return nullptr;

    std::size_t offset = kRecordsAt;
    while (true) {
        const std::uint64_t size = 2 * std::uint64_t{reader.get<DWORD>(offset)};
        const auto function = reader.get<WORD>(offset + 4);
        if (reader.failed() || size < kRecordHeadSize || size > bytes.size() - offset)
            return nullptr;
        offset += static_cast<std::size_t>(size);
        if (function == META_EOF)
            break;
    }
    // What follows the final record is no part of the picture.
    return HMETAFILE(new CWinMetaFile(std::string(bytes.substr(0, offset)), bounds, unitsPerInch));
}

SIZE CWinMetaFile::size() const {
    const auto pixels = [this](LONG units) {
        return std::max<LONG>(1, saturate(std::int64_t{units} * screenPixelsPerInch / m_unitsPerInch));
    };
    return {pixels(m_bounds.width()), pixels(m_bounds.height())};
}

void CWinMetaFile::play(CDC& dc, const RECT& target) const {
    const ScopedTools tools(dc, CPen{}, CBrush{});
    const ScopedFont font(dc, CFont(), blackColor);
    const ScopedClip clip(dc, target);
    if (target.isEmpty() || dc.clipRect().isEmpty())
        return;
    ByteReader reader(m_bytes);
    const auto objectCount = reader.get<WORD>(kPlaceableHeaderSize + kObjectCountAt);
    Player(std::string_view(m_bytes).substr(kRecordsAt), objectCount, m_bounds, dc, target).play();
}

HENHMETAFILE CWinMetaFile::toEnhMetaFile(SIZE size) const {
    const RECT bounds{0, 0, std::max<LONG>(1, size.cx), std::max<LONG>(1, size.cy)};
    MetafileDC dc(bounds, u"", u"");
    play(dc, bounds);
    return dc.close();
}

} // namespace qv
