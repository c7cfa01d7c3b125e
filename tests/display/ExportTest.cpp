/*
 * Exports a graph as bitmap, JPEG, enhanced metafile, HTML image map and clipboard content and
 * checks the results, image files by reading them back through Qt. Expected pixels are worked out
 * from the graph's extent, whose top left corner maps to pixel 0, 0 while y is turned over. The
 * result codes tell a missing selection, a picture that cannot be made and a failed write apart.
 * The image map tests compare the text as well: which areas appear, in what order, and how
 * tooltips and URLs are escaped, completed or left out.
 */
#include "display/DisplayFixture.h"
#include "display/QVEImageMap.h"
#include "platform/Bytes.h"
#include "platform/metafile/CEnhMetaFile.h"
#include "support/Canvas.h"
#include "support/ScriptedClipboard.h"
#include "support/TemporaryFolder.h"

#include <QImage>
#include <QImageReader>
#include <regex>

namespace qv {
namespace {

using ::testing::HasSubstr;

struct Export : DisplayFixture {
    QImage read(std::string_view name) const {
        // Turning autoTransform off keeps Qt from rotating the picture by metadata in the file, so
        // pixel positions can be compared directly. A file that cannot be read gives a null image.
        QImageReader reader(QString::fromStdString((folder.path() / name).string()));
        reader.setAutoTransform(false);
        return reader.read();
    }
    std::string html(const String& text) const { return toUtf8(text); }
    QSize extentSize() const { return {graph.bounds().width(), graph.bounds().height()}; }
    /// Where the left node's centre lands in a picture of the extent at zoom 1.
    POINT leftCentre() const { return {-100 - graph.bounds().left, graph.bounds().top}; }

