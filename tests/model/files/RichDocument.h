/*
 * Builds a sample document in memory and hands it over as a counted reference to its manager. The
 * order of the steps matters: nodes come before the edges, folds and hiding that refer to them,
 * and child graphs get their members before their nodes are expanded. Print options are set last,
 * because they refer to the finished graph.
 */
#pragma once

// A document that uses everything that a graph file can hold: nesting, expanded, collapsed and folded child graphs,
// hidden members, a node with several views, connectors, fonts, every label kind, the host's fields and print options.

#include "display/print/QVEPrintHelper.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "model/resources/QVEFontHolder.h"
#include "platform/LogFont.h"
#include "views/QVEEdgeView.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

namespace qv::testing {

// The graph owns the node; the reference returned does not keep it alive.
inline QVENode& addNode(QVEGraph& graph, StringView name, QVPoint center) {
    QVENode& node = *graph.newNode(center, {80, 40});
    node.name(name);
    return node;
}

// The edge is made by the manager rather than by a graph, so its ends may lie in different graphs,
// as with start and innerFirst below.
inline QVEEdge& connect(QVENode& source, QVENode& target) {
    return *editorPart(source.graphManager()->newEdge(&source, &target));
}

inline Ref<QVEGraphManager> newRichDocument(QVEFactory& factory) {
    const Ref<QVEGraphManager> manager = factory.newGraphManager(QVELayoutStyle::Hierarchical);
    QVEGraph& graph = *manager->currentGraph();
    graph.name(u"Everything");
    graph.graphView()->backgroundColor(RGB(240, 244, 250));
    graph.newLabel(u"Title")->labelView()->nameFont(pointFont(160, u"Liberation Serif"));

    QVENode& start = addNode(graph, u"Start", {0, 0});
    start.toolTipText(u"Where it starts");
    start.url(u"https://example.org/start");
    start.drawingObject().userField(42);
    start.nodeView()->nameFont(pointFont(110, u"Liberation Sans"));
    start.nodeView()->addView(makeRef<QVENodeView>(&factory), 7);
    start.newLabel(u"a node label");

    QVENode& group = addNode(graph, u"Group", {200, 0});
    QVEGraph& inner = *group.createAssociatedGraph(QVELayoutStyle::Circular);
    QVENode& innerFirst = addNode(inner, u"Inner one", {0, 0});
    QVENode& innerSecond = addNode(inner, u"Inner two", {0, -80});
    connect(innerFirst, innerSecond).newLabel(u"inside");
    group.expand(&inner);

    QVENode& closed = addNode(graph, u"Closed", {400, 0});
    addNode(*closed.createAssociatedGraph(QVELayoutStyle::Tree), u"Kept inside", {});
    // Expanding and then collapsing leaves the child graph attached to its node but not shown.
    closed.expand(closed.associatedGraph());
    closed.collapse();

    QVENode& first = addNode(graph, u"Folded one", {0, -200});
    QVENode& second = addNode(graph, u"Folded two", {0, -280});
    // Joined before the fold, so that the fold has to deal with an edge between its members.
    connect(first, second);
    editorPart(graph.fold({&first, &second}))->name(u"Folder");

    QVENode& hidden = addNode(graph, u"Hidden", {200, -200});
    QVEEdge& toStart = connect(start, group);
    toStart.newLabel(u"an edge label");
    toStart.edgeView()->width(3);
    // The connector is made on group because that node is the target of this edge.
    toStart.setTargetConnector(group.newConnector({-QVShape::kPerMil, 0}, {8, 8}));
    connect(start, innerFirst).toolTipText(u"between graphs");
    connect(hidden, start);
    const QVDNodeDList hide{&hidden};
    // Done once the node has its edge to start, so the document also covers an edge with a hidden
    // end.
    graph.hide(&hide, nullptr);

    QVEPrintHelper& print = *manager->printHelper();
    print.caption(u"&f, page &p");
    print.margins(250, 300, 350, 400);
    // The centre is at x = -2.5, so this also exercises the rounding of negative halves when the
    // rectangle is saved.
    print.logicalPrintRect({-5, 20, 0, -20});
    print.printingGraph(&graph);
    print.numberOfPageColumns(2);
    print.zoomLevel(1.5);
    // Changes a copy and sets it back, which keeps the other fields of the font.
    LOGFONTW font = print.captionFont();
    font.faceName(u"Liberation Sans");
    print.captionFont(font);
    // Comes last, so the document is returned in this state whatever the steps above did to it.
    manager->setState(0);
    return manager;
}

} // namespace qv::testing
