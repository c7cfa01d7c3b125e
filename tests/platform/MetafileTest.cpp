#include "platform/Bytes.h"
#include "platform/metafile/CWinMetaFile.h"
#include "platform/metafile/EmfFormat.h"
#include "platform/metafile/MetafileDC.h"
#include "platform/pictures/Picture.h"
#include "support/Canvas.h"
#include "support/Programs.h"
#include "support/TemporaryFolder.h"
#include "support/WinMetafileWriter.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr COLORREF red = 0x0000FF;
constexpr COLORREF blue = 0xFF0000;

/// A box, a disc, a triangle, a line and two words.
HENHMETAFILE smallPicture() {
    MetafileDC dc({0, 0, 200, 100}, u"Quorvane Software", u"Shapes");
    const ScopedTools tools(dc, CPen{blue, 3}, CBrush{red});
    dc.rectangle({10, 10, 60, 40});
    dc.ellipse({70, 10, 120, 60});
    dc.polygon(std::vector<POINT>{{130, 60}, {160, 10}, {190, 60}});
    dc.line({10, 80}, {190, 80});
    const ScopedFont font(dc, CFont(pointFont(100, u"Arial")), blackColor);
    dc.textOut({10, 50}, u"Hello metafile");
    return dc.close();
}

TEST(Metafile, HeaderHoldsTheBoundsAndTheDescription) {
    const HENHMETAFILE metafile = smallPicture();
    ASSERT_TRUE(metafile);
    EXPECT_EQ(metafile->bounds(), (RECT{0, 0, 200, 100}));
    EXPECT_EQ(metafile->description(), String(u"Quorvane Software\0Shapes\0", 25));
    EXPECT_EQ(metafile->bytes().size() % 4, 0u);
    EXPECT_TRUE(MetafileDC({0, 0, 1, 1}, u"", u"").close()->description().empty());

    MetafileDC closedTwice({0, 0, 10, 10}, u"a", u"b");
    EXPECT_TRUE(closedTwice.close());
    EXPECT_FALSE(closedTwice.close());
}

TEST(Metafile, PlaysStretchedIntoAnyRectangle) {
    const HENHMETAFILE metafile = smallPicture();
    Canvas canvas(400, 200);
    metafile->play(canvas.dc, {0, 0, 400, 200});
    // The box, at twice its size, with a pen twice as wide.
    EXPECT_EQ(canvas.at(70, 50), red);
    EXPECT_EQ(canvas.at(20, 20), blue);
    EXPECT_EQ(canvas.at(130, 50), whiteColor);
    // Nothing reaches outside the target, and the canvas keeps its tools.
    Canvas corner(400, 200);
    metafile->play(corner.dc, {300, 150, 400, 200});
    EXPECT_EQ(corner.count(whiteColor, {0, 0, 300, 200}), 300 * 200);
    EXPECT_EQ(corner.dc.pen(), CPen{});
    EXPECT_EQ(corner.dc.clipRect(), corner.bitmap.rect());
}

TEST(Metafile, PassesOverRecordsItDoesNotKnow) {
    const HENHMETAFILE metafile = smallPicture();
    std::string bytes = metafile->bytes();
    const auto headerSize = ByteReader(bytes).get<DWORD>(4);
    std::string unknown;
    ByteWriter out(unknown);
    out.put(DWORD{70}); // drawn by nothing here
    out.put(DWORD{16});
    out.put(DWORD{1});
    out.put(DWORD{2});
    bytes.insert(headerSize, unknown);
    const DWORD length = static_cast<DWORD>(bytes.size());
    std::memcpy(&bytes[48], &length, 4);

    const HENHMETAFILE longer = CEnhMetaFile::fromBytes(bytes);
    ASSERT_TRUE(longer);
    Canvas expected(200, 100);
    Canvas played(200, 100);
    metafile->play(expected.dc, expected.bitmap.rect());
    longer->play(played.dc, played.bitmap.rect());
    EXPECT_EQ(difference(expected.bitmap, played.bitmap), RECT{});
}