    TemporaryFolder folder;
};

// The thresholds leave room for what JPEG compression and low colour depths do to pure red: with
// five bits for red, 255 may come back as 248.
bool isRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

TEST_F(Export, SizeFollowsTheZoomWithinItsLimits) {
    struct Case {
        QVRect rect;
        double zoom;
        SIZE size;
    };
    // No side gets below 10 pixels and no width above 1920, and the proportions are kept as long
    // as both allow it. 100 by 50 at zoom 100 would be 10000 by 5000 and becomes 1920 by 960;
    // 100000 by 5 would be less than a pixel high at that width and gets 10. Zoom 0 takes the
    // display's own zoom, 2 here, and -3 ends at 20 by 10, the smallest size of that shape.
    const Case cases[] = {
        {{0, 50, 100, 0}, 1, {100, 50}},    {{0, 50, 100, 0}, 100, {1920, 960}}, {{0, 2, 2, 0}, 1, {10, 10}},
        {{0, 5, 100000, 0}, 1, {1920, 10}}, {{0, 20, 100000, 0}, 1, {1920, 10}}, {{0, 0, 0, 0}, 1, {10, 10}},
        {{0, 50, 100, 0}, 0, {200, 100}},   {{0, 50, 100, 0}, -3, {20, 10}},     {{0, 1440, 10, 0}, 1, {10, 1440}},
    };
    display.zoomLevel(2);
    for (const Case& c : cases) {
        int width = -1;
        int height = -1;
        display.exportSize(c.rect, width, height, c.zoom);
        EXPECT_EQ((SIZE{width, height}), c.size) << c.rect.width() << " x " << c.rect.height() << " at " << c.zoom;
    }
}

TEST_F(Export, BitmapFilesOfEveryDepthAndCompressionAreReadByQt) {
    struct Case {
        short bits;
        DibCompression compression;
        int colorTableEntries;
    };
    const Case cases[] = {
        {1, DibCompression::Rgb, 2},        {4, DibCompression::Rgb, 16},   {4, DibCompression::Rle4, 16},
        {8, DibCompression::Rgb, 256},      {8, DibCompression::Rle8, 256}, {16, DibCompression::Rgb, 0},
        {16, DibCompression::BitFields, 0}, {24, DibCompression::Rgb, 0},   {32, DibCompression::Rgb, 0},
        {32, DibCompression::BitFields, 0}, {0, DibCompression::Rgb, 0},
    };
    for (const Case& c : cases) {
        const std::string name = "graph" + std::to_string(c.bits) + "-" + std::to_string(int(c.compression)) + ".bmp";
        ASSERT_EQ(display.saveAsBitmap(folder.file(name), 0, 0, false, nullptr, c.bits, c.compression),
                  QVEExportResult::Written)
            << name;
        const std::string file = folder.read(name);
        ByteReader header(file);
        EXPECT_EQ(file.substr(0, 2), "BM");
        EXPECT_EQ(header.get<DWORD>(2), file.size()) << name;
        const DWORD masks = c.compression == DibCompression::BitFields ? 12 : 0;
        // The pixels start after the 14 byte file header, the 40 byte info header, four bytes for
        // each colour table entry and, with BitFields, three masks of four bytes. For 8 bits this
        // gives 14 + 40 + 1024 = 1078, for 16 bits with masks 66.
        EXPECT_EQ(header.get<DWORD>(10), 14 + 40 + 4 * c.colorTableEntries + masks) << name;

        const QImage image = read(name);
        ASSERT_FALSE(image.isNull()) << name;
        // The graph's extent at zoom 1.
        EXPECT_EQ(image.size(), extentSize()) << name;
        const QRgb centre = image.pixel(leftCentre().x, leftCentre().y);
        if (c.bits == 1)
            EXPECT_EQ(qGray(centre), 0) << name;
        else
            EXPECT_TRUE(isRed(centre)) << name << std::hex << centre;
        // Five bits of a colour read back as 0xF8.
        EXPECT_EQ(image.pixel(extentSize().width() / 2, 2) & 0xF8F8F8, 0xF8F8F8u) << name;
    }
}

TEST_F(Export, FileExportsReportWhatKeptThemFromWriting) {
    const String file = folder.file("graph.bmp");
    const QVRect rect{0, 10, 10, 0};
    // The flag set to true asks for the selection alone, and nothing is selected. A rectangle
    // given along with it, as in the metafile call, does not change the answer.
    EXPECT_EQ(display.saveAsBitmap(file, 0, 0, true, nullptr, 24, DibCompression::Rgb),
              QVEExportResult::NothingSelected);
    EXPECT_EQ(display.saveAsEnhMetafile(folder.file("graph.emf"), 0, 0, true, false, &rect, u""),
              QVEExportResult::NothingSelected);
    EXPECT_EQ(display.saveAsBitmap(file, 0, 0, false, nullptr, 8, DibCompression::Rle4), QVEExportResult::NoPicture);
    // A negative side, a picture too large as a whole and a single side too long are each turned
    // down before a file is made, as the count of 0 below confirms.
    for (const SIZE size : {SIZE{-5, 10}, SIZE{100000, 100000}, SIZE{40000, 10}}) {
        EXPECT_EQ(display.saveAsBitmap(file, size.cx, size.cy, false, &rect, 24, DibCompression::Rgb),
                  QVEExportResult::NoPicture);
        EXPECT_EQ(display.saveAsJPEG(file, size.cx, size.cy, false, &rect, 80), QVEExportResult::NoPicture);
        EXPECT_EQ(display.saveAsEnhMetafile(file, size.cx, size.cy, false, false, &rect, u""),
                  QVEExportResult::NoPicture);
    }
    EXPECT_EQ(folder.fileCount(), 0);
    const String nowhere = folder.file("missing/graph.bmp");
    EXPECT_EQ(display.saveAsBitmap(nowhere, 0, 0, false, nullptr, 24, DibCompression::Rgb),
              QVEExportResult::NotWritten);
    EXPECT_EQ(display.saveAsJPEG(nowhere, 0, 0, false, nullptr, 80), QVEExportResult::NotWritten);
    EXPECT_EQ(display.saveAsEnhMetafile(nowhere, 0, 0, false, false, nullptr, u""), QVEExportResult::NotWritten);

    display.graph(nullptr);
    // The bitmap has a size of its own beforehand, which shows that rendering without a graph
    // empties the target and does not leave old content in it.
    CBitmap bitmap(5, 5);
    display.renderToBitmap(bitmap, 100, 100, nullptr, false);
    EXPECT_TRUE(bitmap.isEmpty());
    EXPECT_EQ(display.saveAsBitmap(file, 0, 0, false, nullptr, 24, DibCompression::Rgb), QVEExportResult::NoPicture);
    EXPECT_EQ(display.saveAsJPEG(file, 0, 0, false, nullptr, 80), QVEExportResult::NoPicture);
    EXPECT_EQ(display.saveAsEnhMetafile(file, 0, 0, false, false, nullptr, u""), QVEExportResult::NoPicture);
    EXPECT_EQ(display.copyToClipboard(0, 0, false, nullptr, false, false), QVEClipboardResult::NotCopied);
}

/// The sampling factors of the frame's three components.
std::string samplingOf(const std::string& jpeg) {
    // FF C0 marks a baseline frame. After it come two bytes of length, one of precision, two each
    // for height and width, and the component count; then each component takes three bytes, with
    // its sampling factors in the second. That puts the first factors at offset 11 and makes the
    // header 19 bytes long for three components.
    const std::size_t frame = jpeg.find("\xFF\xC0");
    if (frame == std::string::npos || frame + 19 > jpeg.size())
        return "no baseline frame";
    std::string factors;
    for (int component = 0; component < 3; ++component) {
        char text[8];
        std::snprintf(text, sizeof text, "%02X ", static_cast<unsigned char>(jpeg[frame + 11 + 3 * component]));
        factors += text;
    }
    return factors;
}

TEST_F(Export, JpegFilesKeepEveryCharacterOfTheirNameAndAreReadByQt) {
    const std::string name = "Graph \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCF\x82 \xE5\x9B\xBE.jpg";
    ASSERT_EQ(display.saveAsJPEG(folder.file(name), 0, 0, false, nullptr, 90), QVEExportResult::Written);
    const QImage image = read(name);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), extentSize());
    EXPECT_TRUE(isRed(image.pixel(leftCentre().x, leftCentre().y)));
    // The high digit is the horizontal factor and the low one the vertical: brightness is stored
    // with four times the horizontal resolution of the two colour components.
    EXPECT_EQ(samplingOf(folder.read(name)), "41 11 11 ");

