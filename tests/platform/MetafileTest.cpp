#include "platform/Bytes.h"
#include "platform/metafile/EmfFormat.h"
#include "platform/metafile/MetafileDC.h"
#include "support/Canvas.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

std::string run(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, read);
        if (::pclose(pipe) != 0)
            output += "\n(failed)";
    }
    return output;
}

TEST(Metafile, HeaderHoldsTheBoundsAndTheDescription) {
    const HENHMETAFILE metafile = smallPicture();
    ASSERT_TRUE(metafile);
    EXPECT_EQ(metafile->bounds(), (RECT{0, 0, 200, 100}));
    EXPECT_EQ(metafile->description(), String(u"Quorvane Software\0Shapes\0", 25));
    EXPECT_EQ(metafile->bytes().size() % 4, 0u);
    EXPECT_FALSE(MetafileDC({0, 0, 1, 1}, u"", u"").close()->description().size());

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
    const std::string svg = run("emf2svg-conv -i '" + (folder.path() / "shapes.emf").string() + "' -o /dev/stdout");
    ASSERT_NE(svg.find("<svg"), std::string::npos) << "emf2svg-conv (Debian package emf2svg) is needed:\n" << svg;
    EXPECT_EQ(svg.find("(failed)"), std::string::npos) << svg;
    EXPECT_NE(svg.find("Hello metafile"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<rect"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<ellipse"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<path d=\"M 130.0000,60.0000 L 160.0000,10.0000 L 190.0000,60.0000 Z"), std::string::npos);
    EXPECT_NE(svg.find("<path d=\"M 10.0000,80.0000 L 190.0000,80.0000 "), std::string::npos);
    EXPECT_NE(svg.find("#FF0000"), std::string::npos) << svg;
}

} // namespace
} // namespace qv
