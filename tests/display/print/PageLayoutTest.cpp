/*
 * Checks the geometry that the print helper works out when a job begins: margins, bands for page
 * marks, the caption, the grid of sheets and the transform from world to printer pixels. Most
 * tests set options, call begin() and read the rectangles back from the helper; the results hold
 * for the options at that moment, so begin() is called again after a change. The later tests run
 * whole jobs through print() and count the recorded sheets.
 */
#include "display/QVE2DRangeModel.h"
#include "display/print/PrintFixture.h"
#include "platform/Printer.h"

namespace qv {
namespace {

using PageLayout = PrintFixture;

// Rectangles are measured from the first pixel the printer reaches, so the paper's own corner is
// at (-25, -20). A margin of 500 is 50 pixels at 100 to the inch: left is 50 - 25 = 25 and right
// is 850 - 50 - 25 = 775. A margin of 5000 is cut to 850 / 2 - 50 = 375 across, which gives 350
// and 450.
TEST_F(PageLayout, KeepsMarginsWithinTheReachOfThePrinterAndTheMiddleOfThePaper) {
    helper.printCaption(false);
    // The sheet: 850 by 1100 pixels, of which the printer reaches from (25, 20) to (825, 1080).
    const struct {
        LONG margin;
        RECT drawRect;
    } cases[] = {
        {500, {25, 30, 775, 1030}},   // half an inch, 50 pixels, from the paper's edges
        {0, {0, 0, 800, 1060}},       // raised to the strips that the printer cannot reach
        {5000, {350, 480, 450, 580}}, // cut to half the paper less 50 pixels
    };
    for (const auto& [margin, drawRect] : cases) {
        helper.margins(margin, margin, margin, margin);
        begin();
        // The page rectangle is the printer's whole reach and does not depend on the margins.
        EXPECT_EQ(helper.pageRect(), (RECT{0, 0, 800, 1060}));
        EXPECT_EQ(helper.drawRect(), drawRect) << margin;
        // The page area lies inside the border, whose width of one screen pixel becomes one
        // printer pixel here.
        EXPECT_EQ(helper.pageArea(), drawRect.inflated(-printerPixels(1))) << margin;
    }
}

TEST_F(PageLayout, ReservesABandForPageMarksOnlyWhereTheyCanShow) {
    helper.printCaption(false);
    helper.margins(0, 0, 0, 0);
    // The band is as high as a mark's text at the printer's 100 pixels to the inch, plus the gap
    // of 3 screen pixels.
    const LONG band = CFont(pointFont(helper.pageNumberFont(), 100)).textExtent(u"[1, 1] - B").cy + printerPixels(3);

    begin(); // one sheet: no page marks
    EXPECT_EQ(helper.drawRect(), (RECT{0, 0, 800, 1060}));

    helper.numberOfPageColumns(2);
    begin();
    // With two columns the band is taken from all four sides, even though no sheet has a neighbour
    // above or below.
    EXPECT_EQ(helper.drawRect(), (RECT{band, band, 800 - band, 1060 - band}));

    // At actual size the sheets are not known beforehand.
    helper.numberOfPageColumns(1);
    helper.scaleBy(QVCOM::QVPrintScaleByEnum::ActualSize);
    begin();
    // One column is asked for, but the count follows from the graph's size, so the band is kept in
    // case there are more sheets.
    EXPECT_EQ(helper.drawRect().left, band);

    helper.printPageNumbers(false);
    begin();
    EXPECT_EQ(helper.drawRect().left, 0);
}

TEST_F(PageLayout, PlacesTheCaptionOutsideTheDrawing) {
    const LONG spacing = printerPixels(15);
    begin();
    const RECT bottom = helper.captionRect();
    EXPECT_EQ(bottom.bottom, 1030);
    EXPECT_GT(bottom.height(), 15);
    // The caption stands on the bottom margin, and the drawing ends one spacing above it, so the
    // two never overlap.
    EXPECT_EQ(helper.drawRect().bottom, bottom.top - spacing);

    helper.captionPosition(QVCOM::QVPrintCaptionPositionEnum::TopCenter);
    begin();
    EXPECT_EQ(helper.captionRect().top, 30);
    EXPECT_EQ(helper.captionRect().height(), bottom.height());
    EXPECT_EQ(helper.drawRect().top, helper.captionRect().bottom + spacing);
    // With the caption at the top, the drawing gets the room down to the bottom margin back.
    EXPECT_EQ(helper.drawRect().bottom, 1030);
}

TEST_F(PageLayout, FitsTheGraphIntoTheGridOfPagesAboutItsCentre) {
    helper.printCaption(false);
    helper.numberOfPageColumns(2);
    helper.numberOfPageRows(3);
    begin();
    EXPECT_EQ(helper.pagesAcross(), 2);
    EXPECT_EQ(helper.pagesDown(), 3);
    EXPECT_EQ(jobInfo.m_pd.nMaxPage, 6);

    // The graph is wide, so its width fills the two columns and its height grows to cover the three rows.
    const QVRect extent = graph.bounds();
    const QVRect& poster = helper.logicalRect();
    // Printer pixels to a world unit: two page areas side by side hold the graph's width. Dividing
    // three page heights by this gives the poster's height in world units.
    const double scale = 2.0 * helper.pageArea().width() / extent.width();
    EXPECT_NEAR(poster.width(), extent.width(), 1);
    EXPECT_NEAR(poster.height(), 3.0 * helper.pageArea().height() / scale, 1);
    EXPECT_NEAR(poster.center().x, extent.center().x, 1);
    EXPECT_NEAR(poster.center().y, extent.center().y, 1);
    // Each sheet shows its share of the poster over the page area.
    const QVTransform& sheet = helper.printTransform();
    EXPECT_EQ(sheet.worldExtent().x, poster.width() / 2);
    EXPECT_EQ(sheet.worldExtent().y, poster.height() / 3);
    EXPECT_EQ(sheet.deviceOrigin(), (QVDTuple{double(helper.pageArea().left), double(helper.pageArea().top)}));
    // World y grows upwards and device y downwards, hence the negative extent.
    EXPECT_EQ(sheet.deviceExtent().y, -helper.pageArea().height());
}

TEST_F(PageLayout, CountsSheetsAtActualSizeFromThePrinterResolution) {
    // 600 dots to the inch, a 96-dot screen: 6.25 printer pixels to a world unit.
    sheet = {
        .pixelsPerInch = {600, 600}, .paperSize = {4600, 6000}, .printableOffset = {}, .printableSize = {4600, 6000}};
    helper.scaleBy(QVCOM::QVPrintScaleByEnum::ActualSize);
    helper.printCaption(false);
    helper.printBorder(false);
    helper.printPageNumbers(false);
    graph.clear();
    graph.newNode({0, 0}, {1000, 100});
    begin();
    // Half-inch margins take 300 pixels from each side of 4600. Border and page marks are off, as
    // they would narrow the area further.
    ASSERT_EQ(helper.pageArea().width(), 4000);
    EXPECT_EQ(helper.pagesAcross(), 2); // (6250 - 1) div 4000 + 1
    EXPECT_EQ(helper.pagesDown(), 1);
    EXPECT_DOUBLE_EQ(helper.printTransform().horizontalScale(), 6.25);

    helper.scaleBy(QVCOM::QVPrintScaleByEnum::ZoomLevel);
    helper.printingGraph(&graph);
    helper.zoomLevel(0.25);
    // Goes past begin() so that no setDisplay comes between the graph and zoom set above and the
    // job. At a quarter of the size the node is 1562.5 pixels wide and fits on one sheet.
    helper.onBeginPrinting(jobDC.get(), &jobInfo);
    EXPECT_EQ(helper.pagesAcross(), 1);
    EXPECT_DOUBLE_EQ(helper.printTransform().horizontalScale(), 6.25 / 4);
}

TEST_F(PageLayout, PrintsTheWindowOnOneSheetWithItsProportions) {
    helper.printCurrentWindow(true);
    // Printing the window takes one sheet whatever the grid says, so these four columns have no
    // effect.
    helper.numberOfPageColumns(4);
    begin();
    // The window is 400 by 300 pixels at zoom 1 about the origin.
    ASSERT_TRUE(helper.logicalPrintRect());
    EXPECT_EQ(*helper.logicalPrintRect(), (QVRect{-200, 150, 200, -150}));
    EXPECT_EQ(helper.pagesAcross(), 1);
    EXPECT_EQ(helper.pagesDown(), 1);
    const RECT area = helper.pageArea();
    EXPECT_NEAR(double(area.width()) / area.height(), 4.0 / 3, 0.01);
    // The strip that is left over is split between top and bottom.
    const RECT inner = helper.drawRect().inflated(-printerPixels(1));
    EXPECT_EQ(area.left, inner.left);
    // An odd strip cannot be halved evenly, so the two gaps may differ by a pixel.
    EXPECT_NEAR(area.top - inner.top, inner.bottom - area.bottom, 1);
}

TEST_F(PageLayout, PrintsTheSelectionWithASmallMargin) {
    graph.deselectAll();
    right.selected(true);
    helper.printSelected(true);
    begin();
    const QVRect box = right.bounds();
    ASSERT_TRUE(helper.logicalPrintRect());
    // With y growing upwards, top + 2 and bottom - 1 both move outwards, as do the two sides: the
    // margin is 2 at the left and top, 1 at the right and bottom.
    EXPECT_EQ(*helper.logicalPrintRect(), (QVRect{box.left - 2, box.top + 2, box.right + 1, box.bottom - 1}));
    EXPECT_EQ(helper.pagesAcross(), 1);
}

TEST_F(PageLayout, TreatsPageCountsBelowOneAsOneAndKeepsThem) {
    helper.numberOfPageColumns(0);
    helper.numberOfPageRows(-3);
    EXPECT_EQ(print(), PrintResult::Printed);
    EXPECT_EQ(log.sheets.size(), 1U);
    // The limit applies while printing; the stored options are not rewritten.
    EXPECT_EQ(helper.numberOfPageColumns(), 0);
    EXPECT_EQ(helper.numberOfPageRows(), -3);
}

TEST_F(PageLayout, PrintsAnEmptyGraphOnTheSheetsOfTheOptions) {
    graph.clear();
    helper.numberOfPageColumns(2);
    EXPECT_EQ(print(), PrintResult::Printed);
    EXPECT_EQ(log.sheets.size(), 2U);
    helper.scaleBy(QVCOM::QVPrintScaleByEnum::ActualSize);
    log.sheets.clear();
    EXPECT_EQ(print(), PrintResult::Printed);
    // At actual size an empty graph has no extent to spread over sheets, so one is printed
    // although two columns are still set.
    EXPECT_EQ(log.sheets.size(), 1U);
}

// The highest page number is a 16-bit WORD. 65535 sheets still fit; 300 by 300 makes 90000, which
// does not, and the job is told to stop with a maximum of 0.
TEST_F(PageLayout, CountsSheetsWideAndPrintsNoneBeyondWhatADialogCounts) {
    const struct {
        LONG columns;
        LONG rows;
        WORD maxPage;
    } cases[] = {
        {65535, 1, 65535},
        {65536, 1, 0},
        {65536, 65536, 0}, // 2^32 sheets, which wrap to 0 in 32 bits
        {300, 300, 0},
    };
    for (const auto& [columns, rows, maxPage] : cases) {
        helper.numberOfPageColumns(columns);
        helper.numberOfPageRows(rows);
        // A fresh job info for each case, since the job writes its page limit and its stop flag
        // into it.
        jobInfo = CPrintInfo();
        begin();
        EXPECT_EQ(jobInfo.m_pd.nMaxPage, maxPage) << columns << " by " << rows;
        EXPECT_EQ(jobInfo.m_bContinuePrinting, maxPage != 0) << columns << " by " << rows;
    }
    // The helper still has the 300 by 300 grid of the last case.
    EXPECT_EQ(print(), PrintResult::NothingPrinted);
    EXPECT_EQ(log.abortedDocuments, 1);
    EXPECT_TRUE(log.sheets.empty());
}

} // namespace
} // namespace qv