    // Quality is kept between 0 and 100.
    const auto bytesAt = [&](short quality) {
        display.saveAsJPEG(folder.file("q.jpg"), 0, 0, false, nullptr, quality);
        return folder.read("q.jpg");
    };
    EXPECT_EQ(bytesAt(500), bytesAt(100));
    EXPECT_EQ(bytesAt(-7), bytesAt(0));
    // Without this comparison the two above would also pass if the quality had no effect at all.
    EXPECT_NE(bytesAt(10), bytesAt(100));
}

TEST_F(Export, TheCallerLearnsTheMappingAndAGivenRectangleIsStretched) {
    QVTransform transform;
    // 240 by 90 units go into 480 by 90 pixels, so x is scaled by 2 and y by 1: a given rectangle
    // fills the picture without keeping its proportions.
    const QVRect rect{-120, 70, 120, -20};
    ASSERT_EQ(display.saveAsJPEG(folder.file("wide.jpg"), 480, 90, false, &rect, 90, &transform),
              QVEExportResult::Written);
    EXPECT_EQ(transform.devicePoint({-120, 70}), (POINT{0, 0}));
    EXPECT_EQ(transform.devicePoint({120, -20}), (POINT{480, 90}));
    EXPECT_EQ(read("wide.jpg").size(), QSize(480, 90));

    // Without a rectangle the graph's extent is fitted into the picture, around its centre.
    CBitmap bitmap;
    display.renderToBitmap(bitmap, 240, 240, nullptr, false, &transform);
    EXPECT_EQ(transform.devicePoint(graph.bounds().center()), (POINT{120, 120}));
    const QVRect extent = graph.bounds();
    // The smaller of the two scales is the one at which the whole extent fits into the square
    // picture; the other direction gets a margin.
    EXPECT_NEAR(transform.horizontalScale(), std::min(240.0 / extent.width(), 240.0 / extent.height()), 1e-9);
}

