/*
 * Drives the factory and the graph manager as an automation client would, by row number and by
 * member name, and compares the answers with the C++ objects behind them. An object returned from
 * a row carries a reference that the caller owns, so the tests take it over or release it before
 * they count. The counts then show whether a call kept or lost a reference. The last test needs no
 * fixture and carries graphs from one manager to another through a file.
 */
#include "automation/FactoryInterface.h"
#include "automation/GraphManagerInterface.h"
#include "display/print/QVEPrintHelper.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/commands/QVECommand.h"
#include "support/Automation.h"
#include "support/TemporaryFolder.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/util/QVDList.h"
#include "views/QVEEdgeView.h"
#include "views/QVENodeView.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class Factory : public testing::Test {
protected:
    /// The object of a result that the caller owns, with that reference taken over.
    template <class T>
    static Ref<T> adopted(IUnknown* object) {
        // The Ref takes its own reference before the caller's is released. In the other order a
        // new object with a count of one would be destroyed before the Ref could hold it.
        Ref<T> found(fromInterface<T>(object));
        if (object)
            object->Release();
        return found;
    }

    const Ref<QVEFactory> factory = makeRef<QVEFactory>();
    // Bound to the wrapper of factory, so both reach the same object; factory has to be declared
    // first.
    QVCOM::QVFactory& table = wrapperOf<QVCOM::QVFactory>(*factory);
};

TEST_F(Factory, KeepsItsRowsInTheirPlaces) {
    // Clients call by position, so a member inserted in the middle would shift the rows after it.
    // The calls to rows 1, 21, 22 and 23 below would then reach other members.
    EXPECT_EQ(QVFactoryRows::kRowCount, 31);
    EXPECT_EQ(typeInfoOf(&table)->members().size(), std::size_t{QVFactoryRows::kRowCount});

    LONG id = 0;
    EXPECT_EQ(callRow(&table, 1, &id), S_OK);
    EXPECT_EQ(id, factory->serialNumber());

    QVCOM::QVXRect* rect = nullptr;
    // The four numbers all differ, so arguments taken in the wrong order would show in the
    // comparison.
    EXPECT_EQ(callRow(&table, 22, LONG{1}, LONG{10}, LONG{5}, LONG{2}, &rect), S_OK);
    const Ref<QVXRect> made = adopted<QVXRect>(rect);
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, (QVRect{1, 10, 5, 2}));
    EXPECT_EQ(made->referenceCount(), 1U);

    EXPECT_EQ(callRow(&table, 23, static_cast<QVCOM::QVDList**>(nullptr)), E_POINTER);
    QVCOM::QVXPoint* point = nullptr;
    EXPECT_EQ(callRow(&table, 21, LONG{-3}, LONG{4}, &point), S_OK);
    EXPECT_EQ(*adopted<QVXPoint>(point), (QVPoint{-3, 4}));
}

TEST_F(Factory, MakesEmptyWritableListsOfEachKind) {
    // Each probe asks about a single element: the edge list passes by refusing a node, the other
    // three by accepting theirs.
    const struct {
        int row;
        const char* name;
        bool (*takes)(const QVDList&);
    } cases[] = {
        {23, "newNodeList", [](const QVDList& list) { return list.accepts(makeRef<QVDNode>().get()); }},
        {24, "newEdgeList", [](const QVDList& list) { return !list.accepts(makeRef<QVDNode>().get()); }},
        {29, "newPointList", [](const QVDList& list) { return list.accepts(makeRef<QVXPoint>().get()); }},
        {30, "newList", [](const QVDList& list) { return list.accepts(makeRef<QVXPoint>().get()); }},
    };
    for (const auto& [row, name, takes] : cases) {
        QVCOM::QVDList* made = nullptr;
        EXPECT_EQ(callRow(&table, row, &made), S_OK) << name;
        const Ref<QVDList> list = adopted<QVDList>(made);
        ASSERT_TRUE(list) << name;
        EXPECT_EQ(list->count(), 0) << name;
        EXPECT_FALSE(list->isReadOnly()) << name;
        EXPECT_TRUE(takes(*list)) << name;
        EXPECT_EQ(list->referenceCount(), 1U) << name;
    }
}

TEST_F(Factory, RefusesMissingAndForeignArgumentsWithTheirMessages) {
    const Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::Hierarchical);
    // Kept to show after the loop that the refused assignment left the default view in place.
    QVENodeView* const nodeView = factory->defaultNodeView();
    const struct {
        QVCounted& object;
        const char16_t* member;
        WORD flags;
        Variant argument;
        const char* error;
    } cases[] = {
        {*factory, u"defaultNodeView", DISPATCH_PROPERTYPUT, nullptr,
         "qvlumxu6ed55.dll: Argument nodeView must not be Nothing."},
        {*factory, u"defaultEdgeView", DISPATCH_PROPERTYPUT, factory->pInterface(),
         "qvlumxu6ed55.dll: Argument edgeView is not of the required type"},
        {*factory, u"newCommand", DISPATCH_METHOD, u"",
         "qvlumxu6ed55.dll: Unable to create a QVCommand from the string \"\"."},
        {*factory, u"newTool", DISPATCH_METHOD, u"NoSuchTool",
         "qvlumxu6ed55.dll: Unable to create a QVTool from the string \"NoSuchTool\"."},
        {*factory, u"newNodeView", DISPATCH_METHOD, u"Quorvane.NoSuchFactory#QVNodeView",
         "qvlumxu6ed55.dll: Unable to load the extension factory referenced in the string "
         "\"Quorvane.NoSuchFactory#QVNodeView\"."},
        {*manager, u"execute", DISPATCH_METHOD, nullptr, "qvlumxu6ed55.dll: Argument command must not be Nothing."},
        {*manager, u"execute", DISPATCH_METHOD, factory->pInterface(),
         "qvlumxu6ed55.dll: Argument command is not of the required type"},
    };
    for (const auto& [object, member, flags, argument, error] : cases) {
        const LateResult result = invokeByName(*object.pInterface(), member, flags, {argument});
        EXPECT_EQ(result.status, E_INVALIDARG) << error;
        // Source and description are joined in the form that the table spells out, so one
        // comparison covers both.
        EXPECT_EQ(toUtf8(result.source + u": " + result.description), error);
    }
    EXPECT_EQ(factory->defaultNodeView(), nodeView);
    EXPECT_EQ(factory->defaultEdgeView()->referenceCount(), 1U);
}

