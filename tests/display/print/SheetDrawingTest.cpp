/*
 * Prints through a recording printer and inspects what each sheet received: lines by pen width,
 * texts with their turn and, when withPixels is set, the picture itself. A test usually sets
 * options, runs print(), then looks into the log, whose sheets pile up over jobs until they are
 * cleared. Where it needs the geometry as well, it calls begin() with the same options, so that
 * the helper's rectangles match the printed sheets. Other tests check that a job gives back the
 * captions and layers it changes.
 */
#include "display/print/PrintFixture.h"
#include "support/Canvas.h"
#include "support/TemporaryFolder.h"

#include <cmath>
#include <limits>

namespace qv {
namespace {

using SheetDrawing = PrintFixture;

/// Whether a line runs along the side of a rectangle: 'L', 'T', 'R' or 'B'.
char sideOf(const SheetDC::Line& line, const RECT& rect) {
    const POINT a = line.points.front();
    const POINT b = line.points.back();
    // Equal x means an upright line, placed by which half of the rectangle it is in. Anything else
    // counts as level, so this suits lines along the axes and no others.
    if (a.x == b.x)
        return a.x < rect.center().x ? 'L' : 'R';
    return a.y < rect.center().y ? 'T' : 'B';
}

// Gives one letter per line in the order of drawing and keeps repeats, so two marks on the right
// side read "RR".
std::string sidesOf(const std::vector<SheetDC::Line>& lines, const RECT& rect) {
    std::string sides;
    for (const SheetDC::Line& line : lines)
        sides += sideOf(line, rect);
    return sides;
}

TEST_F(SheetDrawing, FramesThePosterAndMarksWhereSheetsMeet) {
    helper.numberOfPageColumns(2);
    // Border and crop marks are told apart by pen width alone, so the two widths must still differ
    // in printer pixels: 4 and 2 screen pixels become 4 and 2 here.
    helper.borderWidth(4);
    helper.cropMarkWidth(2);
    ASSERT_EQ(print(), PrintResult::Printed);
    ASSERT_EQ(log.sheets.size(), 2U);
    const LONG border = printerPixels(4);
    const LONG crop = printerPixels(2);
    begin();
    const RECT drawRect = helper.drawRect();

    const PrintLog::Sheet& first = log.sheets[0];
    // The right side is where the sheets meet, so the border leaves it open and crop marks stand
    // there instead. The second sheet mirrors this.
    EXPECT_EQ(sidesOf(first.linesOfWidth(border), drawRect), "LTB");
    EXPECT_EQ(sidesOf(first.linesOfWidth(crop), drawRect), "RR"); // both ends of the right side
    EXPECT_TRUE(first.shows(u"[ 1, 1 ] - R"));
    EXPECT_FALSE(first.shows(u"[ 1, 1 ] - L"));

    const PrintLog::Sheet& second = log.sheets[1];
    EXPECT_EQ(sidesOf(second.linesOfWidth(border), drawRect), "RTB");
    EXPECT_EQ(sidesOf(second.linesOfWidth(crop), drawRect), "LL");
    EXPECT_TRUE(second.shows(u"[ 1, 2 ] - L"));

    // The border's left line lies half its width inside the drawing rectangle.
    const SheetDC::Line left = first.linesOfWidth(border)[0];
    // With a width of 4 the line's middle lies (4 - 1) / 2 + 1 = 2 pixels inside, so the pen does
    // not stick out of the rectangle. The square cap fills the corners.
    EXPECT_EQ(left.points.front(), (POINT{drawRect.left + (border - 1) / 2 + 1, drawRect.top + (border - 1) / 2 + 1}));
    EXPECT_EQ(left.pen.cap, PenCap::Square);
    // A crop mark is an inch long at most, and leaves the middle of the side empty.
    const SheetDC::Line mark = first.linesOfWidth(crop)[0];
    // The sheet has 100 pixels to the inch.
    EXPECT_EQ(mark.points.back().y - mark.points.front().y, 100);
}

TEST_F(SheetDrawing, LeavesMarksOffASingleSheet) {
    ASSERT_EQ(print(), PrintResult::Printed);
    ASSERT_EQ(log.sheets.size(), 1U);
    const PrintLog::Sheet& only = log.sheets[0];
    begin();
    // Four border lines and no crop marks, which would show up as further letters.
    EXPECT_EQ(sidesOf(only.linesOfWidth(printerPixels(1)), helper.drawRect()), "LRTB");
    EXPECT_FALSE(
        std::ranges::any_of(only.texts, [](const SheetDC::Text& text) { return text.line.starts_with(u"["); }));
}

TEST_F(SheetDrawing, TurnsPageMarksOnTheSides) {
    helper.numberOfPageColumns(3);
    helper.numberOfPageRows(2);
    ASSERT_EQ(print(), PrintResult::Printed);
    ASSERT_EQ(log.sheets.size(), 6U);
    // The middle sheet of the second row has neighbours on its left, right and top.
    const PrintLog::Sheet& middle = log.sheets[4];
    for (const auto& [text, escapement] :
         {std::pair{u"[ 2, 2 ] - L", -900}, {u"[ 2, 2 ] - R", -900}, {u"[ 2, 2 ] - T", 0}}) {
        // Escapement counts tenths of a degree anticlockwise, so -900 is a quarter turn clockwise.
        const auto found = std::ranges::find(middle.texts, StringView(text), &SheetDC::Text::line);
        ASSERT_NE(found, middle.texts.end());
        EXPECT_EQ(found->escapement, escapement);
    }
    EXPECT_FALSE(middle.shows(u"[ 2, 2 ] - B"));
}

TEST_F(SheetDrawing, ExpandsTheMacrosOfTheCaption) {
    graph.name(u"");
    helper.caption(u"%FILE%:%GRAPHNAME%");
    ASSERT_EQ(print(), PrintResult::Printed);
    // With no file saved yet the file macro gives "Untitled", and the empty graph name leaves
    // nothing after the colon.
    EXPECT_TRUE(log.sheets[0].shows(u"Untitled:"));

    const TemporaryFolder folder;
    graph.name(u"Plan");
    ASSERT_EQ(manager->save(folder.file("plan.qvg")), QVFileResult::Ok);
    // The file name is kept without its folder and extension.
    ASSERT_EQ(manager->fileName(), u"plan");
    helper.numberOfPageColumns(2);
    helper.numberOfPageRows(2);
    helper.caption(u"%PAGE%/%PAGECOUNT% %DATE% %TIME% %GRAPHNAME% %FILE%");
    // Drops the sheet of the first job, so that the indexes below count from the new one.
    log.sheets.clear();
    ASSERT_EQ(print(), PrintResult::Printed);
    ASSERT_EQ(log.sheets.size(), 4U);
    // Sheets run row by row; the job began on 5 March 2024 at 15:07:09.
    EXPECT_TRUE(log.sheets[1].shows(u"2/4 3/5/2024 3:07:09 PM Plan plan"));
    EXPECT_TRUE(log.sheets[2].shows(u"3/4 3/5/2024 3:07:09 PM Plan plan"));
}

TEST_F(SheetDrawing, ShowsTheFileNameInPlaceOfUntitledForTheJobOnly) {
    const TemporaryFolder folder;
    ASSERT_EQ(manager->save(folder.file("plan.qvg")), QVFileResult::Ok);
    ASSERT_EQ(helper.caption(), u"Untitled");
    ASSERT_EQ(print(), PrintResult::Printed);
    EXPECT_TRUE(log.sheets[0].shows(u"plan"));
    // The replacement lasts for one job; if it stayed, a later save under another name would still
    // print "plan".
    EXPECT_EQ(helper.caption(), u"Untitled");

    // A caption of the user's own that reads like the file name stays.
    helper.caption(u"plan");
    ASSERT_EQ(print(), PrintResult::Printed);
    // Whether to put "Untitled" back cannot be judged by comparing the caption with the file name,
    // as this caption would then be lost.
    EXPECT_EQ(helper.caption(), u"plan");

    // A cancelled print dialog leaves the caption as it was.
    helper.caption(u"Untitled");
    desktop.cancelsPrintDialog = true;
    EXPECT_EQ(print(true), PrintResult::Cancelled);
    EXPECT_EQ(helper.caption(), u"Untitled");
    // Just the two finished jobs began a document; the cancelled dialog came before any.
    EXPECT_EQ(log.documents, 2);
}

TEST_F(SheetDrawing, DrawsTheGraphInThePageAreaOnly) {
    withPixels = true;
    graph.deselectAll();
    ASSERT_EQ(print(), PrintResult::Printed);
    const CBitmap& sheetPicture = log.sheets[0].picture;
    begin();
    const RECT area = helper.pageArea();
    const int red = countPixels(sheetPicture, kRed);
    EXPECT_GT(red, 0);
    // Equal counts inside the area and on the whole sheet mean that no part of a node spills over
    // the border or margins.
    EXPECT_EQ(countPixels(sheetPicture, kRed, area), red);
    // Both nodes are as large as each other, and the graph is as wide as the page area.
    const QVTransform& transform = helper.printTransform();
    EXPECT_NEAR(transform.horizontalScale(), double(area.width()) / graph.bounds().width(), 0.01);
}

TEST_F(SheetDrawing, PrintsTheSelectionWhileTheScreenBlinks) {
    withPixels = true;
    graph.deselectAll();
    left.selected(true);
    display.drawingLayerInfo()->blinkCount(2);
    // On the screen the selected node is hidden at this point of the blinking; the printed sheet
    // must not follow it.
    ASSERT_TRUE(display.drawingLayerInfo()->blinkHidesSelection());
    ASSERT_EQ(print(), PrintResult::Printed);
    ASSERT_EQ(print(false, true), PrintResult::Printed);
    // The left node fills the left end of the sheet, in print and in preview.
    for (const PrintLog::Sheet& printed : log.sheets)
        EXPECT_GT(countPixels(printed.picture, kRed, {0, 0, 400, 1060}), 0);
}

// Two kinds of state come back at different times. Layers are switched for the length of onPrint
// and are back when it returns, while the background pair is cleared at the start of the job and
// returns in onEndPrinting.
TEST_F(SheetDrawing, KeepsLayersOffThatTheDisplayHasOffAndRestoresEverything) {
    QVEDrawingLayerInfo& layers = *display.drawingLayerInfo();
    layers.showPorts(false);
    helper.printGrid(false);
    helper.printBackground(false);
    graph.backgroundPair({7, 9});

    begin();
    EXPECT_EQ(graph.backgroundPair(), (QVTuple{}));
    helper.onPrint(jobDC.get(), &jobInfo);
    // The ports were off before the job, so restoring means the earlier setting and not simply
    // switching all layers on.
    EXPECT_FALSE(layers.showPorts());
    EXPECT_TRUE(layers.showGridLayer());
    EXPECT_TRUE(layers.showBackground());
    helper.onEndPrinting(jobDC.get(), &jobInfo);
    EXPECT_EQ(graph.backgroundPair(), (QVTuple{7, 9}));
}

TEST_F(SheetDrawing, DrawsNoGraphWithoutRoomOrScale) {
    withPixels = true;
    // Without a display the helper takes the graph and the zoom level from its own settings.
    shownDisplay = nullptr;
    helper.printingGraph(&graph);
    helper.scaleBy(QVCOM::QVPrintScaleByEnum::ZoomLevel);
    const auto graphPixels = [this] { return countPixels(log.sheets.back().picture, kRed); };

    for (const double zoom : {0.5, 0.0, -1.0}) {
        helper.zoomLevel(zoom);
        ASSERT_EQ(print(), PrintResult::Printed);
        // A zoom of zero or less gives no usable scale: the sheet is still printed, but without
        // nodes.
        EXPECT_EQ(graphPixels() > 0, zoom > 0) << zoom;
        EXPECT_EQ(helper.pagesAcross() * helper.pagesDown(), 1);
    }

    helper.zoomLevel(1);
    // 1000 screen pixels are over 1041 printer pixels, more than the sheet's width of 800, so
    // nothing is left inside the border. The caption does not depend on that room.
    helper.borderWidth(1000); // wider than the page
    ASSERT_EQ(print(), PrintResult::Printed);
    EXPECT_EQ(graphPixels(), 0);
    EXPECT_TRUE(log.sheets.back().shows(u"Untitled"));
}

TEST_F(SheetDrawing, PrintsWithWidthsSpacingsAndTurnsAtTheEndsOfTheRange) {
    withPixels = true;
    helper.numberOfPageColumns(2);
    LOGFONTW font = helper.captionFont();
    font.lfEscapement = font.lfOrientation = std::numeric_limits<LONG>::min();
    helper.captionFont(font);
    helper.pageNumberFont(font);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Converting a double outside the range of LONG, or a NaN, is undefined in C++, so the widths
    // and spacings must be limited first. The negated lengths reach the opposite ends: minus
    // -2147483648 is one more than a LONG can hold.
    for (const double length : {-kInfinity, -1e300, -2147483648.0, 2147483647.0, 1e300, kInfinity, std::nan("")}) {
        helper.borderWidth(length);
        helper.cropMarkWidth(-length);
        helper.borderCaptionSpacing(length);
        helper.borderPageNumberSpacing(-length);
        EXPECT_EQ(print(), PrintResult::Printed) << length;
    }
}

TEST_F(SheetDrawing, PrintsNothingWithoutAGraph) {
    // With neither a graph nor a display there is nothing to draw; the document already begun is
    // aborted, so no empty sheet comes out.
    helper.printingGraph(nullptr);
    CPrintInfo info;
    HelperView view(helper, nullptr, false);
    EXPECT_EQ(view.printDocument(info), PrintResult::NothingPrinted);
    EXPECT_TRUE(log.sheets.empty());
    EXPECT_EQ(log.abortedDocuments, 1);
}

} // namespace
} // namespace qv