TEST(Metafile, RefusesDamagedBytes) {
    const std::string good = smallPicture()->bytes();
    const auto headerSize = ByteReader(good).get<DWORD>(4);
    const auto put = [&](std::size_t offset, DWORD value) {
        std::string bytes = good;
        std::memcpy(&bytes[offset], &value, 4);
        return bytes;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 4)},
        {"no signature", put(40, 0x12345678)},
        {"header too small", put(4, 40)},
        {"length beyond the bytes", put(48, static_cast<DWORD>(good.size() + 4))},
        {"record of size 0", put(headerSize + 4, 0)},
        {"record size not a multiple of 4", put(headerSize + 4, 14)},
        {"record beyond the end", put(headerSize + 4, 0x7FFFFFF0)},
        {"a second header", put(headerSize, emf::EMR_HEADER)},
        {"no final record", put(good.size() - 20, emf::EMR_SETMAPMODE)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(CEnhMetaFile::fromBytes(bytes)) << name;
    EXPECT_TRUE(CEnhMetaFile::fromBytes(good));
}

// Another program reads what the writer makes: every shape and the text arrive as vector elements.
TEST(Metafile, IsReadByAnotherProgram) {
    const TemporaryFolder folder;
    folder.write("shapes.emf", smallPicture()->bytes());
    const std::optional<std::string> read =
        outputOf("emf2svg-conv", {"-i", (folder.path() / "shapes.emf").string(), "-o", "/dev/stdout"});
    ASSERT_TRUE(read) << "emf2svg-conv (Debian package emf2svg) is needed";
    const std::string& svg = *read;
    ASSERT_NE(svg.find("<svg"), std::string::npos) << svg;
    EXPECT_NE(svg.find("Hello metafile"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<rect"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<ellipse"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<path d=\"M 130.0000,60.0000 L 160.0000,10.0000 L 190.0000,60.0000 Z"), std::string::npos);
    EXPECT_NE(svg.find("<path d=\"M 10.0000,80.0000 L 190.0000,80.0000 "), std::string::npos);
    EXPECT_NE(svg.find("#FF0000"), std::string::npos) << svg;
}

/// The shapes of the small picture, in a metafile of the older kind at 2 units a pixel: a box, a disc, a triangle, a
/// line and a word. Its window turns y upward, so its top has the larger y.
std::string windowsPicture() {
    WinMetafileWriter out({0, 0, 400, 200}, 192);
    const auto [blueLow, blueHigh] = WinMetafileWriter::words(blue);
    const auto [redLow, redHigh] = WinMetafileWriter::words(red);
    // Window origin (0, 200) and extent (400, -200).
    out.add(wmf::META_SETWINDOWORG, {200, 0}).add(wmf::META_SETWINDOWEXT, {-200, 400});
    // A dotted pen in slot 0 and a brush in slot 1; a solid pen 6 units wide takes slot 0 again.
    out.add(wmf::META_CREATEPENINDIRECT, {2, 2, 0, blueLow, blueHigh});
    out.add(wmf::META_CREATEBRUSHINDIRECT, {0, redLow, redHigh, 0});
    out.add(wmf::META_DELETEOBJECT, {0});
    out.add(wmf::META_CREATEPENINDIRECT, {0, 6, 0, blueLow, blueHigh});
    out.add(wmf::META_SELECTOBJECT, {0}).add(wmf::META_SELECTOBJECT, {1});
    // Boxes are bottom, right, top and left.
    out.add(wmf::META_RECTANGLE, {120, 120, 180, 20});
    out.add(wmf::META_ELLIPSE, {80, 240, 180, 140});
    out.add(wmf::META_POLYGON, {3, 260, 80, 320, 180, 380, 80});
    out.add(wmf::META_POLYPOLYGON, {2, 4, 4, 250, 30, 280, 30, 280, 5, 250, 5, 300, 30, 330, 30, 330, 5, 300, 5});
    out.add(wmf::META_MOVETO, {40, 20}).add(wmf::META_LINETO, {40, 380});
    std::initializer_list<int> font{-26, 0, 0, 0, 400, 0, 0, 0, 0, 'A' | 'r' << 8, 'i' | 'a' << 8, 'l'};
    out.add(wmf::META_CREATEFONTINDIRECT, font).add(wmf::META_SELECTOBJECT, {2});
    out.text({20, 100}, "Hello metafile");
    out.add(0x7777, {1, 2, 3}); // drawn by nothing here
    return out.close();
}

