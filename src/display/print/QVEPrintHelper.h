#pragma once

#include "platform/LogFont.h"
#include "platform/SystemTime.h"
#include "toolkit/util/QVRect.h"
#include "toolkit/util/QVTransform.h"
#include "toolkit/util/oml/QVOMLObject.h"

#include <optional>

namespace qv {

class CDC;
class CFont;
class CView;
class QVEDrawingLayerInfo;
class QVEGraph;
class QVEGraphDisplay;
class QVEGraphManager;
class QVGrammar;
struct CPrintInfo;
struct CPen;

namespace QVCOM {
/// How a drawing is scaled onto the pages. Any other value acts as `ActualSize`.
enum class QVPrintScaleByEnum : LONG {
    Pages = 0,      ///< To fill the given number of page columns and rows.
    ActualSize = 1, ///< One world unit is as large as one screen pixel.
    ZoomLevel = 2,
};
} // namespace QVCOM

namespace QVCOM {
enum class QVPrintCaptionPositionEnum : LONG {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomCenter = 4,
    BottomRight = 5,
};
} // namespace QVCOM

/// The side of a sheet on which a page mark stands.
enum class QVEPageSide : int { Right = 0, Top = 1, Left = 2, Bottom = 3 };

/// Decides how a graph is printed, and prints it over a grid of sheets like a poster: a border round the whole, crop
/// marks and page marks where sheets meet, and a caption on every sheet.
///
/// Its graph manager saves the options with the graphs; reading a file changes those that the file holds. No setter
/// checks its value. Widths and spacings are in screen pixels, and the heights of the fonts in tenths of a point.
///
/// A host's view forwards the four steps of its print loop to `onPreparePrinting`, `onBeginPrinting`, `onPrint` for
/// each sheet and `onEndPrinting`, after `setDisplay` if the job should print what a display shows. The geometry of a
/// job is worked out once, when it begins; device lengths are the printer's pixels.
class QVEPrintHelper : public QVOMLObject {
public:
    QVEPrintHelper();
    /// Both copy as `copyOptions` does.
    QVEPrintHelper(const QVEPrintHelper& other);
    QVEPrintHelper& operator=(const QVEPrintHelper& other);
    ~QVEPrintHelper() override;

    /// Copies the printing graph and every option but `cropMarkLength`.
    void copyOptions(const QVEPrintHelper& other);

    /// The manager that holds the helper, or null.
    QVEGraphManager* graphManager() const;
    void graphManager(QVEGraphManager* manager);

    // What is printed.

    /// Null once the graph has been disposed of.
    QVEGraph* printingGraph() const;
    void printingGraph(QVEGraph* graph);
    /// The layer switches to print with, usually a display's; null prints every layer.
    QVEDrawingLayerInfo* drawingLayerInfo() const { return m_pDrawingLayerInfo; }
    void drawingLayerInfo(QVEDrawingLayerInfo* layers);
    /// The part of the world to print; null stands for the whole graph.
    const QVRect* logicalPrintRect() const {
        return m_options.logicalPrintRect ? &*m_options.logicalPrintRect : nullptr;
    }
    void logicalPrintRect(const QVRect& rect) { m_options.logicalPrintRect = rect; }
    void clearLogicalPrintRect() { m_options.logicalPrintRect.reset(); }
    /// Switching either of these two off also clears the logical print rectangle.
    bool printCurrentWindow() const { return m_options.printCurrentWindow; }
    void printCurrentWindow(bool on);
    bool printSelected() const { return m_options.printSelected; }
    void printSelected(bool on);
    bool printBackground() const { return m_options.printBackground; }
    void printBackground(bool on) { m_options.printBackground = on; }
    bool printGrid() const { return m_options.printGrid; }
    void printGrid(bool on) { m_options.printGrid = on; }
    bool printPorts() const { return m_options.printPorts; }
    void printPorts(bool on) { m_options.printPorts = on; }
    bool printConnectors() const { return m_options.printConnectors; }
    void printConnectors(bool on) { m_options.printConnectors = on; }

