#include "model/data/QVEData.h"
#include "model/data/QVEDataManager.h"
#include "support/TemporaryFolder.h"
#include "views/ViewFixture.h"

namespace qv {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// Notes what is written as "name=value", or "name:value" when it is read-only, and keeps the values to read them back.
class Recorder : public QVEDataManager {
public:
    enum Audience { File, Inspector };

    Recorder(const QVEObjectView* view, Audience audience) : m_audience(audience) { view->writeProperties(*this); }

    bool isWritingFile() const override { return m_audience == File; }
    bool isWritingInspector() const override { return m_audience == Inspector; }
    void writeLong(StringView name, LONG value, StringId, LONG, LONG) override { keep({name, value}, toString(value)); }
    void writeDouble(StringView name, double value, StringId, double, double) override { keep({name, value}, u"real"); }
    void writeString(StringView name, StringView value, StringId, bool) override { keep({name, value}, value); }
    void writeBool(StringView name, bool value, StringId) override { keep({name, value}, value ? u"on" : u"off"); }
    void writeColor(StringView name, COLORREF color, StringId) override { keep({name, color}, u"#"); }
    void writeFontAndColor(StringView name, QVEFontHolder* font, COLORREF color, StringId) override {
        keep({name, font, color}, u"#");
    }
    void writeChoice(StringView name, int index, StringId, Choices choices) override {
        keep({name, index}, loadString(choices[static_cast<std::size_t>(index)]));
    }
    void writeDrawnChoice(StringView name, LONG index, StringId, int, DrawChoice) override {
        keep({name, index}, toString(index));
    }
    void writeReadOnlyLong(StringView name, LONG value, StringId) override { note(name, ':', toString(value)); }
    void writeReadOnlyString(StringView name, StringView value, StringId) override { note(name, ':', value); }

    std::string text;
    std::vector<QVEData> values;

private:
    void note(StringView name, char mark, StringView value) {
        text += (text.empty() ? "" : " ") + toUtf8(name) + mark + toUtf8(value);
    }
    void keep(const QVEData& data, StringView shown) {
        note(data.name(), '=', shown);
        values.push_back(data);
    }

    Audience m_audience;
};

class Properties : public ViewTest {
protected:
    static std::string inFile(const QVEObject* object) { return Recorder(object->view(), Recorder::File).text; }
    static std::string inInspector(const QVEObject* object) {
        return Recorder(object->view(), Recorder::Inspector).text;
    }
    static void read(QVEObject* object, std::initializer_list<QVEData> values) {
        for (const QVEData& data : values)
            object->readProperty(data);
    }