TEST_F(Export, ShowsTheSelectionAlsoWhileTheScreenBlinks) {
    manager->select(&left, true);
    display.drawingLayerInfo()->blinkCount(2);
    CBitmap bitmap;
    const QVRect extent = graph.bounds();
    display.renderToBitmap(bitmap, extent.width(), extent.height(), &extent, false);
    EXPECT_EQ(bitmap.colorAt(leftCentre().x, leftCentre().y), kRed);

    // With selectionOnly only the selection's bounds are drawn, and the other node is left out.
    ASSERT_EQ(display.saveAsBitmap(folder.file("selected.bmp"), 0, 0, true, nullptr, 24, DibCompression::Rgb),
              QVEExportResult::Written);
    const QImage image = read("selected.bmp");
    // The picture has one pixel per unit, with the selection's bounds widened by 1 on each side.
    // They stay centred on left, so the middle pixel must be red.
    const QVRect bounds = graph.selectionBounds({}, QVDepth::Nested).inflated(1);
    EXPECT_EQ(image.size(), QSize(bounds.width(), bounds.height()));
    EXPECT_TRUE(isRed(image.pixel(bounds.width() / 2, bounds.height() / 2)));
    EXPECT_EQ(bounds.center(), left.center());
}

TEST_F(Export, ImageMapWithoutLinksIsTheImageAlone) {
    // Starting with some text shows that the markup is appended. The first call fails because the
    // folder sub does not exist, and it must append nothing, or the expected text below would not
    // match.
    String text = u"<p>";
    ASSERT_EQ(display.saveImageMap(folder.file("sub/../a&b.jpg"), text, 0, 0, false, nullptr, 80, u"", u"", u"", false),
              QVEExportResult::NotWritten);
    ASSERT_EQ(display.saveImageMap(folder.file("a&b.jpg"), text, 0, 0, false, nullptr, 80, u"", u"", u"", false),
              QVEExportResult::Written);
    EXPECT_EQ(html(text), "<p><img src=\"a&amp;b.jpg\">\r\n");
    // Only a slash separates folders: a backslash is part of the name.
    text.clear();
    ASSERT_EQ(
        display.saveImageMap(folder.file("back\\slash.jpg"), text, 0, 0, false, nullptr, 80, u"", u"", u"", false),
        QVEExportResult::Written);
    EXPECT_EQ(html(text), "<img src=\"back\\slash.jpg\">\r\n");
}

// In an HTML map the first area that covers the pointer wins, so what is drawn on top has to be
// listed first.
TEST_F(Export, ImageMapLinksObjectsOnTopFirstAndEscapesTheirTexts) {
    left.toolTipText(u"Left <\"&'>");
    left.url(u"www.example.com/?a=1&b=2");
    left.shape(QVShape::ellipse().get());
    right.url(u"mailto:someone@example.com");
    right.shape(QVShape::ellipse().get());
    right.size({40, 20});
    // Two bends in one place: a segment of no length has no area.
    const std::vector<QVPoint> route{{-100, 0}, {0, 100}, {0, 100}, {100, 50}};
    edge.setRoute(route);
    ASSERT_EQ(edge.points().size(), 4u);
    edge.toolTipText(u"Edge");
    graph.url(u"http://example.com");

    String text;
    ASSERT_EQ(display.saveImageMap(folder.file("map.jpg"), text, 0, 0, false, nullptr, 80, u"class=\"picture\"",
                                   u"id=\"m\"", u"target=\"_top\"", true),
              QVEExportResult::Written);
    const std::string map = html(text);
    const POINT centre = leftCentre();
    // The map's name is a generated identifier, and the back reference requires usemap to name the
    // same one. The five areas are two for the edge, whose three segments include one without
    // length, and one each for left, right and the graph.
    const std::regex shape(R"re(<map name="([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})" id="m">)re"
                           "\r\n"
                           R"re((\t<area [^\r]*>\r\n){5}</map>\r\n<img usemap="#\1" src="map.jpg" class="picture">)re"
                           "\r\n");
    EXPECT_TRUE(std::regex_match(map, shape)) << map;
    EXPECT_THAT(map, HasSubstr("\t<area alt=\"Edge\" title=\"Edge\" nohref target=\"_top\" shape=\"poly\" coords=\""));
    // At 40 by 40 the ellipse of left is a circle of radius 20 and is written as such; right has
    // the same shape at 40 by 20 and gets a rectangle.
    EXPECT_THAT(map, HasSubstr(" alt=\"Left &lt;&quot;&amp;&#39;&gt;\" title=\"Left &lt;&quot;&amp;&#39;&gt;\""
                               " href=\"http://www.example.com/?a=1&amp;b=2\" target=\"_top\" shape=\"circ\""
                               " coords=\"" +
                               std::to_string(centre.x) + "," + std::to_string(centre.y) + ",20\">"));
    EXPECT_THAT(map, HasSubstr(" href=\"mailto:someone@example.com\" target=\"_top\" shape=\"rect\""));
    EXPECT_THAT(map, HasSubstr(" href=\"http://example.com\" target=\"_top\" shape=\"rect\" coords=\"0,0," +
                               std::to_string(extentSize().width()) + "," + std::to_string(extentSize().height())));
    // Edges come before the nodes that lie below them, and the graph comes last.
    EXPECT_LT(map.find("Edge"), map.find("Left"));
    EXPECT_GT(map.rfind("example.com\""), map.find("mailto"));
}

