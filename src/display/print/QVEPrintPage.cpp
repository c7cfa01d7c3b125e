// One sheet of a print job: its piece of the graph, then the border, the crop marks, the page marks and the caption.

#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/print/QVEPrintHelper.h"
#include "model/QVEGraphManager.h"
#include "model/objects/QVEGraph.h"
#include "platform/Printer.h"
#include "res/StringTable.h"

#include <array>

namespace qv {
namespace {

/// Page marks on the left and right sides run downward.
constexpr LONG kDownward = -900;
/// What the caption's "%TIME%" shows, in at most this many characters.
constexpr StringView kTimePicture = u"h':'mm':'ss tt";
constexpr size_t kLongestTime = 15;

/// A layer switch that a print option can turn off for the job.
struct PrintedLayer {
    bool (QVEDrawingLayerInfo::*isOn)() const;
    void (QVEDrawingLayerInfo::*turn)(bool);
    bool printed;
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

UINT captionAlignment(QVEPrintCaptionPosition position) {
    switch (position) {
    case QVEPrintCaptionPosition::TopLeft:
    case QVEPrintCaptionPosition::BottomLeft: return DT_LEFT;
    case QVEPrintCaptionPosition::TopCenter:
    case QVEPrintCaptionPosition::BottomCenter: return DT_CENTER;
    default: return DT_RIGHT;
    }
}

String dateText(const SYSTEMTIME& time) {
    return toString(time.wMonth) + u"/" + toString(time.wDay) + u"/" + toString(time.wYear);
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
    const std::array<PrintedLayer, 4> printed{{
        {&QVEDrawingLayerInfo::showBackground, &QVEDrawingLayerInfo::showBackground, printBackground()},
        {&QVEDrawingLayerInfo::showGridLayer, &QVEDrawingLayerInfo::showGridLayer, printGrid()},
        {&QVEDrawingLayerInfo::showPorts, &QVEDrawingLayerInfo::showPorts, printPorts()},
        {&QVEDrawingLayerInfo::showConnectors, &QVEDrawingLayerInfo::showConnectors, printConnectors()},
    }};
    // A layer that is off stays off on paper.
    std::array<bool, 4> wasOn{};
    for (size_t i = 0; i < printed.size(); ++i) {
        wasOn[i] = (*layers.*printed[i].isOn)();
        if (wasOn[i])
            (*layers.*printed[i].turn)(printed[i].printed);
    }

    // Lengths that views give in pixels come out as long on paper as on a screen at actual size.
    const double previousScale = graph.deviceScale();
    if (const double scale = m_printTransform.horizontalScale(); scale > 0)
        graph.deviceScale(convertToPrinterUnits(1) / scale);
    const bool isPreview = m_pPrintInfo && m_pPrintInfo->m_bPreview;
    QVEDrawInfo drawInfo(nullptr, dc, m_printTransform, *layers, m_pageArea,
                         isPreview ? QVEDrawTarget::PrintPreview : QVEDrawTarget::Printer);
    if (printSelected())
        graph.drawSelection(drawInfo);
    else
        graph.draw(drawInfo);
    graph.deviceScale(previousScale);

    for (size_t i = 0; i < printed.size(); ++i)
        (*layers.*printed[i].turn)(wasOn[i]);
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
    const LONG inset = (width - 1) / 2 + 1;
    const RECT line = m_drawRect.inflated(-inset);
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
    const LONG inset = borderLine - ((width - 1) / 2 + 1);
    const RECT line = m_drawRect.inflated(-inset);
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
    const LONG reach =
        printerPixels(borderWidth()) - printerPixels(borderPageNumberSpacing()) - printerPixels(cropMarkWidth());
    const LONG middleX = m_drawRect.center().x - extent.cx / 2;
    const LONG middleY = m_drawRect.center().y - extent.cx / 2;
    POINT anchor;
    switch (side) {
    case QVEPageSide::Left: anchor = {m_drawRect.left + reach, middleY}; break;
    case QVEPageSide::Right: anchor = {m_drawRect.right - reach + extent.cy, middleY}; break;
    case QVEPageSide::Top: anchor = {middleX, m_drawRect.top - extent.cy + reach}; break;
    case QVEPageSide::Bottom: anchor = {middleX, m_drawRect.bottom - reach}; break;
    }
    m_pDC->drawText(text, RECT::at(anchor, extent), DT_CENTER | DT_NOCLIP);
}

void QVEPrintHelper::drawCaption() {
    const ScopedFont selected(*m_pDC, printerFont(captionFont()), captionColor());
    m_pDC->drawText(expandedCaption(), m_captionRect, captionAlignment(captionPosition()) | DT_WORDBREAK);
}

String QVEPrintHelper::expandedCaption() const {
    const QVEGraph& graph = *printingGraph();
    const QVEGraphManager* const manager = graph.graphManager();
    const String fileName = manager ? manager->fileName() : String();
    String time = formatTime(m_jobTime, kTimePicture);
    time.resize(std::min(time.size(), kLongestTime));

    String text = caption();
    text = replaceAll(text, u"%FILE%", fileName.empty() ? loadString(StringId::Untitled) : fileName);
    text = replaceAll(text, u"%PAGE%", toString((std::int64_t{m_currentRow} - 1) * m_pagesAcross + m_currentColumn));
    text = replaceAll(text, u"%PAGECOUNT%", toString(sheetCount()));
    text = replaceAll(text, u"%DATE%", dateText(m_jobTime));
    text = replaceAll(text, u"%TIME%", time);
    return replaceAll(text, u"%GRAPHNAME%", graph.name());
}

} // namespace qv
