/*
 * Exercises the properties and methods that nodes, connectors and labels offer to automation
 * clients. A test reaches an object either late bound by name, through invokeByName, callMethod,
 * getProperty and putProperty, or directly through the interface that `as` yields, and then
 * compares the answer with the state of the model object behind it. Most tests change the
 * fixture's shared objects as they go, so the order of steps within a test matters. The last test
 * uses no fixture, since the factory and the manager have to die before the client's references
 * do.
 */
#include "automation/AutomationFixture.h"
#include "tools/QVETextEditTool.h"

namespace qv {

using testing::ElementsAre;

namespace {

using CommonRows = AutomationTest;

// Turns the list into a vector of pointers, so that ElementsAre compares identity, order and
// length.
std::vector<const QVObject*> members(const QVDList& list) {
    return {list.begin(), list.end()};
}

// Each row passes at least one faulty argument, and the rows with two show which is checked first:
// isHit with two Nothings complains about the point, and about drawingLayerInfo once the point is
// good. After the loop, the view, the child graph and the by-reference flag must be as they were.
TEST_F(CommonRows, RefuseFaultyArgumentsInTheirOrderAndChangeNothing) {
    const Variant nothing = nullptr;
    const Variant aPoint = point->pInterface();
    const Variant aRect = rect->pInterface();
    const Variant theLayers = layers.pInterface();
    const Variant aNodeView = left->nodeView()->pInterface();
    const Variant aLabelView = nodeLabel->labelView()->pInterface();
    const Variant aDisplay = display.pInterface();
    const Variant aGraph = table(child);
    const Variant aNode = table(right);
    VARIANT_BOOL handled = VARIANT_FALSE;
    Variant byReference;
    byReference.vt = VT_BYREF | VT_BOOL;
    byReference.boolVal = VARIANT_FALSE;
    // boolVal and byref share one union in a VARIANT, so the address has to be written last; in
    // the other order, boolVal would overwrite part of it.
    byReference.byref = &handled;
    LONG port = 0;
    // One place serves both by-reference arguments of portAt, since that call is expected to fail
    // on its first argument.
    Variant portPlace;
    portPlace.vt = VT_BYREF | VT_I4;
    portPlace.byref = &port;

    const QVEGraphObject* const previousView = left;
    // Holding a reference keeps the old view alive. Were a refused attachView to replace it after
    // all, a new view could not turn up at the same address and pass the comparison after the
    // loop.
    const Ref<QVEObjectView> leftView = left->view();
    const struct {
        QVEGraphObject* object;
        const char16_t* name;
        std::vector<Variant> arguments;
        const char* description;
    } cases[] = {
        {left, u"onLeftClick", {nothing, byReference}, "Argument graphDisplay must not be Nothing."},
        {connector, u"onRightClick", {nothing, byReference}, "Argument graphDisplay must not be Nothing."},
        {graphLabel, u"onDoubleClick", {aNode, byReference}, "Argument graphDisplay is not of the required type"},
        {left, u"attachView", {nothing, true}, "Argument view must not be Nothing."},
        {left, u"attachView", {aLabelView, true}, "Argument view is not of the required type"},
        {edgeLabel, u"attachView", {aNodeView, true}, "Argument view is not of the required type"},
        {left, u"isHit", {nothing, nothing}, "Argument point must not be Nothing."},
        {left, u"isHit", {aPoint, nothing}, "Argument drawingLayerInfo must not be Nothing."},
        {connector, u"isHit", {aRect, theLayers}, "Argument point is not of the required type"},
        {nodeLabel, u"isIntersecting", {nothing, nothing}, "Argument rect must not be Nothing."},
        {nodeLabel, u"isIntersecting", {aRect, aDisplay}, "Argument drawingLayerInfo is not of the required type"},
        {left, u"findConnectorAt", {aPoint, nothing}, "Argument drawingLayerInfo must not be Nothing."},
        {left, u"portAt", {nothing, portPlace, portPlace}, "Argument point must not be Nothing."},
        {left, u"childGraph", {aNode}, "Argument childGraph is not of the required type"},
    };
    for (const auto& [object, name, arguments, description] : cases) {
        // childGraph is the one property in the table and needs a property put; the other names
        // are methods. The string view makes this a comparison of text, not of pointers.
        const LateResult result = name == std::u16string_view(u"childGraph")
                                      ? invokeByName(*table(object), name, DISPATCH_PROPERTYPUT, arguments)
                                      : invokeByName(*table(object), name, DISPATCH_METHOD, arguments);
        EXPECT_EQ(result.status, E_INVALIDARG) << toUtf8(name);
        EXPECT_EQ(toUtf8(result.description), description) << toUtf8(name);
        EXPECT_EQ(toUtf8(result.source), "qvlumxu6ed55.dll");
    }
    EXPECT_EQ(previousView->view(), leftView.get());
    EXPECT_FALSE(left->associatedGraph());
    EXPECT_EQ(handled, VARIANT_FALSE);

    // A client compiled against the table may pass null for a result.
    EXPECT_EQ(as<QVCOM::QVNode>(left)->get_view(nullptr), E_POINTER);
    // Here null gives E_FAIL, while the getters before and after it give E_POINTER.
    EXPECT_EQ(as<QVCOM::QVNode>(left)->GetTypeInfoCount(nullptr), E_FAIL);
    EXPECT_EQ(as<QVCOM::QVLabel>(nodeLabel)->get_name(nullptr), E_POINTER);
}

// `handled` goes in and out: a click that is taken sets it to VARIANT_TRUE, and one that is not
// leaves whatever the caller put there.
TEST_F(CommonRows, ClicksSetHandledWhenTheObjectTookThePressAndNeverClearIt) {
    auto& label = *as<QVCOM::QVGraphLabel>(graphLabel);
    QVETool* const toolBefore = host.tools().pCurrentTool();
    auto* const shown = static_cast<QVCOM::QVGraphDisplay*>(display.pInterface());
    // Calls one of the click methods through a pointer to member, with `before` as the incoming
    // flag, and returns the flag as the method left it.
    const auto click = [&](auto slot, VARIANT_BOOL before) {
        VARIANT_BOOL handled = before;
        EXPECT_EQ((label.*slot)(shown, &handled), S_OK);
        return handled;
    };
    // A label takes a double click, to edit its name, and no other press.
    EXPECT_EQ(click(&QVCOM::QVGraphLabel::onDoubleClick, VARIANT_FALSE), VARIANT_TRUE);
    EXPECT_TRUE(dynamic_cast<QVETextEditTool*>(host.tools().pCurrentTool()));
    // The double click has made the text edit tool current. Putting the earlier tool back lets the
    // check at the end of the test show that no later click switched tools.
    host.tools().setCurrentTool(toolBefore);
    EXPECT_EQ(click(&QVCOM::QVGraphLabel::onLeftClick, VARIANT_FALSE), VARIANT_FALSE);
    EXPECT_EQ(click(&QVCOM::QVGraphLabel::onLeftClick, VARIANT_TRUE), VARIANT_TRUE);
    // VARIANT_TRUE is -1, so a 1 that comes back as 1 was left alone; a method that rewrote the
    // flag as a proper true or false would change it.
    EXPECT_EQ(click(&QVCOM::QVGraphLabel::onRightClick, VARIANT_BOOL{1}), VARIANT_BOOL{1});

    graphLabel->visible(false);
    // The same double click was taken while the label was visible, so its visibility alone makes
    // the difference.
    EXPECT_EQ(click(&QVCOM::QVGraphLabel::onDoubleClick, VARIANT_FALSE), VARIANT_FALSE);
    // A connector offers nothing while its node is hidden.
    left->visible(false);
    VARIANT_BOOL handled = VARIANT_FALSE;
    EXPECT_EQ(as<QVCOM::QVConnector>(connector)->onDoubleClick(shown, &handled), S_OK);
    EXPECT_EQ(handled, VARIANT_FALSE);
    // Nor does one without a node, which has no graph to make a child graph in either.
    const Ref<QVEConnector> loose = makeRef<QVEConnector>();
    // This connector does have a view, so the refused click cannot be put down to a missing one.
    loose->view(makeRef<QVEConnectorView>(factory).get());
    EXPECT_EQ(as<QVCOM::QVConnector>(loose.get())->onLeftClick(shown, &handled), S_OK);
    EXPECT_EQ(handled, VARIANT_FALSE);
    QVCOM::QVGraph* made = nullptr;
    // S_OK does not promise a graph. A client has to test the pointer it gets back, not the
    // status.
    EXPECT_EQ(as<QVCOM::QVConnector>(loose.get())->addChildGraph(0, &made), S_OK);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(host.tools().pCurrentTool(), toolBefore);
}

// syncLayout counts as true only when it is exactly VARIANT_TRUE, which is -1. With 1 or
// VARIANT_FALSE the label keeps its size of 5 by 5; with VARIANT_TRUE it returns to the size it
// had at the start.
TEST_F(CommonRows, AttachAViewThatSyncsOnlyWhenAskedWithTrue) {
    auto& label = *as<QVCOM::QVNodeLabel>(nodeLabel);
    const QVTuple fitted = nodeLabel->size();
    const auto attachNew = [&](VARIANT_BOOL syncLayout) {
        const Ref<QVELabelView> view = makeRef<QVELabelView>(factory);
        // The label is shrunk before each attach, so the size returned below tells whether the new
        // view fitted it again.
        nodeLabel->setSize({5, 5});
        EXPECT_EQ(label.attachView(static_cast<QVCOM::QVLabelView*>(view->pInterface()), syncLayout), S_OK);
        EXPECT_EQ(nodeLabel->labelView(), view.get());
        // One reference is the local Ref and the other is the label's. Once the lambda returns,
        // the label alone keeps the view alive.
        EXPECT_EQ(view->referenceCount(), 2U);
        return nodeLabel->size();
    };
    EXPECT_EQ(attachNew(VARIANT_BOOL{1}), (QVTuple{5, 5}));
    EXPECT_EQ(attachNew(VARIANT_FALSE), (QVTuple{5, 5}));
    EXPECT_EQ(attachNew(VARIANT_TRUE), fitted);

    // The view that the label has stays, with its count.
    const WeakRef<QVELabelView> current = nodeLabel->labelView();
    const ULONG count = current->referenceCount();
    // Attaching the view that is already in place must not drop the label's reference before
    // taking a new one, because the label may be the last holder and the view would be destroyed
    // in between.
    EXPECT_EQ(label.attachView(static_cast<QVCOM::QVLabelView*>(current->pInterface()), VARIANT_TRUE), S_OK);
    EXPECT_EQ(nodeLabel->labelView(), current.get());
    EXPECT_EQ(current->referenceCount(), count);

    QVCOM::QVLabelView* view = nullptr;
    EXPECT_EQ(label.get_view(&view), S_OK);
    EXPECT_EQ(view, current->pInterface());
    // The getter hands its caller a reference of its own, hence one more than before and the
    // Release that follows.
    EXPECT_EQ(current->referenceCount(), count + 1);
    view->Release();

    // The node shows its expanded view, of a set that the collapsed one holds.
    auto& node = *as<QVCOM::QVNode>(holder);
    QVCOM::QVNodeView* expanded = nullptr;
    QVCOM::QVNodeView* collapsed = nullptr;
    ASSERT_EQ(node.get_expandedView(&expanded), S_OK);
    ASSERT_EQ(node.get_collapsedView(&collapsed), S_OK);
    EXPECT_EQ(expanded, holder->expandedView()->pInterface());
    EXPECT_EQ(collapsed, holder->collapsedView()->pInterface());
    expanded->Release();
    collapsed->Release();
    // `expanded` still contains the address released above, so the null found afterwards was
    // written by the getter. A node without an expanded view reports that with S_OK and null, not
    // with an error.
    EXPECT_EQ(as<QVCOM::QVNode>(right)->get_expandedView(&expanded), S_OK);
    EXPECT_EQ(expanded, nullptr);

    // A new view for a node that shows its expanded one replaces the whole set, and frees none that is held.
    const Ref<QVENodeView> heldExpanded = holder->expandedView();
    const Ref<QVENodeView> replacement = makeRef<QVENodeView>(factory);
    EXPECT_EQ(node.attachView(static_cast<QVCOM::QVNodeView*>(replacement->pInterface()), VARIANT_TRUE), S_OK);
    EXPECT_EQ(holder->nodeView(), replacement.get());
    EXPECT_EQ(heldExpanded->referenceCount(), 1U);
    ASSERT_EQ(node.get_collapsedView(&collapsed), S_OK);
    // The replacement now answers as the collapsed view as well as the node's current one, so
    // nothing of the old set is reachable through the node.
    EXPECT_EQ(collapsed, replacement->pInterface());
    collapsed->Release();
}

// Nodes and node labels go to separate lists of the graph, and a selection made by a client sends
// no notification to the manager's log.
TEST_F(CommonRows, SelectIntoTheListOfTheirKindAndNotifyNoOne) {
    const NotificationLog log(*manager);
    for (QVEGraphObject* object : {static_cast<QVEGraphObject*>(left), static_cast<QVEGraphObject*>(nodeLabel)}) {
        EXPECT_EQ(putProperty(object->drawingObject(), u"selected", true).status, S_OK);
        // Selecting twice must not add the object twice: ElementsAre below accepts a list of
        // exactly one entry.
        EXPECT_EQ(putProperty(object->drawingObject(), u"selected", true).status, S_OK);
        EXPECT_EQ(textOf(getProperty(object->drawingObject(), u"selected").value), "True");
    }
    EXPECT_THAT(members(graph->selectedNodes()), ElementsAre(left));
    EXPECT_THAT(members(graph->selectedNodeLabels()), ElementsAre(nodeLabel));
    EXPECT_TRUE(graph->selectedGraphLabels().isEmpty());
    EXPECT_TRUE(log.codes.empty());

    // A connector that is not shown cannot be selected, but can be deselected.
    auto& table = *as<QVCOM::QVConnector>(connector);
    connector->isShown(false);
    // Refusing the selection is not an error, so the status is S_OK and only isSelected shows the
    // outcome.
    EXPECT_EQ(table.put_selected(VARIANT_TRUE), S_OK);
    EXPECT_FALSE(connector->isSelected());
    connector->isShown(true);
    EXPECT_EQ(table.put_selected(VARIANT_TRUE), S_OK);
    // Hiding the connector after it was selected sets up the other half of the rule: the
    // deselection must still get through and empty the list.
    connector->isShown(false);
    EXPECT_EQ(table.put_selected(VARIANT_FALSE), S_OK);
    EXPECT_FALSE(connector->isSelected());
    EXPECT_TRUE(graph->selectedConnectors().isEmpty());

    // An object outside every graph stays unselected.
    const Ref<QVENodeLabel> loose = makeRef<QVENodeLabel>();
    EXPECT_EQ(as<QVCOM::QVNodeLabel>(loose.get())->put_selected(VARIANT_TRUE), S_OK);
    EXPECT_FALSE(loose->isSelected());
}

TEST_F(CommonRows, TestAndMeasureWhatTheViewDraws) {
    auto& node = *as<QVCOM::QVNode>(left);
    auto* const aPoint = static_cast<QVCOM::QVXPoint*>(point->pInterface());
    auto* const aRect = static_cast<QVCOM::QVXRect*>(rect->pInterface());
    auto* const theLayers = static_cast<QVCOM::QVDrawingLayerInfo*>(layers.pInterface());
    VARIANT_BOOL answer = VARIANT_FALSE;
    EXPECT_EQ(node.isHit(aPoint, theLayers, &answer), S_OK);
    EXPECT_EQ(answer, VARIANT_TRUE);
    EXPECT_EQ(node.isIntersecting(aRect, theLayers, &answer), S_OK);
    EXPECT_EQ(answer, VARIANT_TRUE);

    EXPECT_EQ(node.put_visible(VARIANT_FALSE), S_OK);
    // `answer` is still VARIANT_TRUE from the calls above, so the false that follows is written by
    // this call and not left over.
    EXPECT_EQ(node.isHit(aPoint, theLayers, &answer), S_OK);
    EXPECT_EQ(answer, VARIANT_FALSE);
    EXPECT_EQ(node.isIntersecting(aRect, theLayers, &answer), S_OK);
    EXPECT_EQ(answer, VARIANT_FALSE);

    // The bounds still come from the view; edge labels count only with the edges.
    QVCOM::QVXRect* bounds = nullptr;
    // The flags ask for neither labels nor edges, but for edge labels. The result equals the
    // bounds with all three parts off, so the third flag has no effect without the second. The
    // node is hidden at this point, which does not matter to its bounds.
    ASSERT_EQ(node.getBounds(VARIANT_FALSE, VARIANT_FALSE, VARIANT_TRUE, &bounds), S_OK);
    auto* const result = fromInterface<QVXRect>(bounds);
    EXPECT_EQ(static_cast<const QVRect&>(*result), left->bounds(QVENodeParts{false, false, false}));
    // The rectangle is made for the caller, who holds the single reference and has to release it.
    EXPECT_EQ(result->referenceCount(), 1U);
    bounds->Release();

    // Without a view, the rectangle keeps the values that it was made with.
    const Ref<QVENodeLabel> bare = makeRef<QVENodeLabel>();
    ASSERT_EQ(as<QVCOM::QVNodeLabel>(bare.get())->getBounds(&bounds), S_OK);
    EXPECT_EQ(static_cast<const QVRect&>(*fromInterface<QVXRect>(bounds)), (QVRect{-20, 20, 20, -20}));
    bounds->Release();
    const Ref<QVENode> bareNode = makeRef<QVENode>();
    ASSERT_FALSE(bareNode->view());
    // Asking for all three parts makes no difference to a node without a view, and the call still
    // succeeds. The status therefore does not tell a client that there was nothing to measure.
    ASSERT_EQ(as<QVCOM::QVNode>(bareNode.get())->getBounds(VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE, &bounds), S_OK);
    EXPECT_EQ(static_cast<const QVRect&>(*fromInterface<QVXRect>(bounds)), (QVRect{-20, 20, 20, -20}));
    bounds->Release();
}

TEST_F(CommonRows, KeepTextsAndTheHostsObject) {
    auto& table = *as<QVCOM::QVEdgeLabel>(edgeLabel);
    // A null BSTR is the usual form of an empty string, so it is accepted here. The getter answers
    // with an allocated string of length 0, not null, and the caller frees it.
    EXPECT_EQ(table.put_url(nullptr), S_OK);
    BSTR text = nullptr;
    EXPECT_EQ(table.get_url(&text), S_OK);
    ASSERT_TRUE(text);
    EXPECT_EQ(SysStringLen(text), 0U);
    SysFreeString(text);
    EXPECT_EQ(putProperty(*nodeLabel, u"toolTipText", u"a tip").status, S_OK);
    EXPECT_EQ(toUtf8(nodeLabel->toolTipText()), "a tip");
    EXPECT_EQ(textOf(callMethod(*nodeLabel, u"openURL", {true}).value), "False");

    // The count traces who holds the object: 1 for this Ref, 2 once the label stores it, 3 while
    // the getter's reference is out, and 1 again after that is released and the label is given
    // null.
    const Ref<QVObject> hosts = makeRef<QVObject>();
    EXPECT_EQ(table.put_userObject(hosts->pInterface()), S_OK);
    EXPECT_EQ(hosts->referenceCount(), 2U);
    IUnknown* held = nullptr;
    EXPECT_EQ(table.get_userObject(&held), S_OK);
    EXPECT_EQ(held, hosts->pInterface());
    EXPECT_EQ(hosts->referenceCount(), 3U);
    held->Release();
    EXPECT_EQ(table.put_userObject(nullptr), S_OK);
    EXPECT_EQ(hosts->referenceCount(), 1U);
}

// childGraph and associatedGraph name the same link, and so do the matching add and remove
// methods. The test makes the graph under one name and reads, replaces or removes it under the
// other.
TEST_F(CommonRows, MakeAndDropAChildGraphUnderBothNames) {
    QVCounted& node = *right;
    EXPECT_EQ(objectIn(getProperty(node, u"childGraph")), nullptr);
    // Removing a graph that does not exist succeeds and does nothing.
    EXPECT_EQ(callMethod(node, u"removeAssociatedGraph").status, S_OK);

    EXPECT_EQ(callMethod(node, u"addAssociatedGraph", {0}).status, S_OK);
    // The weak reference turns null when the graph is destroyed, which is how the steps below tell
    // a graph that was merely unlinked from one that was removed.
    const WeakRef<QVEGraph> made = right->associatedGraph();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parentObject(), right);
    // A second one is not made, and the first is not handed out again.
    const LateResult again = callMethod(node, u"addChildGraph", {0});
    EXPECT_EQ(again.status, S_OK);
    EXPECT_EQ(objectIn(again), nullptr);
    EXPECT_EQ(right->associatedGraph(), made.get());

