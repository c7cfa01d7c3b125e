/*
 * Checks how nodes and their connectors answer questions about points, bounds, ports and tailors.
 * The fixture shows a connector and keeps one point that lies on it but outside the node's body,
 * so a hit at that point can only come from the connector. The tests then switch off one condition
 * at a time, either the layers or the node's visibility, and watch the answer change.
 */
#include "automation/AutomationFixture.h"
#include "toolkit/graph/QVTailors.h"

namespace qv {
namespace {

class NodeConnectorRows : public AutomationTest {
protected:
    // A connector answers at a point only if it is shown, has a size and the layers show
    // connectors, so all three are set up here. The body runs after the members below are
    // initialised.
    NodeConnectorRows() {
        connector->isShown(true);
        connector->size({10, 10});
        layers.showConnectors(true);
    }

    /// A point on the connector, away from the node's body.
    Ref<QVXPoint> onConnector = makeRef<QVXPoint>(QVPoint{left->box().right + 3, connector->center().y});
    QVCOM::QVNode& node = *as<QVCOM::QVNode>(left);
    QVCOM::QVDrawingLayerInfo* const theLayers = static_cast<QVCOM::QVDrawingLayerInfo*>(layers.pInterface());
};

TEST_F(NodeConnectorRows, ANodeFindsItsShownConnectorsUnderAPoint) {
    ASSERT_FALSE(left->box().contains(QVPoint(*onConnector)));
    auto* const there = static_cast<QVCOM::QVXPoint*>(onConnector->pInterface());
    QVCOM::QVConnector* found = nullptr;
    ASSERT_EQ(node.findConnectorAt(there, theLayers, &found), S_OK);
    EXPECT_EQ(found, table(connector));
    found->Release();
    const Ref<QVXPoint> farAway = makeRef<QVXPoint>(QVPoint{500, 500});
    // found still holds the pointer released above, so nullptr proves that a search without a
    // match clears the result and still succeeds.
    EXPECT_EQ(node.findConnectorAt(static_cast<QVCOM::QVXPoint*>(farAway->pInterface()), theLayers, &found), S_OK);
    EXPECT_EQ(found, nullptr);

    // The node's own test counts the connector only while the layers show connectors.
    VARIANT_BOOL hit = VARIANT_FALSE;
    EXPECT_EQ(node.isHit(there, theLayers, &hit), S_OK);
    EXPECT_EQ(hit, VARIANT_TRUE);
    // theLayers is the interface of this same object, so the next call sees the change.
    layers.showConnectors(false);
    EXPECT_EQ(node.isHit(there, theLayers, &hit), S_OK);
    EXPECT_EQ(hit, VARIANT_FALSE);
}

TEST_F(NodeConnectorRows, AConnectorAnswersOnlyWhileItsNodeIsVisible) {
    // Hides the fixture's table function within this test.
    auto& table = *as<QVCOM::QVConnector>(connector);
    auto* const there = static_cast<QVCOM::QVXPoint*>(onConnector->pInterface());
    VARIANT_BOOL hit = VARIANT_FALSE;
    // The connector stays shown and the layers still show connectors; only the node's visibility
    // changes.
    left->visible(false);
    EXPECT_EQ(table.isHit(there, theLayers, &hit), S_OK);
    EXPECT_EQ(hit, VARIANT_FALSE);
    left->visible(true);
    EXPECT_EQ(table.isHit(there, theLayers, &hit), S_OK);
    EXPECT_EQ(hit, VARIANT_TRUE);

    // The node's bounds always take in its shown connectors.
    QVCOM::QVXRect* bounds = nullptr;
    // With all three options off, the bounds still reach a point outside the node's box.
    ASSERT_EQ(node.getBounds(VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, &bounds), S_OK);
    const QVRect& rect = *fromInterface<QVXRect>(bounds);
    EXPECT_TRUE(rect.contains(QVPoint(*onConnector)));
    // Given back last, because rect is read from the object behind this pointer.
    bounds->Release();
}

TEST_F(NodeConnectorRows, ANodeOffersNoPortsOrRulesOfItsOwnView) {
    // Starting from 7, a result of 0 shows that the method wrote both numbers and did not just
    // leave them alone.
    LONG portNumber = 7;
    LONG portStyle = 7;
    EXPECT_EQ(node.portAt(static_cast<QVCOM::QVXPoint*>(point->pInterface()), &portNumber, &portStyle), S_OK);
    EXPECT_EQ(portNumber, 0);
    EXPECT_EQ(portStyle, 0);
    VARIANT_BOOL rules = VARIANT_TRUE;
    EXPECT_EQ(node.hasConnectorRules(&rules), S_OK);
    EXPECT_EQ(rules, VARIANT_FALSE);
    const QVPoint place = connector->center();
    // Succeeds without moving the connector.
    EXPECT_EQ(node.arrangeConnectors(), S_OK);
    EXPECT_EQ(connector->center(), place);
}

TEST_F(NodeConnectorRows, EachTailorGetterAsksForItsOwnStyle) {
    const struct {
        const char16_t* name;
        // Tells whether the node already has a tailor of one kind; looking does not create one.
        bool (*made)(const QVDNode&);
    } cases[] = {
        {u"hTailor", [](const QVDNode& node) { return node.findTailor<QVHNodeTailor>() != nullptr; }},
        {u"cTailor", [](const QVDNode& node) { return node.findTailor<QVCNodeTailor>() != nullptr; }},
        {u"sTailor", [](const QVDNode& node) { return node.findTailor<QVSNodeTailor>() != nullptr; }},
        {u"tTailor", [](const QVDNode& node) { return node.findTailor<QVTNodeTailor>() != nullptr; }},
        {u"oTailor", [](const QVDNode& node) { return node.findTailor<QVONodeTailor>() != nullptr; }},
    };
    for (const auto& [name, made] : cases) {
        // Reading a tailor property creates that tailor and it stays with the node, so each name
        // needs a node without any.
        QVENode* const fresh = addNode({300, 300});
        EXPECT_EQ(getProperty(*fresh, name).status, S_OK);
        // Five names against five kinds give 25 checks, of which only the five with equal names
        // expect a tailor. Comparing the name pointers is enough, since both come from the same
        // table.
        for (const auto& [otherName, otherMade] : cases)
            EXPECT_EQ(otherMade(*fresh), otherName == name) << toUtf8(name) << " made " << toUtf8(otherName);
    }
}

} // namespace
} // namespace qv