TEST_F(Export, UrlsWithoutSchemeAreCompleted) {
    // A colon alone does not make a scheme: in the entry with 8080 a host stands before it and a
    // port after it, so the http scheme is still put in front, while the mailto entry is left as
    // it is.
    const std::pair<StringView, StringView> cases[] = {
        {u"example.com", u"http://example.com"},
        {u"https://example.com", u"https://example.com"},
        {u"example.com:8080/x", u"http://example.com:8080/x"},
        {u"mailto:a@b.c", u"mailto:a@b.c"},
        {u"page", u"http://page"},
    };
    for (const auto& [url, completed] : cases)
        EXPECT_EQ(completedUrl(url), completed) << toUtf8(url);
}

TEST_F(Export, ImageMapLinksOnlyURLsThatRunNothing) {
    using namespace std::literals;
    // The scheme has to be recognised whatever its case, and despite blanks and control characters
    // before or inside it; a URL that is turned down leaves an area without a link. For a.b:80
    // completion decides: as it stands, a.b reads as a scheme and the link is dropped, but with
    // http in front it is a host and port. The sv suffix keeps the leading null character, at
    // which a plain literal would end.
    const struct {
        StringView url;
        bool completeUrl;
        std::string href; ///< Empty: the area has no link.
    } cases[] = {
        {u"javascript:alert(1)", true, ""},
        {u"JaVaScRiPt:alert(1)", false, ""},
        {u"   javascript:alert(1)", true, ""},
        {u"java\tscript:alert(1)", true, ""},
        {u"java\r\nscript:alert(1)", false, ""},
        {u"  \x01javascript:alert(1)", true, ""},
        {u"\0javascript:alert(1)"sv, true, ""},
        {u"javascript:alert(document.cookie)", true, ""},
        {u"vbscript:msgbox(1)", true, ""},
        {u"data:text/html,<script>alert(1)</script>", true, ""},
        {u"file:///etc/passwd", true, ""},
        {u"a.b:80", false, ""},
        {u"a.b:80", true, "http://a.b:80"},
        {u"jav&#x09;ascript:alert(1)", false, "jav&amp;#x09;ascript:alert(1)"},
        {u"java\x01script:alert(1)", false, ""},
        {u"http://a.b/\x7F", false, ""},
        {u"HTTP://EXAMPLE.COM", false, "HTTP://EXAMPLE.COM"},
        {u"ftp://files.example.com", true, "ftp://files.example.com"},
        {u"mailto:a@b.c", true, "mailto:a@b.c"},
        {u"pages/a.html", false, "pages/a.html"},
        {u"//example.com/a", false, "//example.com/a"},
        {u"pages/a.html", true, "http://pages/a.html"},
    };
    left.toolTipText(u"Left");
    for (const auto& [url, completeUrl, href] : cases) {
        left.url(url);
        String text;
        ASSERT_EQ(
            display.saveImageMap(folder.file("map.jpg"), text, 0, 0, false, nullptr, 80, u"", u"", u"", completeUrl),
            QVEExportResult::Written);
        const std::string map = html(text);
        // A nohref area has no equals sign after that word, so the search below finds nothing when
        // no link is expected. This relies on left being the one object with a URL here.
        const std::string link = href.empty() ? " nohref" : " href=\"" + href + "\"";
        EXPECT_THAT(map, HasSubstr("<area alt=\"Left\" title=\"Left\"" + link + " shape=")) << toUtf8(url);
        EXPECT_EQ(map.find("href=") == std::string::npos, href.empty()) << toUtf8(url);
    }
}

