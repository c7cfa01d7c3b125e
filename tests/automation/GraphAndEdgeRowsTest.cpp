/*
 * Calls the dispatch interfaces of graphs and edges the way a client would, then compares each
 * answer with the C++ objects that the fixture built. callRow reaches a member by its place in the
 * interface, while callMethod and getProperty reach it by name and report failures with a
 * description. The graph cases also cover nested graphs: inner lies in child, which hangs below
 * holder. Interface pointers that a row hands out belong to the caller, so the tests release them
 * after comparing.
 */
#include "automation/AutomationFixture.h"
#include "automation/EdgeInterface.h"
#include "automation/FactoryInterface.h"
#include "automation/GraphInterface.h"
#include "toolkit/graph/QVPath.h"

namespace qv {
namespace {

using GraphRows = AutomationTest;
using EdgeRows = AutomationTest;

/// The list that a client received.
Ref<QVDList> listIn(const LateResult& result) {
    // A result that holds no object becomes a null pointer, which dynamic_cast passes through, so
    // callers get an empty Ref to test. The Ref takes its own share because the result is often a
    // temporary.
    return Ref<QVDList>(dynamic_cast<QVDList*>(
        result.value.vt == VT_DISPATCH ? AutomationWrapper::ownerBehind(result.value.pdispVal) : nullptr));
}

TEST_F(GraphRows, StandInTheirPlaces) {
    // The compile-time counts cover the declared rows and the next two checks cover the published
    // type information, so a row added on one side alone is noticed.
    static_assert(QVGraphRows::kRowCount == 152 && QVEdgeRows::kRowCount == 107);
    EXPECT_EQ(typeInfoOf(table(graph))->members().size(), std::size_t{152});
    EXPECT_EQ(typeInfoOf(table(edge))->members().size(), std::size_t{107});

    IDispatch* owner = nullptr;
    // ASSERT_EQ stops the test before Release if the row gave another pointer or none.
    EXPECT_EQ(callRow(table(graph), 36, &owner), S_OK);
    ASSERT_EQ(owner, table(*manager));
    owner->Release();

    // The editor's level begins with the clicks; its last row is the graph's parent.
    VARIANT_BOOL handled = VARIANT_TRUE;
    EXPECT_EQ(callRow(table(graph), 113, table(display), &handled), S_OK);
    EXPECT_EQ(handled, VARIANT_TRUE);
    IDispatch* parent = nullptr;
    EXPECT_EQ(callRow(table(child), 152, &parent), S_OK);
    ASSERT_EQ(parent, table(holder));
    parent->Release();
    // A graph without a parent still succeeds. parent holds the old pointer from the call on
    // child, so nullptr here proves that the row wrote its result.
    EXPECT_EQ(callRow(table(graph), 152, &parent), S_OK);
    EXPECT_EQ(parent, nullptr);

    IDispatch* node = nullptr;
    EXPECT_EQ(callRow(table(edge), 23, &node), S_OK);
    ASSERT_EQ(node, table(right));
    node->Release();
    QVCOM::QVXRect* rect = nullptr;
    // The flag of row 91 decides whether the labels count towards the bounds.
    ASSERT_EQ(callRow(table(edge), 91, VARIANT_FALSE, &rect), S_OK);
    const Ref<QVXRect> bounds(fromInterface<QVXRect>(rect));
    rect->Release();
    EXPECT_EQ(static_cast<QVRect>(*bounds), edge->viewBounds());
    // After the caller's Release only the Ref in bounds is left, so a count of 1 shows that the
    // row handed out a rectangle that nothing else holds.
    EXPECT_EQ(bounds->referenceCount(), 1U);
    ASSERT_EQ(callRow(table(edge), 91, VARIANT_TRUE, &rect), S_OK);
    const Ref<QVXRect> withLabels(fromInterface<QVXRect>(rect));
    rect->Release();
    const QVRect both = edge->viewBounds().united(edgeLabel->viewBounds());
    // Makes sure that the label reaches beyond the edge; otherwise the comparison below would pass
    // even if the flag were ignored.
    EXPECT_NE(both, edge->viewBounds());
    EXPECT_EQ(static_cast<QVRect>(*withLabels), both);
}

TEST_F(GraphRows, HandOutTheLiveSelectionReadOnly) {
    const Ref<QVDList> nodes = listIn(callMethod(*graph, u"selectedNodes"));
    ASSERT_TRUE(nodes);
    // The client gets the graph's own list and no copy, which is why selecting left afterwards
    // shows up in a count taken through the same pointer.
    EXPECT_EQ(nodes.get(), &graph->selectedNodes());
    left->selected(true);
    EXPECT_EQ(nodes->count(), 1);
    EXPECT_EQ(toUtf8(callMethod(*nodes, u"append", {table(right)}).description), "The list is read-only.");

    // The argument says whether nested graphs count too. With only inner selected, false answers
    // False and true answers True.
    EXPECT_EQ(textOf(callMethod(*graph, u"hasSelectedNodes", {false}).value), "True");
    inner->selected(true);
    left->selected(false);
    EXPECT_EQ(textOf(callMethod(*graph, u"hasSelectedNodes", {false}).value), "False");
    EXPECT_EQ(textOf(callMethod(*graph, u"hasSelectedNodes", {true}).value), "True");
    // Clearing reaches the nested graph, since inner loses its selection as well.
    EXPECT_EQ(callMethod(*graph, u"deselectAll", {nullptr}).status, S_OK);
    EXPECT_FALSE(inner->isSelected());
    // Only the first of the six flags is set. It selects the nodes of this graph, but neither its
    // edges nor the nodes of the nested graph.
    EXPECT_EQ(callMethod(*graph, u"selectAll", {true, false, false, false, false, false}).status, S_OK);
    EXPECT_TRUE(left->isSelected() && holder->isSelected() && !inner->isSelected() && !edge->isSelected());
}

TEST_F(GraphRows, FillTheClientsListsOnlyWhenAllFit) {
    left->selected(true);
    inner->selected(true);
    edge->selected(true);
    const auto factory = editorPart(manager->factory());
    const Ref<QVDNodeDList> nodes = makeRef<QVDNodeDList>();
    const Ref<QVDEdgeDList> edges = makeRef<QVDEdgeDList>();
    const Ref<QVNodeLabelDList> nodeLabels = makeRef<QVNodeLabelDList>();
    const Ref<QVEdgeLabelDList> edgeLabels = makeRef<QVEdgeLabelDList>();
    const Ref<QVDEdgeDList> readOnly = makeRef<QVDEdgeDList>();
    readOnly->readOnly(true);
    const Ref<QVDNodeDList> readOnlyNodes = makeRef<QVDNodeDList>();
    readOnlyNodes->readOnly(true);
    // Turns a missing list into a null object argument, which the method accepts as a list that
    // the client does not want.
    const auto given = [](QVCounted* list) { return list ? Variant(list->pInterface()) : Variant(nullptr); };
    const struct {
        // Entries left out are null. The third place is nodeLabelList and the fourth
        // edgeLabelList, but the fourth is checked first: with point third and nodes fourth both
        // are wrong, and the error names edgeLabelList. With edgeLabels in the fourth place, the
        // fault in the third is reported instead.
        QVCounted* lists[6];
        const char* error;
    } cases[] = {
        {{edges.get(), readOnly.get()}, "Argument nodeList is not of the required type"},
        {{nodes.get(), readOnly.get()}, "Argument edgeList cannot be read-only."},
        {{nullptr, nullptr, edgeLabels.get(), nodeLabels.get()}, "Argument edgeLabelList is not of the required type"},
        // List by list, the edge labels before the node labels: the first fault in that order speaks.
        {{readOnlyNodes.get(), point.get()}, "Argument nodeList cannot be read-only."},
        {{nullptr, nullptr, point.get(), nodes.get()}, "Argument edgeLabelList is not of the required type"},
        {{nullptr, nullptr, point.get(), edgeLabels.get()}, "Argument nodeLabelList is not of the required type"},
        {{nullptr, nullptr, nullptr, nullptr, nullptr, factory}, "Argument connectorList is not of the required type"},
        {{nodes.get(), edges.get()}, ""},
        {{nodes.get(), edges.get()}, ""},
    };
    for (const auto& [lists, error] : cases) {
        std::vector<Variant> arguments;
        for (QVCounted* list : lists)
            arguments.push_back(given(list));
        const LateResult result = callMethod(*graph, u"appendSelectedObjects", arguments);
        EXPECT_EQ(toUtf8(result.description), error);
        // A case without an error text is one that must succeed.
        EXPECT_EQ(result.status, *error ? E_INVALIDARG : S_OK) << error;
    }
    // Only the two calls that passed appended, each the selection of this graph and of the nested one.
    EXPECT_EQ(nodes->count(), 4);
    // Each successful call adds left and inner to nodes and edge to edges, so two calls give 4 and
    // 2. Repeated objects are appended again. The refused case that passed nodes beside a
    // read-only edge list added nothing, or nodes would hold more than 4.
    EXPECT_EQ(edges->count(), 2);
    EXPECT_EQ(nodeLabels->count(), 0);

    const Ref<QVXRect> measured(fromInterface<QVXRect>(
        callMethod(*graph, u"findBounds", {given(nodes.get()), nullptr, nullptr, nullptr, nullptr, false, false})
            .value.pdispVal));
    EXPECT_EQ(static_cast<QVRect>(*measured), QVEGraph::boundsOf({.nodes = nodes.get()}));
    // Without any list there is nothing to measure, and the method answers with an empty rectangle
    // instead of an error.
    const LateResult none =
        callMethod(*graph, u"findBounds", {nullptr, nullptr, nullptr, nullptr, nullptr, true, true});
    EXPECT_EQ(static_cast<QVRect>(*fromInterface<QVXRect>(none.value.pdispVal)), QVRect{});
}

TEST_F(EdgeRows, FindTheirRouteAndTailorsAndAnswerSecondNames) {
    edge->selected(true);
    EXPECT_EQ(textOf(getProperty(*edge, u"selected").value), "True");
    EXPECT_EQ(objectIn(getProperty(*edge, u"fromNode")), &left->counted());
    // The route has two segments that meet in one bend at (100, 0). The point (50, 2) lies 2 off
    // the first segment and hits it, while (50, 50) is 50 away from both. The point (104, -4) is 4
    // off the bend on each axis and still hits it; (0, 0) is an end of the route, not a bend.
    QVEEdge* const bent = addEdge({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(objectIn(callMethod(*bent, u"segmentAt", {50, 2})), static_cast<QVCounted*>(bent->segment(0)));
    EXPECT_EQ(objectIn(callMethod(*bent, u"segmentAt", {50, 50})), nullptr);
    EXPECT_EQ(objectIn(callMethod(*bent, u"bendAt", {104, -4})), static_cast<QVCounted*>(bent->bend(0)));
    EXPECT_EQ(objectIn(callMethod(*bent, u"bendAt", {0, 0})), nullptr);
    EXPECT_EQ(objectIn(getProperty(*edge, u"cTailor")), edge->tailor(QVELayoutStyle::Circular));
    EXPECT_EQ(objectIn(getProperty(*edge, u"hTailor")), edge->tailor(QVELayoutStyle::Hierarchical));
    EXPECT_EQ(objectIn(getProperty(*edge, u"oTailor")), edge->tailor(QVELayoutStyle::Orthogonal));
    EXPECT_EQ(objectIn(getProperty(*edge, u"tTailor")), edge->tailor(QVELayoutStyle::Tree));

    // Kept in a variable because the calls below go through the interface pointer that it holds.
    const LateResult tailor = getProperty(*edge, u"hTailor");
    EXPECT_EQ(invokeByName(*tailor.value.pdispVal, u"nonLeveling", DISPATCH_PROPERTYPUT, {true}).status, S_OK);
    // Read from the edge's own tailor, so the client's change did not land in a copy.
    EXPECT_TRUE(dynamic_cast<QVHEdgeTailor&>(*edge->tailor(QVELayoutStyle::Hierarchical)).nonLeveling());
    EXPECT_EQ(textOf(invokeByName(*tailor.value.pdispVal, u"layoutStyle", DISPATCH_PROPERTYGET).value), "1");
}

} // namespace
} // namespace qv
