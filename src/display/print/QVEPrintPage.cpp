// One sheet of a print job: its piece of the graph, then the border, the crop marks, the page marks and the caption.

#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/print/QVEPrintHelper.h"
#include "model/objects/QVEGraph.h"
#include "platform/Printer.h"
#include "res/StringTable.h"

#include <array>
#include <cmath>

namespace qv {
namespace {

/// Page marks on the left and right sides run downward.
constexpr LONG kDownward = -900;
/// What the caption's "%TIME%" shows, in at most this many characters.
constexpr StringView kTimePicture = u"h':'mm':'ss tt";
constexpr size_t kLongestTime = 15;

/// Turns the layers of a sheet off that the print options leave out, until the end of the scope. A layer that is off
/// stays off on paper.
class ScopedPrintLayers {
public:
    ScopedPrintLayers(QVEDrawingLayerInfo& layers, const std::array<bool, 4>& printed) : m_layers(layers) {
        for (size_t i = 0; i < kSwitches.size(); ++i) {
            m_wasOn[i] = (layers.*kSwitches[i].isOn)();
            if (m_wasOn[i])
                (layers.*kSwitches[i].turn)(printed[i]);
        }
    }
    ScopedPrintLayers(const ScopedPrintLayers&) = delete;
    ScopedPrintLayers& operator=(const ScopedPrintLayers&) = delete;
    ~ScopedPrintLayers() {
        for (size_t i = 0; i < kSwitches.size(); ++i)
            (m_layers.*kSwitches[i].turn)(m_wasOn[i]);
    }

private:
    struct Switch {
        bool (QVEDrawingLayerInfo::*isOn)() const;
        void (QVEDrawingLayerInfo::*turn)(bool);
    };
    /// Background, grid, ports and connectors.
    static constexpr std::array<Switch, 4> kSwitches{{
        {&QVEDrawingLayerInfo::showBackground, &QVEDrawingLayerInfo::showBackground},
        {&QVEDrawingLayerInfo::showGridLayer, &QVEDrawingLayerInfo::showGridLayer},
        {&QVEDrawingLayerInfo::showPorts, &QVEDrawingLayerInfo::showPorts},
        {&QVEDrawingLayerInfo::showConnectors, &QVEDrawingLayerInfo::showConnectors},
    }};

