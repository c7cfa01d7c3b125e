/*
 * Exercises the automation interfaces of the editor's node, edge, label, graph and connector views
 * and compares them with the C++ views of a fixture drawing. The first tests fix the raw rows, the
 * shared QVObjectView part and the handling of faulty arguments. The next ones cover stored
 * properties, flags, starting values, owners and redraws, mostly as tables of a view, a property
 * name and an expected result. The last ones follow object lifetimes: a node's set of views,
 * clones with and without an owner, and name fonts handed out and taken.
 */
#include "automation/AutomationFixture.h"
#include "automation/FactoryInterface.h"
#include "model/resources/AutomationFonts.h"
#include "model/resources/QVEFontHolder.h"

#include <functional>
#include <map>

namespace qv {
namespace {

class ViewRows : public AutomationTest {
protected:
    template <class Interface>
    static Interface* viewTable(QVEObjectView* view) {
        // An unchecked cast, so Interface must fit the view's class. The result takes no
        // reference, and the caller must not release it.
        return static_cast<Interface*>(view->pInterface());
    }

    static std::string classNameThrough(IDispatch* table) {
        BSTR name = nullptr;
        EXPECT_EQ(callRow(table, 1, &name), S_OK);
        // The getter returns a string that the caller owns, so it is copied to text before
        // SysFreeString.
        std::string text = toUtf8(fromBstr(name));
        SysFreeString(name);
        return text;
    }

    QVCOM::QVFactory* theFactory() const { return &wrapperOf<QVCOM::QVFactory>(*factory); }

