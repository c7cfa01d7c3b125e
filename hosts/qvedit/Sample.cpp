/*
 * Builds a sample diagram of an order process in code. newSampleDocument makes the manager, fills
 * its current graph through addProcess and addTitle, and hands the manager to the caller. The
 * helpers return references to the nodes and edges that the graph made, so that later steps can go
 * on shaping them. Nodes come before the edges that join them, and a node is hidden only once it
 * is connected.
 */
#include "qvedit/Sample.h"

#include "display/QVEVisualCue.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "platform/LogFont.h"
#include "views/QVEEdgeView.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

namespace qv {
namespace {

constexpr COLORREF kBlue = RGB(205, 226, 250);
constexpr COLORREF kGreen = RGB(208, 238, 206);
constexpr COLORREF kAmber = RGB(255, 232, 178);
constexpr COLORREF kRose = RGB(250, 212, 212);
constexpr COLORREF kPaper = RGB(244, 246, 249);

/// Views cloned from the factory's come without cues, so each node gets its own.
void giveCues(QVENode& node) {
    node.nodeView()->addVisualCue(makeRef<QVEChildGraphCue>());
    node.nodeView()->addVisualCue(makeRef<QVEHiddenNeighborCue>());
}

QVENode& addNode(QVEGraph& graph, StringView name, QVPoint center, COLORREF color, StringView tip = {}) {
    QVENode& node = *graph.newNode(center, {110, 50});
    giveCues(node);
    node.name(name);
    node.toolTipText(tip);
    node.nodeView()->backgroundColor(color);
    return node;
}

QVEEdge& connect(QVENode& source, QVENode& target, std::initializer_list<QVPoint> bends = {}) {
    QVEEdge& edge = *editorPart(source.graphManager()->newEdge(&source, &target));
    // Without bends `setBends` is not called, and the edge keeps the course that `newEdge` gave
    // it.
    if (bends.size() > 0)
        edge.setBends(bends);
    return edge;
}

void label(QVEEdge& edge, StringView text) {
    edge.newLabel(text)->region(QVCOM::QVLabelRegionEnum::Above);
}

/// An expanded node, and the first and the last of the steps inside it.
struct Group {
    QVENode& first;
    QVENode& last;
};

Group addWarehouse(QVEGraph& graph, QVPoint center) {
    QVENode& warehouse = addNode(graph, u"Warehouse", center, kBlue, u"A nested graph");
    QVEGraph& inner = *warehouse.createAssociatedGraph(QVELayoutStyle::Hierarchical);
    inner.margins({20, 30, 20, 20});
    inner.graphView()->backgroundColor(kPaper);
    QVENode& pick = addNode(inner, u"Pick", {0, 0}, kGreen);
    QVENode& pack = addNode(inner, u"Pack", {0, -100}, kGreen);
    connect(pick, pack);
    warehouse.expand(&inner);
    warehouse.newLabel(u"Warehouse")->region(QVCOM::QVLabelRegionEnum::Above);
    // The caller joins its own edges to these inner nodes, so those edges cross from the outer
    // graph into the nested one.
    return {pick, pack};
}

QVENode& addFoldedBilling(QVEGraph& graph, QVPoint center) {
    // The two nodes lie 40 to either side of the centre: for {690, -130}, Invoice is at {690, -90}
    // and Remind at {690, -170}.
    QVENode& invoice = addNode(graph, u"Invoice", center + QVPoint{0, 40}, kBlue);
    QVENode& remind = addNode(graph, u"Remind", center - QVPoint{0, 40}, kBlue);
    connect(invoice, remind);
    QVENode& folder = *editorPart(graph.fold({&invoice, &remind}));
    // `fold` makes this node, not addNode, so its cues, name, size and tip are given here.
    giveCues(folder);
    folder.name(u"Billing");
    folder.size({110, 50});
    folder.toolTipText(u"A folder: two nodes are folded into it");
    return folder;
}

void addTitle(QVEGraph& graph) {
    QVEGraphLabel& title = *graph.newLabel(u"How an order is filled");
    title.labelView()->nameFont(pointFont(160, u"Arial"));
    title.moveCenter({330, 270});
}

void addProcess(QVEGraph& graph) {
    QVENode& order = addNode(graph, u"Order", {0, 150}, kGreen, u"Where every order starts");
    order.shape(QVShape::ellipse());
    QVENode& inStock = addNode(graph, u"In stock?", {210, 150}, kAmber, u"A node may be any polygon");
    // Four points at this distance along the axes make a diamond. Ship's connector uses the same
    // unit: {-corner, 0} is the middle of its left side.
    constexpr LONG corner = QVShape::kPerMil;
    inStock.shape(QVShape::polygon({{0, corner}, {corner, 0}, {0, -corner}, {-corner, 0}}));
    inStock.size({130, 80});
    QVENode& reorder = addNode(graph, u"Order from the supplier", {210, -10}, kRose, u"Double-click the cue to expand");
    // This nested graph is filled but not expanded, unlike the one in addWarehouse, so the cue has
    // something to expand.
    addNode(*reorder.createAssociatedGraph(QVELayoutStyle::Hierarchical), u"Ask for a quote", {}, kRose);
    reorder.size({150, 60});
    const Group warehouse = addWarehouse(graph, {460, 95});
    QVENode& ship = addNode(graph, u"Ship", {690, 40}, kBlue, u"Double-click the cue to show a hidden neighbour");
    QVENode& billing = addFoldedBilling(graph, {690, -130});
    QVENode& returns = addNode(graph, u"Returns", {690, 170}, kRose);

    connect(order, inStock);
    label(connect(inStock, warehouse.first), u"yes");
    label(connect(inStock, reorder), u"no");
    // The way back bends once, at {0, -10}: level with the supplier's node at {210, -10} and in
    // line with Order at {0, 150}, which makes a right angle.
    label(connect(reorder, order, {{0, -10}}), u"try again");
    connect(ship, returns);
    connect(ship, billing).edgeView()->width(3);
    connect(warehouse.last, ship).setTargetConnector(ship.newConnector({-corner, 0}, {8, 8}));
    connect(billing, billing);

    // Hiding comes after the edges: the one from Ship to Returns is what makes Returns a hidden
    // neighbour of Ship.
    const QVDNodeDList hidden{&returns};
    graph.hide(&hidden, nullptr);
}

} // namespace

Ref<QVEGraphManager> newSampleDocument(QVEFactory& factory) {
    Ref<QVEGraphManager> manager = factory.newGraphManager(QVELayoutStyle::Hierarchical);
    QVEGraph& graph = *manager->currentGraph();
    graph.margins({40, 40, 40, 40});
    addProcess(graph);
    addTitle(graph);
    manager->setState(0);
    return manager;
}

} // namespace qv
