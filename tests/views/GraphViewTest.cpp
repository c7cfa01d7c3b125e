/*
 * These tests build small graphs, paint them onto a canvas of 200 by 200 pixels, and compare
 * pixels, hit-test answers and collected objects with fixed expectations. World y runs upwards and
 * the origin falls on pixel (100, 100) unless a test zooms elsewhere, so world (50, 50) is pixel
 * (150, 50). Where a quad tree is involved, the same questions are put to the graph without and
 * with it, and the answers must agree. The larger scene near the end is drawn through a display,
 * whole and in tiles, to catch objects that are clipped wrongly.
 */
#include "display/QVEGraphDisplay.h"
#include "display/QVEInPlaceEditInfo.h"
#include "display/QVEQTree.h"
#include "model/data/QVEData.h"
#include "model/events/QVEInputEvents.h"
#include "support/ScriptedDesktop.h"
#include "toolkit/graph/QVConsistencyCheck.h"
#include "tools/QVETool.h"
#include "views/MemberPainter.h"
#include "views/ViewFixture.h"

#include <numeric>

namespace qv {
namespace {

using testing::ElementsAre;

using GraphView = ViewTest;

/// A node, a connector, an edge and one label of each kind, all over the origin; with and without a quad tree.
class Pile : public ViewTest, public testing::WithParamInterface<bool> {
protected:
    // The member initializers have run by now, so the tree is grown over objects that already
    // exist and over an edge that already has its final width.
    Pile() {
        edge->edgeView()->width(3);
        if (GetParam())
            growQuadTree();
    }

    // The null display keeps selection handles out of the answer, and false leaves out invisible
    // objects.
    QVEGraphObject* objectAtOrigin() const { return graph->graphView()->objectAt({}, &layers, false, nullptr); }