TEST_F(Export, MetafilesPlayBackAsTheBitmapShowsTheGraph) {
    left.name(u"Left");
    const String description(300, u'd');
    ASSERT_EQ(display.saveAsEnhMetafile(folder.file("graph.emf"), 0, 0, false, false, nullptr, description),
              QVEExportResult::Written);
    const HENHMETAFILE metafile = CEnhMetaFile::fromBytes(folder.read("graph.emf"));
    ASSERT_TRUE(metafile);
    // The 300 characters passed in come back cut to 197. The null characters are added as strings
    // of their own, with a count, since the text has to go on after the first of them.
    EXPECT_EQ(metafile->description(), u"Quorvane Software" + String(1, u'\0') + String(197, u'd') + String(1, u'\0'));
    const QSize size = extentSize();
    EXPECT_EQ(metafile->bounds(), (RECT{0, 0, size.width(), size.height()}));

    CBitmap bitmap;
    const QVRect extent = graph.bounds();
    display.renderToBitmap(bitmap, size.width(), size.height(), &extent, false);
    Canvas played(size.width(), size.height());
    metafile->play(played.dc, played.bitmap.rect());
    keepPicture(bitmap, "export-bitmap");
    keepPicture(played.bitmap, "export-metafile-played");
    EXPECT_EQ(difference(bitmap, played.bitmap), RECT{});

    // Without a background what lies below shows through.
    constexpr COLORREF green = RGB(0, 255, 0);
    for (const bool noBackground : {false, true}) {
        ASSERT_EQ(display.saveAsEnhMetafile(folder.file("clear.emf"), 0, 0, false, noBackground, nullptr, u""),
                  QVEExportResult::Written);
        // Filled anew in each round, so that nothing of an earlier picture can pass for the
        // background. The pixel near the top edge lies off the nodes and shows white or green,
        // while the one 15 pixels up and left of the centre is inside the 40 wide node in both
        // rounds.
        played.dc.fillSolidRect(played.bitmap.rect(), green);
        CEnhMetaFile::fromBytes(folder.read("clear.emf"))->play(played.dc, played.bitmap.rect());
        EXPECT_EQ(played.at(size.width() / 2, 2), noBackground ? green : whiteColor);
        EXPECT_EQ(played.at(leftCentre().x - 15, leftCentre().y - 15), kRed);
    }
}

TEST_F(Export, CopiesToTheClipboardAsBitmapOrMetafile) {
    ScriptedClipboard clipboard;
    EXPECT_EQ(display.copyToClipboard(0, 0, false, nullptr, false, false), QVEClipboardResult::Copied);
    ASSERT_TRUE(clipboard.bitmap);
    EXPECT_EQ(clipboard.bitmap->rect(), (RECT{0, 0, extentSize().width(), extentSize().height()}));
    EXPECT_EQ(clipboard.bitmap->colorAt(leftCentre().x, leftCentre().y), kRed);

    EXPECT_EQ(display.copyToClipboard(300, 100, false, nullptr, true, true), QVEClipboardResult::Copied);
    EXPECT_FALSE(clipboard.bitmap);
    ASSERT_TRUE(clipboard.metafile);
    // The length is given because the text holds null characters: 17 + 1 + 9 + 1 = 28.
    EXPECT_EQ(clipboard.metafile->description(), String(u"Quorvane Software\0Clipboard\0", 28));
    EXPECT_EQ(clipboard.metafile->bounds(), (RECT{0, 0, 300, 100}));
    EXPECT_FALSE(clipboard.isOpen());

    // Nothing selected, or a clipboard that another program holds: nothing is copied, and the answer says so.
    EXPECT_EQ(display.copyToClipboard(0, 0, true, nullptr, false, false), QVEClipboardResult::NotCopied);
    // These are still the openings of the two successful copies: with nothing selected the
    // clipboard is not even opened.
    EXPECT_EQ(clipboard.openings, 2);
    clipboard.heldElsewhere = true;
    for (const bool asMetafile : {false, true})
        EXPECT_EQ(display.copyToClipboard(0, 0, false, nullptr, asMetafile, false), QVEClipboardResult::NotCopied);
    EXPECT_TRUE(clipboard.metafile);
}

} // namespace
} // namespace qv