TEST(WindowsMetafile, PlaysItsShapesAndTextStretchedIntoAnyRectangle) {
    const HMETAFILE metafile = CWinMetaFile::fromBytes(windowsPicture() + "after the end");
    ASSERT_TRUE(metafile);
    EXPECT_EQ(metafile->bounds(), (RECT{0, 0, 400, 200}));
    EXPECT_EQ(metafile->size(), (SIZE{200, 100}));
    Canvas canvas(400, 200);
    metafile->play(canvas.dc, {0, 0, 400, 200});
    EXPECT_EQ(canvas.at(70, 50), red);    // inside the box
    EXPECT_EQ(canvas.at(21, 21), blue);   // its solid outline
    EXPECT_EQ(canvas.at(190, 70), red);   // the disc
    EXPECT_EQ(canvas.at(320, 100), red);  // the triangle
    EXPECT_EQ(canvas.at(200, 160), blue); // the line
    EXPECT_EQ(canvas.at(265, 182), red);  // the two squares
    EXPECT_EQ(canvas.at(315, 182), red);
    EXPECT_EQ(canvas.at(290, 182), whiteColor);
    EXPECT_EQ(canvas.at(130, 50), whiteColor);
    EXPECT_GT(canvas.count(blackColor, {20, 100, 200, 140}), 50); // the word
    EXPECT_EQ(canvas.dc.pen(), CPen{});
    keepPicture(canvas.bitmap, "windows-metafile");

    // An enhanced metafile of the same picture draws the same pixels, and another program reads its shapes and text.
    const HENHMETAFILE converted = metafile->toEnhMetaFile(metafile->bounds().size());
    ASSERT_TRUE(converted);
    Canvas again(400, 200);
    converted->play(again.dc, {0, 0, 400, 200});
    EXPECT_EQ(difference(canvas.bitmap, again.bitmap), RECT{});
    const TemporaryFolder folder;
    folder.write("converted.emf", converted->bytes());
    const std::optional<std::string> svg =
        outputOf("emf2svg-conv", {"-i", (folder.path() / "converted.emf").string(), "-o", "/dev/stdout"});
    ASSERT_TRUE(svg) << "emf2svg-conv (Debian package emf2svg) is needed";
    EXPECT_NE(svg->find("Hello metafile"), std::string::npos) << *svg;
    EXPECT_NE(svg->find("<ellipse"), std::string::npos) << *svg;
}

TEST(WindowsMetafile, RefusesDamagedBytes) {
    const std::string good = windowsPicture();
    const auto put = [&](std::size_t offset, auto value) {
        std::string bytes = good;
        std::memcpy(&bytes[offset], &value, sizeof value);
        return bytes;
    };
    constexpr std::size_t firstRecord = 40;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no key", put(0, DWORD{0x12345678})},
        {"no bounds", put(10, std::int16_t{0})},
        {"no units", put(14, WORD{0})},
        {"wrong header", put(24, WORD{7})},
        {"record too small", put(firstRecord, DWORD{2})},
        {"record beyond the end", put(firstRecord, DWORD{0x7FFFFFF0})},
        {"no final record", good.substr(0, good.size() - 6)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(CWinMetaFile::fromBytes(bytes)) << name;
}

TEST(WindowsMetafile, PicturesOfEitherKindOfMetafileDrawThemselves) {
    const ComPtr<IPictureDisp> windows = loadPicture(windowsPicture());
    const ComPtr<IPictureDisp> enhanced = loadPicture(smallPicture()->bytes());
    ASSERT_TRUE(windows && enhanced);
    EXPECT_EQ(windows->size(), (SIZE{200, 100}));
    EXPECT_EQ(enhanced->size(), (SIZE{200, 100}));
    EXPECT_TRUE(winMetaFileOf(*windows));
    EXPECT_FALSE(winMetaFileOf(*enhanced));

    // With a transparent colour, what has it and what the records leave empty keep what was there.
    Canvas canvas(200, 100);
    canvas.dc.fillSolidRect(canvas.bitmap.rect(), RGB(0, 128, 0));
    windows->render(canvas.dc, canvas.bitmap.rect(), red);
    EXPECT_EQ(canvas.at(35, 25), RGB(0, 128, 0)); // the box's red inside
    EXPECT_EQ(canvas.at(65, 25), RGB(0, 128, 0)); // beside it
    EXPECT_EQ(canvas.at(100, 80), blue);          // the line
}

} // namespace
} // namespace qv