    // Scale and pages.

    QVCOM::QVPrintScaleByEnum scaleBy() const { return m_options.scaleBy; }
    void scaleBy(QVCOM::QVPrintScaleByEnum value) { m_options.scaleBy = value; }
    double zoomLevel() const { return m_options.zoomLevel; }
    void zoomLevel(double value) { m_options.zoomLevel = value; }
    LONG numberOfPageColumns() const { return m_options.numberOfPageColumns; }
    void numberOfPageColumns(LONG value) { m_options.numberOfPageColumns = value; }
    LONG numberOfPageRows() const { return m_options.numberOfPageRows; }
    void numberOfPageRows(LONG value) { m_options.numberOfPageRows = value; }
    /// From each edge of the paper, in thousandths of an inch.
    RECT margins() const {
        return {m_options.marginLeft, m_options.marginTop, m_options.marginRight, m_options.marginBottom};
    }
    void margins(LONG left, LONG top, LONG right, LONG bottom);

    // The caption.

    bool printCaption() const { return m_options.printCaption; }
    void printCaption(bool on) { m_options.printCaption = on; }
    const String& caption() const { return m_options.caption; }
    void caption(StringView text) { m_options.caption = text; }
    const LOGFONTW& captionFont() const { return m_options.captionFont; }
    void captionFont(const LOGFONTW& font) { m_options.captionFont = font; }
    COLORREF captionColor() const { return m_options.captionColor; }
    void captionColor(COLORREF color) { m_options.captionColor = color; }
    QVCOM::QVPrintCaptionPositionEnum captionPosition() const { return m_options.captionPosition; }
    void captionPosition(QVCOM::QVPrintCaptionPositionEnum value) { m_options.captionPosition = value; }
    double borderCaptionSpacing() const { return m_options.borderCaptionSpacing; }
    void borderCaptionSpacing(double value) { m_options.borderCaptionSpacing = value; }

    // The border, and the marks where pages meet.

    bool printBorder() const { return m_options.printBorder; }
    void printBorder(bool on) { m_options.printBorder = on; }
    double borderWidth() const { return m_options.borderWidth; }
    void borderWidth(double value) { m_options.borderWidth = value; }
    COLORREF borderColor() const { return m_options.borderColor; }
    void borderColor(COLORREF color) { m_options.borderColor = color; }
    bool printCropMarks() const { return m_options.printCropMarks; }
    void printCropMarks(bool on) { m_options.printCropMarks = on; }
    double cropMarkWidth() const { return m_options.cropMarkWidth; }
    void cropMarkWidth(double value) { m_options.cropMarkWidth = value; }
    /// In inches. It is neither copied nor saved.
    double cropMarkLength() const { return m_cropMarkLength; }
    void cropMarkLength(double inches) { m_cropMarkLength = inches; }
    COLORREF cropMarkColor() const { return m_options.cropMarkColor; }
    void cropMarkColor(COLORREF color) { m_options.cropMarkColor = color; }
    bool printPageNumbers() const { return m_options.printPageNumbers; }
    void printPageNumbers(bool on) { m_options.printPageNumbers = on; }
    const LOGFONTW& pageNumberFont() const { return m_options.pageNumberFont; }
    void pageNumberFont(const LOGFONTW& font) { m_options.pageNumberFont = font; }
    COLORREF pageNumberColor() const { return m_options.pageNumberColor; }
    void pageNumberColor(COLORREF color) { m_options.pageNumberColor = color; }
    double borderPageNumberSpacing() const { return m_options.borderPageNumberSpacing; }
    void borderPageNumberSpacing(double value) { m_options.borderPageNumberSpacing = value; }

    // Printing.

