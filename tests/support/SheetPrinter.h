#pragma once

#include "platform/CBitmap.h"
#include "platform/Printer.h"
#include "platform/RasterDC.h"

#include <memory>
#include <optional>
#include <vector>

namespace qv {

/// A printer's page that keeps what is drawn on it: the text and the lines, and with pixels a picture too.
class SheetDC final : public CDC {
public:
    struct Text {
        POINT origin;
        String line;
        LONG escapement = 0;
        COLORREF color = 0;
    };
    struct Line {
        std::vector<POINT> points;
        CPen pen;
    };

    SheetDC(const PrinterSheet& sheet, bool withPixels);

    void polyline(std::span<const POINT> points) override;
    void polygon(std::span<const POINT> points) override;
    void rectangle(const RECT& box) override;
    void ellipse(const RECT& box) override;
    void fillSolidRect(const RECT& box, COLORREF color) override;
    void drawBitmap(const CBitmap& bitmap, const RECT& source, const RECT& target,
                    std::optional<COLORREF> transparentColor) override;
    CBitmap readPixels(const RECT& area) const override;
    void textOut(POINT origin, StringView line) override;

    /// Starts a clean sheet.
    void clear();

    std::vector<Text> texts;
    std::vector<Line> lines;
    /// Empty without pixels.
    CBitmap picture;

private:
    /// The raster, told this context's tools and clip.
    RasterDC* raster();

    std::unique_ptr<RasterDC> m_pRaster;
};

/// What a `SheetPrinter` did. The test keeps it, so that it outlives the job.
struct PrintLog {
    struct Sheet {
        std::vector<SheetDC::Text> texts;
        std::vector<SheetDC::Line> lines;
        CBitmap picture;

        /// Whether a text on the sheet reads so.
        bool shows(StringView text) const;
        /// The lines drawn with a pen of that width.
        std::vector<SheetDC::Line> linesOfWidth(int width) const;
    };

    String title;
    std::vector<Sheet> sheets;
    int documents = 0;
    int endedDocuments = 0;
    int abortedDocuments = 0;
    /// Failures to simulate.
    bool refusesJob = false;
    std::optional<size_t> failsOnSheet;
};

/// A printer of a given sheet, which keeps each finished sheet in its log.
class SheetPrinter final : public Printer {
public:
    SheetPrinter(PrintLog& log, const PrinterSheet& sheet, bool withPixels = false)
        : m_log(log), m_sheet(sheet), m_dc(sheet, withPixels) {}

    /// 100 pixels to the inch on US letter, of which the printer cannot reach a strip of 25 on the left and right and
    /// of 20 at the top and bottom.
    static constexpr PrinterSheet kLetter{.pixelsPerInch = {100, 100},
                                          .paperSize = {850, 1100},
                                          .printableOffset = {25, 20},
                                          .printableSize = {800, 1060}};

    PrinterSheet sheet() const override { return m_sheet; }
    CDC* startDoc(StringView title) override;
    bool startPage() override;
    bool endPage() override;
    bool endDoc() override;
    void abortDoc() override { ++m_log.abortedDocuments; }

private:
    PrintLog& m_log;
    PrinterSheet m_sheet;
    SheetDC m_dc;
};

} // namespace qv