    QVENode* node = addNode({10, -20}, {40, 30}, u"n");
    QVEEdge* edge = graph->newEdge(node, addNode({200, 0}));
    QVEConnector* connector = node->newConnector({1000, 0});
    QVENodeLabel* label = node->newLabel(u"l");
};

TEST_F(Properties, FilesGetTheViewsOwnValues) {
    EXPECT_EQ(inFile(graph), "backgroundColor=# showDefaultProperties=on");
    EXPECT_EQ(inFile(connector), "showDefaultProperties=on");
    EXPECT_EQ(inFile(node), "nameFont=# backgroundColor=# resizable=on showDefaultProperties=on");
    EXPECT_EQ(inFile(edge), "disableDragEdge=off disableReconnectEdge=off width=0 arrowHeadWidth=6 arrowHeadHeight=8 "
                            "DesiredEdgeLength=0 showDefaultProperties=on");
    EXPECT_EQ(inFile(label), "labelFont=# backgroundColor=# borderColor=# borderWidth=0 maxWidth=32767 "
                             "fitToNameMode=Tight Fit horizontalJustification=Center showDefaultProperties=on");

    node->nodeView()->viewID(0, 7);
    node->nodeView()->activateView(0);
    EXPECT_THAT(inFile(node), HasSubstr("resizable=on nvFlags=3 nvWidth=40 nvHeight=30 nvIDNumber=7 show"));
}

TEST_F(Properties, WhatIsWrittenIsReadBack) {
    node->nodeView()->nameColor(kRed);
    node->nodeView()->nameFont(pointFont(140, u"Courier New"));
    node->nodeView()->resizable(false);
    node->nodeView()->viewID(0, 7);
    edge->edgeView()->width(3);
    edge->edgeView()->arrowHeadSize({10, 12});
    edge->edgeView()->disableDragEdge(true);
    label->labelView()->fitToNameMode(QVCOM::QVNameFitModeEnum::TightHeight);
    label->labelView()->borderWidth(2);
    label->labelView()->backgroundColor(kGreen);
    label->labelView()->showDefaultProperties(false);
    graph->graphView()->backgroundColor(kGreen);

    const std::pair<QVEObject*, Ref<QVEObjectView>> cases[] = {{node, makeRef<QVENodeView>(factory)},
                                                               {edge, makeRef<QVEEdgeView>(factory)},
                                                               {label, makeRef<QVELabelView>(factory)},
                                                               {graph, makeRef<QVEGraphView>(factory)}};
    for (const auto& [object, fresh] : cases) {
        const Recorder written(object->view(), Recorder::File);
        for (const QVEData& data : written.values)
            fresh->readProperty(data);
        // The desired length is the edge's own, not its view's.
        auto ofView = written.values;
        std::erase_if(ofView, [](const QVEData& data) { return data.nameIs(u"desiredEdgeLength"); });
        EXPECT_TRUE(Recorder(fresh, Recorder::File).values == ofView) << written.text;

        // The values of an owner mean nothing to a view that has none.
        for (const QVEData& data : Recorder(object->view(), Recorder::Inspector).values)
            fresh->readProperty(data);
        EXPECT_THAT(Recorder(fresh, Recorder::Inspector).text, testing::Not(HasSubstr("toolTipText")));
    }
}

TEST_F(Properties, InspectorEditsANode) {
    read(node, {{u"NAME", u"m"},
                {u"toolTipText", u"tip"},
                {u"url", u"u"},
                {u"width", 50},
                {u"x", -4},
                {u"y", u"not a number"}});
    EXPECT_EQ(inInspector(node),
              "name=m toolTipText=tip URL=u nameFont=# backgroundColor=# width=50 height=30 x=-4 y=-20 "
              "leftPorts=0 rightPorts=0 topPorts=0 bottomPorts=0");

    read(node, {{u"nameFont", kRed}, {u"backgroundColor", 5}});
    EXPECT_EQ(node->nodeView()->nameColor(), kRed);
    EXPECT_TRUE(node->nodeView()->nameFont());
    EXPECT_EQ(node->nodeView()->backgroundColor(), kNodeGray);

    node->nodeView()->resizable(false);
    EXPECT_THAT(inInspector(node), HasSubstr("width:50 height:30"));
    node->nodeView()->editHeightOnly(false);
    EXPECT_THAT(inInspector(node), HasSubstr("width=50 height:30"));
}

TEST_F(Properties, LayoutOptionsFollowTheGraphsStyle) {
    read(node, {{u"leftPorts", 2},
                {u"groupID", 4},
                {u"resizeStyle", 1},
                {u"constrained", true},
                {u"desiredRootNode", true},
                {u"isRootNode", true},
                {u"invertible", true},
                {u"stretchable", false},
                {u"minStretchableSize", 9},
                {u"sideOffset", 8}});
    read(edge, {{u"sourcePortStyle", 4},
                {u"targetPortNumber", 3},
                {u"nonLeveling", true},
                {u"desiredTreeEdge", true},
                {u"desiredEdgeLength", 70}});
    EXPECT_EQ(edge->options<QVHEdgeTailor>().sourcePortStyle(), QVPortStyle::Bottom);

    const struct {
        QVELayoutStyle style;
        const char* ofNode;
        const char* ofEdge;
    } cases[] = {
        {QVELayoutStyle::Circular, "bottomPorts=0 groupID=4", "targetPortNumber=3"},
        {QVELayoutStyle::Orthogonal, "bottomPorts=0 resizeStyle=Preserve Aspect Ratio", "targetPortNumber=3"},
        {QVELayoutStyle::Tree, "bottomPorts=0 desiredRootNode=on isRootNode:False",
         "desiredTreeEdge=on isTreeEdge:False"},
        {QVELayoutStyle::Hierarchical,
         "leftPorts=2 rightPorts=0 topPorts=0 bottomPorts=0 actualLevelNumber:0 invertible=on stretchable=off "
         "minStretchableSize=9 sideOffset=8",
         "sourcePortStyle=Bottom sourcePortNumber=0 targetPortStyle=None targetPortNumber=3 nonLeveling=on"},
        {QVELayoutStyle::Symmetric, "constrained=on", "targetPortNumber=3"},
    };
    for (const auto& [style, ofNode, ofEdge] : cases) {
        graph->layoutStyle(style);
        EXPECT_THAT(inInspector(node), EndsWith(ofNode));
        EXPECT_THAT(inInspector(edge), EndsWith(std::string(ofEdge) + " DesiredEdgeLength=70"));
    }
    EXPECT_THAT(inFile(edge), HasSubstr("arrowHeadHeight=8 DesiredEdgeLength=70 show"));

    node->updateLayoutConstraints();
    EXPECT_EQ(node->options<QVHNodeTailor>().leftPorts(), 0);
}

TEST_F(Properties, InspectorPlacesALabel) {
    read(label, {{u"fitToNameMode", 0},
                 {u"width", 30},
                 {u"height", 20},
                 {u"transparent", false},
                 {u"orientation", 0},
                 {u"region", 5},
                 {u"region", -1},
                 {u"region", 7},
                 {u"nodePerMilOffsetY", 100},
                 {u"graphPerMilOffsetX", 9},
                 {u"association", 0},
                 {u"absoluteOffsetX", 5}});
    EXPECT_THAT(inInspector(label), HasSubstr("transparent=off"));
    EXPECT_THAT(inInspector(label),
                EndsWith("width=30 height=20 x=15 y=-17 orientation=Inside region=Center absoluteOffsetX=5 "
                         "absoluteOffsetY=0 nodePerMilOffsetX=0 nodePerMilOffsetY=100 repositioned:True"));
    read(label, {{u"orientation", 4}, {u"fitToNameMode", 2}, {u"y", 33}});
    EXPECT_THAT(inInspector(label),
                testing::ContainsRegex("width:[0-9]+ height=20 x=-?[0-9]+ y=33 orientation=Outside region=Don't Care"));

    QVEEdgeLabel* onEdge = edge->newLabel(u"e");
    read(onEdge, {{u"association", 2}, {u"perMilDistance", 800}});
    EXPECT_THAT(inInspector(onEdge),
                testing::ContainsRegex("association=Target region=.* perMilDistance=800 repositioned"));
}

TEST_F(Properties, InspectorShowsGraphAndConnector) {
    edge->newLabel(u"e");
    graph->newLabel(u"g");
    read(graph, {{u"Name", u"g"}});
    EXPECT_EQ(inInspector(graph), "name=g toolTipText= url= node statistics:2 edge statistics:1 label statistics:3 "
                                  "subgraph statistics:0 backgroundColor=#");

    read(connector, {{u"isFixed", false}, {u"url", u"u"}});
    EXPECT_TRUE(connector->movable());
    EXPECT_EQ(inInspector(connector), "toolTipText= url=u isFixed=off");
}

TEST_F(Properties, SurviveAGraphFileAndComeBackFromAnInspector) {
    graph->layoutStyle(QVELayoutStyle::Hierarchical);
    graph->graphView()->backgroundColor(kGreen);
    node->nodeView()->nameColor(kRed);
    node->nodeView()->nameFont(pointFont(140, u"Courier New"));
    node->nodeView()->backgroundColor(0x99E0FF);
    node->nodeView()->resizable(false);
    node->nodeView()->viewID(0, 7);
    edge->edgeView()->width(3);
    edge->edgeView()->arrowHeadSize({10, 12});
    edge->edgeView()->disableReconnectEdge(true);
    connector->connectorView()->showDefaultProperties(false);
    QVEEdgeLabel* edgeLabel = edge->newLabel(u"e");
    QVEGraphLabel* graphLabel = graph->newLabel(u"g");
    const struct {
        QVELabel* label;
        QVCOM::QVNameFitModeEnum mode;
        LONG border;
        COLORREF background;
    } labels[] = {{label, QVCOM::QVNameFitModeEnum::TightWidth, 2, kGreen},
                  {edgeLabel, QVCOM::QVNameFitModeEnum::PreserveAspectRatio, 3, 0xFFFFFFFF},
                  {graphLabel, QVCOM::QVNameFitModeEnum::TightFitPreserveAspect, 1, kCyan}};
    for (const auto& [owner, mode, border, background] : labels) {
        owner->labelView()->fitToNameMode(mode);
        owner->labelView()->borderWidth(border);
        owner->labelView()->borderColor(kRed);
        owner->labelView()->backgroundColor(background);
        owner->labelView()->horizontalJustification(2);
        owner->labelView()->maxWidth(90);
    }

    // Each kind of object, and how to find it again in a graph that was read back.
    const std::pair<QVEObject*, QVEObject* (*)(QVEGraph&)> kinds[] = {
        {graph, [](QVEGraph& g) -> QVEObject* { return &g; }},
        {node, [](QVEGraph& g) -> QVEObject* { return editorPart(g.nodes().first()); }},
        {edge, [](QVEGraph& g) -> QVEObject* { return editorPart(g.edges().first()); }},
        {connector, [](QVEGraph& g) -> QVEObject* { return editorPart(g.nodes().first()->connectors().first()); }},
        {label, [](QVEGraph& g) -> QVEObject* { return editorPart(g.nodes().first()->labels().first()); }},
        {edgeLabel, [](QVEGraph& g) -> QVEObject* { return editorPart(g.edges().first()->labels().first()); }},
        {graphLabel, [](QVEGraph& g) -> QVEObject* { return editorPart(g.labels().first()); }},
    };

    const TemporaryFolder folder;
    ASSERT_EQ(manager->save(folder.file("views.qvg")), QVFileResult::Ok);
    const Ref<QVEGraphManager> reader = factory->newGraphManager(QVELayoutStyle::None);
    ASSERT_EQ(reader->load(folder.file("views.qvg")), QVFileResult::Ok);
    QVEGraph& loaded = *reader->currentGraph();
    for (const auto& [original, find] : kinds) {
        QVEObject* copy = find(loaded);
        ASSERT_TRUE(copy && copy->view());
        for (const Recorder::Audience audience : {Recorder::File, Recorder::Inspector}) {
            const Recorder before(original->view(), audience);
            const Recorder after(copy->view(), audience);
            EXPECT_EQ(after.text, before.text);
            EXPECT_TRUE(after.values == before.values) << before.text;
        }

        // What an inspector shows, given back unchanged, changes nothing.
        const std::string shown = inInspector(copy);
        for (const QVEData& data : Recorder(copy->view(), Recorder::Inspector).values)
            copy->readProperty(data);
        EXPECT_EQ(inInspector(copy), shown);
    }
}

} // namespace
} // namespace qv