    static constexpr QVRect kBox{-10, 10, 10, -10};
    // Declaration order is creation order here. The node declared last lies on top of the lower
    // one, and the connector needs its owner to exist first, so these lines can't be reordered
    // freely.
    QVEEdge* edge = addEdge({{-60, 0}, {60, 0}});
    QVENode* lower = addNode({});
    QVENode* node = addNode({});
    QVEConnector* connector = lower->newConnector({});
    QVEEdgeLabel* edgeLabel = placed(edge->newLabel(u""), kBox, 0x000001);
    QVENodeLabel* nodeLabel = placed(node->newLabel(u""), kBox, 0x000002);
    QVEGraphLabel* graphLabel = placed(graph->newLabel(u""), kBox, 0x000003);
};

INSTANTIATE_TEST_SUITE_P(, Pile, testing::Bool(), [](const auto& info) { return info.param ? "Tree" : "Lists"; });

TEST_P(Pile, EachLayerSwitchUncoversTheNextLayerForDrawingAndForHits) {
    // A graph label follows the extent of the graph, so growing the tree may have moved it. It's
    // put back over the origin so that both variants start from the same pile.
    graphLabel->setTextRect(kBox);
    using Switch = void (QVEDrawingLayerInfo::*)(bool);
    // The rows run from the topmost layer to the bottom one. Each row holds what must be hit and
    // seen at the origin while its layer is still on, and the switch that then uncovers the next
    // row. For example, turning off edge labels in the first row makes the node label the answer
    // in the second.
    const struct {
        QVEGraphObject* hit;
        COLORREF color;
        Switch thenOff;
    } steps[] = {
        {edgeLabel, 0x000001, &QVEDrawingLayerInfo::showEdgeLabels},
        {nodeLabel, 0x000002, &QVEDrawingLayerInfo::showNodeLabels},
        {graphLabel, 0x000003, &QVEDrawingLayerInfo::showGraphLabels},
        {connector, blackColor, &QVEDrawingLayerInfo::showConnectors},
        {edge, blackColor, &QVEDrawingLayerInfo::showEdges},
        {node, kNodeGray, &QVEDrawingLayerInfo::showNodes},
        {nullptr, whiteColor, &QVEDrawingLayerInfo::showBackground},
    };
    // The switches add up, because nothing is turned on again between rows. A row in the wrong
    // place would therefore fail at that row and at a neighbour.
    for (const auto& [hit, color, thenOff] : steps) {
        EXPECT_EQ(objectAtOrigin(), hit);
        paint();
        EXPECT_EQ(colorAt({}), color);
        (layers.*thenOff)(false);
    }
}

TEST_P(Pile, InvisibleMembersAreFoundOnlyOnRequest) {
    node->visible(false);
    // The point (15, 15) lies outside the label boxes, which end at 10, but inside both nodes.
    // With the upper node invisible, the search goes on to the node beneath it instead of stopping
    // with no answer.
    EXPECT_EQ(graph->graphView()->nodeAt({15, 15}, nullptr, false, nullptr), lower);
    EXPECT_EQ(graph->graphView()->nodeAt({15, 15}, nullptr, true, nullptr), node);
}

TEST_P(Pile, CollectsWhatMeetsARectangle) {
    graphLabel->setTextRect(kBox);
    QVDList found;
    graph->graphView()->collectObjectsInRect({-2, 2, 2, -2}, found, &layers, false);
    // The order is part of the expectation: nodes come with their connectors and labels, then the
    // edge with its label, and the graph label last.
    const std::vector<QVObject*> all{lower, connector, node, nodeLabel, edge, edgeLabel, graphLabel};
    EXPECT_EQ(std::vector(found.begin(), found.end()), all);

    found.clear();
    layers.showNodes(false);
    layers.showEdgeLabels(false);
    // The strip from y = 8 to y = 9 is still inside the label boxes, which reach up to 10, but
    // clear of the edge along y = 0. The node label is found although the layer of its owner is
    // off, so hiding nodes doesn't hide their labels.
    graph->graphView()->collectObjectsInRect({-2, 9, 2, 8}, found, &layers, false);
    EXPECT_THAT(std::vector(found.begin(), found.end()), ElementsAre(nodeLabel, graphLabel));
}

TEST_F(GraphView, SelectedObjectsBlinkOnTheScreenOnly) {
    addNode({})->selected(true);
    // Of these counts, 2 and 4 hide the selected node and 0, 1 and 3 show it.
    for (const LONG count : {0, 1, 2, 3, 4}) {
        layers.blinkCount(count);
        paint();
        EXPECT_EQ(colorAt({}), count == 2 || count == 4 ? whiteColor : kNodeGray) << count;
    }
    // The blink count is still 4 from the last pass, which hid the node on the screen. Only the
    // change of target can bring it back.
    paint(QVEDrawTarget::Bitmap);
    EXPECT_EQ(colorAt({}), kNodeGray);
}

TEST_F(GraphView, LeavesOutEdgesThatAreTooShortToSee) {
    // The edge is 50 long, as a 3-4-5 triangle scaled by ten. A threshold of 51 drops it and one
    // of 50 keeps it, so only an edge shorter than the threshold is left out.
    addEdge({{0, 0}, {30, 40}});
    for (const auto& [threshold, isDrawn] : {std::pair(51, false), {50, true}}) {
        layers.edgeLowResolutionDeviceThreshold(threshold);
        paint(QVEDrawTarget::Bitmap);
        EXPECT_EQ(!canvas.inkBounds().isEmpty(), isDrawn);
    }
}

TEST_F(GraphView, AnIntergraphEdgeBelongsToTheGraphAroundBothEnds) {
    QVENode* holder = addNode({-50, 0});
    QVEGraph* child = holder->createAssociatedGraph(QVELayoutStyle::None);
    QVENode* inner = child->newNode();
    holder->expand(child);
    // The holder is expanded before the height of the inner node is read, so that the edge runs
    // level from where that node finally lies. The point tested below, 2 to the right of the
    // source, then falls on the line.
    QVEEdge* edge = graph->newEdge(inner, addNode({70, inner->center().y}));
    ASSERT_TRUE(edge && edge->isIntergraph());
    const QVPoint onEdge = edge->sourcePoint() + QVPoint{2, 0};

    paint();
    EXPECT_EQ(colorAt(onEdge), blackColor);
    EXPECT_EQ(graph->graphView()->edgeAt(onEdge, &layers, false, nullptr), edge);
    // Although one end lies in the child graph, the edge isn't found there. It's found, drawn and
    // collected by the graph that contains both the holder and the other node.
    EXPECT_FALSE(child->graphView()->edgeAt(onEdge, &layers, false, nullptr));
    EXPECT_FALSE(edge->edgeView()->reconnectableEndAt(edge->sourcePoint()));
    QVDList found;
    graph->graphView()->collectObjectsInRect(inner->box(), found, &layers, true);
    // The nested node comes before the node that holds it, and the edge comes last.
    EXPECT_THAT(std::vector(found.begin(), found.end()), ElementsAre(inner, holder, edge));

    layers.showIntergraphEdges(false);
    paint();
    // Under the edge lies whatever the expanded holder paints, so the check asks only that the
    // black line is gone, not for a certain color.
    EXPECT_NE(colorAt(onEdge), blackColor);
}

/// However wide an edge's pen and however far the zoom, the quad tree finds, collects and draws what the lists do: a
/// pen widened before the tree grows, one widened afterwards, and one that comes with a new view.
TEST_F(GraphView, AQuadTreeFindsWidePensAsTheListsDo) {
    // The pointers can be compared between two observations because both look at the same objects;
    // only the tree and the views change in between.
    struct Answers {
        std::vector<const void*> found;
        std::vector<LONG> collected;
        std::vector<int> inked;
        bool operator==(const Answers&) const = default;
    };
    const auto observe = [&](const std::vector<QVEEdge*>& edges, LONG width, double zoom) {
        // The samples run a little past the edge of the pen, so misses are compared as well as
        // hits. At width 1 and a scale of 1 or less, worldReach is 8 and reach is 10, tested in
        // steps of 1. At width 100 and scale 3, they are 58 and 176, and the step is 176 / 12 =
        // 14.
        const LONG worldReach = width / 2 + 8;
        const LONG reach = truncateToLong(worldReach * std::max(graph->deviceScale(), 1.0)) + 2;
        Answers answers;
        for (const QVEEdge* edge : edges) {
            const QVPoint middle{std::midpoint(edge->sourcePoint().x, edge->targetPoint().x), edge->sourcePoint().y};
            for (LONG off = 0; off <= reach; off += std::max<LONG>(reach / 12, 1)) {
                const QVPoint point = middle + QVPoint{0, off};
                answers.found.push_back(graph->graphView()->edgeAt(point, &layers, false, nullptr));
                answers.found.push_back(graph->graphView()->findObjectAt(point, &layers, false, nullptr));
                QVDList collected;
                graph->graphView()->collectObjectsInRect(QVRect::around(point, {2, 2}), collected, &layers, false);
                answers.collected.push_back(collected.count());
            }
            // A strip beside the route, which only the pen reaches, and on the canvas.
            canvas.clear();
            QVEDrawInfo info = drawInfo();
            // A third of the width is less than half of it, so the strip stays within the pen. The
            // other bound keeps it on the canvas: the origin is at pixel row 190, and 170 / zoom
            // world units are at most 170 pixels, which leads no higher than row 20.
            const QVPoint beside = middle + QVPoint{0, std::min(width / 3, truncateToLong(170 / zoom))};
            MemberPainter(info, graph, QVRect::around(beside, {2, 2})).drawShownLayers(kAllLayers);
            // Counts the pixels that are not white, so a strip that the tree fails to draw shows
            // up as a smaller number.
            answers.inked.push_back(canvas.bitmap.width() * canvas.bitmap.height() - canvas.count(whiteColor));
        }
        return answers;
    };
    for (const LONG width : {1, 30, 100, 240}) {
        for (const double zoom : {0.25, 1.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << "width " << width << " zoom " << zoom);
            // Each pass starts with a new graph, since the last one ended with a tree and this one
            // must first be observed without.
            manager = factory->newGraphManager(QVELayoutStyle::None);
            graph = manager->currentGraph();
            zoomTo(zoom, {100, 190});
            // Dividing by the zoom keeps the edges equally far apart in pixels. Their middles lie
            // about 60 pixels left of the origin, on it and 60 pixels right of it, so all three
            // stay on the canvas.
            const LONG apart = truncateToLong(30 / zoom);
            QVEEdge* before = addEdge({{-3 * apart, 0}, {-apart, 0}});
            QVEEdge* after = addEdge({{-apart, 0}, {apart, 0}});
            QVEEdge* viewed = addEdge({{apart, 0}, {3 * apart, 0}});
            for (QVEEdge* edge : {before, after, viewed})
                edge->edgeView()->width(width);
            const Answers withLists = observe({before, after, viewed}, width, zoom);
            // Without this check, two observations that both drew nothing would count as equal.
            for (const int inked : withLists.inked)
                EXPECT_GT(inked, 0);
            // Two of the edges are made thin before the tree grows, so that it first files them
            // with small bounds. Widening one and giving the other a wide view must each move the
            // edge to where the tree finds it; the remaining edge is wide from the start.
            after->edgeView()->width(1);
            viewed->view(makeRef<QVEEdgeView>(factory, 1));
            growQuadTree();
            after->edgeView()->width(width);
            viewed->view(makeRef<QVEEdgeView>(factory, width));
            EXPECT_TRUE(observe({before, after, viewed}, width, zoom) == withLists);
            EXPECT_EQ(findInconsistency(*manager), "");
        }
    }
}

TEST_F(GraphView, DrawObjectsDrawsJustTheListsAndReportsTheirArea) {
    QVENode* node = addNode({50, 50}, {10, 10});
    addNode({});
    QVENodeLabel* label = placed(node->newLabel(u""), {-60, -50, -50, -60});
    const QVDNodeDList nodes{node};
    const QVLabelDList labels{label};
    node->visible(false);
    QVEDrawInfo info = drawInfo();
    info.drawInvisible(true);
    // Starts with a rectangle that doesn't belong to the result, to show that drawObjects replaces
    // the area and doesn't extend it.
    QVRect area{1, 1, 1, 1};

    graph->graphView()->drawObjects(info, &nodes, nullptr, nullptr, nullptr, nullptr, nullptr, area);
    // The node covers 45 to 55 in both directions, and the reported area is one unit larger on
    // each side. The second node, at the origin, isn't in the list and must leave no ink.
    EXPECT_EQ(area, (QVRect{44, 56, 56, 44}));
    EXPECT_EQ(canvas.inkBounds(), (RECT{145, 45, 155, 55}));

    graph->graphView()->drawObjects(info, nullptr, nullptr, nullptr, &labels, nullptr, nullptr, area);
    EXPECT_EQ(area, label->bounds());
    label->selected(true);
    graph->graphView()->drawObjects(info, nullptr, nullptr, nullptr, &labels, nullptr, nullptr, area);
    // Selecting the label makes the area reach to its anchor point, since the leader line is then
    // part of what is drawn.
    EXPECT_EQ(area, label->bounds().enclosing(label->anchorPoint()));
    // The point where the leader line meets the owner counts alone when the label's view covers nothing.
    struct CoversNothing : QVELabelView {
        using QVELabelView::QVELabelView;
        QVRect bounds(QVSpace) const override { return {}; }
    };
    label->view(makeRef<CoversNothing>(factory.get()).get());
    graph->graphView()->drawObjects(info, nullptr, nullptr, nullptr, &labels, nullptr, nullptr, area);
    EXPECT_EQ(area, QVRect::around(label->anchorPoint(), {}));
}

TEST_F(GraphView, BackgroundFollowsTheLayerSwitchAndTheTarget) {
    graph->graphView()->backgroundColor(kGreen);
    paint(QVEDrawTarget::MetafileWithoutBackground);
    // An empty rectangle means that no pixel differs from the blank canvas.
    EXPECT_EQ(canvas.inkBounds(), RECT{});
    paint();
    EXPECT_EQ(canvas.count(kGreen), 200 * 200);
    layers.showBackground(false);
    paint();
    EXPECT_EQ(canvas.inkBounds(), RECT{});
}

TEST_F(GraphView, GridCoarsensAsTheViewZoomsOut) {
    QVEGraphView& view = *graph->graphView();
    view.showGrid(true);
    paint();
    // Each probe has one coordinate on a grid line and the other between lines, so just one line
    // can color it: a fine one at x = -10, a heavier one at y = -50 and the axis at x = 0.
    EXPECT_EQ(colorAt({-10, 3}), view.lineGridColorA());
    EXPECT_EQ(colorAt({3, -50}), view.lineGridColorB());
    EXPECT_EQ(colorAt({0, 3}), view.lineGridColorC());
    zoomTo(0.5);
    paint();
    EXPECT_EQ(colorAt({-10, 4}), whiteColor);
    EXPECT_EQ(colorAt({4, -50}), view.lineGridColorA());

    view.gridType(QVCOM::QVGridTypeEnum::Points);
    zoomTo(3);
    paint();
    // The region is centered on the grid point at world x = 10, which is pixel 130 at zoom 3 and
    // pixel 160 at zoom 6. It's a single pixel at first and a small cross later.
    EXPECT_EQ(canvas.count(view.pointGridColorA(), {120, 90, 140, 110}), 1);
    // A cross nine pixels wide and nine high has 9 + 8 pixels, because its center is counted once.
    // At zoom 6 the big cross has color B and nothing is left in color C.
    EXPECT_EQ(canvas.count(view.pointGridColorC()), 9 + 8);
    zoomTo(6);
    paint();
    EXPECT_EQ(canvas.count(view.pointGridColorA(), {150, 90, 170, 110}), 5 + 4);
    EXPECT_EQ(canvas.count(view.pointGridColorB()), 9 + 8);
    EXPECT_EQ(canvas.count(view.pointGridColorC()), 0);
}

TEST_F(GraphView, SenselessGridSettingsNeitherHangNorOverflow) {
    QVEGraphView& view = *graph->graphView();
    view.showGrid(true);
    view.numSubGrids(std::numeric_limits<LONG>::max());
    view.gridMinCellPixels(-1);
    // Sizes of 0 and -10 give no grid. With one cell per subgrid, coarsening multiplies by 1 and
    // would never make a cell of one pixel wider. At zoom 1e-12 a pixel spans 1e12 units, more
    // than a LONG holds, while at 1e-5 a few steps of 5 suffice. In the last row 10 times
    // 2,000,000,000 overflows a LONG, yet the fine grid, 10 pixels wide, must still appear.
    const struct {
        LONG size;
        LONG cells;
        double zoom;
        bool isDrawn;
    } cases[] = {{0, 5, 1, false},      {-10, 5, 1, false},  {10, 1, 0.1, false},
                 {10, 5, 1e-12, false}, {10, 5, 1e-5, true}, {10, 2'000'000'000, 1, true}};
    for (const auto& [size, cells, zoom, isDrawn] : cases) {
        view.gridSize(size);
        view.cellsPerSubGrid(cells);
        zoomTo(zoom);
        paint();
        EXPECT_EQ(!canvas.inkBounds().isEmpty(), isDrawn) << size << ' ' << cells << ' ' << zoom;
    }
}

TEST_F(GraphView, ViewsThatHaveLostTheirOwnersAreHarmless) {
    QVENode* node = addNode({}, {40, 40}, u"node");
    QVENodeLabel* label = node->newLabel(u"label");
    QVEConnector* connector = node->newConnector({});
    QVEEdge* edge = graph->newEdge(node, node);
    // Views that their objects have replaced, and then the views of objects that are gone.
    std::vector<Ref<QVEObjectView>> views{graph->view(), node->view(), label->view(), connector->view(), edge->view()};
    graph->view(graph->graphView()->clone(factory, nullptr));
    node->view(node->nodeView()->clone(factory, nullptr));
    label->view(label->labelView()->clone(factory, nullptr));
    connector->view(connector->connectorView()->clone(factory, nullptr));
    edge->view(edge->edgeView()->clone(factory, nullptr));
    EXPECT_FALSE(static_cast<QVEGraphView&>(*views[0]).ownerGraph());
    EXPECT_FALSE(static_cast<QVENodeView&>(*views[1]).ownerNode());
    EXPECT_FALSE(static_cast<QVELabelView&>(*views[2]).ownerEditorLabel());
    EXPECT_FALSE(static_cast<QVEConnectorView&>(*views[3]).ownerConnector());
    EXPECT_FALSE(static_cast<QVEEdgeView&>(*views[4]).ownerEdge());
    // The first five entries have lost their owners already. These five still have theirs and lose
    // them only when the manager goes.
    views.insert(views.end(), {graph->view(), node->view(), label->view(), connector->view(), edge->view()});

    // Calls what a view offers for drawing, editing, properties and the mouse. Without an owner
    // these must change nothing, report empty bounds and hit nothing. The mouse press at pixel
    // (100, 100) is right where the node lies.
    const auto harmless = [this](QVEObjectView& view) {
        QVEDrawInfo info = drawInfo();
        view.draw(info);
        view.drawGhost(info);
        view.updateLayoutConstraints();
        view.markResourcesUsed();
        view.commitInPlaceEdit(u"renamed", true);
        for (const QVEData& data :
             {QVEData(u"name", u"renamed"), QVEData(u"toolTipText", u"tip"), QVEData(u"x", 50), QVEData(u"width", 50),
              QVEData(u"region", 1), QVEData(u"isFixed", true), QVEData(u"desiredEdgeLength", 9)})
            view.readProperty(data);
        QVEInPlaceEditInfo edit;
        view.inPlaceEditInfo(nullptr, edit);
        EXPECT_EQ(edit.text, u"");
        const QVEMouseEvent press(nullptr, {100, 100}, 0, QVEMouseEventType::LButtonDown);
        Ref<QVETool> tool;
        EXPECT_FALSE(view.onLButtonDown(press, tool) || view.onRButtonDown(press, tool));
        EXPECT_EQ(view.bounds(), QVRect{});
        EXPECT_FALSE(view.hitTest({}, nullptr));
    };
    for (std::size_t i = 0; i < 5; ++i)
        harmless(*views[i]);
    // The calls above tried to rename the node and to move it to x = 50. Its replaced view must no
    // longer reach it.
    EXPECT_EQ(node->name(), u"node");
    EXPECT_EQ(node->center(), QVPoint{});

    // From here on the raw pointers to the node, label, connector and edge are dangling, so only
    // the views may be used.
    manager.reset();
    factory.reset();
    for (std::size_t i = 5; i < views.size(); ++i)
        harmless(*views[i]);
    EXPECT_EQ(canvas.inkBounds(), RECT{});
}

/// Every kind of object, selected and not, side by side and nested, on a display.
class Showcase : public ViewTest {
protected:
    Showcase() {
        manager->attachReceiver(display);
        display->graph(graph);
        graph->graphView()->showGrid(true);
        addRow(90, false);
        addRow(-10, true);
        addNest();
        addLoop();
        addLabels();
        graph->newLabel(u"A graph label")->moveCenter({0, 150});
    }

    void addRow(LONG y, bool selected) {
        QVENode* box = addNode({-170, y}, {64, 44}, u"A name that wraps");
        QVENode* oval = addNode({-40, y}, {70, 44}, u"Ellipse");
        oval->shape(QVShape::ellipse());
        oval->nodeView()->backgroundColor(0x99E0FF);
        QVENode* diamond = addNode({90, y}, {84, 60}, u"Poly");
        // The corners are proportions in a frame from -1000 to 1000, not world units: this node is
        // 84 by 60.
        diamond->shape(QVShape::polygon({{0, 1000}, {1000, 0}, {0, -1000}, {-1000, 0}}));
        diamond->nodeView()->resizable(false);
        QVENode* ghost = addNode({190, y}, {50, 40}, u"Ghost");
        ghost->isGhost(true);

        QVEConnector* connector = box->newConnector({1000, 500});
        QVEEdge* thin = graph->newEdge(box, oval);
        thin->setSourceConnector(connector);
        thin->setBends(std::vector<QVPoint>{{-110, y + 30}});
        QVEEdge* wide = graph->newEdge(oval, diamond);
        wide->edgeView()->width(3);
        wide->setBends(std::vector<QVPoint>{{20, y - 25}});
        QVEEdgeLabel* tight = thin->newLabel(u"edge label");
        QVENodeLabel* cut =
            placed(box->newLabel(u"A node label that is too long"), {-205, y - 32, -135, y - 50}, 0xCCFFFF);
        cut->labelView()->borderWidth(2);
        // The oval and the ghost aren't listed, so they stay unselected in both rows.
        for (QVEGraphObject* object :
             std::initializer_list<QVEGraphObject*>{box, diamond, connector, thin, wide, tight, cut})
            object->selected(selected);
        if (!selected)
            return;
        // Being dragged, which shows its leader line.
        dragged = placed(diamond->newLabel(u"dragged"), {150, y + 45, 205, y + 30}, 0xE0E0FF);
        dragged->selected(true);
        // An ordinary paint skips the label because it's invisible. paintOnDisplay draws it in a
        // second pass, which relies on the selected row having been added.
        dragged->visible(false);
    }

    void addNest() {
        QVENode* cued = addNode({-170, -130}, {70, 60}, u"Cues");
        cued->view(makeRef<QVENodeView>(factory, true, true));
        cued->createAssociatedGraph(QVELayoutStyle::None);
        const QVDNodeDList hidden{addNode({})};
        graph->newEdge(cued, hidden.first());
        // The edge has to be made before its far node is hidden, so that a visible node is left
        // with a hidden neighbor.
        graph->hide(&hidden, nullptr);

        QVENode* holder = addNode({30, -130});
        QVEGraph* child = holder->createAssociatedGraph(QVELayoutStyle::None);
        child->graphView()->backgroundColor(0xF0FFF0);
        child->graphView()->showGrid(true);
        child->graphView()->gridType(QVCOM::QVGridTypeEnum::Points);
        QVENode* left = child->newNode({0, 0});
        left->name(u"in");
        child->newEdge(left, child->newNode({110, 25}))->newLabel(u"nested");
        holder->expand(child);
        graph->newEdge(cued, left)->newLabel(u"intergraph");
    }

    /// A collapsed node, with a loop.
    void addLoop() {
        QVENode* collapsed = addNode({200, -120}, {50, 40}, u"Closed");
        QVEGraph* inside = collapsed->createAssociatedGraph(QVELayoutStyle::None);
        inside->newNode({});
        collapsed->expand(inside);
        collapsed->collapse();
        QVEEdge* loop = graph->newEdge(collapsed, collapsed);
        // The node ends at x = 225 and y = -140, so the bends lead around its lower right corner,
        // clear of the box.
        loop->setBends(std::vector<QVPoint>{{255, -105}, {255, -155}, {215, -155}});
    }

    /// A graph label in each fit mode, with borders of every width that an inspector offers.
    void addLabels() {
        for (LONG mode = 0; mode < 6; ++mode) {
            QVEGraphLabel* label = graph->newLabel(u"Fits its text");
            QVELabelView& view = *label->labelView();
            // Gives widths 0, 1, 2, 3, 0 and 1 over the six modes; the odd ones are selected
            // below.
            view.borderWidth(mode % 4);
            view.borderColor(0x804000);
            view.backgroundColor(0xE0FFFF);
            label->setTextRect({-250, -215, -180, -250});
            view.fitToNameMode(static_cast<QVCOM::QVNameFitModeEnum>(mode));
            view.fitToName();
            // Fitting may change the size, so the label is centered only afterwards. The centers
            // run from -220 to 220 in steps of 88.
            label->moveCenter({-220 + 88 * mode, -235});
            label->selected(mode % 2 == 1);
        }
    }

    /// As the display paints, and then a label being dragged, as a drag tool shows it.
    void paintOnDisplay(CBitmap& bitmap, POINT origin = {}) {
        // The origin shifts the bitmap within the picture while the transform stays the same. The
        // bounds of the device context then limit drawing to the part that this bitmap shows.
        RasterDC dc(bitmap, origin);
        QVEDrawInfo info(display, dc, transform, layers, dc.bounds(), QVEDrawTarget::Screen);
        graph->draw(info);
        // Invisible objects are allowed only after the graph is drawn; otherwise the first pass
        // would draw the dragged label too.
        info.drawInvisible(true);
        QVNodeLabelDList carried{dragged};
        QVESelectionLists lists;
        lists.nodeLabels = &carried;
        graph->drawObjects(info, lists);
    }

    // The window needs the desktop and the display needs the window, so the three are created in
    // this order and destroyed in reverse.
    ScriptedDesktop desktop;
    ScriptedWindow window{desktop};
    Ref<QVEGraphDisplay> display = makeRef<QVEGraphDisplay>(&window);
    QVENodeLabel* dragged = nullptr;
};

TEST_F(Showcase, LooksTheSameWhenDrawnInParts) {
    for (const auto& [zoom, name] : {std::pair(0.1, "far"), {1.0, "actual"}, {4.0, "close"}}) {
        const SIZE size{truncateToLong(560 * zoom), truncateToLong(480 * zoom)};
        // Size and origin scale together, so the pictures show the same part of the world, from
        // -280 to 280 across, at each zoom.
        zoomTo(zoom, {280 * zoom, 200 * zoom});
        display->zoomLevel(zoom);
        CBitmap whole(size.cx, size.cy);
        paintOnDisplay(whole);
        keepPicture(whole, std::string("showcase-") + name);
        if (zoom < 1)
            continue;

        Canvas assembled(size.cx, size.cy);
        // Adding 1 makes up for the rounding down, so 7 by 9 tiles always cover the picture. At
        // zoom 1 a tile is 81 by 54, and 7 * 81 = 567 reaches past 560. The seams cut through
        // objects, where a wrong clip would show.
        const SIZE tileSize{size.cx / 7 + 1, size.cy / 9 + 1};
        for (POINT corner; corner.y < size.cy; corner.y += tileSize.cy) {
            for (corner.x = 0; corner.x < size.cx; corner.x += tileSize.cx) {
                CBitmap tile(tileSize.cx, tileSize.cy);
                paintOnDisplay(tile, corner);
                assembled.dc.blit(tile, tile.rect(), corner);
            }
        }
        EXPECT_EQ(difference(whole, assembled.bitmap), RECT{}) << name;
    }
}

TEST_F(Showcase, AQuadTreeChangesNeitherPicturesNorAnswers) {
    const auto observe = [this] {
        std::vector<const void*> answers;
        for (QVPoint point{-220, -190}; point.y < 170; point.y += 7) {
            for (point.x = -220; point.x < 220; point.x += 7)
                answers.push_back(graph->graphView()->objectAt(point, &layers, false, nullptr));
        }
        paint();
        return std::pair(answers, canvas.bitmap);
    };
    // A graph label follows the graph's extent, which is about to grow.
    layers.showGraphLabels(false);
    // If a tree existed already, the first observation wouldn't come from the lists and the
    // comparison would prove nothing.
    ASSERT_FALSE(graph->qTree());
    const auto withLists = observe();
    growQuadTree();
    EXPECT_TRUE(observe() == withLists);

    zoomTo(0.02, {10, 190});
    // At zoom 0.02 the canvas spans 10,000 units, so the clip holds the whole graph. An ordinary
    // paint must then equal background, grid and a direct walk of the tree, drawn in that order
    // from back to front.
    ASSERT_TRUE(drawInfo().worldClipRect().contains(graph->extent()));
    paint();
    const CBitmap inOneWalk = canvas.bitmap;
    QVEDrawInfo info = drawInfo();
    graph->graphView()->drawBackground(info);
    graph->graphView()->drawGrid(info);
    static_cast<QVEQTree*>(graph->qTree())->drawGraph(info, info.worldClipRect());
    EXPECT_EQ(difference(inOneWalk, canvas.bitmap), RECT{});
}

} // namespace
} // namespace qv