    /// Takes the graph, the zoom and the layer switches of the display, and with `printCurrentWindow` the world area
    /// that it shows, or with `printSelected` the area of the selection, as the logical print rectangle. Null does
    /// nothing.
    void setDisplay(QVEGraphDisplay* display);
    /// Sets the dialog's page count, has the view prepare the job (with the print dialog, or else for the default
    /// printer) and answers what the view answers. A caption that is "Untitled" then shows the document's file name
    /// until the job ends.
    bool onPreparePrinting(CPrintInfo* info, CView* view, bool showPrintDialog);
    /// Keeps the job and works out the sheets. Without a printing graph, or with more sheets than a print dialog can
    /// count, the job ends before its first sheet.
    void onBeginPrinting(CDC* dc, CPrintInfo* info);
    /// Prints the sheet `m_nCurPage` of the info.
    void onPrint(CDC* dc, CPrintInfo* info);
    /// Ends the job and puts back what it changed: the caption and the graph's background.
    void onEndPrinting(CDC* dc, CPrintInfo* info);

    /// A length in screen pixels, in the printer's.
    double convertToPrinterUnits(double screenPixels) const;

    // The job. The fields are set from `onBeginPrinting` to `onEndPrinting`.

    CDC* dc() const { return m_pDC; }
    void dc(CDC* dc) { m_pDC = dc; }
    CPrintInfo* printInfo() const { return m_pPrintInfo; }
    void printInfo(CPrintInfo* info) { m_pPrintInfo = info; }
    /// The part of the sheet that the printer reaches.
    const RECT& pageRect() const { return m_pageRect; }
    /// Inside the margins and outside the caption: the border and the marks are placed around it.
    const RECT& drawRect() const { return m_drawRect; }
    const RECT& captionRect() const { return m_captionRect; }
    /// Where a sheet's piece of the graph goes.
    const RECT& pageArea() const { return m_pageArea; }
    /// The world area of the whole poster.
    const QVRect& logicalRect() const { return m_logicalRect; }
    /// From the world to the present sheet.
    const QVTransform& printTransform() const { return m_printTransform; }
    LONG pagesAcross() const { return m_pagesAcross; }
    void pagesAcross(LONG count) { m_pagesAcross = count; }
    LONG pagesDown() const { return m_pagesDown; }
    void pagesDown(LONG count) { m_pagesDown = count; }
    /// Where the present sheet lies in the grid, counting from 1.
    LONG currentColumn() const { return m_currentColumn; }
    void currentColumn(LONG column) { m_currentColumn = column; }
    LONG currentRow() const { return m_currentRow; }
    void currentRow(LONG row) { m_currentRow = row; }
    /// The graph's background while a job without background runs.
    std::optional<QVTuple> savedBackground() const { return m_savedBackground; }
    /// When the job began, for the caption.
    const SYSTEMTIME& jobTime() const { return m_jobTime; }

    // The graph file.

    /// Declares the "printHelper" object and its fields.
    static void registerGrammar(QVGrammar& grammar);
    StringView objectKind() const override;
    void writeAttributes(QVOMLFile& file) override;
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;

protected:
    // The steps of a job, which a derived helper may change or extend.

    void calculateDrawRect();
    void calculateCaptionRect();
    void calculateLayout();
    /// The height of the page marks with their spacing; 0 without them.
    int calculatePageNumberSpace();
    void drawGraph();
    void drawDecorations();
    virtual void drawBorder();
    virtual void drawCropMarks();
    virtual void drawPageNumbers();
    virtual void drawCaption();
    /// Called before and after each sheet is drawn; they do nothing here.
    virtual void preDrawPage() {}
    virtual void postDrawPage() {}
    void drawCropMark(POINT from, POINT to);
    void drawLine(POINT from, POINT to);
    void drawPageNumber(QVEPageSide side);

private:
    /// The paper of a sheet, and the widths of the strips along its left, top, right and bottom edges that the printer
    /// cannot reach, in device pixels.
    struct Paper {
        SIZE size;
        RECT unreachable;
    };
    static Paper paperOf(const CDC& dc, const RECT& pageRect);

    /// The most sheets that a print dialog can count.
    static constexpr std::int64_t kMostSheets = 0xFFFF;

