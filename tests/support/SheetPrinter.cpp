/*
 * Keeps what a print job draws so that tests can look at it afterwards. One page context serves
 * the whole job: text and polylines go into its vectors, and with pixels the drawing calls also
 * reach a raster over the picture. `startPage` empties that context and `endPage` copies its
 * contents into the log as a new sheet, so drawing done outside that pair is lost or lands on the
 * wrong sheet.
 */
#include "support/SheetPrinter.h"

namespace qv {

SheetDC::SheetDC(const PrinterSheet& sheet, bool withPixels) : CDC(RECT::at({}, sheet.printableSize)) {
    printerPage(sheet);
    if (withPixels) {
        picture = CBitmap(sheet.printableSize.cx, sheet.printableSize.cy);
        m_pRaster = std::make_unique<RasterDC>(picture);
    }
}

// Tools and clip are set on this context, not on the raster, so they are copied over before a
// drawing call is passed on. An override that used `m_pRaster` directly would draw with the tools
// of an earlier call. Null without pixels.
RasterDC* SheetDC::raster() {
    if (m_pRaster) {
        m_pRaster->pen(pen());
        m_pRaster->brush(brush());
        m_pRaster->font(font());
        m_pRaster->textColor(textColor());
        m_pRaster->clipRect(clipRect());
    }
    return m_pRaster.get();
}

void SheetDC::polyline(std::span<const POINT> points) {
    // Noted with the pen of this moment, and also without pixels.
    lines.push_back({{points.begin(), points.end()}, pen()});
    if (RasterDC* const dc = raster())
        dc->polyline(points);
}

void SheetDC::polygon(std::span<const POINT> points) {
    if (RasterDC* const dc = raster())
        dc->polygon(points);
}

void SheetDC::rectangle(const RECT& box) {
    if (RasterDC* const dc = raster())
        dc->rectangle(box);
}

void SheetDC::ellipse(const RECT& box) {
    if (RasterDC* const dc = raster())
        dc->ellipse(box);
}

void SheetDC::fillSolidRect(const RECT& box, COLORREF color) {
    if (RasterDC* const dc = raster())
        dc->fillSolidRect(box, color);
}

void SheetDC::drawBitmap(const CBitmap& bitmap, const RECT& source, const RECT& target,
                         std::optional<COLORREF> transparentColor) {
    if (RasterDC* const dc = raster())
        dc->drawBitmap(bitmap, source, target, transparentColor);
}

CBitmap SheetDC::readPixels(const RECT& area) const {
    return m_pRaster ? m_pRaster->readPixels(area) : CBitmap();
}

void SheetDC::textOut(POINT origin, StringView line) {
    texts.push_back({origin, String(line), font().logFont().lfEscapement, textColor()});
    if (RasterDC* const dc = raster())
        dc->textOut(origin, line);
}

void SheetDC::clear() {
    texts.clear();
    lines.clear();
    if (m_pRaster)
        m_pRaster->fillSolidRect(picture.rect(), whiteColor);
}

bool PrintLog::Sheet::shows(StringView text) const {
    return std::ranges::any_of(texts, [text](const SheetDC::Text& shown) { return shown.line == text; });
}

std::vector<SheetDC::Line> PrintLog::Sheet::linesOfWidth(int width) const {
    std::vector<SheetDC::Line> found;
    std::ranges::copy_if(lines, std::back_inserter(found),
                         [width](const SheetDC::Line& line) { return line.pen.width == width; });
    return found;
}

CDC* SheetPrinter::startDoc(StringView title) {
    if (m_log.refusesJob)
        return nullptr;
    m_log.title = title;
    ++m_log.documents;
    return &m_dc;
}

bool SheetPrinter::startPage() {
    // The size counts finished sheets, so a value of 1 lets the first sheet through and fails the
    // second. An unset value equals no size.
    if (m_log.failsOnSheet == m_log.sheets.size())
        return false;
    m_dc.clear();
    return true;
}

bool SheetPrinter::endPage() {
    m_log.sheets.push_back({m_dc.texts, m_dc.lines, m_dc.picture});
    return true;
}

bool SheetPrinter::endDoc() {
    ++m_log.endedDocuments;
    return true;
}

} // namespace qv
