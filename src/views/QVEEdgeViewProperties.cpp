/*
 * Reads and writes an edge's properties, for stored data as well as for the inspector. Reading
 * offers an item to the view's table, the edge's table, the tool tip or URL and then the layout
 * options; the first that recognises it ends the search, and the base class gets what remains.
 * Writing chooses its set by whether the manager is writing the inspector. Layout options belong
 * to tailors of the edge, one for each layout style.
 */
#include "model/objects/QVEEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "views/PropertyTable.h"
#include "views/QVEEdgeView.h"

namespace qv {

namespace {

using Kind = LayoutOption::Kind;
using Style = QVELayoutStyle;

/// The widths from 1 on, which are written as their places in this list.
constexpr int kWidthChoices = 6;
constexpr ValueRange kArrowHeadWidthRange{0, 18};
constexpr ValueRange kArrowHeadHeightRange{0, 24};
constexpr ValueRange kPortNumberRange{0, 99};
constexpr StringId kPortStyles[] = {StringId::NoPort, StringId::Right, StringId::Top, StringId::Left, StringId::Bottom};

/// Shown in any style, once the graph has a hierarchical tailor.
constexpr LayoutOption kPortOptions[] = {
    {Style::Hierarchical, u"sourcePortStyle", StringId::SourcePortStyle, Kind::PortStyle, {}, kPortStyles},
    {Style::Hierarchical, u"sourcePortNumber", StringId::SourcePortNumber, Kind::Number, kPortNumberRange},
    {Style::Hierarchical, u"targetPortStyle", StringId::TargetPortStyle, Kind::PortStyle, {}, kPortStyles},
    {Style::Hierarchical, u"targetPortNumber", StringId::TargetPortNumber, Kind::Number, kPortNumberRange},
};

// These are written for the graph's current layout style, while the port options are always
// requested as hierarchical ones.
constexpr LayoutOption kStyleOptions[] = {
    {Style::Hierarchical, u"nonLeveling", StringId::NonLeveling, Kind::Switch},
    {Style::Tree, u"desiredTreeEdge", StringId::DesiredTreeEdge, Kind::Switch},
    {Style::Tree, u"isTreeEdge", StringId::IsTreeEdge, Kind::ReadOnlySwitch},
};

/// The one option that goes into files too.
constexpr LayoutOption kDesiredLength{
    Style::Symmetric, u"DesiredEdgeLength", StringId::DesiredLength, Kind::Number, {0, 10000}};

// The style is set before routing, so that the new route follows it. Without a manager, or with
// automatic routing off, the route stays as it is.
void readRoutingStyle(QVEEdge& edge, const QVEData& data) {
    edge.routingStyle(static_cast<QVCOM::QVEdgeRoutingStyleEnum>(data.integerValue()));
    if (const QVDGraphManager* manager = edge.ownerGraphManager(); manager && manager->autoRouting())
        edge.route();
}

void readDesiredLength(QVEEdge& edge, const QVEData& data) {
    // Every edge of a file may carry this value; those that have the initial one need no tailor for it.
    if (edge.options<QVSEdgeTailor>().desiredEdgeLength() != data.integerValue())
        edge.tailor<QVSEdgeTailor>().desiredEdgeLength(data.integerValue());
}

// A stored width counts from 0: 0 is read as width 1 and 5 as width 6. `writeProperties` takes the
// 1 off again, so the two must change together. The saturated sum keeps the largest integer from
// overflowing.
constexpr PropertyReader<QVEEdgeView> kViewReaders[] = {
    {u"width", [](auto& view, auto& data) { view.width(saturatedSum(data.integerValue(), 1)); }},
    {u"disableReconnectEdge", [](auto& view, auto& data) { view.disableReconnectEdge(data.boolValue()); }},
    {u"disableDragEdge", [](auto& view, auto& data) { view.disableDragEdge(data.boolValue()); }},
    {u"arrowHeadWidth",
     [](auto& view, auto& data) {
         // Replaces one side and keeps the other, so width and height may arrive in either order,
         // or alone.
         view.arrowHeadSize({data.integerValue(), view.arrowHeadSize().height});
     }},
    {u"arrowHeadHeight",
     [](auto& view, auto& data) {
         view.arrowHeadSize({view.arrowHeadSize().width, data.integerValue()});
     }},
};

constexpr PropertyReader<QVEEdge> kEdgeReaders[] = {
    {u"name", [](auto& edge, auto& data) { edge.name(data.stringValue()); }},
    {u"routingStyle", readRoutingStyle},
    {kDesiredLength.name, readDesiredLength},
};

// Without an edge no option is looked up and the answer is false, so the item stays open to the
// next reader. The option's own style selects the tailor, whatever layout style the graph
// currently has.
bool readLayoutOption(QVEEdge* edge, std::span<const LayoutOption> options, const QVEData& data) {
    const LayoutOption* option = edge ? findLayoutOption(options, data) : nullptr;
    if (option)
        option->read(*edge->tailor(option->style), data);
    return option != nullptr;
}

} // namespace

void QVEEdgeView::readProperty(const QVEData& data) {
    // Each reader answers whether it took the item, and `&&` stops at the first that did. If two
    // tables held the same name, the earlier one would win.
    if (!readByTable(kViewReaders, this, data) && !readByTable(kEdgeReaders, m_pOwner, data) &&
        !readToolTipOrUrl(m_pOwner, data) && !readLayoutOption(m_pOwner, kPortOptions, data) &&
        !readLayoutOption(m_pOwner, kStyleOptions, data))
        QVEObjectView::readProperty(data);
}

void QVEEdgeView::writeProperties(QVEDataManager& manager) const {
    // The two flags go only into stored data, the name, tool tip and URL only into the inspector.
    // The properties after this branch are written in both cases.
    if (!manager.isWritingInspector()) {
        manager.writeBool(u"disableDragEdge", disableDragEdge(), StringId::None);
        manager.writeBool(u"disableReconnectEdge", disableReconnectEdge(), StringId::None);
    } else if (m_pOwner) {
        writeName(manager, m_pOwner->name());
        writeToolTipAndUrl(manager, *m_pOwner);
    }
    // Written as a place in the list: width 1 is choice 0 and width 6 is choice 5, the last of the
    // six.
    manager.writeDrawnChoice(u"width", saturatedDifference(m_width, 1), StringId::Width, kWidthChoices,
                             drawWidthChoice);
    writeLong(manager, u"arrowHeadWidth", m_arrowHeadSize.width, StringId::ArrowheadWidth, kArrowHeadWidthRange);
    writeLong(manager, u"arrowHeadHeight", m_arrowHeadSize.height, StringId::ArrowheadHeight, kArrowHeadHeightRange);
    writeTailorProperties(manager);
}

void QVEEdgeView::writeTailorProperties(QVEDataManager& manager) const {
    if (const QVDGraph* graph = m_pOwner ? m_pOwner->coordinateGraph() : nullptr) {
        if (manager.isWritingInspector()) {
            if (graph->hasTailor(Style::Hierarchical))
                writeLayoutOptions(manager, kPortOptions, *m_pOwner, Style::Hierarchical);
            writeLayoutOptions(manager, kStyleOptions, *m_pOwner, graph->layoutStyle());
        }
        // Asks for `options`, as `readDesiredLength` does for its comparison, rather than for
        // `tailor`, which that function uses to set a value.
        if (graph->hasTailor(Style::Symmetric))
            kDesiredLength.write(manager, m_pOwner->options<QVSEdgeTailor>());
    }
    // Stands outside the condition, so the base class's properties are written even for a view
    // without an owner or graph.
    QVEObjectView::writeProperties(manager);
}

// Turns a place in the list back into a width, the reverse of the subtraction in
// `writeProperties`; choice 0 shows a line of width 1.
void QVEEdgeView::drawWidthChoice(CDC& dc, const RECT& rect, int index) {
    drawLineSample(dc, rect, saturatedSum(index, 1));
}

} // namespace qv
