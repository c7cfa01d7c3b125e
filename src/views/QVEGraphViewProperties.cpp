/*
 * Reads and writes the properties of a graph view, together with those of the graph it shows.
 * Reading tries the view's table, the graph's table and the tooltip and URL in turn, and leaves
 * what none of them takes to QVEObjectView. Writing adds the graph's name, texts and counts just
 * for an inspector.
 */
#include "model/QVEGraphManager.h"
#include "model/objects/QVEGraph.h"
#include "toolkit/graph/QVLabel.h"
#include "views/PropertyTable.h"
#include "views/QVEGraphView.h"

namespace qv {

namespace {

// The name has to match the one that writeProperties uses, or a written colour is not read back.
constexpr PropertyReader<QVEGraphView> kViewReaders[] = {
    {u"backgroundColor", [](auto& view, auto& data) { view.backgroundColor(data.colorValue()); }},
};

constexpr PropertyReader<QVEGraph> kGraphReaders[] = {
    {u"name", [](auto& graph, auto& data) { graph.name(data.stringValue()); }},
};

/// A graph that nobody has named goes by the name of its file.
String shownName(const QVEGraph& graph) {
    const QVEGraphManager* manager = graph.graphManager();
    // The test is on the text alone, so a graph that was given the Untitled text on purpose also
    // shows its file name.
    const bool usesFileName = graph.name() == loadString(StringId::Untitled) && manager && !manager->fileName().empty();
    return usesFileName ? manager->fileName() : graph.name();
}

void writeStatistics(QVEDataManager& manager, const QVDGraph& graph) {
    // Both lists are filled here just to be counted.
    QVLabelDList labels;
    graph.collectLabels(labels);
    QVDGraphDList children;
    graph.childGraphs(children);
    manager.writeReadOnlyLong(u"node statistics", graph.nodes().count(), StringId::Nodes);
    manager.writeReadOnlyLong(u"edge statistics", graph.edges().count(), StringId::Edges);
    manager.writeReadOnlyLong(u"label statistics", labels.count(), StringId::Labels);
    manager.writeReadOnlyLong(u"subgraph statistics", children.count(), StringId::ChildGraphs);
}

} // namespace

void QVEGraphView::readProperty(const QVEData& data) {
    if (!readByTable(kViewReaders, this, data) && !readByTable(kGraphReaders, m_pOwner, data) &&
        !readToolTipOrUrl(m_pOwner, data))
        QVEObjectView::readProperty(data);
}

void QVEGraphView::writeProperties(QVEDataManager& manager) const {
    if (manager.isWritingInspector() && m_pOwner) {
        writeName(manager, shownName(*m_pOwner));
        writeToolTipAndUrl(manager, *m_pOwner);
        writeStatistics(manager, *m_pOwner);
    }
    manager.writeColor(u"backgroundColor", m_backgroundColor, StringId::BackgroundColor);
    QVEObjectView::writeProperties(manager);
}

} // namespace qv
