// A print job from the print helper's side: what it takes from a display, and the geometry of the sheets, worked out
// once when the job begins.

#include "display/QVE2DRangeModel.h"
#include "display/QVEGraphDisplay.h"
#include "display/print/QVEPrintHelper.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/QVEGraph.h"
#include "model/resources/QVEPictureManager.h"
#include "model/resources/QVEResourceMgrMgr.h"
#include "platform/Printer.h"
#include "res/StringTable.h"

#include <cmath>

namespace qv {
namespace {

/// What a job without a selection prints for it.
constexpr QVRect kPlaceholderRect{-20, 20, 20, -20};
/// A sheet keeps at least this much paper between its margins.
constexpr LONG kLeastPaperBetweenMargins = 50;
constexpr double kThousandthsPerInch = 1000;
/// The highest page mark that a sheet can get, by which the band of the page marks is measured.
constexpr StringView kWidestPageMark = u"[1, 1] - B";

bool isCaptionOnTop(QVCOM::QVPrintCaptionPositionEnum position) {
    return position == QVCOM::QVPrintCaptionPositionEnum::TopLeft ||
           position == QVCOM::QVPrintCaptionPositionEnum::TopCenter ||
           position == QVCOM::QVPrintCaptionPositionEnum::TopRight;
}

/// The middle of a span, rounded down, with a span of a given length about it.
std::pair<LONG, LONG> spanAbout(LONG low, LONG high, std::int64_t length) {
    const std::int64_t start = std::int64_t{low} + high >= 0 ? (std::int64_t{low} + high) / 2 - length / 2
                                                             : (std::int64_t{low} + high - 1) / 2 - length / 2;
    return {saturate(start), saturate(start + length)};
}

/// How many sheets a length takes at a scale, each taking `room` of it.
LONG sheetsFor(LONG worldLength, double scale, double room) {
    const double sheets = std::trunc((std::trunc(worldLength * scale) - 1) / room) + 1;
    return sheets >= 1 ? truncateToLong(sheets) : 1;
}

} // namespace

void QVEPrintHelper::setDisplay(QVEGraphDisplay* display) {
    if (!display)
        return;
    printingGraph(display->graph());
    zoomLevel(display->zoomLevel());
    drawingLayerInfo(display->drawingLayerInfo());
    if (printCurrentWindow()) {
        const QVERangeModel& x = display->rangeModel().xRangeModel();
        const QVERangeModel& y = display->rangeModel().yRangeModel();
        logicalPrintRect(QVRect{truncateToLong(x.pageMin()), truncateToLong(y.pageMax()), truncateToLong(x.pageMax()),
                                truncateToLong(y.pageMin())});
    } else if (QVEGraph* const graph = printingGraph(); graph && printSelected()) {
        QVEMemberLists selected;
        graph->appendSelectedObjects(selected);
        QVRect bounds = QVEGraph::boundsOf(selected);
        if (bounds.isEmpty())
            bounds = kPlaceholderRect;
        // A little room, so that the outlines of the selection are not cut.
        logicalPrintRect(QVRect{saturatedDifference(bounds.left, 2), saturatedSum(bounds.top, 2),
                                saturatedSum(bounds.right, 1), saturatedDifference(bounds.bottom, 1)});
    }
}

bool QVEPrintHelper::onPreparePrinting(CPrintInfo* info, CView* view, bool showPrintDialog) {
    if (!info || !view)
        return false;
    if ((!logicalPrintRect() || printSelected()) && scaleBy() == QVCOM::QVPrintScaleByEnum::Pages) {
        const std::int64_t sheets = std::int64_t{columnsToPrint()} * rowsToPrint();
        info->m_pd.nMaxPage = static_cast<WORD>(std::min(sheets, kMostSheets));
    }
    bool prepared = false;
    if (showPrintDialog) {
        prepared = view->doPreparePrinting(*info);
    } else {
        // As for a preview, the framework takes the default printer without asking.
        const bool wasPreview = std::exchange(info->m_bPreview, true);
        prepared = view->doPreparePrinting(*info);
        info->m_bPreview = wasPreview;
    }
    // A cancelled job leaves the caption as it was.
    const String fileName = documentFileName();
    if (prepared && caption() == loadString(StringId::Untitled) && !fileName.empty()) {
        caption(fileName);
        m_substitutedCaption = fileName;
    }
    return prepared;
}

void QVEPrintHelper::onBeginPrinting(CDC* dc, CPrintInfo* info) {
    m_pDC = dc;
    m_pPrintInfo = info;
    m_jobTime = GetLocalTime();
    QVEGraph* const graph = printingGraph();
    if (!graph || !dc || !info) {
        if (info)
            info->m_bContinuePrinting = false;
        return;
    }
    if (!printBackground()) {
        // A job that began again before it ended keeps the background that it took first.
        if (!m_savedBackground)
            m_savedBackground = graph->backgroundPair();
        graph->backgroundPair({});
    }
    m_pageRect = {0, 0, dc->getDeviceCaps(HORZRES), dc->getDeviceCaps(VERTRES)};
    calculateDrawRect();
    calculateLayout();

    if (sheetCount() > kMostSheets) {
        info->m_pd.nMaxPage = 0;
        info->m_bContinuePrinting = false;
    } else {
        info->m_pd.nMaxPage = static_cast<WORD>(sheetCount());
        if (sheetCount() == 1)
            info->m_nNumPreviewPages = 1;
    }
    // A sheet's piece of the world is a whole number of units.
    const auto pieceWidth = m_logicalRect.width() / m_pagesAcross;
    const auto pieceHeight = m_logicalRect.height() / m_pagesDown;
    m_printTransform =
        QVTransform({}, {static_cast<double>(pieceWidth), static_cast<double>(pieceHeight)},
                    {static_cast<double>(m_pageArea.left), static_cast<double>(m_pageArea.top)},
                    {static_cast<double>(m_pageArea.width()), -static_cast<double>(m_pageArea.height())});
}

void QVEPrintHelper::onEndPrinting(CDC* /*dc*/, CPrintInfo* info) {
    m_pDC = nullptr;
    m_pPrintInfo = nullptr;
    QVEGraph* const graph = printingGraph();
    if (info && info->m_bPreview && graph && graph->factory()) {
        auto* const pictures =
            dynamic_cast<QVEPictureManager*>(graph->factory()->resourceMgrMgr().manager(QVEPictureManager::kKind));
        if (pictures)
            pictures->releasePictures();
    }
    undoCaptionSubstitution();
    if (const std::optional<QVTuple> background = std::exchange(m_savedBackground, std::nullopt); background && graph)
        graph->backgroundPair(*background);
}

/// Only the helper's own substitute goes, and only while the caption is still that.
void QVEPrintHelper::undoCaptionSubstitution() {
    if (const std::optional<String> substitute = std::exchange(m_substitutedCaption, std::nullopt);
        substitute && caption() == *substitute)
        caption(loadString(StringId::Untitled));
}

String QVEPrintHelper::documentFileName() const {
    const QVEGraph* const graph = printingGraph();
    const QVEGraphManager* const manager = graph ? graph->graphManager() : nullptr;
    return manager ? manager->fileName() : String();
}

double QVEPrintHelper::convertToPrinterUnits(double screenPixels) const {
    const int printerPixelsPerInch = m_pDC ? m_pDC->getDeviceCaps(LOGPIXELSX) : screenPixelsPerInch;
    return screenPixels * printerPixelsPerInch / screenPixelsPerInch;
}

CFont QVEPrintHelper::printerFont(const LOGFONTW& font) const {
    return CFont(pointFont(font, m_pDC ? m_pDC->getDeviceCaps(LOGPIXELSY) : screenPixelsPerInch));
}

bool QVEPrintHelper::printsSheets() const {
    return printingGraph() && m_pagesAcross >= 1 && m_pagesDown >= 1 && sheetCount() <= kMostSheets;
}

bool QVEPrintHelper::hasGraphArea() const {
    return !m_pageArea.isEmpty() && m_scale > 0 && std::isfinite(m_scale);
}

void QVEPrintHelper::calculateDrawRect() {
    const Paper paper = paperOf(*m_pDC, m_pageRect);
    const RECT margins = marginsOn(paper);
    const POINT offset{paper.unreachable.left, paper.unreachable.top};
    m_drawRect = {saturatedDifference(margins.left, offset.x), saturatedDifference(margins.top, offset.y),
                  saturate(std::int64_t{paper.size.cx} - offset.x - margins.right),
                  saturate(std::int64_t{paper.size.cy} - offset.y - margins.bottom)};

    if (printCaption() && !caption().empty()) {
        calculateCaptionRect();
        const LONG spacing = printerPixels(borderCaptionSpacing());
        if (isCaptionOnTop(captionPosition()))
            m_drawRect.top = saturatedSum(m_captionRect.bottom, spacing);
        else
            m_drawRect.bottom = saturatedDifference(m_captionRect.top, spacing);
    }
}

/// Without the printer's word the printable area is the whole paper.
QVEPrintHelper::Paper QVEPrintHelper::paperOf(const CDC& dc, const RECT& pageRect) {
    POINT offset{};
    POINT size{pageRect.width(), pageRect.height()};
    dc.escape(GETPRINTINGOFFSET, offset);
    dc.escape(GETPHYSPAGESIZE, size);
    return {.size = {size.x, size.y},
            .unreachable = {offset.x, offset.y, saturate(std::int64_t{size.x} - offset.x - pageRect.width()),
                            saturate(std::int64_t{size.y} - offset.y - pageRect.height())}};
}

/// The margins of the options in pixels, from the paper's edges: never within the strip that the printer cannot reach
/// or the band of the page marks, and never beyond the middle of the paper.
RECT QVEPrintHelper::marginsOn(const Paper& paper) {
    const auto pixels = [](LONG thousandths, int pixelsPerInch) {
        return truncateToLong(thousandths / kThousandthsPerInch * pixelsPerInch);
    };
    const int perInchX = m_pDC->getDeviceCaps(LOGPIXELSX);
    const int perInchY = m_pDC->getDeviceCaps(LOGPIXELSY);
    const LONG band = calculatePageNumberSpace();
    const LONG mostAcross = paper.size.cx / 2 - kLeastPaperBetweenMargins;
    const LONG mostDown = paper.size.cy / 2 - kLeastPaperBetweenMargins;
    const auto margin = [band](LONG wanted, LONG unreachable, LONG most) {
        return std::min(std::max(wanted, saturatedSum(band, unreachable)), most);
    };
    return {margin(pixels(m_options.marginLeft, perInchX), paper.unreachable.left, mostAcross),
            margin(pixels(m_options.marginTop, perInchY), paper.unreachable.top, mostDown),
            margin(pixels(m_options.marginRight, perInchX), paper.unreachable.right, mostAcross),
            margin(pixels(m_options.marginBottom, perInchY), paper.unreachable.bottom, mostDown)};
}

int QVEPrintHelper::calculatePageNumberSpace() {
    if (!printPageNumbers() ||
        (scaleBy() == QVCOM::QVPrintScaleByEnum::Pages && numberOfPageColumns() <= 1 && numberOfPageRows() <= 1))
        return 0;
    m_options.pageNumberFont.lfEscapement = 0;
    m_options.pageNumberFont.lfOrientation = 0;
    const LONG height = printerFont(pageNumberFont()).textExtent(kWidestPageMark).cy;
    return saturatedSum(height, printerPixels(borderPageNumberSpacing()));
}

void QVEPrintHelper::calculateCaptionRect() {
    const CFont font = printerFont(captionFont());
    // The caption is measured as it is stored, before its macros are expanded.
    const LONG height = font.measureText(caption(), m_drawRect.width(), DT_WORDBREAK | DT_CENTER).cy;
    m_captionRect = m_drawRect;
    if (isCaptionOnTop(captionPosition()))
        m_captionRect.bottom = saturatedSum(m_drawRect.top, height);
    else
        m_captionRect.top = saturatedDifference(m_drawRect.bottom, height);
}

void QVEPrintHelper::calculateLayout() {
    m_pageArea = m_drawRect;
    if (printBorder())
        m_pageArea = m_pageArea.inflated(saturatedDifference(0, printerPixels(borderWidth())));

    // The window of a display: one sheet, with the window's proportions.
    if (logicalPrintRect() && !printSelected()) {
        m_logicalRect = *logicalPrintRect();
        m_pagesAcross = m_pagesDown = 1;
        fitPageAreaTo(m_logicalRect);
        m_scale = static_cast<double>(m_pageArea.width()) / std::max(m_logicalRect.width(), 1);
        return;
    }
    m_logicalRect = logicalPrintRect() ? *logicalPrintRect() : printingGraph()->bounds();
    if (scaleBy() == QVCOM::QVPrintScaleByEnum::Pages)
        fitIntoPages();
    else
        countPagesAtScale(convertToPrinterUnits(scaleBy() == QVCOM::QVPrintScaleByEnum::ZoomLevel ? zoomLevel() : 1.0));
    if (hasGraphArea())
        coverPages();
}

/// The scale at which the world rectangle fills the pages of the options across or down.
void QVEPrintHelper::fitIntoPages() {
    m_pagesAcross = columnsToPrint();
    m_pagesDown = rowsToPrint();
    // An empty rectangle counts as one unit wide and high.
    const double across = static_cast<double>(m_pageArea.width()) * m_pagesAcross / std::max(m_logicalRect.width(), 1);
    const double down = static_cast<double>(m_pageArea.height()) * m_pagesDown / std::max(m_logicalRect.height(), 1);
    m_scale = down > across ? across : down;
}

/// As many pages as the world rectangle needs at the scale.
void QVEPrintHelper::countPagesAtScale(double scale) {
    m_scale = scale;
    const bool fits = hasGraphArea();
    m_pagesAcross = fits ? sheetsFor(m_logicalRect.width(), m_scale, m_pageArea.width()) : 1;
    m_pagesDown = fits ? sheetsFor(m_logicalRect.height(), m_scale, m_pageArea.height()) : 1;
}

/// Grows or shrinks the world rectangle about its centre to cover the grid of pages exactly.
void QVEPrintHelper::coverPages() {
    const double width = std::trunc(static_cast<double>(m_pageArea.width()) * m_pagesAcross / m_scale);
    const double height = std::trunc(static_cast<double>(m_pageArea.height()) * m_pagesDown / m_scale);
    if (width >= 0 && width <= std::numeric_limits<LONG>::max()) {
        const auto [left, right] = spanAbout(m_logicalRect.left, m_logicalRect.right, static_cast<std::int64_t>(width));
        m_logicalRect.left = left;
        m_logicalRect.right = right;
    }
    if (height >= 0 && height <= std::numeric_limits<LONG>::max()) {
        const auto [bottom, top] =
            spanAbout(m_logicalRect.bottom, m_logicalRect.top, static_cast<std::int64_t>(height));
        m_logicalRect.bottom = bottom;
        m_logicalRect.top = top;
    }
}

/// Narrows the page area to the proportions of the world rectangle, leaving equal strips on both sides.
void QVEPrintHelper::fitPageAreaTo(const QVRect& world) {
    if (m_pageArea.isEmpty())
        return;
    const double areaAspect = static_cast<double>(m_pageArea.width()) / m_pageArea.height();
    const double worldAspect = static_cast<double>(std::max(world.width(), 1)) / std::max(world.height(), 1);
    if (areaAspect > worldAspect) {
        const LONG shrink = (m_pageArea.width() - truncateToLong(m_pageArea.height() * worldAspect)) / 2;
        m_pageArea = m_pageArea.inflated(-shrink, 0);
    } else {
        const LONG shrink = (m_pageArea.height() - truncateToLong(m_pageArea.width() / worldAspect)) / 2;
        m_pageArea = m_pageArea.inflated(0, -shrink);
    }
}

} // namespace qv
