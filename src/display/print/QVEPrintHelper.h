#pragma once

#include "platform/LogFont.h"
#include "toolkit/util/QVRect.h"
#include "toolkit/util/oml/QVOMLObject.h"

#include <optional>

namespace qv {

class QVEDrawingLayerInfo;
class QVEGraph;
class QVEGraphManager;
class QVGrammar;

/// How a drawing is scaled onto the pages. Any other value acts as `ActualSize`.
enum class QVEPrintScaleBy : LONG {
    Pages = 0,      ///< To fill the given number of page columns and rows.
    ActualSize = 1, ///< One world unit is as large as one screen pixel.
    ZoomLevel = 2,
};

enum class QVEPrintCaptionPosition : LONG {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomCenter = 4,
    BottomRight = 5,
};

/// Decides how a graph is printed. Its graph manager saves the options with the graphs; reading a file changes those
/// that the file holds. No setter checks its value. Widths and spacings are in screen pixels, and the heights of the
/// fonts in tenths of a point.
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

    QVEPrintScaleBy scaleBy() const { return m_options.scaleBy; }
    void scaleBy(QVEPrintScaleBy value) { m_options.scaleBy = value; }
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
    QVEPrintCaptionPosition captionPosition() const { return m_options.captionPosition; }
    void captionPosition(QVEPrintCaptionPosition value) { m_options.captionPosition = value; }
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

    // The graph file.

    /// Declares the "printHelper" object and its fields.
    static void registerGrammar(QVGrammar& grammar);
    StringView objectKind() const override;
    void writeAttributes(QVOMLFile& file) override;
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;

private:
    /// What is copied and saved.
    struct Options {
        Options();

        /// Calls `visit(key, option)` for each option that has a key of its own, in the order of the file.
        template <class Visit>
        void forEachField(Visit visit);

        QVEPrintScaleBy scaleBy = QVEPrintScaleBy::Pages;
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
        QVEPrintCaptionPosition captionPosition = QVEPrintCaptionPosition::BottomRight;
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
};

} // namespace qv