    QVEDrawingLayerInfo& m_layers;
    std::array<bool, 4> m_wasOn{};
};

/// Has the graph measure the pixels that views give as long on paper as on a screen at actual size, until the end of
/// the scope.
class ScopedDeviceScale {
public:
    ScopedDeviceScale(QVEGraph& graph, double worldUnitsPerPixel) : m_graph(graph), m_previous(graph.deviceScale()) {
        if (worldUnitsPerPixel > 0 && std::isfinite(worldUnitsPerPixel))
            graph.deviceScale(worldUnitsPerPixel);
    }
    ScopedDeviceScale(const ScopedDeviceScale&) = delete;
    ScopedDeviceScale& operator=(const ScopedDeviceScale&) = delete;
    ~ScopedDeviceScale() { m_graph.deviceScale(m_previous); }

private:
    QVEGraph& m_graph;
    double m_previous;
};

StringId pageMarkLetter(QVEPageSide side) {
    switch (side) {
    case QVEPageSide::Right: return StringId::PageMarkRight;
    case QVEPageSide::Top: return StringId::PageMarkTop;
    case QVEPageSide::Left: return StringId::PageMarkLeft;
    case QVEPageSide::Bottom: break;
    }
    return StringId::PageMarkBottom;
}

UINT captionAlignment(QVCOM::QVPrintCaptionPositionEnum position) {
    switch (position) {
    case QVCOM::QVPrintCaptionPositionEnum::TopLeft:
    case QVCOM::QVPrintCaptionPositionEnum::BottomLeft: return DT_LEFT;
    case QVCOM::QVPrintCaptionPositionEnum::TopCenter:
    case QVCOM::QVPrintCaptionPositionEnum::BottomCenter: return DT_CENTER;
    default: return DT_RIGHT;
    }
}

String dateText(const SYSTEMTIME& time) {
    return toString(time.wMonth) + u"/" + toString(time.wDay) + u"/" + toString(time.wYear);
}

/// How far inside a rectangle the centre of a line of that width lies, so that the line stays within it.
std::int64_t halfLineInset(LONG width) {
    return (std::int64_t{width} - 1) / 2 + 1;
}

} // namespace

void QVEPrintHelper::onPrint(CDC* dc, CPrintInfo* info) {
    if (!dc || !info || !printsSheets())
        return;
    m_pDC = dc;
    // Sheets run row by row.
    const UINT sheet = info->m_nCurPage - 1;
    const UINT column = sheet % static_cast<UINT>(m_pagesAcross);
    const UINT row = sheet / static_cast<UINT>(m_pagesAcross);
    if (row >= static_cast<UINT>(m_pagesDown))
        return;
    const QVDTuple pieceSize = m_printTransform.worldExtent();
    m_printTransform.worldOrigin(
        {m_logicalRect.left + std::trunc(pieceSize.x * column), m_logicalRect.top - std::trunc(pieceSize.y * row)});
    m_currentColumn = static_cast<LONG>(column) + 1;
    m_currentRow = static_cast<LONG>(row) + 1;

    preDrawPage();
    if (hasGraphArea())
        drawGraph();
    drawDecorations();
    postDrawPage();
}

void QVEPrintHelper::drawGraph() {
    QVEGraph& graph = *printingGraph();
    CDC& dc = *m_pDC;
    // A preview's surface takes the printer's coordinates too, so the page area needs no conversion for it.
    const ScopedClip clip(dc, m_pageArea);
    const Ref<QVEDrawingLayerInfo> layers = m_pDrawingLayerInfo ? m_pDrawingLayerInfo : makeRef<QVEDrawingLayerInfo>();
    const ScopedPrintLayers printedLayers(*layers, {printBackground(), printGrid(), printPorts(), printConnectors()});
    const ScopedDeviceScale scale(graph, convertToPrinterUnits(1) / m_printTransform.horizontalScale());

    const bool isPreview = m_pPrintInfo && m_pPrintInfo->m_bPreview;
    QVEDrawInfo drawInfo(nullptr, dc, m_printTransform, *layers, m_pageArea,
                         isPreview ? QVEDrawTarget::PrintPreview : QVEDrawTarget::Printer);
    if (printSelected())
        graph.drawSelection(drawInfo);
    else
        graph.draw(drawInfo);
}

void QVEPrintHelper::drawDecorations() {
    if (m_pagesAcross > 1 || m_pagesDown > 1) {
        if (printCropMarks())
            drawCropMarks();
        if (printPageNumbers())
            drawPageNumbers();
    }
    if (printBorder())
        drawBorder();
    if (printCaption() && !caption().empty())
        drawCaption();
}

CPen QVEPrintHelper::geometricPen(LONG width, COLORREF color) {
    return {.color = color, .width = width, .style = PenStyle::Solid, .cap = PenCap::Square, .join = PenJoin::Round};
}

void QVEPrintHelper::drawLine(POINT from, POINT to) {
    m_pDC->line(from, to);
}

/// Only the outer sides of the grid get a border, so that it runs round the whole poster.
void QVEPrintHelper::drawBorder() {
    const LONG width = printerPixels(borderWidth());
    const LONG inset = saturate(halfLineInset(width));
    const RECT line = m_drawRect.inflated(saturatedDifference(0, inset));
    const ScopedTools tools(*m_pDC, geometricPen(width, borderColor()), CBrush{borderColor()});
    if (m_currentColumn == 1)
        drawLine({line.left, line.top}, {line.left, line.bottom});
    if (m_currentColumn == m_pagesAcross)
        drawLine({line.right, line.top}, {line.right, line.bottom});
    if (m_currentRow == 1)
        drawLine({line.left, line.top}, {line.right, line.top});
    if (m_currentRow == m_pagesDown)
        drawLine({line.left, line.bottom}, {line.right, line.bottom});
}

/// Crop marks stand on the inner sides, where the sheet meets a neighbour.
void QVEPrintHelper::drawCropMarks() {
    const LONG borderLine = printerPixels(borderWidth());
    const LONG width = printerPixels(cropMarkWidth());
    const LONG inset = saturate(borderLine - halfLineInset(width));
    const RECT line = m_drawRect.inflated(saturatedDifference(0, inset));
    const ScopedTools tools(*m_pDC, geometricPen(width, cropMarkColor()), CBrush{cropMarkColor()});
    if (m_currentColumn != 1)
        drawCropMark({line.left, line.top}, {line.left, line.bottom});
    if (m_currentColumn != m_pagesAcross)
        drawCropMark({line.right, line.top}, {line.right, line.bottom});
    if (m_currentRow != 1)
        drawCropMark({line.left, line.top}, {line.right, line.top});
    if (m_currentRow != m_pagesDown)
        drawCropMark({line.left, line.bottom}, {line.right, line.bottom});
}

/// Marks both ends of a side, and leaves its middle empty.
void QVEPrintHelper::drawCropMark(POINT from, POINT to) {
    // The length is in inches of the printer, not in screen pixels.
    const LONG length = truncateToLong(cropMarkLength() * m_pDC->getDeviceCaps(LOGPIXELSX));
    if (from.x == to.x) {
        const LONG n = std::min(length, saturatedDifference(to.y, from.y));
        drawLine(from, {from.x, saturatedSum(from.y, n)});
        drawLine({from.x, saturatedDifference(to.y, n)}, to);
    } else {
        const LONG n = std::min(length, saturatedDifference(to.x, from.x));
        drawLine(from, {saturatedSum(from.x, n), from.y});
        drawLine({saturatedDifference(to.x, n), from.y}, to);
    }
}

void QVEPrintHelper::drawPageNumbers() {
    const auto mark = [this](LONG escapement, QVEPageSide side) {
        m_options.pageNumberFont.lfEscapement = escapement;
        m_options.pageNumberFont.lfOrientation = escapement;
        drawPageNumber(side);
    };
    if (m_currentColumn != 1)
        mark(kDownward, QVEPageSide::Left);
    if (m_currentColumn != m_pagesAcross)
        mark(kDownward, QVEPageSide::Right);
    if (m_currentRow != 1)
        mark(0, QVEPageSide::Top);
    if (m_currentRow != m_pagesDown)
        mark(0, QVEPageSide::Bottom);
}

/// Tells which sheet lies beyond a side: "[ row, column ] - side" of this sheet.
void QVEPrintHelper::drawPageNumber(QVEPageSide side) {
    const CFont font = printerFont(pageNumberFont());
    const ScopedFont selected(*m_pDC, font, pageNumberColor());
    const String text = u"[ " + toString(m_currentRow) + u", " + toString(m_currentColumn) + u" ] - " +
                        String(loadString(pageMarkLetter(side)));
    const SIZE extent = font.textExtent(text);
    // In 64 bits, since each length may be as long as a coordinate.
    const std::int64_t reach = std::int64_t{printerPixels(borderWidth())} - printerPixels(borderPageNumberSpacing()) -
                               printerPixels(cropMarkWidth());
    const LONG middleX = saturate(std::int64_t{m_drawRect.center().x} - extent.cx / 2);
    const LONG middleY = saturate(std::int64_t{m_drawRect.center().y} - extent.cx / 2);
    POINT anchor;
    switch (side) {
    case QVEPageSide::Left: anchor = {saturate(m_drawRect.left + reach), middleY}; break;
    case QVEPageSide::Right: anchor = {saturate(m_drawRect.right - reach + extent.cy), middleY}; break;
    case QVEPageSide::Top: anchor = {middleX, saturate(m_drawRect.top + (reach - extent.cy))}; break;
    case QVEPageSide::Bottom: anchor = {middleX, saturate(m_drawRect.bottom - reach)}; break;
    }
    m_pDC->drawText(text, RECT::at(anchor, extent), DT_CENTER | DT_NOCLIP);
}

void QVEPrintHelper::drawCaption() {
    const ScopedFont selected(*m_pDC, printerFont(captionFont()), captionColor());
    m_pDC->drawText(expandedCaption(), m_captionRect, captionAlignment(captionPosition()) | DT_WORDBREAK);
}

String QVEPrintHelper::expandedCaption() const {
    const String fileName = documentFileName();
    String time = formatTime(m_jobTime, kTimePicture);
    time.resize(std::min(time.size(), kLongestTime));

    String text = caption();
    text = replaceAll(text, u"%FILE%", fileName.empty() ? loadString(StringId::Untitled) : fileName);
    text = replaceAll(text, u"%PAGE%", toString((std::int64_t{m_currentRow} - 1) * m_pagesAcross + m_currentColumn));
    text = replaceAll(text, u"%PAGECOUNT%", toString(sheetCount()));
    text = replaceAll(text, u"%DATE%", dateText(m_jobTime));
    text = replaceAll(text, u"%TIME%", time);
    return replaceAll(text, u"%GRAPHNAME%", printingGraph()->name());
}

} // namespace qv
