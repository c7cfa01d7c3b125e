/*
 * Checks nodes, edges, graphs, connectors and labels through their dispatch interfaces, first by
 * row number and then by name. The main test is a table of properties: each entry is put through
 * the interface and read back from the C++ object, with both sides turned into text so that one
 * loop can compare them. The shown overloads produce that text in the form textOf gives for a
 * Variant. The remaining tests cover lists that refuse changes, and second names that must lead to
 * the same data as the first ones.
 */
#include "automation/AutomationFixture.h"

#include <functional>

namespace qv {
namespace {

using ModelObjectRows = AutomationTest;

// Spelled as textOf spells a Boolean Variant, because the two texts are compared directly.
std::string shown(bool on) {
    return on ? "True" : "False";
}
std::string shown(LONG value) {
    return std::to_string(value);
}
std::string shown(const String& text) {
    return toUtf8(text);
}
// Scoped enumerations do not convert to LONG by themselves. The text is the number, since clients
// pass such properties as numbers: a location put as 2 must read back as "2".
template <class Code>
requires std::is_enum_v<Code> std::string shown(Code code) {
    return std::to_string(static_cast<LONG>(code));
}

TEST_F(ModelObjectRows, StandInTheRowsOfTheirLevels) {
    // The levels build on each other, so these counts fix where each level begins. The drawing
    // level of a node ends at row 80 and the editor's rows start at 81; for connectors it ends at
    // 26 and they start at 27.
    static_assert(QVNodeRows::kRowCount == 119 && QVDNodeRows::kRowCount == 80 && QVBNodeRows::kRowCount == 20);
    static_assert(QVConnectorRows::kRowCount == 54 && QVDConnectorRows::kRowCount == 26);
    static_assert(QVNodeLabelRows::kRowCount == 71 && QVEdgeLabelRows::kRowCount == 71);
    static_assert(QVGraphLabelRows::kRowCount == 68 && QVLabelRows::kRowCount == 34);
    static_assert(QVDEdgeRows::kRowCount == 72 && QVDGraphRows::kRowCount == 112);

    const struct {
        QVEGraphObject* object;
        std::size_t rows;
        // The row right after the last one of the drawing level, where the editor's own members
        // begin.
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
        // Row 13 writes the value that row 12 reads. Going through both shows that getter and
        // setter stand in this order and share one field.
        EXPECT_EQ(callRow(interface, 13, LONG{42}), S_OK);
        EXPECT_EQ(callRow(interface, 12, &value), S_OK);
        EXPECT_EQ(value, 42);
        // A reserved row keeps its place so that the numbers after it hold, but it answers
        // E_NOTIMPL. Its name is not known to late-bound clients at all.
        EXPECT_EQ(callRow(interface, 2), E_NOTIMPL);
        EXPECT_EQ(getProperty(object->drawingObject(), u"reserved2").status, DISP_E_UNKNOWNNAME);
        IDispatch* owner = nullptr;
        EXPECT_EQ(callRow(interface, 14, &owner), S_OK);
        // Connectors and labels also answer with the graph here, not with the node or edge that
        // they belong to.
        EXPECT_EQ(owner, table(graph));
        owner->Release();
        // The editor's level begins with the left click.
        VARIANT_BOOL handled = VARIANT_FALSE;
        // Without a display the handler has to refuse before it does anything else a client could
        // see as success. The message names the argument, with the name of the library in front.
        EXPECT_EQ(callRow(interface, firstEditorRow, static_cast<IDispatch*>(nullptr), &handled), E_INVALIDARG);
        EXPECT_EQ(takeErrorText(), "qvlumxu6ed55.dll: Argument graphDisplay must not be Nothing.");
    }

    LONG x = 0;
    EXPECT_EQ(callRow(table(left), 64, &x), S_OK);
    EXPECT_EQ(x, -60);
    // Rows 64 and 69 are checked against fixed numbers in the fixture's layout, which would differ
    // if the rows were shifted by one.
    EXPECT_EQ(callRow(table(left), 69, LONG{50}), S_OK);
    EXPECT_EQ(left->size().width, 50);
    IDispatch* node = nullptr;
    // Row 22 of a connector and row 41 of a node label both lead to the node that carries them.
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
    // Putting y alone moves the centre and leaves x at -60.
    EXPECT_EQ(left->center(), (QVPoint{-60, 30}));
    EXPECT_EQ(textOf(getProperty(*left, u"degree").value), "1");

    // list below is a bare pointer, so this result stays in a variable and keeps its reference
    // while the list is used.
    const LateResult edges = getProperty(*left, u"outEdgeList");
    QVCounted* const list = objectIn(edges);
    ASSERT_TRUE(list);
    EXPECT_EQ(textOf(getProperty(*list, u"count").value), "1");
    // Items are counted from 1, so item 1 is the only edge in this list of one.
    EXPECT_EQ(objectIn(callMethod(*list, u"item", {1})), edge);
    // The lists of members are the node's own, which a client cannot add to.
    QVCounted* const labels = objectIn(getProperty(*left, u"labelList"));
    EXPECT_EQ(callMethod(*labels, u"append", {table(graphLabel)}).status, E_FAIL);
    // The refused append must also leave the list as it was.
    EXPECT_EQ(left->labels().count(), 1);

    EXPECT_EQ(objectIn(getProperty(*connector, u"ownerNode")), left);
    EXPECT_EQ(putProperty(*connector, u"movable", true).status, S_OK);
    EXPECT_TRUE(connector->movable());
    EXPECT_EQ(putProperty(*graphLabel, u"perMilX", std::int16_t{250}).status, S_OK);
    EXPECT_EQ(graphLabel->perMilOffset().x, 250);
    EXPECT_EQ(objectIn(getProperty(*edgeLabel, u"ownerEdge")), edge);
    EXPECT_EQ(objectIn(getProperty(*nodeLabel, u"graph")), graph);
}

TEST_F(ModelObjectRows, StoreEveryPlainPropertyWhereTheObjectKeepsIt) {
    // One property to check. The same value serves as the argument of the put and, through textOf,
    // as the text expected from seen, which reads the C++ object and not the interface.
    struct Case {
        IDispatch* object;
        const char16_t* name;
        Variant value;
        std::function<std::string()> seen;
    };
    // Each value has to differ from what the object holds when its turn comes. Where the starting
    // value is not spelled out here, the entry derives the new one from it: the negated flags, and
    // 1 minus the orientation, which turns 0 into 1 and 1 into 0.
    std::vector<Case> cases = {
        {table(left), u"forceClipping", true, [&] { return shown(left->forceClipping()); }},
        {table(left), u"name", u"start", [&] { return shown(left->name()); }},
        {table(left), u"x", 30, [&] { return shown(left->center().x); }},
        {table(left), u"y", -30, [&] { return shown(left->center().y); }},
        {table(left), u"width", 50, [&] { return shown(left->size().width); }},
        {table(left), u"height", 70, [&] { return shown(left->size().height); }},
        {table(edge), u"name", u"link", [&] { return shown(edge->name()); }},
        {table(edge), u"clipSourceSide", false, [&] { return shown(edge->isClipped(QVEdgeEnd::Source)); }},
        {table(edge), u"clipTargetSide", false, [&] { return shown(edge->isClipped(QVEdgeEnd::Target)); }},
        {table(edge), u"desiredRoutingStyle", 2, [&] { return shown(edge->routingStyle()); }},
        {table(graph), u"disableIntergraphEdgeConnection", true,
         [&] { return shown(graph->disableIntergraphEdgeConnection()); }},
        {table(graph), u"disableNeedsSaving", true, [&] { return shown(graph->disableNeedsSaving()); }},
        {table(graph), u"needsSaving", !graph->needsSaving(), [&] { return shown(graph->needsSaving()); }},
        {table(graph), u"multiEdgeSpacing", 17, [&] { return shown(graph->multiEdgeSpacing()); }},
        {table(graph), u"undirected", true, [&] { return shown(graph->undirected()); }},
        {table(graph), u"name", u"plan", [&] { return shown(graph->name()); }},
        {table(graph), u"disableNeedsLayout", true, [&] { return shown(graph->disableNeedsLayout()); }},
        {table(graph), u"disableInvalidation", true, [&] { return shown(graph->disableInvalidation()); }},
        {table(connector), u"name", u"port", [&] { return shown(connector->name()); }},
        {table(connector), u"movable", !connector->movable(), [&] { return shown(connector->movable()); }},
        {table(nodeLabel), u"orientation", 1 - static_cast<LONG>(nodeLabel->orientation()),
         [&] { return shown(nodeLabel->orientation()); }},
        {table(nodeLabel), u"perMilX", std::int16_t{-300}, [&] { return shown(nodeLabel->perMilOffset().x); }},
        {table(nodeLabel), u"perMilY", std::int16_t{400}, [&] { return shown(nodeLabel->perMilOffset().y); }},
        {table(nodeLabel), u"location", 2, [&] { return shown(nodeLabel->location()); }},
        {table(edgeLabel), u"association", 2, [&] { return shown(edgeLabel->association()); }},
        {table(edgeLabel), u"perMilDistanceFromSource", std::int16_t{750},
         [&] { return shown(edgeLabel->perMilDistance()); }},
        {table(edgeLabel), u"location", 2, [&] { return shown(edgeLabel->location()); }},
        {table(edgeLabel), u"orientation", 1 - static_cast<LONG>(edgeLabel->orientation()),
         [&] { return shown(edgeLabel->orientation()); }},
        {table(graphLabel), u"perMilX", std::int16_t{125}, [&] { return shown(graphLabel->perMilOffset().x); }},
        {table(graphLabel), u"perMilY", std::int16_t{-125}, [&] { return shown(graphLabel->perMilOffset().y); }},
        {table(graphLabel), u"location", 2, [&] { return shown(graphLabel->location()); }},
    };
    // What every label has.
    for (QVLabel* label : std::initializer_list<QVLabel*>{nodeLabel, edgeLabel, graphLabel}) {
        // The readers below run only after this loop has ended, so they capture label by value. A
        // reference to the loop variable would dangle by then.
        IDispatch* const object = label->pInterface();
        cases.push_back({object, u"x", 25, [label] { return shown(label->center().x); }});
        cases.push_back({object, u"y", -35, [label] { return shown(label->center().y); }});
        cases.push_back({object, u"width", 44, [label] { return shown(label->size().width); }});
        cases.push_back({object, u"height", 22, [label] { return shown(label->size().height); }});
        cases.push_back({object, u"name", u"caption", [label] { return shown(label->name()); }});
        cases.push_back({object, u"region", 3, [label] { return shown(label->region()); }});
    }
    // What every model object has, and what those in a graph have.
    const std::vector<QVEObject*> everyObject = {left, edge, graph, connector, nodeLabel, edgeLabel, graphLabel};
    for (QVEObject* object : everyObject) {
        IDispatch* const face = table(object);
        // Captured by reference below, which is sound because it names the object itself, owned by
        // the fixture, and not a variable of this loop.
        QVGraphObject& drawing = object->drawingObject();
        cases.push_back({face, u"userField", 41, [&drawing] { return shown(drawing.userField()); }});
        cases.push_back({face, u"toolTipText", u"tip", [object] { return shown(object->toolTipText()); }});
        cases.push_back({face, u"url", u"example.org", [object] { return shown(object->url()); }});
        // The graph is no member of a graph and drops out here, which leaves six of the seven
        // objects for these two properties.
        if (auto* const member = dynamic_cast<QVEGraphObject*>(object)) {
            cases.push_back({face, u"selected", true, [member] { return shown(member->isSelected()); }});
            cases.push_back({face, u"visible", false, [object] { return shown(object->visible()); }});
        }
    }

    for (const auto& [object, name, value, seen] : cases) {
        // Read right before the put, so effects of earlier entries on the same object are already
        // included.
        const std::string before = seen();
        // An entry whose value is already in place would pass even if the put did nothing.
        EXPECT_NE(before, textOf(value)) << toUtf8(name) << " should change";
        EXPECT_EQ(invokeByName(*object, name, DISPATCH_PROPERTYPUT, {value}).status, S_OK) << toUtf8(name);
        EXPECT_EQ(seen(), textOf(value)) << toUtf8(name);
    }
    // 31 entries stand in the table, three labels add 6 each, seven objects add 3 each and six of
    // them 2 more: 31 + 18 + 21 + 12 = 82. Adding an entry means changing this sum; it catches an
    // object that silently falls out of a loop.
    EXPECT_EQ(cases.size(), 31U + 3 * 6 + 7 * 3 + 6 * 2);
}

TEST_F(ModelObjectRows, AnswerSecondNamesAsTheirFirstNames) {
    QVCounted& theEdge = *edge;
    EXPECT_EQ(objectIn(getProperty(theEdge, u"toNode")), right);
    EXPECT_EQ(objectIn(getProperty(theEdge, u"fromNode")), left);
    EXPECT_EQ(objectIn(getProperty(theEdge, u"fromConnector")), connector);
    // Put through the second name, then read from the edge and through the first name, so both
    // names must reach the same flag.
    EXPECT_EQ(putProperty(theEdge, u"clipToSide", false).status, S_OK);
    EXPECT_FALSE(edge->isClipped(QVEdgeEnd::Target));
    EXPECT_EQ(textOf(getProperty(theEdge, u"clipTargetSide").value), "False");

    LONG x = 0;
    LONG y = 0;
    // Output arguments of a late-bound call are passed by reference: the type says that a LONG is
    // pointed to, and byref says where. The copy for y takes over the type and only needs its own
    // address. Both Variants keep pointing at x and y, so they serve the second call too.
    Variant toX;
    toX.vt = VT_BYREF | VT_I4;
    toX.byref = &x;
    Variant toY = toX;
    toY.byref = &y;
    EXPECT_EQ(callMethod(theEdge, u"getToEnd", {toX, toY}).status, S_OK);
    EXPECT_EQ((QVPoint{x, y}), edge->targetPoint());
    // Overwrites x and y with the other end, here asked for by its first name.
    EXPECT_EQ(callMethod(theEdge, u"getSourceEnd", {toX, toY}).status, S_OK);
    EXPECT_EQ((QVPoint{x, y}), edge->sourcePoint());

    QVCounted& theGraph = *graph;
    // Counts left, right and holder. The node inner belongs to the nested graph and is not
    // included.
    EXPECT_EQ(textOf(getProperty(*objectIn(getProperty(theGraph, u"nodeList")), u"count").value), "3");
    EXPECT_EQ(objectIn(getProperty(theGraph, u"ownerGraphMgr")), objectIn(getProperty(theGraph, u"ownerGraphManager")));
    // Two empty answers would also be equal, so this pins the shared answer to the fixture's
    // manager.
    EXPECT_EQ(objectIn(getProperty(theGraph, u"ownerGraphManager")), manager.get());
    EXPECT_EQ(objectIn(getProperty(*child, u"nestedWithinNode")), holder);
}

} // namespace
} // namespace qv