    // Unlinked, the graph lives on in its manager; removed, it is gone.
    EXPECT_EQ(putProperty(node, u"associatedGraph", nullptr).status, S_OK);
    EXPECT_FALSE(right->associatedGraph());
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->parentObject());
    // Given to another object, the graph leaves the first one, which then cannot dispose of it.
    right->associatedGraph(made.get());
    EXPECT_EQ(putProperty(*nodeLabel, u"childGraph", made->pInterface()).status, S_OK);
    EXPECT_EQ(nodeLabel->associatedGraph(), made.get());
    EXPECT_EQ(made->parentObject(), nodeLabel);
    EXPECT_EQ(objectIn(getProperty(node, u"childGraph")), nullptr);
    // The node no longer has a child graph, so this succeeds without touching the one that now
    // belongs to the label.
    EXPECT_EQ(callMethod(node, u"removeChildGraph").status, S_OK);
    ASSERT_TRUE(made);
    EXPECT_EQ(putProperty(*nodeLabel, u"childGraph", nullptr).status, S_OK);
    // Back under the node, the graph is destroyed by the same call that had no effect on it three
    // lines earlier.
    right->associatedGraph(made.get());
    EXPECT_EQ(callMethod(node, u"removeChildGraph").status, S_OK);
    EXPECT_FALSE(right->associatedGraph());
    EXPECT_FALSE(made);
}

