#include "automation/AutomationFixture.h"

namespace qv {
namespace {

using ModelObjectRows = AutomationTest;

TEST_F(ModelObjectRows, StandInTheRowsOfTheirLevels) {
    static_assert(QVNodeRows::kRowCount == 119 && QVDNodeRows::kRowCount == 80 && QVBNodeRows::kRowCount == 20);
    static_assert(QVConnectorRows::kRowCount == 54 && QVDConnectorRows::kRowCount == 26);
    static_assert(QVNodeLabelRows::kRowCount == 71 && QVEdgeLabelRows::kRowCount == 71);
    static_assert(QVGraphLabelRows::kRowCount == 68 && QVLabelRows::kRowCount == 34);
    static_assert(QVDEdgeRows::kRowCount == 72 && QVDGraphRows::kRowCount == 112);

    const struct {
        QVEGraphObject* object;
        std::size_t rows;
        int firstEditorRow;
    } cases[] = {
        {left, 119, 81}, {connector, 54, 27}, {nodeLabel, 71, 44}, {edgeLabel, 71, 44}, {graphLabel, 68, 41},
    };
    for (const auto& [object, rows, firstEditorRow] : cases) {
        IDispatch* const interface = table(object);
        EXPECT_EQ(typeInfoOf(interface)->members().size(), rows);
        LONG value = 0;
        EXPECT_EQ(callRow(interface, 1, &value), S_OK);
        EXPECT_EQ(value, object->counted().serialNumber());
        EXPECT_EQ(callRow(interface, 13, LONG{42}), S_OK);
        EXPECT_EQ(callRow(interface, 12, &value), S_OK);
        EXPECT_EQ(value, 42);
        EXPECT_EQ(callRow(interface, 2), E_NOTIMPL);
        EXPECT_EQ(getProperty(object->drawingObject(), u"reserved2").status, DISP_E_UNKNOWNNAME);
        IDispatch* owner = nullptr;
        EXPECT_EQ(callRow(interface, 14, &owner), S_OK);
        EXPECT_EQ(owner, table(graph));
        owner->Release();
        // The editor's level begins with the left click.
        VARIANT_BOOL handled = VARIANT_FALSE;
        EXPECT_EQ(callRow(interface, firstEditorRow, static_cast<IDispatch*>(nullptr), &handled), E_INVALIDARG);
        EXPECT_EQ(takeErrorText(), "qvlumxu6ed55.dll: Argument graphDisplay must not be Nothing.");
    }

    LONG x = 0;
    EXPECT_EQ(callRow(table(left), 64, &x), S_OK);
    EXPECT_EQ(x, -60);
    EXPECT_EQ(callRow(table(left), 69, LONG{50}), S_OK);
    EXPECT_EQ(left->size().width, 50);
    IDispatch* node = nullptr;
    EXPECT_EQ(callRow(table(connector), 22, &node), S_OK);
    EXPECT_EQ(node, table(left));
    node->Release();
    EXPECT_EQ(callRow(table(nodeLabel), 41, &node), S_OK);
    EXPECT_EQ(node, table(left));
    node->Release();
}

TEST_F(ModelObjectRows, ServeTheDrawingGraphsLevelsByName) {
    EXPECT_EQ(putProperty(*left, u"name", u"start").status, S_OK);
    EXPECT_EQ(toUtf8(left->name()), "start");
    EXPECT_EQ(putProperty(*left, u"y", 30).status, S_OK);
    EXPECT_EQ(left->center(), (QVPoint{-60, 30}));
    EXPECT_EQ(textOf(getProperty(*left, u"degree").value), "1");

    const LateResult edges = getProperty(*left, u"outEdgeList");
    QVCounted* const list = objectIn(edges);
    ASSERT_TRUE(list);
    EXPECT_EQ(textOf(getProperty(*list, u"count").value), "1");
    EXPECT_EQ(objectIn(callMethod(*list, u"item", {1})), edge);
    // The lists of members are the node's own, which a client cannot add to.
    QVCounted* const labels = objectIn(getProperty(*left, u"labelList"));
    EXPECT_EQ(callMethod(*labels, u"append", {table(graphLabel)}).status, E_FAIL);
    EXPECT_EQ(left->labels().count(), 1);

    EXPECT_EQ(objectIn(getProperty(*connector, u"ownerNode")), left);
    EXPECT_EQ(putProperty(*connector, u"movable", true).status, S_OK);
    EXPECT_TRUE(connector->movable());
    EXPECT_EQ(putProperty(*graphLabel, u"perMilX", std::int16_t{250}).status, S_OK);
    EXPECT_EQ(graphLabel->perMilOffset().x, 250);
    EXPECT_EQ(objectIn(getProperty(*edgeLabel, u"ownerEdge")), edge);
    EXPECT_EQ(objectIn(getProperty(*nodeLabel, u"graph")), graph);
}

TEST_F(ModelObjectRows, AnswerSecondNamesAsTheirFirstNames) {
    QVCounted& theEdge = *edge;
    EXPECT_EQ(objectIn(getProperty(theEdge, u"toNode")), right);
    EXPECT_EQ(objectIn(getProperty(theEdge, u"fromNode")), left);
    EXPECT_EQ(objectIn(getProperty(theEdge, u"fromConnector")), connector);
    EXPECT_EQ(putProperty(theEdge, u"clipToSide", false).status, S_OK);
    EXPECT_FALSE(edge->isClipped(QVEdgeEnd::Target));
    EXPECT_EQ(textOf(getProperty(theEdge, u"clipTargetSide").value), "False");

    LONG x = 0;
    LONG y = 0;
    Variant toX;
    toX.vt = VT_BYREF | VT_I4;
    toX.byref = &x;
    Variant toY = toX;
    toY.byref = &y;
    EXPECT_EQ(callMethod(theEdge, u"getToEnd", {toX, toY}).status, S_OK);
    EXPECT_EQ((QVPoint{x, y}), edge->targetPoint());
    EXPECT_EQ(callMethod(theEdge, u"getSourceEnd", {toX, toY}).status, S_OK);
    EXPECT_EQ((QVPoint{x, y}), edge->sourcePoint());

    QVCounted& theGraph = *graph;
    EXPECT_EQ(textOf(getProperty(*objectIn(getProperty(theGraph, u"nodeList")), u"count").value), "3");
    EXPECT_EQ(objectIn(getProperty(theGraph, u"ownerGraphMgr")), objectIn(getProperty(theGraph, u"ownerGraphManager")));
    EXPECT_EQ(objectIn(getProperty(theGraph, u"ownerGraphManager")), manager.get());
    EXPECT_EQ(objectIn(getProperty(*child, u"nestedWithinNode")), holder);
}

} // namespace
} // namespace qv
