/*
 * Prints the fixture's diagram through real PDF output and reads the files back, where the
 * fixture's own printer would just record. Each job carries its printer in the print info, and a
 * HelperView runs the usual print steps against it. Page counts and extracted text then show
 * whether sheets, captions and page marks reached the file, and a refused job must leave the
 * target untouched.
 */
#include "display/print/PrintFixture.h"
#include "qt/QtPrinter.h"
#include "support/Programs.h"
#include "support/TemporaryFolder.h"

#include <QPageSize>
#include <QPrinter>

#include <limits>

namespace qv {
namespace {

struct PdfPrint : PrintFixture {
    /// Prints what the display shows into a PDF file of A4 sheets, without a dialog when `direct`.
    PrintResult printToPdf(const std::filesystem::path& file, bool direct = true) {
        CPrintInfo info;
        info.m_bDirect = direct;
        info.printer = std::make_unique<PdfPrinter>(file, QPageSize(QPageSize::A4));
        HelperView view(helper, &display, false);
        return view.printDocument(info);
    }
};

// pdftotext ends each page with a form feed, so "a\fb\f" gives two pages. Text after the last feed
// would be dropped, and an empty page stays as an empty string, which keeps indexes equal to page
// positions.
std::vector<std::string> pagesOf(const std::string& text) {
    std::vector<std::string> pages;
    for (size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    return pages;
}

TEST_F(PdfPrint, WritesEverySheetAsAPageThatOthersRead) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "poster.pdf";
    helper.numberOfPageColumns(2);
    helper.numberOfPageRows(2);
    helper.caption(u"Sheet %PAGE% of %PAGECOUNT%");
    ASSERT_EQ(printToPdf(file), PrintResult::Printed);

    EXPECT_EQ(pdfPageCount(file), 4);
    const std::optional<std::string> text = pdfText(file);
    ASSERT_TRUE(text) << "pdftotext cannot read the file";
    const std::vector<std::string> pages = pagesOf(*text);
    ASSERT_EQ(pages.size(), 4U);
    for (size_t i = 0; i < pages.size(); ++i) {
        // Sheets are numbered from 1, while the index starts at 0.
        EXPECT_NE(pages[i].find("Sheet " + std::to_string(i + 1) + " of 4"), std::string::npos) << pages[i];
    }
    // Marks name the row, then the column. The first sheet has a neighbour below it, and the last,
    // in row 2 and column 2, has one above.
    EXPECT_NE(pages[0].find("[ 1, 1 ] - B"), std::string::npos) << pages[0];
    EXPECT_NE(pages[3].find("[ 2, 2 ] - T"), std::string::npos) << pages[3];
}

TEST_F(PdfPrint, TurnsTheCaptionByAnyEscapement) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "turned.pdf";
    LOGFONTW font = helper.captionFont();
    // The smallest LONG has no positive counterpart, so code that turns the text by this angle
    // must not negate it as a LONG.
    font.lfEscapement = std::numeric_limits<LONG>::min();
    helper.captionFont(font);
    ASSERT_EQ(printToPdf(file), PrintResult::Printed);
    EXPECT_EQ(pdfPageCount(file), 1);
}

TEST_F(PdfPrint, PrintsOnAQtPrinterWithinItsReach) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "printer.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0.5, 0.25, 0.5), QPageLayout::Inch));
    helper.numberOfPageRows(2);

    CPrintInfo info;
    // A QPrinter cannot be copied, so the wrapper works on the local one, which is declared before
    // the info and thus outlives it.
    info.printer = std::make_unique<QtPrinter>(printer);
    const PrinterSheet qtSheet = info.printer->sheet();
    const int dpi = qtSheet.pixelsPerInch.cx;
    // Letter paper is 8.5 by 11 inches. Multiplying by 17 before halving keeps the half inch in
    // whole numbers: at 1200 dots to the inch, 10200 by 13200.
    EXPECT_EQ(qtSheet.paperSize, (SIZE{dpi * 17 / 2, dpi * 11}));
    EXPECT_EQ(qtSheet.printableOffset, (POINT{dpi / 4, dpi / 2}));
    // What the page margins leave: 8.5 less twice 0.25 inches, and 11 less twice 0.5.
    EXPECT_EQ(qtSheet.printableSize, (SIZE{dpi * 8, dpi * 10}));
    HelperView view(helper, &display, false);
    ASSERT_EQ(view.printDocument(info), PrintResult::Printed);
    EXPECT_EQ(pdfPageCount(file), 2);
}

TEST_F(PdfPrint, LeavesAnEarlierFileWholeWhenNothingIsPrinted) {
    const TemporaryFolder folder;
    const String earlier = folder.write("kept.pdf", "earlier");
    // More sheets than the 16-bit page limit of 65535 can count, so the job is refused.
    helper.numberOfPageColumns(70000);
    EXPECT_EQ(printToPdf(toPath(earlier), false), PrintResult::NothingPrinted);
    // The target must not be emptied before a job is sure to print, or the earlier content would
    // be lost here.
    EXPECT_EQ(folder.read("kept.pdf"), "earlier");
}

} // namespace
} // namespace qv