    /// The page counts of the options, of which a count below 1 acts as 1.
    LONG columnsToPrint() const { return std::max(m_options.numberOfPageColumns, 1); }
    LONG rowsToPrint() const { return std::max(m_options.numberOfPageRows, 1); }
    std::int64_t sheetCount() const { return std::int64_t{m_pagesAcross} * m_pagesDown; }
    /// Whether the job draws its sheets: it has a graph, and not too many of them.
    bool printsSheets() const;
    /// Whether the graph has room on the sheets and a scale to be drawn at.
    bool hasGraphArea() const;
    /// The font for the printer, from a description in tenths of a point.
    CFont printerFont(const LOGFONTW& font) const;
    /// A line width in screen pixels, for the printer and whole.
    LONG printerPixels(double screenPixels) const { return truncateToLong(convertToPrinterUnits(screenPixels)); }
    /// The pen of the border and the crop marks.
    static CPen geometricPen(LONG width, COLORREF color);
    RECT marginsOn(const Paper& paper);
    void fitIntoPages();
    void countPagesAtScale(double scale);
    void coverPages();
    void fitPageAreaTo(const QVRect& world);
    /// The file name of the document that holds the printing graph; empty without one.
    String documentFileName() const;
    String expandedCaption() const;
    void undoCaptionSubstitution();

    /// What is copied and saved.
    struct Options {
        Options();

        /// Calls `visit(key, option)` for each option that has a key of its own, in the order of the file.
        template <class Visit>
        void forEachField(Visit visit);

        QVCOM::QVPrintScaleByEnum scaleBy = QVCOM::QVPrintScaleByEnum::Pages;
        double zoomLevel = 1;
        LONG numberOfPageColumns = 1;
        LONG numberOfPageRows = 1;
        bool printCurrentWindow = false;
        bool printBackground = true;
        bool printGrid = true;
        bool printPorts = true;
        bool printConnectors = true;
        bool printSelected = false;
        bool printCaption = true;
        String caption;
        LOGFONTW captionFont;
        COLORREF captionColor = 0;
        QVCOM::QVPrintCaptionPositionEnum captionPosition = QVCOM::QVPrintCaptionPositionEnum::BottomRight;
        double borderCaptionSpacing = 15;
        LONG marginLeft = 500;
        LONG marginRight = 500;
        LONG marginTop = 500;
        LONG marginBottom = 500;
        bool printBorder = true;
        double borderWidth = 1;
        COLORREF borderColor = 0;
        bool printCropMarks = true;
        double cropMarkWidth = 1;
        COLORREF cropMarkColor = 0;
        bool printPageNumbers = true;
        LOGFONTW pageNumberFont;
        COLORREF pageNumberColor = 0;
        double borderPageNumberSpacing = 3;
        std::optional<QVRect> logicalPrintRect;
    };

    bool readLogicalPrintRect(const QVOMLAttribute& attribute);

    Options m_options;
    double m_cropMarkLength = 1;
    WeakRef<QVEGraph> m_pPrintingGraph;
    WeakRef<QVEGraphManager> m_pGraphManager;
    Ref<QVEDrawingLayerInfo> m_pDrawingLayerInfo;

    CDC* m_pDC = nullptr;
    CPrintInfo* m_pPrintInfo = nullptr;
    RECT m_pageRect;
    RECT m_drawRect;
    RECT m_captionRect;
    RECT m_pageArea;
    QVRect m_logicalRect{-20, 20, 20, -20};
    QVTransform m_printTransform;
    /// Printer pixels per world unit.
    double m_scale = 0;
    LONG m_pagesAcross = 1;
    LONG m_pagesDown = 1;
    LONG m_currentColumn = 1;
    LONG m_currentRow = 1;
    std::optional<QVTuple> m_savedBackground;
    SYSTEMTIME m_jobTime;
    /// The file name that `onPreparePrinting` put in place of "Untitled", while it is the caption.
    std::optional<String> m_substitutedCaption;
};

} // namespace qv