    // These references are bound once, right after the base class is constructed, so the base
    // constructor must already have built the drawing. They stay on the same views when an owner
    // switches: nodeView still means the primary view after activateView has made another one
    // current.
    QVENodeView& nodeView = *left->nodeView();
    QVEEdgeView& edgeView = *edge->edgeView();
    QVELabelView& labelView = *edgeLabel->labelView();
    QVEGraphView& graphView = *graph->graphView();
    QVEConnectorView& connectorView = *connector->connectorView();
};

TEST_F(ViewRows, StandInTheirRowsAndAnswerTheFirstThreeThroughTheObjectView) {
    // The counts of the derived interfaces include the three rows of QVObjectView, which is why
    // rows 1 to 3 can be called on each of these tables.
    static_assert(QVObjectViewRows::kRowCount == 3 && QVNodeViewRows::kRowCount == 24);
    static_assert(QVEdgeViewRows::kRowCount == 13 && QVConnectorViewRows::kRowCount == 5);
    static_assert(QVLabelViewRows::kRowCount == 25 && QVGraphViewRows::kRowCount == 31);
    const struct {
        QVEObjectView* view;
        std::size_t rows;
        const char* className;
    } cases[] = {
        {&nodeView, 24, "QVENodeView"},   {&edgeView, 13, "QVEEdgeView"},   {&connectorView, 5, "QVEConnectorView"},
        {&labelView, 25, "QVELabelView"}, {&graphView, 31, "QVEGraphView"},
    };
    for (const auto& [view, rows, className] : cases) {
        IDispatch* const table = view->pInterface();
        EXPECT_EQ(typeInfoOf(table)->members().size(), rows);
        EXPECT_EQ(classNameThrough(table), className);

        // The object view's interface is a wrapper of its own, on the view's one count.
        const ULONG count = view->referenceCount();
        IDispatch* base = nullptr;
        ASSERT_EQ(table->QueryInterface(kIID<QVCOM::QVObjectView>, reinterpret_cast<void**>(&base)), S_OK);
        EXPECT_NE(base, table);
        // QueryInterface took one reference, counted on the view itself and not on the wrapper;
        // the two releases below must bring the count back.
        EXPECT_EQ(view->referenceCount(), count + 1);
        EXPECT_EQ(classNameThrough(base), className);
        IUnknown* again = nullptr;
        // Going back with the id from the type information must lead to the same table pointer,
        // not to a new wrapper.
        ASSERT_EQ(base->QueryInterface(typeInfoOf(table)->iid(), reinterpret_cast<void**>(&again)), S_OK);
        EXPECT_EQ(again, table);
        again->Release();
        base->Release();
        EXPECT_EQ(view->referenceCount(), count);

        // showDefaultProperties, row 2 and 3, is bit 1 alone, whichever interface sets it.
        EXPECT_EQ(callRow(table, 2, VARIANT_FALSE), S_OK);
        EXPECT_FALSE(view->showDefaultProperties());
        VARIANT_BOOL shown = VARIANT_TRUE;
        EXPECT_EQ(callRow(table, 3, &shown), S_OK);
        EXPECT_EQ(shown, VARIANT_FALSE);
    }

    // A few raw slots further on: the node view's count, the edge view's arrowheads, the label view's clone.
    LONG count = 0;
    EXPECT_EQ(callRow(nodeView.pInterface(), 9, &count), S_OK);
    EXPECT_EQ(count, 1);
    LONG width = 0;
    LONG height = 0;
    EXPECT_EQ(callRow(edgeView.pInterface(), 10, &width, &height), S_OK);
    EXPECT_EQ((QVTuple{width, height}), (QVTuple{6, 8}));
    IDispatch* copy = nullptr;
    EXPECT_EQ(
        callRow(labelView.pInterface(), 21, static_cast<IUnknown*>(nullptr), static_cast<IDispatch*>(nullptr), &copy),
        E_INVALIDARG);
    // Even a call by raw row leaves error text behind, with the library as its source, for the
    // client to fetch.
    EXPECT_EQ(takeErrorText(), "qvlumxu6ed55.dll: Argument factory must not be Nothing.");
    EXPECT_EQ(callRow(graphView.pInterface(), 7, LONG{-5}), S_OK);
    EXPECT_EQ(graphView.gridSize(), -5);
}

TEST_F(ViewRows, RefuseFaultyArgumentsAndChangeNothing) {
    const Variant nothing = nullptr;
    const Variant aNode = table(right);
    // A valid view of the wrong kind, so addView fails on the type and not on Nothing.
    const Variant aLabelView = labelView.pInterface();
    const Variant aFont = createAutomationFont().get();
    // Remembered so that the end of the test can show that no refused call swapped the font, not
    // even the one with a valid font and a wrong factory.
    QVEFontHolder* const font = nodeView.nameFont();
    const struct {
        QVEObjectView* view;
        const char16_t* name;
        std::vector<Variant> arguments;
        const char* description;
    } cases[] = {
        {&nodeView, u"addView", {nothing, 1}, "Argument view must not be Nothing."},
        {&nodeView, u"addView", {aLabelView, 1}, "Argument view is not of the required type"},
        {&nodeView, u"clone", {nothing, nothing}, "Argument factory must not be Nothing."},
        {&edgeView, u"clone", {nothing, table(edge)}, "Argument factory must not be Nothing."},
        {&connectorView, u"clone", {nothing, nothing}, "Argument factory must not be Nothing."},
        {&labelView, u"clone", {nothing, nothing}, "Argument factory must not be Nothing."},
        {&graphView, u"clone", {nothing, nothing}, "Argument factory must not be Nothing."},
        {&graphView, u"clone", {aNode, nothing}, "Argument factory is not of the required type"},
        {&nodeView, u"setNameFont", {aNode, nothing}, "Argument font is not of the required type"},
        {&nodeView, u"setNameFont", {aFont, aNode}, "Argument factory is not of the required type"},
    };
    for (const auto& [view, name, arguments, description] : cases) {
        const LateResult result = callMethod(*view, name, arguments);
        EXPECT_EQ(result.status, E_INVALIDARG) << toUtf8(name);
        EXPECT_EQ(toUtf8(result.description), description) << toUtf8(name);
        EXPECT_EQ(toUtf8(result.source), "qvlumxu6ed55.dll");
    }
    // After ten refused calls the set still has its one view, the font is unchanged and the edge
    // has kept its own view.
    EXPECT_EQ(nodeView.numberOfViews(), 1);
    EXPECT_EQ(nodeView.nameFont(), font);
    EXPECT_EQ(edge->edgeView(), &edgeView);

    // A client compiled against the table may pass null for a result.
    EXPECT_EQ(viewTable<QVCOM::QVNodeView>(&nodeView)->get_className(nullptr), E_POINTER);
    EXPECT_EQ(viewTable<QVCOM::QVGraphView>(&graphView)->get_gridType(nullptr), E_POINTER);
    EXPECT_EQ(viewTable<QVCOM::QVEdgeView>(&edgeView)->getArrowHeadSize(nullptr, nullptr), E_POINTER);
    // The factory is valid and the owner may be null, so the missing result pointer alone makes
    // this call fail.
    EXPECT_EQ(viewTable<QVCOM::QVLabelView>(&labelView)->clone(theFactory(), nullptr, nullptr), E_POINTER);
}

TEST_F(ViewRows, StoreTheirPropertiesWhereTheViewsKeepThem) {
    using Check = std::function<bool()>;
    // given goes in, readBack is the text of what comes out, and seen looks at the C++ view. A
    // colour comes out as a signed 32-bit number: 0xFFFFFFFF reads as -1 and 0x123456 as 1193046.
    // kCyan reads as 16776960, which is 0xFFFF00, since red takes the lowest byte. Modes such as
    // 7, 9 and 5 and sizes such as -3 are stored as given.
    const struct {
        QVEObjectView* view;
        const char16_t* name;
        Variant given;
        const char* readBack;
        Check seen;
    } cases[] = {
        {&nodeView, u"backgroundColor", 0xFFFFFFFFU, "-1", [this] { return nodeView.backgroundColor() == 0xFFFFFFFF; }},
        {&nodeView, u"nameColor", -1, "-1", [this] { return nodeView.nameColor() == 0xFFFFFFFF; }},
        {&nodeView, u"resizable", false, "False", [this] { return !nodeView.resizable(); }},
        {&nodeView, u"disableInPlaceEditing", true, "True", [this] { return nodeView.disableInPlaceEditing(); }},
        {&edgeView, u"width", -3, "-3", [this] { return edgeView.width() == -3; }},
        {&edgeView, u"disableDragEdge", true, "True", [this] { return edgeView.disableDragEdge(); }},
        {&edgeView, u"disableReconnectEdge", true, "True", [this] { return edgeView.disableReconnectEdge(); }},
        {&labelView, u"backgroundColor", 0x123456, "1193046",
         [this] { return labelView.backgroundColor() == 0x123456; }},
        {&labelView, u"borderColor", 0xFFFFFFFFU, "-1", [this] { return labelView.borderColor() == 0xFFFFFFFF; }},
        {&labelView, u"borderWidth", 2, "2", [this] { return labelView.borderWidth() == 2; }},
        {&labelView, u"maxWidth", 50, "50", [this] { return labelView.maxWidth() == 50; }},
        {&labelView, u"nameColor", kRed, "255", [this] { return labelView.nameColor() == kRed; }},
        {&labelView, u"horizontalJustification", 7, "7", [this] { return labelView.horizontalJustification() == 7; }},
        {&labelView, u"fitToNameMode", 9, "9",
         [this] { return labelView.fitToNameMode() == QVCOM::QVNameFitModeEnum{9}; }},
        {&labelView, u"disableInPlaceEditing", true, "True", [this] { return labelView.disableInPlaceEditing(); }},
        {&labelView, u"resizable", true, "True", [this] { return labelView.resizable(); }},
        {&graphView, u"showGrid", true, "True", [this] { return graphView.showGrid(); }},
        {&graphView, u"gridSize", 0, "0", [this] { return graphView.gridSize() == 0; }},
        {&graphView, u"gridType", 5, "5", [this] { return graphView.gridType() == QVCOM::QVGridTypeEnum{5}; }},
        {&graphView, u"gridMinCellPixels", -1, "-1", [this] { return graphView.gridMinCellPixels() == -1; }},
        {&graphView, u"cellsPerSubGrid", 4, "4", [this] { return graphView.cellsPerSubGrid() == 4; }},
        {&graphView, u"numSubGrids", 2, "2", [this] { return graphView.numSubGrids() == 2; }},
        {&graphView, u"lineGridColorA", 1, "1", [this] { return graphView.lineGridColorA() == 1; }},
        {&graphView, u"lineGridColorB", 2, "2", [this] { return graphView.lineGridColorB() == 2; }},
        {&graphView, u"lineGridColorC", 3, "3", [this] { return graphView.lineGridColorC() == 3; }},
        {&graphView, u"pointGridColorA", 4, "4", [this] { return graphView.pointGridColorA() == 4; }},
        {&graphView, u"pointGridColorB", 5, "5", [this] { return graphView.pointGridColorB() == 5; }},
        {&graphView, u"pointGridColorC", 0xFFFFFFFFU, "-1",
         [this] { return graphView.pointGridColorC() == 0xFFFFFFFF; }},
        {&graphView, u"backgroundColor", kCyan, "16776960", [this] { return graphView.backgroundColor() == kCyan; }},
        {&graphView, u"showDefaultProperties", false, "False", [this] { return !graphView.showDefaultProperties(); }},
    };
    for (const auto& [view, name, given, readBack, seen] : cases) {
        EXPECT_EQ(putProperty(*view, name, given).status, S_OK) << toUtf8(name);
        EXPECT_EQ(textOf(getProperty(*view, name).value), readBack) << toUtf8(name);
        EXPECT_TRUE(seen()) << toUtf8(name);
    }
    // An arrowhead has two numbers and so is set by a method instead of a property put; the -4 is
    // kept.
    EXPECT_EQ(callMethod(edgeView, u"setArrowHeadSize", {-4, 12}).status, S_OK);
    EXPECT_EQ(edgeView.arrowHeadSize(), (QVTuple{-4, 12}));
}

TEST_F(ViewRows, KeepEachFlagToItsOwnBit) {
    // Every view starts with showDefaultProperties; a node view is resizable, a label view is not.
    auto& node = *viewTable<QVCOM::QVNodeView>(&nodeView);
    EXPECT_EQ(node.put_showDefaultProperties(VARIANT_TRUE), S_OK);
    EXPECT_EQ(node.put_resizable(VARIANT_FALSE), S_OK);
    EXPECT_TRUE(nodeView.showDefaultProperties());
    EXPECT_FALSE(nodeView.disableInPlaceEditing());
    // Clearing resizable does not touch what editHeightOnly and editWidthOnly report; both still
    // read true.
    EXPECT_TRUE(nodeView.editHeightOnly() && nodeView.editWidthOnly());
    // 1 is not VARIANT_TRUE, which is -1, yet it must count as true.
    EXPECT_EQ(node.put_disableInPlaceEditing(VARIANT_BOOL{1}), S_OK);
    EXPECT_TRUE(nodeView.disableInPlaceEditing());
    EXPECT_FALSE(nodeView.resizable());

    auto& edges = *viewTable<QVCOM::QVEdgeView>(&edgeView);
    EXPECT_EQ(edges.put_disableReconnectEdge(VARIANT_TRUE), S_OK);
    EXPECT_FALSE(edgeView.disableDragEdge());
    EXPECT_EQ(edges.put_disableDragEdge(VARIANT_TRUE), S_OK);
    // Clears one bit while its neighbours are set: an assignment to the whole field would lose
    // disableDragEdge or showDefaultProperties here.
    EXPECT_EQ(edges.put_disableReconnectEdge(VARIANT_FALSE), S_OK);
    EXPECT_TRUE(edgeView.disableDragEdge());
    EXPECT_TRUE(edgeView.showDefaultProperties());

    // The fit mode sets the label's resizable flag, but the flag leaves the mode alone.
    auto& label = *viewTable<QVCOM::QVLabelView>(&labelView);
    VARIANT_BOOL resizable = VARIANT_TRUE;
    // Reads the flag anew at each call. The variable starts as true, so the first false is written
    // by the getter.
    const auto resizableNow = [&] {
        EXPECT_EQ(label.get_resizable(&resizable), S_OK);
        return resizable;
    };
    EXPECT_EQ(resizableNow(), VARIANT_FALSE);
    // Mode 0 turns the flag on and mode 4 turns it off again, while the put of the flag that
    // follows leaves mode 4 stored.
    EXPECT_EQ(label.put_fitToNameMode(0), S_OK);
    EXPECT_EQ(resizableNow(), VARIANT_TRUE);
    EXPECT_EQ(label.put_fitToNameMode(4), S_OK);
    EXPECT_EQ(resizableNow(), VARIANT_FALSE);
    EXPECT_EQ(label.put_resizable(VARIANT_TRUE), S_OK);
    EXPECT_EQ(labelView.fitToNameMode(), QVCOM::QVNameFitModeEnum::TightFitPreserveAspect);
    // The mode that is stored already sets no flags again.
    EXPECT_EQ(label.put_fitToNameMode(4), S_OK);
    // A put of mode 4 that took effect would have switched the flag off, as it did above, so the
    // true shows that an equal mode is skipped.
    EXPECT_EQ(resizableNow(), VARIANT_TRUE);
    EXPECT_EQ(label.put_fitToNameMode(9), S_OK);
    EXPECT_EQ(resizableNow(), VARIANT_TRUE);
}

TEST_F(ViewRows, StartWithTheValuesOfANewView) {
    // The views get a factory but no owner, so the values are those of a new view and not of a
    // drawing.
    const Ref<QVELabelView> label = makeRef<QVELabelView>(factory);
    const Ref<QVEGraphView> grid = makeRef<QVEGraphView>(factory);
    const Ref<QVEEdgeView> route = makeRef<QVEEdgeView>(factory);
    // The pairs name a property and the text it reads as. The grid colours are written in hex and
    // turned to decimal, so 0xFFFFCC is compared as 16777164.
    const std::pair<QVEObjectView*, std::map<std::u16string, std::string>> cases[] = {
        {label.get(),
         {{u"backgroundColor", "-1"},
          {u"maxWidth", "32767"},
          {u"fitToNameMode", "1"},
          {u"horizontalJustification", "1"},
          {u"borderWidth", "0"},
          {u"resizable", "False"},
          {u"disableInPlaceEditing", "False"},
          {u"showDefaultProperties", "True"}}},
        {grid.get(),
         {{u"gridSize", "10"},
          {u"gridMinCellPixels", "6"},
          {u"numSubGrids", "3"},
          {u"cellsPerSubGrid", "5"},
          {u"gridType", "1"},
          {u"lineGridColorA", std::to_string(0xFFFFCC)},
          {u"lineGridColorB", std::to_string(0xF5EB6D)},
          {u"lineGridColorC", std::to_string(0x777C18)},
          {u"pointGridColorA", std::to_string(0x999999)},
          {u"pointGridColorB", std::to_string(0xCCCC66)},
          {u"pointGridColorC", std::to_string(0x999900)},
          {u"showGrid", "False"}}},
        {route.get(), {{u"disableDragEdge", "False"}, {u"disableReconnectEdge", "False"}}},
    };
    for (const auto& [view, values] : cases) {
        for (const auto& [name, value] : values)
            EXPECT_EQ(textOf(getProperty(*view, name).value), value) << toUtf8(name);
    }
    for (const auto& [view, owner] : {std::pair<QVEObjectView*, const char16_t*>{label.get(), u"ownerLabel"},
                                      {grid.get(), u"ownerGraph"},
                                      {route.get(), u"ownerEdge"}}) {
        // A missing owner is an answer, not an error: S_OK with no object.
        const LateResult result = getProperty(*view, owner);
        EXPECT_EQ(result.status, S_OK);
        EXPECT_EQ(objectIn(result), nullptr);
    }
}

TEST_F(ViewRows, NameTheirOwners) {
    // ownerLabel occurs twice because it must work for a label on an edge and for one on a node.
    const struct {
        QVEObjectView* view;
        const char16_t* name;
        QVCounted* owner;
        IID ownerInterface;
    } cases[] = {
        {&nodeView, u"ownerNode", left, kIID<QVCOM::QVNode>},
        {&edgeView, u"ownerEdge", edge, kIID<QVCOM::QVEdge>},
        {&connectorView, u"ownerConnector", connector, kIID<QVCOM::QVConnector>},
        {&labelView, u"ownerLabel", edgeLabel, kIID<QVCOM::QVLabel>},
        {nodeLabel->labelView(), u"ownerLabel", nodeLabel, kIID<QVCOM::QVLabel>},
        {&graphView, u"ownerGraph", graph, kIID<QVCOM::QVGraph>},
    };
    for (const auto& [view, name, owner, ownerInterface] : cases) {
        const ULONG count = owner->referenceCount();
        const LateResult result = getProperty(*view, name);
        EXPECT_EQ(result.status, S_OK);
        // The owner crosses as its most derived interface, which extends the one that the row names.
        EXPECT_TRUE(AutomationWrapper::isAnswered(*owner, ownerInterface)) << toUtf8(name);
        EXPECT_EQ(objectIn(result), owner) << toUtf8(name);
        EXPECT_EQ(result.value.pdispVal, owner->pInterface()) << toUtf8(name);
        EXPECT_EQ(owner->referenceCount(), count + 1);
    }
}

TEST_F(ViewRows, RedrawTheOwnerOnlyForANewValue) {
    // Counts redraws on the manager; the lambda below returns the difference across one call, so
    // the cases do not depend on each other's redraws.
    const RedrawCounter redraws(*manager);
    const auto redrawsAfter = [&](QVEObjectView& view, StringView name, std::vector<Variant> arguments) {
        const int before = redraws.count;
        // One argument means a property put and more mean a method call, so setArrowHeadSize with
        // 6 and 8 goes to callMethod.
        const LateResult result = arguments.size() == 1 ? putProperty(view, name, arguments.front())
                                                        : callMethod(view, name, std::move(arguments));
        EXPECT_EQ(result.status, S_OK);
        return redraws.count - before;
    };
    // The grey is the colour the node has already, and 6 by 8 the size of the edge's arrowheads,
    // so neither call redraws; the next value of each redraws once.
    EXPECT_EQ(redrawsAfter(nodeView, u"backgroundColor", {LONG{kNodeGray}}), 0);
    EXPECT_EQ(redrawsAfter(nodeView, u"backgroundColor", {LONG{kRed}}), 1);
    EXPECT_EQ(redrawsAfter(edgeView, u"setArrowHeadSize", {6, 8}), 0);
    EXPECT_EQ(redrawsAfter(edgeView, u"setArrowHeadSize", {6, 9}), 1);
    EXPECT_EQ(redrawsAfter(graphView, u"backgroundColor", {static_cast<LONG>(graphView.backgroundColor())}), 0);
    EXPECT_EQ(redrawsAfter(graphView, u"backgroundColor", {LONG{kGreen}}), 1);
    // The put of a grid size brings no redraw here, unlike that of a new colour.
    EXPECT_EQ(redrawsAfter(graphView, u"gridSize", {-5}), 0);
    EXPECT_EQ(redrawsAfter(labelView, u"maxWidth", {labelView.maxWidth()}), 0);

    // A narrower maximum wraps the label's text anew.
    const QVTuple wide = edgeLabel->size();
    EXPECT_GE(redrawsAfter(labelView, u"maxWidth", {10}), 1);
    EXPECT_LT(edgeLabel->size().width, wide.width);
}

TEST_F(ViewRows, ManageANodesViewSet) {
    auto& primary = *viewTable<QVCOM::QVNodeView>(&nodeView);
    LONG number = 0;
    // Starts at a wrong value, so that the 0 below must be written by the getter.
    LONG index = 7;
    QVCOM::QVNodeView* found = nullptr;
    EXPECT_EQ(primary.get_numberOfViews(&number), S_OK);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(primary.get_viewIndex(&index), S_OK);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(primary.getView(0, &found), S_OK);
    EXPECT_EQ(found, &primary);
    // getView returns a reference that the caller owns.
    found->Release();
    // An index past the end is no error: the call succeeds and overwrites found, which still
    // pointed at the primary view, with null.
    EXPECT_EQ(primary.getView(1, &found), S_OK);
    EXPECT_EQ(found, nullptr);
    LONG id = 5;
    EXPECT_EQ(primary.getViewID(0, &id), S_OK);
    EXPECT_EQ(id, 0);

    // The wrapper answers the index of the view that joins, where the set answers its count.
    const Ref<QVENodeView> second = makeRef<QVENodeView>(factory);
    const Ref<QVENodeView> third = makeRef<QVENodeView>(factory);
    // The second argument is the new view's id. The set takes a reference when the view joins,
    // hence the count of 2.
    EXPECT_EQ(primary.addView(viewTable<QVCOM::QVNodeView>(second.get()), 1, &index), S_OK);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(second->referenceCount(), 2U);
    // Id 1 is taken by second, so third is refused: the call still answers S_OK, with -1 as the
    // index and no reference kept.
    EXPECT_EQ(primary.addView(viewTable<QVCOM::QVNodeView>(third.get()), 1, &index), S_OK);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(third->referenceCount(), 1U);
    EXPECT_EQ(primary.getViewIndex(1, &index), S_OK);
    EXPECT_EQ(index, 1);

    // A member of the set answers for the whole set.
    auto& member = *viewTable<QVCOM::QVNodeView>(second.get());
    // Id 0 is accepted here although the primary view has it too, unlike the second use of id 1
    // above.
    EXPECT_EQ(member.addView(viewTable<QVCOM::QVNodeView>(third.get()), 0, &index), S_OK);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(nodeView.numberOfViews(), 3);
    EXPECT_EQ(member.get_viewIndex(&index), S_OK);
    EXPECT_EQ(index, 1);

    VARIANT_BOOL done = VARIANT_TRUE;
    // The arguments are an index and an id. There is no index 5 in a set of three, while index 2
    // is third, whose id goes from 0 to 3.
    EXPECT_EQ(primary.setViewID(5, 3, &done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
    EXPECT_EQ(primary.setViewID(2, 3, &done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    EXPECT_EQ(member.getViewID(2, &id), S_OK);
    EXPECT_EQ(id, 3);

    // 9 is neither an index nor an id in the set, so the current view stays.
    EXPECT_EQ(primary.activateView(9, &done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
    EXPECT_EQ(left->nodeView(), &nodeView);
    // Makes second the node's current view; 1 is both its index and its id.
    EXPECT_EQ(primary.activateView(1, &done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    EXPECT_EQ(left->nodeView(), second.get());

    // Neither the primary view nor the current one can go; another can.
    EXPECT_EQ(member.deleteView(0, &done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
    // Index 1 is refused since second is now the current view. Index 2 is third, with id 3, so the
    // argument counts positions and not ids.
    EXPECT_EQ(member.deleteView(1, &done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
    EXPECT_EQ(member.deleteView(2, &done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    EXPECT_EQ(nodeView.numberOfViews(), 2);
    // The set has given its reference back and only the test's own remains.
    EXPECT_EQ(third->referenceCount(), 1U);
}

TEST_F(ViewRows, CloneIntoANewOwnerOrForTheClientAlone) {
    // With an owner, the owner holds the copy and the client one reference of its own.
    edgeView.width(4);
    edgeView.arrowHeadSize({9, 11});
    QVEEdge* const other = addEdge({{0, 200}, {100, 200}});
    LateResult copy = callMethod(edgeView, u"clone", {theFactory(), table(other)});
    ASSERT_EQ(copy.status, S_OK);
    // A weak reference, so the test can watch the copy's lifetime without prolonging it.
    const WeakRef<QVEEdgeView> copied = dynamic_cast<QVEEdgeView*>(objectIn(copy));
    ASSERT_TRUE(copied);
    EXPECT_EQ(other->edgeView(), copied.get());
    EXPECT_EQ(copied->ownerEdge(), other);
    EXPECT_EQ(copied->width(), 4);
    EXPECT_EQ(copied->arrowHeadSize(), (QVTuple{9, 11}));
    // One reference comes from the owner edge, one from the variant in copy.
    EXPECT_EQ(copied->referenceCount(), 2U);
    // Drops the client's reference; the owner's keeps the view alive.
    copy.value = Variant();
    EXPECT_TRUE(copied);

    // Without one, or with an owner of the wrong kind, the client's release frees the copy.
    graphView.gridSize(25);
    // left is a node and so no owner for a graph view. The copy still succeeds, with its grid size
    // of 25, and the variant holds its sole reference.
    LateResult loose = callMethod(graphView, u"clone", {theFactory(), table(left)});
    ASSERT_EQ(loose.status, S_OK);
    const WeakRef<QVEGraphView> looseCopy = dynamic_cast<QVEGraphView*>(objectIn(loose));
    ASSERT_TRUE(looseCopy);
    EXPECT_EQ(looseCopy->ownerGraph(), nullptr);
    EXPECT_EQ(looseCopy->gridSize(), 25);
    EXPECT_EQ(graph->graphView(), &graphView);
    loose.value = Variant();
    EXPECT_FALSE(looseCopy);

    // A connector or a label of the drawing graph alone is no owner.
    const Ref<QVConnector> drawingConnector = makeRef<QVConnector>();
    const Ref<QVNodeLabel> drawingLabel = makeRef<QVNodeLabel>();
    const LateResult connectorCopy =
        callMethod(connectorView, u"clone", {theFactory(), drawingConnector->pInterface()});
    ASSERT_EQ(connectorCopy.status, S_OK);
    auto* const madeForConnector = dynamic_cast<QVEConnectorView*>(objectIn(connectorCopy));
    ASSERT_TRUE(madeForConnector);
    EXPECT_EQ(madeForConnector->ownerConnector(), nullptr);
    // The count of 1 is the client's, so the drawing object has taken no hold of the copy.
    EXPECT_EQ(madeForConnector->referenceCount(), 1U);
    const LateResult labelAlone = callMethod(labelView, u"clone", {theFactory(), drawingLabel->pInterface()});
    ASSERT_EQ(labelAlone.status, S_OK);
    auto* const madeForLabel = dynamic_cast<QVELabelView*>(objectIn(labelAlone));
    ASSERT_TRUE(madeForLabel);
    EXPECT_EQ(madeForLabel->ownerEditorLabel(), nullptr);
    EXPECT_EQ(connector->connectorView(), &connectorView);

    // An editor label takes the copy of a label view, and a node the copy of a node view.
    const LateResult labelCopy = callMethod(labelView, u"clone", {theFactory(), table(graphLabel)});
    EXPECT_EQ(objectIn(labelCopy), graphLabel->labelView());
    LateResult nodeCopy = callMethod(nodeView, u"clone", {theFactory(), table(right)});
    const WeakRef<QVENodeView> nodeViewCopy = right->nodeView();
    EXPECT_EQ(objectIn(nodeCopy), nodeViewCopy.get());
    EXPECT_EQ(nodeViewCopy->ownerNode(), right);
    // Taken as a starting point instead of a fixed number, since only the drop by one matters.
    const ULONG held = nodeViewCopy->referenceCount();
    nodeCopy.value = Variant();
    EXPECT_EQ(nodeViewCopy->referenceCount(), held - 1);
}

TEST_F(ViewRows, HandOutAndTakeTheNameFont) {
    auto& node = *viewTable<QVCOM::QVNodeView>(&nodeView);
    IFontDisp* font = nullptr;
    ASSERT_EQ(node.get_nameFont(&font), S_OK);
    ASSERT_TRUE(font);
    const LOGFONTW shown = logFontFromFontDisp(font);
    EXPECT_EQ(toUtf8(shown.lfFaceName), toUtf8(nodeView.nameFont()->logFont().lfFaceName));
    EXPECT_EQ(shown.lfHeight, nodeView.nameFont()->logFont().lfHeight);

    // A bolder font, shared through the owner's factory when none is given.
    FONTDESC description = describeAutomationFont(font);
    // The description comes from the view's own font, so the weight is the one thing that changes;
    // font must stay unreleased until describeAutomationFont has read it.
    description.weight = FONTDESC::kBoldWeight;
    const ComPtr<IFontDisp> bold = createAutomationFont(description);
    font->Release();
    EXPECT_EQ(node.setNameFont(bold.get(), nullptr), S_OK);
    ASSERT_TRUE(nodeView.nameFont());
    EXPECT_EQ(nodeView.nameFont()->logFont().lfWeight, 700);
    // Nothing is allowed as the font, unlike an object of the wrong type, and puts a font back
    // that is not bold.
    EXPECT_EQ(node.setNameFont(nullptr, theFactory()), S_OK);
    EXPECT_NE(nodeView.nameFont()->logFont().lfWeight, 700);

    // A view without owner or factory keeps its font, and one without a font hands out the default.
    const Ref<QVELabelView> loose = makeRef<QVELabelView>(nullptr);
    auto& label = *viewTable<QVCOM::QVLabelView>(loose.get());
    // S_OK although nothing is set: with neither an owner nor an argument there is no factory to
    // share the font through.
    EXPECT_EQ(label.setNameFont(bold.get(), nullptr), S_OK);
    EXPECT_EQ(loose->nameFont(), nullptr);
    ASSERT_EQ(label.get_nameFont(&font), S_OK);
    ASSERT_TRUE(font);
    font->Release();
}

} // namespace
} // namespace qv