TEST(ModelObjectLifetime, AClientOutlivesTheManagerAndTheFactory) {
    Variant node;
    Variant view;
    Variant labels;
    {
        const Ref<QVEFactory> factory = makeRef<QVEFactory>();
        const Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::None);
        QVEGraph* const graph = manager->currentGraph();
        QVENode* const doomed = graph->newNode({}, {40, 40});
        doomed->newLabel(u"label");
        node = Variant(doomed->pInterface());
        view = getProperty(*doomed, u"view").value;
        labels = getProperty(*doomed, u"labelList").value;
        // The Variants have to be filled before this call. From here on they keep the node, its
        // view and its label list alive, first without the graph and, after the block, without the
        // manager and the factory.
        graph->removeNode(doomed);
    }
    // Goes from the client's dispatch pointer back to the object behind it, since `doomed` went
    // out of scope with the block.
    QVCounted& held = *AutomationWrapper::ownerBehind(node.pdispVal);
    EXPECT_EQ(putProperty(held, u"name", u"still here").status, S_OK);
    EXPECT_EQ(textOf(getProperty(held, u"name").value), "still here");
    EXPECT_EQ(textOf(getProperty(*AutomationWrapper::ownerBehind(labels.pdispVal), u"count").value), "1");
    // The removed node keeps its name and its one label, but its link to the graph is null and
    // does not dangle.
    EXPECT_EQ(getProperty(held, u"ownerGraph").value.pdispVal, nullptr);
    // Releasing in any order leaves nothing behind.
    node = Variant();
    labels = Variant();
    view = Variant();
}

} // namespace
} // namespace qv
