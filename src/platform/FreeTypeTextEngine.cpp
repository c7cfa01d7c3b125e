#include "platform/FreeTypeTextEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>

namespace qv {

namespace {

/// FreeType's lengths are in 64ths of a pixel.
constexpr FT_Pos kSubpixels = 64;
constexpr double kSubpixelsPerPixel = 64.0;
constexpr double kMatrixOne = 65536.0;

constexpr StringView kDefaultFamily = u"Arial";
constexpr int kBoldestWeight = 1000;
/// From this weight on, a face that is lighter is made bold.
constexpr int kBoldWeight = 600;

constexpr LONG kEscapementUnitsPerTurn = 3600;
constexpr LONG kEscapementUnitsPerQuarter = 900;
constexpr double kEscapementUnitsPerDegree = 10;
constexpr LONG kQuartersPerTurn = 4;
constexpr double kDegreesPerHalfTurn = 180;

/// The largest pixel size whose glyphs are drawn hinted.
constexpr FT_UShort kLargestHintedSize = 64;

constexpr std::size_t kMostSizedFaces = 64;
constexpr std::size_t kMostChoices = 256;
/// Letters below this have their advances in a table; the rest in a map.
constexpr char32_t kTabledLetters = 0x0250;
/// The most pixels a mask is made of, however much of the text is wanted.
constexpr std::int64_t kLargestMaskArea = std::int64_t{1} << 26;

constexpr char32_t kReplacementLetter = 0xFFFD;
constexpr char32_t kTab = u'\t';
/// The distance between tab stops, from the start of the line.
constexpr std::int64_t kTabStopDistance = 80;

/// Whether the configuration lists a font at all, among the system's or the application's.
bool knowsAFont(FcConfig* pConfig) {
    const auto hasOne = [pConfig](FcSetName set) {
        const FcFontSet* const pFonts = FcConfigGetFonts(pConfig, set);
        return pFonts && pFonts->nfont > 0;
    };
    return hasOne(FcSetSystem) || hasOne(FcSetApplication);
}

/// Line breaks, and the letters that Unicode marks as ignorable by default, take no room and leave no mark.
bool isInvisible(char32_t letter) {
    constexpr std::array<std::pair<char32_t, char32_t>, 20> ranges{{
        {0x000A, 0x000A}, {0x000C, 0x000D}, {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
        {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x2029},
        {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    }};
    return std::any_of(ranges.begin(), ranges.end(),
                       [letter](const auto& range) { return letter >= range.first && letter <= range.second; });
}

/// The nearest whole pixel, halves rounded up.
LONG roundedPixels(FT_Pos subpixels) {
    return truncateToLong(std::floor(static_cast<double>(subpixels) / kSubpixelsPerPixel + 0.5));
}

/// The letters of UTF-16 text, each given to `visit`; half of a surrogate pair that stands alone is U+FFFD.
template <class Visit>
void forEachLetter(StringView text, Visit visit) {
    constexpr char32_t firstLead = 0xD800;
    constexpr char32_t firstTrail = 0xDC00;
    constexpr char32_t endOfTrails = 0xE000;
    constexpr char32_t firstPaired = 0x10000;
    constexpr int trailBits = 10;
    const auto isTrail = [&](char32_t unit) { return unit >= firstTrail && unit < endOfTrails; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const bool isLead = unit >= firstLead && unit < firstTrail;
        if (isLead && i + 1 < text.size() && isTrail(text[i + 1])) {
            visit(firstPaired + ((unit - firstLead) << trailBits) + (text[i + 1] - firstTrail));
            ++i;
        } else {
            visit(isLead || isTrail(unit) ? kReplacementLetter : unit);
        }
    }
}

/// A file of the system's fonts, and what has to be made up because no face of the family has it.
struct FontSource {
    std::string file;
    int index = 0;
    bool embolden = false;
    bool oblique = false;

    friend bool operator<(const FontSource& a, const FontSource& b) {
        return std::tie(a.file, a.index, a.embolden, a.oblique) < std::tie(b.file, b.index, b.embolden, b.oblique);
    }
};

/// What a description asks of the system's fonts.
struct FontRequest {
    std::string family;
    int weight = FW_NORMAL;
    bool italic = false;

    friend bool operator<(const FontRequest& a, const FontRequest& b) {
        return std::tie(a.family, a.weight, a.italic) < std::tie(b.family, b.weight, b.italic);
    }

    static FontRequest of(const LOGFONTW& font) {
        const StringView family = font.faceName().empty() ? kDefaultFamily : font.faceName();
        const int weight = font.lfWeight <= 0 ? FW_NORMAL : std::min<int>(font.lfWeight, kBoldestWeight);
        return {toUtf8(family), weight, font.lfItalic != 0};
    }
};

struct PatternDeleter {
    void operator()(FcPattern* pPattern) const { FcPatternDestroy(pPattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct FontSetDeleter {
    void operator()(FcFontSet* pSet) const { FcFontSetDestroy(pSet); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

/// What fontconfig is asked for a request.
Pattern patternFor(FcConfig* pConfig, const FontRequest& request) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(request.weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(pConfig, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

/// The file of a font that fontconfig offers for `request`.
std::optional<FontSource> sourceOf(const FcPattern& font, const FontRequest& request) {
    FcChar8* pFile = nullptr;
    if (FcPatternGetString(&font, FC_FILE, 0, &pFile) != FcResultMatch)
        return std::nullopt;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(&font, FC_INDEX, 0, &index);
    FcPatternGetInteger(&font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(&font, FC_SLANT, 0, &slant);
    return FontSource{reinterpret_cast<const char*>(pFile), index,
                      request.weight >= kBoldWeight && FcWeightToOpenType(weight) < kBoldWeight,
                      request.italic && slant == FC_SLANT_ROMAN};
}

/// The fonts that draw a request: the one that fontconfig matches, and those it sorts after it for the letters that
/// the first lacks.
class FontChoice {
public:
    FontChoice(FcConfig* pConfig, const FontRequest& request) : m_pConfig(pConfig), m_request(request) {
        const Pattern pattern = patternFor(pConfig, request);
        FcResult result = FcResultNoMatch;
        if (const Pattern match{FcFontMatch(pConfig, pattern.get(), &result)})
            m_primary = sourceOf(*match, request);
    }

    const std::optional<FontSource>& primary() const { return m_primary; }

    /// The first other font that has `letter`, if any does.
    std::optional<FontSource> fallbackFor(char32_t letter) {
        if (!m_fallbacks) {
            FcResult result = FcResultNoMatch;
            m_fallbacks.reset(FcFontSort(m_pConfig, patternFor(m_pConfig, m_request).get(), FcTrue, nullptr, &result));
        }
        if (!m_fallbacks)
            return std::nullopt;
        const auto fonts = std::span(m_fallbacks->fonts, static_cast<std::size_t>(m_fallbacks->nfont));
        const auto hasLetter = [letter](const FcPattern* pFont) {
            FcCharSet* pLetters = nullptr;
            return FcPatternGetCharSet(pFont, FC_CHARSET, 0, &pLetters) == FcResultMatch &&
                   FcCharSetHasChar(pLetters, letter);
        };
        const auto found = std::find_if(fonts.begin(), fonts.end(), hasLetter);
        return found == fonts.end() ? std::nullopt : sourceOf(**found, m_request);
    }

private:
    FcConfig* m_pConfig;
    FontRequest m_request;
    std::optional<FontSource> m_primary;
    FontSet m_fallbacks;
};

/// One face of a font at one pixel size, and the advances of its letters.
class SizedFace {
public:
    SizedFace(FT_Face face, const FontSource& source, bool isMonochrome)
        : m_face(face), m_source(source), m_loadFlags(isMonochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_DEFAULT) {
        m_tabledAdvances.fill(kUnmeasured);
    }
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;
    ~SizedFace() { FT_Done_Face(m_face); }

    /// Ascent and descent in 64ths of a pixel, scaled without hinting.
    FT_Pos ascender() const { return FT_MulFix(m_face->ascender, m_face->size->metrics.y_scale); }
    FT_Pos descender() const { return FT_MulFix(-m_face->descender, m_face->size->metrics.y_scale); }
    FT_Pos underlineThickness() const { return FT_MulFix(m_face->underline_thickness, m_face->size->metrics.y_scale); }
    FT_Pos underlinePosition() const {
        return FT_MulFix(-m_face->underline_position, m_face->size->metrics.y_scale) - underlineThickness() / 2;
    }

    /// A third of the ascent above the baseline.
    FT_Pos strikeOutHeight() const {
        constexpr FT_Pos partOfAscent = 3;
        return ascender() / partOfAscent;
    }

    FT_UInt glyphIndex(char32_t letter) const { return FT_Get_Char_Index(m_face, letter); }

    /// The glyph's outline in the slot of the face, with what the source makes up; null where it has none. Advances
    /// are always hinted; drawn, glyphs larger than `kLargestHintedSize` keep their unhinted shapes, as Qt draws them.
    FT_Outline* loadedOutline(FT_UInt glyph, bool forDrawing = false) {
        const bool isHinted = !forDrawing || m_face->size->metrics.y_ppem <= kLargestHintedSize;
        if (FT_Load_Glyph(m_face, glyph, (isHinted ? m_loadFlags : FT_LOAD_NO_HINTING) | FT_LOAD_NO_BITMAP) != 0)
            return nullptr;
        FT_GlyphSlot slot = m_face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
            return nullptr;
        if (m_source.oblique)
            FT_GlyphSlot_Oblique(slot);
        if (m_source.embolden)
            FT_GlyphSlot_Embolden(slot);
        return &slot->outline;
    }

    /// In whole pixels, as hinting leaves it.
    int glyphAdvance(FT_UInt glyph) {
        return loadedOutline(glyph) ? static_cast<int>(roundedPixels(m_face->glyph->advance.x)) : 0;
    }

    int& cachedAdvance(char32_t letter) {
        if (letter < kTabledLetters)
            return m_tabledAdvances[letter];
        return m_otherAdvances.try_emplace(letter, kUnmeasured).first->second;
    }

    static constexpr int kUnmeasured = -1;

private:
    FT_Face m_face;
    FontSource m_source;
    FT_Int32 m_loadFlags;
    std::array<int, kTabledLetters> m_tabledAdvances{};
    std::unordered_map<char32_t, int> m_otherAdvances;
};

/// A glyph, and the face that has it.
struct Glyph {
    SizedFace* pFace = nullptr;
    FT_UInt index = 0;
};

/// Where the text's line lies on the device: turned by the escapement about the line's top-left corner.
class Turn {
public:
    explicit Turn(LONG escapement) {
        const LONG units = escapement % kEscapementUnitsPerTurn;
        if (units % kEscapementUnitsPerQuarter == 0) {
            // Exact, so that text turned by quarters stays on whole pixels.
            constexpr std::array<std::array<double, 2>, kQuartersPerTurn> quarters{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
            const auto quarter =
                static_cast<std::size_t>((units / kEscapementUnitsPerQuarter + kQuartersPerTurn) % kQuartersPerTurn);
            m_cos = quarters[quarter][0];
            m_sin = quarters[quarter][1];
        } else {
            const double radians = units / kEscapementUnitsPerDegree * std::numbers::pi / kDegreesPerHalfTurn;
            m_cos = std::cos(radians);
            m_sin = std::sin(radians);
        }
    }

    bool isNone() const { return m_cos == 1; }
    double cos() const { return m_cos; }
    double sin() const { return m_sin; }

    /// A point of the line (x along the baseline, y down from the line's top) on the device.
    std::array<double, 2> map(double x, double y) const { return {x * m_cos + y * m_sin, y * m_cos - x * m_sin}; }
    /// The point of the line that lies at a point of the device.
    std::array<double, 2> unmap(double x, double y) const { return {x * m_cos - y * m_sin, x * m_sin + y * m_cos}; }

    /// The smallest rectangle of whole pixels around a rectangle of the line.
    RECT mapped(double left, double top, double right, double bottom) const {
        double lowX = INFINITY, lowY = INFINITY, highX = -INFINITY, highY = -INFINITY;
        for (const auto& [x, y] : {map(left, top), map(right, top), map(left, bottom), map(right, bottom)}) {
            lowX = std::min(lowX, x);
            lowY = std::min(lowY, y);
            highX = std::max(highX, x);
            highY = std::max(highY, y);
        }
        return {truncateToLong(std::floor(lowX)), truncateToLong(std::floor(lowY)), truncateToLong(std::ceil(highX)),
                truncateToLong(std::ceil(highY))};
    }

private:
    double m_cos = 1;
    double m_sin = 0;
};

/// The coverage of the part of the device that is wanted, into which outlines are filled as a painter fills them
/// over what is there.
class Coverage {
public:
    explicit Coverage(const RECT& area)
        : m_area(area), m_pixels(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height())) {}

    const RECT& area() const { return m_area; }

    /// Fills `outline`, whose coordinates are in 64ths of a pixel from the area's top-left corner, y up.
    void fill(FT_Library library, FT_Outline& outline) {
        FT_Raster_Params params{};
        params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
        params.gray_spans = &Coverage::addSpans;
        params.user = this;
        params.clip_box = {0, -m_area.height(), m_area.width(), 0};
        FT_Outline_Render(library, &outline, &params);
    }

    /// Fills `outline` without antialiasing: a pixel is covered fully or not at all.
    void fillWhole(FT_Library library, FT_Outline& outline) {
        FT_BBox box{};
        FT_Outline_Get_CBox(&outline, &box);
        const RECT own{static_cast<LONG>(std::max<FT_Pos>(box.xMin / kSubpixels - 1, 0)),
                       static_cast<LONG>(std::max<FT_Pos>(-box.yMax / kSubpixels - 1, 0)),
                       static_cast<LONG>(std::min<FT_Pos>(box.xMax / kSubpixels + 1, m_area.width())),
                       static_cast<LONG>(std::min<FT_Pos>(-box.yMin / kSubpixels + 1, m_area.height()))};
        if (own.isEmpty())
            return;
        constexpr int bitsPerByte = 8;
        const int pitch = (own.width() + bitsPerByte - 1) / bitsPerByte;
        std::vector<unsigned char> bits(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(own.height()));
        FT_Bitmap bitmap{};
        bitmap.rows = static_cast<unsigned>(own.height());
        bitmap.width = static_cast<unsigned>(own.width());
        bitmap.pitch = pitch;
        bitmap.buffer = bits.data();
        bitmap.num_grays = 2;
        bitmap.pixel_mode = FT_PIXEL_MODE_MONO;
        // The bitmap's bottom row lies on y = 0.
        FT_Outline_Translate(&outline, -own.left * kSubpixels, own.bottom * kSubpixels);
        FT_Outline_Get_Bitmap(library, &outline, &bitmap);
        constexpr unsigned highBit = 0x80;
        for (LONG y = 0; y < own.height(); ++y) {
            std::uint8_t* const pRow = m_pixels.data() + static_cast<std::ptrdiff_t>(own.top + y) * m_area.width();
            const unsigned char* const pBits = bits.data() + static_cast<std::ptrdiff_t>(y) * pitch;
            for (LONG x = 0; x < own.width(); ++x) {
                if (pBits[x / bitsPerByte] & (highBit >> (x % bitsPerByte)))
                    pRow[own.left + x] = 0xFF;
            }
        }
    }

    TextMask mask() const {
        const RECT marked = markedArea();
        if (marked.isEmpty())
            return {};
        TextMask result{marked.translated(m_area.left, m_area.top), {}};
        result.coverage.reserve(static_cast<std::size_t>(marked.width()) * static_cast<std::size_t>(marked.height()));
        for (LONG y = marked.top; y < marked.bottom; ++y) {
            const auto row = m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_area.width();
            result.coverage.insert(result.coverage.end(), row + marked.left, row + marked.right);
        }
        return result;
    }

private:
    static void addSpans(int y, int count, const FT_Span* pSpans, void* pUser) {
        auto& self = *static_cast<Coverage*>(pUser);
        const LONG row = -1 - y;
        if (row < 0 || row >= self.m_area.height())
            return;
        std::uint8_t* const pRow = self.m_pixels.data() + static_cast<std::ptrdiff_t>(row) * self.m_area.width();
        for (const FT_Span& span : std::span(pSpans, static_cast<std::size_t>(count))) {
            const int begin = std::max(0, static_cast<int>(span.x));
            const int end = std::min<int>(self.m_area.width(), span.x + span.len);
            for (int x = begin; x < end; ++x)
                pRow[x] = over(pRow[x], span.coverage);
        }
    }

    /// Coverage `added` over `below`: what is below shows through what is not covered, divided by 255 with rounding.
    static std::uint8_t over(std::uint8_t below, std::uint8_t added) {
        constexpr int full = 0xFF;
        constexpr int byteBits = 8;
        constexpr int half = 0x80;
        const int scaled = below * (full - added);
        const int kept = (scaled + (scaled >> byteBits) + half) >> byteBits;
        return static_cast<std::uint8_t>(added + kept);
    }

    RECT markedArea() const {
        RECT marked;
        const LONG width = m_area.width();
        for (LONG y = 0; y < m_area.height(); ++y) {
            const auto row = m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
            const auto first = std::find_if(row, row + width, [](std::uint8_t pixel) { return pixel != 0; });
            if (first == row + width)
                continue;
            const auto last = std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(first),
                                           [](std::uint8_t pixel) { return pixel != 0; })
                                  .base();
            marked = marked.united({static_cast<LONG>(first - row), y, static_cast<LONG>(last - row), y + 1});
        }
        return marked;
    }

    RECT m_area;
    std::vector<std::uint8_t> m_pixels;
};

/// The pixel rows that a horizontal line of the given centre and thickness covers when it is filled without
/// antialiasing: those whose centres it holds.
std::pair<double, double> coveredRows(double centre, double thickness) {
    return {std::floor(centre - thickness / 2 + 0.5), std::floor(centre + thickness / 2 + 0.5)};
}

} // namespace

double toPixels(FT_Pos subpixels) {
    return static_cast<double>(subpixels) / kSubpixelsPerPixel;
}

/// Outlines placed on a line that the escapement turns, filled into the coverage of an area of the device.
class Drawing {
public:
    Drawing(FT_Library library, const Turn& turn, const RECT& area, bool isMonochrome)
        : m_library(library), m_turn(turn), m_coverage(area), m_isMonochrome(isMonochrome) {}

    /// Whether a point of the device lies within `extra` pixels of the area.
    bool isNear(double x, double y, double extra) const {
        const RECT& area = m_coverage.area();
        return x + extra >= area.left && x - extra <= area.right && y + extra >= area.top && y - extra <= area.bottom;
    }

    /// Fills a glyph's outline with its origin at a point of the device.
    void glyph(FT_Outline& outline, double x, double y) {
        const RECT& area = m_coverage.area();
        if (m_turn.isNone()) {
            FT_Outline_Translate(&outline, static_cast<FT_Pos>(x - area.left) * kSubpixels,
                                 static_cast<FT_Pos>(area.top - y) * kSubpixels);
        } else {
            const FT_Matrix matrix{std::lround(m_turn.cos() * kMatrixOne), std::lround(-m_turn.sin() * kMatrixOne),
                                   std::lround(m_turn.sin() * kMatrixOne), std::lround(m_turn.cos() * kMatrixOne)};
            FT_Outline_Transform(&outline, &matrix);
            FT_Outline_Translate(&outline, std::lround((x - area.left) * kSubpixelsPerPixel),
                                 std::lround((area.top - y) * kSubpixelsPerPixel));
        }
        fill(outline);
    }

    /// Fills a line along the first `length` pixels of the baseline, with its centre `centre` pixels below the line's
    /// top, as far as it reaches the area.
    void line(double length, double centre, double thickness) {
        const auto [left, right] = reachAlongLine(length);
        const auto [top, bottom] = coveredRows(centre, thickness);
        if (left >= right || top >= bottom)
            return;
        const RECT& area = m_coverage.area();
        const std::array<std::array<double, 2>, 4> corners{
            {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
        std::array<FT_Vector, corners.size()> points{};
        std::array<char, corners.size()> tags{FT_CURVE_TAG_ON, FT_CURVE_TAG_ON, FT_CURVE_TAG_ON, FT_CURVE_TAG_ON};
        std::array<short, 1> ends{corners.size() - 1};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto [x, y] = m_turn.map(corners[i][0], corners[i][1]);
            points[i] = {std::lround((x - area.left) * kSubpixelsPerPixel),
                         std::lround((area.top - y) * kSubpixelsPerPixel)};
        }
        FT_Outline outline{1, corners.size(), points.data(), tags.data(), ends.data(), FT_OUTLINE_NONE};
        fill(outline);
    }

    TextMask mask() const { return m_coverage.mask(); }

private:
    void fill(FT_Outline& outline) {
        if (m_isMonochrome)
            m_coverage.fillWhole(m_library, outline);
        else
            m_coverage.fill(m_library, outline);
    }

    /// The part of the first `length` pixels along the baseline that can meet the area, with a pixel to spare.
    std::pair<double, double> reachAlongLine(double length) const {
        const RECT& area = m_coverage.area();
        double low = INFINITY;
        double high = -INFINITY;
        for (const auto& [x, y] : {m_turn.unmap(area.left, area.top), m_turn.unmap(area.right, area.top),
                                   m_turn.unmap(area.left, area.bottom), m_turn.unmap(area.right, area.bottom)}) {
            low = std::min(low, x);
            high = std::max(high, x);
        }
        return {std::max(0.0, low - 1), std::min(length, high + 1)};
    }

    FT_Library m_library;
    Turn m_turn;
    Coverage m_coverage;
    bool m_isMonochrome;
};

/// The library, fontconfig's choices and the faces opened. They are forgotten all at once when there are too many,
/// and only between two calls of the engine, so that what a call holds stays valid while it runs.
class FreeTypeTextEngine::Fonts {
public:
    Fonts() {
        if (FT_Init_FreeType(&m_library) != 0)
            m_library = nullptr;
        // A configuration of its own, which it can free without pulling fontconfig from under another user of it.
        m_pConfig = FcInitLoadConfigAndFonts();
        m_hasFonts = m_library && m_pConfig && knowsAFont(m_pConfig);
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() {
        m_faces.clear();
        m_choices.clear();
        if (m_pConfig)
            FcConfigDestroy(m_pConfig);
        if (m_library)
            FT_Done_FreeType(m_library);
    }

    FT_Library library() const { return m_library; }
    bool hasFonts() const { return m_hasFonts; }

    /// The face that draws `font`, at its size; null where the system has no font.
    SizedFace* faceFor(const LOGFONTW& font) {
        if (font == m_lastFont && m_pLastChoice)
            return m_pLastFace;
        if (!m_hasFonts)
            return nullptr;
        if (m_faces.size() >= kMostSizedFaces || m_choices.size() >= kMostChoices) {
            m_faces.clear();
            m_choices.clear();
        }
        const FontRequest request = FontRequest::of(font);
        FontChoice& choice = m_choices.try_emplace(request, m_pConfig, request).first->second;
        m_lastFont = font;
        m_pLastChoice = &choice;
        m_lastIsMonochrome = font.lfQuality == NONANTIALIASED_QUALITY;
        m_pLastFace = nullptr;
        if (!choice.primary())
            return nullptr;
        m_lastPixelSize = characterPixelSize(font.lfHeight, [&](LONG size) {
            SizedFace* pSample = sizedFace(*choice.primary(), size);
            return pSample ? static_cast<double>(pSample->ascender() + pSample->descender()) / kSubpixelsPerPixel
                           : size;
        });
        m_pLastFace = sizedFace(*choice.primary(), m_lastPixelSize);
        return m_pLastFace;
    }

    /// The glyph for `letter` in the face that `faceFor` gave last, or in another font where that face has none.
    Glyph glyphFor(char32_t letter) {
        if (const FT_UInt index = m_pLastFace->glyphIndex(letter); index != 0)
            return {m_pLastFace, index};
        const std::optional<FontSource> other = m_pLastChoice->fallbackFor(letter);
        SizedFace* pOther = other ? sizedFace(*other, m_lastPixelSize) : nullptr;
        const FT_UInt index = pOther ? pOther->glyphIndex(letter) : 0;
        return index != 0 ? Glyph{pOther, index} : Glyph{m_pLastFace, 0};
    }

    /// Where the pen stands after `letter`, in the face that `faceFor` gave last.
    std::int64_t penAfter(std::int64_t pen, char32_t letter) {
        if (letter == kTab)
            return (pen / kTabStopDistance + 1) * kTabStopDistance;
        return pen + advanceOf(letter);
    }

    /// The advance of `letter` in the face that `faceFor` gave last.
    int advanceOf(char32_t letter) {
        int& advance = m_pLastFace->cachedAdvance(letter);
        if (advance == SizedFace::kUnmeasured) {
            const Glyph glyph = glyphFor(letter);
            advance = isInvisible(letter) ? 0 : glyph.pFace->glyphAdvance(glyph.index);
        }
        return advance;
    }

private:
    using SizedKey = std::tuple<FontSource, LONG, bool>;

    /// Null where the file cannot be read at that size.
    SizedFace* sizedFace(const FontSource& source, LONG pixelSize) {
        SizedKey key{source, pixelSize, m_lastIsMonochrome};
        if (const auto known = m_faces.find(key); known != m_faces.end())
            return known->second.get();
        FT_Face face = nullptr;
        std::unique_ptr<SizedFace>& kept = m_faces[std::move(key)];
        if (FT_New_Face(m_library, source.file.c_str(), source.index, &face) != 0)
            return nullptr;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
            FT_Done_Face(face);
            return nullptr;
        }
        kept = std::make_unique<SizedFace>(face, source, m_lastIsMonochrome);
        return kept.get();
    }

    FT_Library m_library = nullptr;
    FcConfig* m_pConfig = nullptr;
    bool m_hasFonts = false;
    std::map<FontRequest, FontChoice> m_choices;
    std::map<SizedKey, std::unique_ptr<SizedFace>> m_faces;
    LOGFONTW m_lastFont;
    FontChoice* m_pLastChoice = nullptr;
    SizedFace* m_pLastFace = nullptr;
    LONG m_lastPixelSize = 0;
    bool m_lastIsMonochrome = false;
};

bool FreeTypeTextEngine::drawsGlyphs() {
    return m_pFonts->hasFonts();
}

FreeTypeTextEngine::FreeTypeTextEngine() : m_pFonts(std::make_unique<Fonts>()) {}

FreeTypeTextEngine::~FreeTypeTextEngine() = default;

FontMetrics FreeTypeTextEngine::metrics(const LOGFONTW& font) {
    SizedFace* pFace = m_pFonts->faceFor(font);
    if (!pFace)
        return estimating().metrics(font);
    return {std::max(roundedPixels(pFace->ascender()), LONG{1}), roundedPixels(pFace->descender())};
}

int FreeTypeTextEngine::advance(const LOGFONTW& font, StringView text) {
    SizedFace* pFace = m_pFonts->faceFor(font);
    if (!pFace)
        return estimating().advance(font, text);
    std::int64_t pen = 0;
    forEachLetter(text, [&](char32_t letter) { pen = m_pFonts->penAfter(pen, letter); });
    return saturate(pen);
}

TextMask FreeTypeTextEngine::rasterize(const LOGFONTW& font, StringView text, const RECT& wanted) {
    SizedFace* pFace = m_pFonts->faceFor(font);
    if (!pFace)
        return {};
    const FontMetrics lineMetrics = metrics(font);
    const double lineHeight = lineMetrics.lineHeight();
    const double width = advance(font, text);
    const Turn turn(font.lfEscapement);

    // Room for glyphs that overhang their cell, as the Qt engine leaves.
    const double overhang = lineHeight / 2 + 1;
    const RECT area = turn.mapped(-overhang, -overhang, width + overhang, lineHeight + overhang).intersected(wanted);
    if (area.isEmpty() || std::int64_t{area.width()} * area.height() > kLargestMaskArea)
        return {};
    Drawing drawing(m_pFonts->library(), turn, area, font.lfQuality == NONANTIALIASED_QUALITY);

    // Only the glyphs near the area are loaded, so that a long text costs what is wanted of it.
    const double reach = 2 * lineHeight;
    std::int64_t pen = 0;
    forEachLetter(text, [&](char32_t letter) {
        const std::int64_t next = m_pFonts->penAfter(pen, letter);
        const auto [x, y] = turn.map(static_cast<double>(pen), lineMetrics.ascent);
        if (letter != kTab && drawing.isNear(x, y, reach + static_cast<double>(next - pen)) && !isInvisible(letter)) {
            const Glyph glyph = m_pFonts->glyphFor(letter);
            if (FT_Outline* pOutline = glyph.pFace->loadedOutline(glyph.index, true))
                drawing.glyph(*pOutline, x, y);
        }
        pen = next;
    });

    const double baseline = lineMetrics.ascent;
    const double thickness = std::max(toPixels(pFace->underlineThickness()), 1.0);
    if (font.lfUnderline != 0) {
        // Below the baseline by whole pixels, unless that leaves the descent.
        const double below = toPixels(pFace->underlinePosition());
        const double snapped = std::ceil(below) + 0.5;
        drawing.line(width, baseline + (snapped <= toPixels(pFace->descender()) ? snapped : below), thickness);
    }
    if (font.lfStrikeOut != 0)
        drawing.line(width, baseline - toPixels(pFace->strikeOutHeight()), thickness);
    return drawing.mask();
}

} // namespace qv
