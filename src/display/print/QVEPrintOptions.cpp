// The print helper's options, and their place in a graph file.

#include "display/QVEDrawingLayerInfo.h"
#include "display/print/QVEPrintHelper.h"
#include "model/QVEGraphManager.h"
#include "model/resources/LogFontFields.h"
#include "res/StringTable.h"
#include "toolkit/util/oml/QVGrammar.h"
#include "toolkit/util/oml/QVOMLFile.h"

namespace qv {
namespace {

// The keys named here are shared between functions; the remaining options spell theirs only in
// forEachField.
constexpr StringView kObjectKind = u"printHelper";
constexpr StringView kGraphKey = u"printingGraph";
constexpr StringView kCurrentWindowKey = u"printCurrentWindow";
constexpr StringView kSelectedKey = u"printSelected";
constexpr StringView kColumnsKey = u"numberOfPageColumns";
constexpr StringView kRowsKey = u"numberOfPageRows";
/// Pages are counted out of the page area, so a file that asks for fewer than one gets one.
constexpr LONG kFewestPages = 1;
/// All four margins at once, in inches; it is only read.
constexpr StringView kMarginSizeKey = u"marginSize";
// Margins are kept in thousandths of an inch, so half an inch is stored as 500.
constexpr double kMarginUnitsPerInch = 1000;
constexpr StringView kRectWidthKey = u"logicalPrintRectWidth";
constexpr StringView kRectHeightKey = u"logicalPrintRectHeight";
constexpr StringView kRectXKey = u"logicalPrintRectX";
constexpr StringView kRectYKey = u"logicalPrintRectY";

// Both heights go to boldTimes as tenths of a point: 140 stands for 14 points and 80 for 8.
constexpr LONG kCaptionHeight = 140;
constexpr LONG kPageNumberHeight = 80;

LOGFONTW boldTimes(LONG tenthsOfPoint) {
    constexpr BYTE characterPrecision = 2;
    constexpr BYTE characterClipping = 1;
    // Fields not named here start at zero, so the text is horizontal until drawPageNumbers sets an
    // escapement for a side.
    LOGFONTW font{.lfHeight = tenthsOfPoint,
                  .lfWeight = FW_BOLD,
                  .lfCharSet = DEFAULT_CHARSET,
                  .lfOutPrecision = characterPrecision,
                  .lfClipPrecision = characterClipping};
    font.faceName(u"Times New Roman");
    return font;
}

// The grammar line follows from the option's type: a LONG under "logicalPrintRectX" gives "F
// logicalPrintRectX I", and a double under "marginSize" gives "F marginSize R". Everything that is
// not a font, a String or a double counts as an integer, flags and colours included. The branches
// have to match those of writeOption and readOption, or a file would not fit its own grammar.
template <class T>
std::vector<String> definitionsOf(StringView key) {
    if constexpr (std::is_same_v<T, LOGFONTW>)
        return logFontDefinitions(key);
    else
        return {u"F " + String(key) + (std::is_same_v<T, String> ? u" S" : std::is_same_v<T, double> ? u" R" : u" I")};
}

template <class T>
void writeOption(QVOMLFile& file, StringView key, const T& option) {
    // The final branch also takes bools, which are written as 0 or 1, and enums, which are written
    // as their numbers.
    if constexpr (std::is_same_v<T, LOGFONTW>)
        writeLogFont(file, key, option);
    else if constexpr (std::is_same_v<T, String>)
        file.writeString(key, option);
    else if constexpr (std::is_same_v<T, double>)
        file.writeDouble(key, option);
    else
        file.writeLong(key, static_cast<std::int64_t>(option));
}

/// Leaves the option alone unless the attribute is its field, or one of them.
template <class T>
void readOption(const QVOMLAttribute& attribute, StringView key, T& option) {
    // A font is spread over several attributes, so matching the name is left to readLogFont; the
    // other types need the exact key.
    if constexpr (std::is_same_v<T, LOGFONTW>)
        readLogFont(attribute, key, option);
    else if (!attribute.isNamed(key))
        return;
    else if constexpr (std::is_same_v<T, String>)
        option = attribute.stringValue();
    else if constexpr (std::is_same_v<T, double>)
        option = attribute.doubleValue();
    else
        option = static_cast<T>(attribute.intValue());
}

} // namespace

// The caption starts as the string table's text, not as an empty string.
QVEPrintHelper::Options::Options()
    : caption(loadString(StringId::Untitled)), captionFont(boldTimes(kCaptionHeight)),
      pageNumberFont(boldTimes(kPageNumberHeight)) {}

// The one list of options that grammar, writing and reading all walk, so a field added here
// reaches all three, provided the type helpers above handle its type. The visitor gets the key and
// a reference, through which reading stores the new value. The logical print rectangle is not in
// the list, because it is optional and takes four keys of its own.
template <class Visit>
void QVEPrintHelper::Options::forEachField(Visit visit) {
    visit(u"scaleBy", scaleBy);
    visit(u"zoomLevel", zoomLevel);
    visit(kColumnsKey, numberOfPageColumns);
    visit(kRowsKey, numberOfPageRows);
    visit(kCurrentWindowKey, printCurrentWindow);
    visit(u"printBackground", printBackground);
    visit(u"printGrid", printGrid);
    visit(u"printPorts", printPorts);
    visit(u"printConnectors", printConnectors);
    visit(kSelectedKey, printSelected);
    visit(u"printCaption", printCaption);
    visit(u"caption", caption);
    // Shares its key with the text above it; the type decides which helper handles each of the
    // two.
    visit(u"caption", captionFont);
    visit(u"captionColor", captionColor);
    visit(u"captionPosition", captionPosition);
    visit(u"borderCaptionSpacing", borderCaptionSpacing);
    visit(u"marginSizeLeft", marginLeft);
    visit(u"marginSizeRight", marginRight);
    visit(u"marginSizeTop", marginTop);
    visit(u"marginSizeBottom", marginBottom);
    visit(u"printBorder", printBorder);
    visit(u"borderWidth", borderWidth);
    visit(u"borderColor", borderColor);
    visit(u"printCropMarks", printCropMarks);
    visit(u"cropMarkWidth", cropMarkWidth);
    visit(u"cropMarkColor", cropMarkColor);
    visit(u"printPageNumbers", printPageNumbers);
    visit(u"pageNumber", pageNumberFont);
    visit(u"pageNumberColor", pageNumberColor);
    visit(u"borderPageNumberSpacing", borderPageNumberSpacing);
}

QVEPrintHelper::QVEPrintHelper() = default;

QVEPrintHelper::QVEPrintHelper(const QVEPrintHelper& other) : QVOMLObject(other) {
    copyOptions(other);
}

QVEPrintHelper& QVEPrintHelper::operator=(const QVEPrintHelper& other) {
    // Without this test, assigning a helper to itself would replace a pointer to an invalid graph
    // with null, since copyOptions reads it through printingGraph().
    if (this == &other)
        return *this;
    copyOptions(other);
    return *this;
}

QVEPrintHelper::~QVEPrintHelper() = default;

// Serves both the copy constructor and the assignment. The logical print rectangle comes along as
// part of m_options, and a graph that has become invalid arrives as null. The graph manager and
// the drawing layers are not copied here.
void QVEPrintHelper::copyOptions(const QVEPrintHelper& other) {
    m_options = other.m_options;
    m_pPrintingGraph = other.printingGraph();
}

QVEGraphManager* QVEPrintHelper::graphManager() const {
    return m_pGraphManager;
}

void QVEPrintHelper::graphManager(QVEGraphManager* manager) {
    m_pGraphManager = manager;
}

// The member may still refer to a graph that has become invalid; callers then get null and have to
// be ready for it.
QVEGraph* QVEPrintHelper::printingGraph() const {
    return m_pPrintingGraph && !m_pPrintingGraph->isInvalid() ? m_pPrintingGraph.get() : nullptr;
}

void QVEPrintHelper::printingGraph(QVEGraph* graph) {
    m_pPrintingGraph = graph;
}

// Null is allowed: drawGraph then makes a layer info of its own.
void QVEPrintHelper::drawingLayerInfo(QVEDrawingLayerInfo* layers) {
    m_pDrawingLayerInfo = layers;
}

// Switching this off also drops the logical print rectangle, even while printSelected is still on.
// The same holds the other way round, which is why the order of attributes in a file matters.
void QVEPrintHelper::printCurrentWindow(bool on) {
    m_options.printCurrentWindow = on;
    if (!on)
        clearLogicalPrintRect();
}

void QVEPrintHelper::printSelected(bool on) {
    m_options.printSelected = on;
    if (!on)
        clearLogicalPrintRect();
}

void QVEPrintHelper::margins(LONG left, LONG top, LONG right, LONG bottom) {
    m_options.marginLeft = left;
    m_options.marginTop = top;
    m_options.marginRight = right;
    m_options.marginBottom = bottom;
}

StringView QVEPrintHelper::objectKind() const {
    return kObjectKind;
}

// Builds the definition as text lines: a header, the reference to the graph, one or more lines for
// each option, and the closing brace. The common margin size is declared although writeAttributes
// does not write it, so that readAttribute can still accept it.
void QVEPrintHelper::registerGrammar(QVGrammar& grammar) {
    std::vector<String> lines{u"O " + String(kObjectKind), u"{", u"R " + String(kGraphKey) + u" graph"};
    // Only the type of the second argument counts, so a default value such as LONG{} is enough for
    // keys that have no field.
    const auto declare = [&lines]<class T>(StringView key, const T&) {
        const std::vector<String> definitions = definitionsOf<T>(key);
        lines.insert(lines.end(), definitions.begin(), definitions.end());
    };
    Options().forEachField(declare);
    declare(kMarginSizeKey, double{});
    for (const StringView key : {kRectWidthKey, kRectHeightKey, kRectXKey, kRectYKey})
        declare(key, LONG{});
    lines.emplace_back(u"}");
    // The views point into the strings of `lines`, so they are made only after the last line is
    // in; a growing vector would move the strings.
    grammar.addDefinitionTable(std::vector<StringView>(lines.begin(), lines.end()));
}

void QVEPrintHelper::writeAttributes(QVOMLFile& file) {
    const QVEGraph* const graph = printingGraph();
    // The reference is left out unless the graph is valid, writable and under the same manager as
    // this helper.
    if (graph && graph->isWritable() && graph->graphManager() == graphManager())
        file.writeObject(kGraphKey, *graph);
    m_options.forEachField([&file](StringView key, const auto& option) { writeOption(file, key, option); });
    // The rectangle has to follow the options: on reading, a zero for printCurrentWindow or
    // printSelected clears it. The width goes first because it starts the rectangle, and the
    // position is that of the centre, which is what reading expects.
    if (const QVRect* const rect = logicalPrintRect()) {
        file.writeLong(kRectWidthKey, rect->width());
        file.writeLong(kRectHeightKey, rect->height());
        file.writeLong(kRectXKey, rect->center().x);
        file.writeLong(kRectYKey, rect->center().y);
    }
}

// Keys whose setters do more than store a value, or whose values need a limit or a conversion, are
// handled before the general list. An attribute that matches nothing is passed over, and the
// result is still true.
bool QVEPrintHelper::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& /*file*/) {
    if (attribute.isNamed(kGraphKey)) {
        // An object of another type becomes null through the cast, and so clears the graph.
        printingGraph(dynamic_cast<QVEGraph*>(attribute.object()));
    } else if (attribute.isNamed(kCurrentWindowKey)) {
        printCurrentWindow(attribute.intValue() != 0);
    } else if (attribute.isNamed(kSelectedKey)) {
        printSelected(attribute.intValue() != 0);
    } else if (attribute.isNamed(kColumnsKey)) {
        // A stored 0 or -3 becomes 1.
        numberOfPageColumns(std::max(attribute.intValue(), kFewestPages));
    } else if (attribute.isNamed(kRowsKey)) {
        numberOfPageRows(std::max(attribute.intValue(), kFewestPages));
    } else if (attribute.isNamed(kMarginSizeKey)) {
        // One value sets all four sides: 0.5 gives 500 each, and 0.0625 gives 62, as the fraction
        // is cut off. A single side's key later in the file overrides it.
        const LONG margin = truncateToLong(attribute.doubleValue() * kMarginUnitsPerInch);
        margins(margin, margin, margin, margin);
    } else if (!readLogicalPrintRect(attribute)) {
        m_options.forEachField([&attribute](StringView key, auto& option) { readOption(attribute, key, option); });
    }
    return true;
}

/// The width starts a new rectangle around the origin, and the other three keys change it.
bool QVEPrintHelper::readLogicalPrintRect(const QVOMLAttribute& attribute) {
    // Width 200, height 100, x 50 and y 30 build up step by step: 200 by 0 around the origin, 200
    // by 100, the centre moved to (50, 0), then to (50, 30). A width that came last would throw
    // the other three away. A negative width counts as 0, while a negative height, or any of the
    // three without a width before it, is ignored.
    std::optional<QVRect>& rect = m_options.logicalPrintRect;
    const LONG value = attribute.intValue();
    if (attribute.isNamed(kRectWidthKey))
        rect = QVRect::around({}, {std::max(value, 0), 0});
    else if (rect && attribute.isNamed(kRectHeightKey) && value >= 0)
        rect = QVRect::around(rect->center(), {rect->width(), value});
    else if (rect && attribute.isNamed(kRectXKey))
        rect = QVRect::around({value, rect->center().y}, rect->size());
    else if (rect && attribute.isNamed(kRectYKey))
        rect = QVRect::around({rect->center().x, value}, rect->size());
    else
        return false;
    return true;
}

} // namespace qv