TEST_F(Factory, HoldsOneReferenceOnEachDefaultView) {
    QVENodeView* const original = factory->defaultNodeView();
    const ULONG held = original->referenceCount();
    EXPECT_EQ(putProperty(*factory, u"defaultNodeView", original->pInterface()).status, S_OK);
    // Assigning the view that is already there makes the setter take and drop a reference on the
    // same object, and the two must cancel out.
    EXPECT_EQ(original->referenceCount(), held);
    // Reads twice so that a reference kept by each call would add up to two above held.
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(AutomationWrapper::ownerBehind(getProperty(*factory, u"defaultNodeView").value.pdispVal),
                  static_cast<QVCounted*>(original));
    EXPECT_EQ(original->referenceCount(), held);

    const Ref<QVENodeView> replacement = factory->newNodeView(u"QVNodeView");
    EXPECT_EQ(putProperty(*factory, u"defaultExpandedNodeView", replacement->pInterface()).status, S_OK);
    EXPECT_EQ(factory->defaultExpandedNodeView(), replacement.get());
    // One reference is the test's own and the other the factory's.
    EXPECT_EQ(replacement->referenceCount(), 2U);
    EXPECT_EQ(factory->defaultNodeView(), original);
}

TEST_F(Factory, FindsNoExtensionFactoryForAnUnknownProgID) {
    const LateResult result = callMethod(*factory, u"loadExtensionFactory", {u"Quorvane.NoSuchFactory"});
    EXPECT_EQ(result.status, S_OK);
    // An unknown ProgID is no error here, whereas newNodeView refuses a string that names the same
    // factory. The pointer is read only when the type says there is one, since the union may hold
    // something else.
    EXPECT_EQ(result.value.vt == VT_DISPATCH || result.value.vt == VT_UNKNOWN ? result.value.punkVal : nullptr,
              nullptr);
}

TEST_F(Factory, MakesCommandsByTheirNamesInAnyCaseForTheManagerToRun) {
    const Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::Hierarchical);
    for (const char16_t* name : {u"QVAddNodeCmd", u"QVEAddNodeCmd", u"qvaddnodecmd"}) {
        QVCOM::QVCommand* made = nullptr;
        ASSERT_EQ(callRow(&table, 20, static_cast<BSTR>(Bstr(name)), &made), S_OK) << toUtf8(name);
        const Ref<QVECommand> command(fromInterface<QVECommand>(made));
        // Gives back the reference that came with the result; command holds its own. Doing so
        // before the assertion avoids a leak if the conversion fails.
        made->Release();
        ASSERT_TRUE(command) << toUtf8(name);
        EXPECT_EQ(command->referenceCount(), 1U);
        // Running it leaves the client its reference; a command that changed nothing is not recorded.
        EXPECT_EQ(callMethod(*manager, u"execute", {command->pInterface()}).status, S_OK);
        EXPECT_EQ(command->referenceCount(), 1U);
    }
    // The getter must lead back to the manager's own print helper, not to a copy.
    EXPECT_EQ(AutomationWrapper::ownerBehind(getProperty(*manager, u"printHelper").value.pdispVal),
              static_cast<QVCounted*>(manager->printHelper()));
}

TEST(GraphManagerRows, SaveAndLoadTheirFileAndAnswerWhatBecameOfIt) {
    const TemporaryFolder folder;
    const auto factory = makeRef<QVEFactory>();
    const Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::Hierarchical);
    EXPECT_EQ(QVGraphManagerRows::kRowCount - QVBGraphManagerRows::kRowCount, 6);

    LateResult result = callMethod(*manager, u"newGraph", {LONG{2}});
    EXPECT_EQ(result.status, S_OK);
    EXPECT_EQ(manager->graphs().count(), 2);

    const String path = folder.file("two.qvg");
    result = callMethod(*manager, u"save", {StringView(path)});
    EXPECT_EQ(result.status, S_OK);
    // The returned value, not the status, tells what became of the file: 0 when it was written or
    // read, something else for none.qvg, which was never saved.
    EXPECT_EQ(textOf(result.value), "0");

    // A second manager is used so that its two graphs can only have come from the file.
    const Ref<QVEGraphManager> reader = factory->newGraphManager(QVELayoutStyle::Hierarchical);
    EXPECT_EQ(textOf(callMethod(*reader, u"load", {StringView(path)}).value), "0");
    EXPECT_EQ(reader->graphs().count(), 2);
    EXPECT_NE(textOf(callMethod(*reader, u"load", {StringView(folder.file("none.qvg"))}).value), "0");
}

} // namespace
} // namespace qv
