/*
 * Drives the editor's tools through their automation interfaces and checks the effect on the C++
 * tool objects behind them. The tools are created by class name from QVEInternalExtFactory, then
 * reached in three ways that must agree: by row number with callRow, by name with putProperty,
 * getProperty and callMethod, and by typed calls on the derived interface or on the common QVTool.
 * The tests go from row layout and identity to cursors, module handles, reference counts and
 * stored properties. The last ones install a tool in the host or hand it an argument to show what
 * a setting does in use.
 */
#include "automation/AutomationFixture.h"
#include "automation/ToolCursorHandles.h"
#include "automation/ToolInterfaces.h"
#include "model/extensions/QVEInternalExtFactory.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "tools/QVEAddEdgeTool.h"
#include "tools/QVEAddNodeTool.h"
#include "tools/QVEDrawMarqueeTool.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "tools/QVEMarqueeZoomTool.h"
#include "tools/QVEPasteTool.h"
#include "tools/QVESelectTool.h"
#include "tools/QVETransferTool.h"

#include <functional>

namespace qv {
namespace {

class ToolRows : public AutomationTest {
protected:
    template <class Tool = QVETool>
    static Ref<Tool> madeByName(StringView className) {
        // The cast yields an empty Ref when the factory makes no tool or one of another class, so
        // callers that go on to dereference it must name the matching class.
        Ref<QVETool> tool = QVEInternalExtFactory::instance().createTool(className);
        return Ref<Tool>(dynamic_cast<Tool*>(tool.get()));
    }

    template <class Interface>
    static Interface& own(QVETool& tool) {
        // The cast is unchecked: Interface must be the derived interface that belongs to the
        // tool's class, as QVTransferTool does to QVETransferTool. No reference is taken, so the
        // tool must outlive the result.
        return *static_cast<Interface*>(tool.pInterface());
    }
    // Goes through QueryInterface, so the returned pointer holds a reference on the tool until it
    // is destroyed. The identity test counts that reference, 2 instead of 1.
    static ComPtr<QVCOM::QVTool> base(QVETool& tool) { return queryInterface<QVCOM::QVTool>(tool.pInterface()); }

    static String fileNameOf(QVCOM::QVTool& tool, HRESULT (QVCOM::QVTool::*getter)(BSTR*)) {
        Bstr name;
        EXPECT_EQ((tool.*getter)(name.put()), S_OK);
        return name.text();
    }
    static LONG longOf(QVCOM::QVTool& tool, HRESULT (QVCOM::QVTool::*getter)(LONG*)) {
        // Starts at a number that the callers here do not expect, so a getter that returns S_OK
        // without writing is caught.
        LONG value = -7;
        EXPECT_EQ((tool.*getter)(&value), S_OK);
        return value;
    }

    Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
};

TEST_F(ToolRows, StandInTheirRowsAndBeginWithTheToolsOwn) {
    static_assert(QVToolRows::kRowCount == 19);
    static_assert(QVAddNodeToolRows::kRowCount == 25 && QVAddEdgeToolRows::kRowCount == 29);
    static_assert(QVPasteToolRows::kRowCount == 20 && QVSelectToolRows::kRowCount == 27);
    static_assert(QVDrawMarqueeToolRows::kRowCount == 24 && QVMarqueeZoomToolRows::kRowCount == 21);
    static_assert(QVTransferToolRows::kRowCount == 25 && QVEdgeNavigationToolRows::kRowCount == 21);

    // Marks a cursor id that is read but not compared; the row must still answer S_OK.
    constexpr LONG kAny = -1;
    // A tool class without an interface of its own, such as QVEPanningTool, appears as plain
    // QVTool with 19 rows, while QVEPasteTool adds one row for 20.
    const struct {
        const char16_t* className;
        const char* interfaceName;
        std::size_t rows;
        LONG cursorID;
        LONG mouseDownCursorID;
        bool disableHitTest;
    } cases[] = {
        {u"QVETool", "QVTool", 19, 0, 0, false},
        {u"QVEDragTool", "QVTool", 19, kAny, kAny, true},
        {u"QVEPanningTool", "QVTool", 19, kAny, kAny, true},
        {u"QVEAddNodeTool", "QVAddNodeTool", 25, 3006, 3008, true},
        {u"QVEAddEdgeTool", "QVAddEdgeTool", 29, 3007, 0, true},
        {u"QVEPasteTool", "QVPasteTool", 20, 3002, 3003, true},
        {u"QVESelectTool", "QVSelectTool", 27, 0, 0, false},
        {u"QVEDrawMarqueeTool", "QVDrawMarqueeTool", 24, kAny, kAny, true},
        {u"QVEMarqueeZoomTool", "QVMarqueeZoomTool", 21, 3009, kAny, true},
        {u"QVETransferTool", "QVTransferTool", 25, kAny, 3014, true},
        {u"QVEEdgeNavigationTool", "QVEdgeNavigationTool", 21, 3017, 3017, false},
    };
    for (const auto& [className, interfaceName, rows, cursorID, mouseDownCursorID, disableHitTest] : cases) {
        SCOPED_TRACE(toUtf8(className));
        const Ref<QVETool> tool = madeByName(className);
        ASSERT_TRUE(tool);
        IDispatch* const interface = tool->pInterface();
        const ComPtr<ITypeInfo> typeInfo = typeInfoOf(interface);
        EXPECT_EQ(toUtf8(typeInfo->name()), interfaceName);
        EXPECT_EQ(typeInfo->members().size(), rows);

        LONG value = 0;
        EXPECT_EQ(callRow(interface, 1, &value), S_OK);
        if (cursorID != kAny) {
            EXPECT_EQ(value, cursorID);
        }
        EXPECT_EQ(callRow(interface, 3, &value), S_OK);
        if (mouseDownCursorID != kAny) {
            EXPECT_EQ(value, mouseDownCursorID);
        }
        VARIANT_BOOL flag = VARIANT_FALSE;
        EXPECT_EQ(callRow(interface, 18, &flag), S_OK);
        EXPECT_EQ(flag, boolToVariantBool(disableHitTest));

        // One identity, one count and one state behind both interfaces.
        const ComPtr<QVCOM::QVTool> tool1 = base(*tool);
        // One reference belongs to tool and one to tool1. A count of 1 here would mean that the
        // base interface keeps a count of its own.
        EXPECT_EQ(tool->referenceCount(), 2u);
        LONG id = 0;
        EXPECT_EQ(callRow(interface, 17, &id), S_OK);
        EXPECT_EQ(id, tool->serialNumber());
        EXPECT_EQ(longOf(*tool1, &QVCOM::QVTool::get_ID), id);
        // State crosses both ways: userData goes in through the derived interface's row 14 and
        // comes out of QVTool, then cursorID goes in through QVTool and comes out of row 1.
        EXPECT_EQ(callRow(interface, 14, LONG{77}), S_OK);
        EXPECT_EQ(longOf(*tool1, &QVCOM::QVTool::get_userData), 77);
        EXPECT_EQ(tool1->put_cursorID(3001), S_OK);
        EXPECT_EQ(callRow(interface, 1, &value), S_OK);
        EXPECT_EQ(value, 3001);
    }
    // Each tool has an identity of its own.
    EXPECT_NE(madeByName(u"QVESelectTool")->serialNumber(), madeByName(u"QVESelectTool")->serialNumber());
}

TEST_F(ToolRows, LetTheLastNameSetOfACursorWin) {
    const Ref<QVETransferTool> tool = madeByName<QVETransferTool>(u"QVETransferTool");
    auto& transfer = own<QVCOM::QVTransferTool>(*tool);
    QVCOM::QVTool& block = *base(*tool);
    const Bstr file(u"pointer.cur");
    const Bstr empty(u"");

    EXPECT_EQ(transfer.put_cursorFileName(file), S_OK);
    EXPECT_EQ(toUtf8(fileNameOf(block, &QVCOM::QVTool::get_cursorFileName)), "pointer.cur");
    EXPECT_EQ(longOf(block, &QVCOM::QVTool::get_cursorID), 0);
    EXPECT_EQ(block.put_cursorID(3006), S_OK);
    EXPECT_EQ(tool->cursorFileName(), u"");
    EXPECT_EQ(tool->cursorID(), 3006);
    // An empty name wins too, and leaves the cursor to the display; so do an id of 0 and a negative one.
    EXPECT_EQ(block.put_cursorFileName(empty), S_OK);
    EXPECT_EQ(tool->cursorID(), 0);
    // The file name is set again in each round, so that there is a name for the id to clear; -5 is
    // kept as given.
    for (const LONG id : {0, -5}) {
        EXPECT_EQ(block.put_cursorFileName(file), S_OK);
        EXPECT_EQ(block.put_cursorID(id), S_OK);
        EXPECT_EQ(tool->cursorFileName(), u"");
        EXPECT_EQ(tool->cursorID(), id);
    }

    // The three cursors are independent, and none of their names touches a module handle.
    EXPECT_EQ(block.put_cursorAppHandle(41), S_OK);
    // The three handles get different numbers, 41 to 43, before the names change and are read back
    // at the end, so one that a later put cleared or swapped would show.
    EXPECT_EQ(block.put_mouseDownCursorAppHandle(42), S_OK);
    EXPECT_EQ(transfer.put_mouseDownOverTargetCursorAppHandle(43), S_OK);
    EXPECT_EQ(transfer.put_cursorID(3001), S_OK);
    EXPECT_EQ(transfer.put_mouseDownCursorFileName(file), S_OK);
    EXPECT_EQ(tool->mouseDownCursorID(), 0);
    EXPECT_EQ(tool->cursorID(), 3001);
    // Still the value a new transfer tool starts with, since the names set so far were those of
    // the other two cursors.
    EXPECT_EQ(tool->mouseDownOverTargetCursorID(), 3013);
    EXPECT_EQ(transfer.put_mouseDownOverTargetCursorFileName(file), S_OK);
    EXPECT_EQ(tool->mouseDownOverTargetCursorID(), 0);
    EXPECT_EQ(tool->mouseDownOverTargetCursorFileName(), u"pointer.cur");
    EXPECT_EQ(transfer.put_mouseDownCursorID(3014), S_OK);
    // The id of the mouse-down cursor must not clear the file name of the over-target cursor; the
    // put of that cursor's own id below does.
    EXPECT_EQ(tool->mouseDownOverTargetCursorFileName(), u"pointer.cur");
    EXPECT_EQ(tool->mouseDownCursorFileName(), u"");
    EXPECT_EQ(transfer.put_mouseDownOverTargetCursorID(3013), S_OK);
    EXPECT_EQ(tool->mouseDownOverTargetCursorFileName(), u"");
    EXPECT_EQ(tool->cursorID(), 3001);
    EXPECT_EQ(tool->mouseDownCursorID(), 3014);
    EXPECT_EQ(longOf(block, &QVCOM::QVTool::get_cursorAppHandle), 41);
    EXPECT_EQ(longOf(block, &QVCOM::QVTool::get_mouseDownCursorAppHandle), 42);
    LONG handle = 0;
    EXPECT_EQ(transfer.get_mouseDownOverTargetCursorAppHandle(&handle), S_OK);
    EXPECT_EQ(handle, 43);
}

TEST_F(ToolRows, NameTheCursorsOfAModuleByANumber) {
    // Static, so the address stays valid beyond the test: a handle stands for this address, and
    // reading it back must give the same pointer.
    static const CursorResources kHostCursors{{3100, CursorPicture{{0, 0}, {"#"}}}};
    const LONG hostHandle = ToolCursorHandles::handleOf(&kHostCursors);
    EXPECT_NE(hostHandle, 0);
    // Asking twice for one module gives one number, and a null module gives 0, the number of a
    // tool that has no module set.
    EXPECT_EQ(ToolCursorHandles::handleOf(&kHostCursors), hostHandle);
    EXPECT_EQ(ToolCursorHandles::handleOf(nullptr), 0);

    const Ref<QVETool> tool = madeByName(u"QVEAddNodeTool");
    QVCOM::QVTool& block = *base(*tool);
    EXPECT_EQ(longOf(block, &QVCOM::QVTool::get_cursorAppHandle), 0);
    EXPECT_EQ(block.put_cursorAppHandle(hostHandle), S_OK);
    EXPECT_EQ(tool->cursorAppHandle(), &kHostCursors);
    tool->mouseDownCursorAppHandle(&kHostCursors);
    EXPECT_EQ(longOf(block, &QVCOM::QVTool::get_mouseDownCursorAppHandle), hostHandle);

    // A number that names no module is kept as it is, and holds no cursor.
    EXPECT_EQ(block.put_cursorAppHandle(12345), S_OK);
    ASSERT_TRUE(tool->cursorAppHandle());
    // The pointer is not null but leads to an empty set, while the number still reads back as
    // 12345. Putting 0 returns the tool to a null pointer.
    EXPECT_TRUE(tool->cursorAppHandle()->empty());
    EXPECT_EQ(longOf(block, &QVCOM::QVTool::get_cursorAppHandle), 12345);
    EXPECT_EQ(block.put_cursorAppHandle(0), S_OK);
    EXPECT_EQ(tool->cursorAppHandle(), nullptr);
}

TEST_F(ToolRows, HoldOneReferenceOnTheHostsObject) {
    const Ref<QVETool> tool = madeByName(u"QVEPanningTool");
    QVCOM::QVTool& block = *base(*tool);
    IUnknown* const object = point->pInterface();
    const ULONG before = point->referenceCount();
    EXPECT_EQ(block.put_userObject(object), S_OK);
    // Putting the same object again must replace the held reference, not add one: the count stays
    // at before + 1.
    EXPECT_EQ(block.put_userObject(object), S_OK);
    EXPECT_EQ(point->referenceCount(), before + 1);
    EXPECT_EQ(tool->pUserObject(), object);

    IUnknown* given = nullptr;
    EXPECT_EQ(block.get_userObject(&given), S_OK);
    EXPECT_EQ(given, object);
    // The getter hands out a reference that the caller owns, which makes before + 2 until the
    // Release below.
    EXPECT_EQ(point->referenceCount(), before + 2);
    given->Release();
    EXPECT_EQ(block.put_userObject(nullptr), S_OK);
    EXPECT_EQ(point->referenceCount(), before);
    // given still holds the old address, so the null proves that the getter writes its result for
    // an empty slot too.
    EXPECT_EQ(block.get_userObject(&given), S_OK);
    EXPECT_EQ(given, nullptr);

    // The tool lets go of it when it dies.
    EXPECT_EQ(block.put_userObject(object), S_OK);
    Ref<QVETool> last = madeByName(u"QVEPanningTool");
    // The pointer from base is gone at the end of the statement, so last holds the only reference
    // and clearing it destroys the tool. Two tools held the object, before + 2; one is left,
    // before + 1.
    EXPECT_EQ(base(*last)->put_userObject(object), S_OK);
    last = nullptr;
    EXPECT_EQ(point->referenceCount(), before + 1);
}

TEST_F(ToolRows, KeepWhatIsSetByNameInTheToolsFields) {
    const Ref<QVEAddNodeTool> node = madeByName<QVEAddNodeTool>(u"QVEAddNodeTool");
    const Ref<QVEAddEdgeTool> edge = madeByName<QVEAddEdgeTool>(u"QVEAddEdgeTool");
    const Ref<QVESelectTool> selector = madeByName<QVESelectTool>(u"QVESelectTool");
    const Ref<QVEDrawMarqueeTool> drawer = madeByName<QVEDrawMarqueeTool>(u"QVEDrawMarqueeTool");
    const Ref<QVEMarqueeZoomTool> zoomer = madeByName<QVEMarqueeZoomTool>(u"QVEMarqueeZoomTool");
    const Ref<QVETransferTool> carrier = madeByName<QVETransferTool>(u"QVETransferTool");
    const Ref<QVEEdgeNavigationTool> navigator = madeByName<QVEEdgeNavigationTool>(u"QVEEdgeNavigationTool");

    // The check in seen reads the C++ tool, so a getter and a putter that agree on a wrong place
    // would still fail. Numbers such as a border size of -4 or a navigation mode of 5 are kept as
    // given.
    const struct {
        QVETool& tool;
        const char16_t* name;
        Variant value;
        std::function<bool()> seen;
    } cases[] = {
        {*node, u"userData", LONG{-3}, [&] { return node->userData() == -3; }},
        {*node, u"cursorFileName", u"over.cur", [&] { return node->cursorFileName() == u"over.cur"; }},
        {*node, u"mouseDownCursorFileName", u"down.cur",
         [&] { return node->mouseDownCursorFileName() == u"down.cur"; }},
        {*node, u"disableHitTestOnMouseMove", false, [&] { return !node->disableHitTestOnMouseMove(); }},
        {*node, u"mouseDownCursorID", LONG{3016}, [&] { return node->mouseDownCursorID() == 3016; }},
        {*node, u"defaultNodeName", u"start", [&] { return node->defaultNodeName() == u"start"; }},
        {*node, u"defaultToolTipText", u"a node", [&] { return node->defaultToolTipText() == u"a node"; }},
        {*node, u"createDefaultConnectors", true, [&] { return node->createDefaultConnectors(); }},
        {*edge, u"defaultEdgeName", u"link", [&] { return edge->defaultEdgeName() == u"link"; }},
        {*edge, u"defaultToolTipText", u"an edge", [&] { return edge->defaultToolTipText() == u"an edge"; }},
        {*edge, u"createBends", false, [&] { return !edge->createBends(); }},
        {*edge, u"alwaysShowConnectors", true, [&] { return edge->alwaysShowConnectors(); }},
        {*edge, u"alwaysShowPorts", true, [&] { return edge->alwaysShowPorts(); }},
        {*selector, u"disableDrag", true, [&] { return selector->disableDrag(); }},
        {*selector, u"disableMarqueeSelection", true, [&] { return selector->disableMarqueeSelection(); }},
        {*selector, u"disableTransfer", true, [&] { return selector->disableTransfer(); }},
        {*selector, u"dragTolerance", -2.5, [&] { return selector->dragTolerance() == -2.5; }},
        {*drawer, u"clipCursorInNestedGraph", false, [&] { return !drawer->clipCursorInNestedGraph(); }},
        {*drawer, u"borderSize", LONG{-4}, [&] { return drawer->borderSize() == -4; }},
        {*zoomer, u"borderSize", LONG{3}, [&] { return zoomer->borderSize() == 3; }},
        {*carrier, u"mouseDownOverTargetCursorID", LONG{3015},
         [&] { return carrier->mouseDownOverTargetCursorID() == 3015; }},
        {*carrier, u"mouseDownOverTargetCursorFileName", u"over.cur",
         [&] { return carrier->mouseDownOverTargetCursorFileName() == u"over.cur"; }},
        {*navigator, u"edgeNavigationMode", LONG{5}, [&] { return navigator->edgeNavigationMode() == 5; }},
    };
    for (const auto& [tool, name, value, seen] : cases) {
        SCOPED_TRACE(toUtf8(name));
        // Put, check and read back happen before the next case, because a later one may undo it:
        // mouseDownCursorID 3016 clears the file name down.cur that the same node tool got two
        // cases earlier.
        EXPECT_EQ(putProperty(tool, name, value).status, S_OK);
        EXPECT_TRUE(seen());
        EXPECT_EQ(textOf(getProperty(tool, name).value), textOf(value));
    }

    // The two tooltip texts are the tools' own, and a null text is an empty one.
    EXPECT_EQ(node->defaultToolTipText(), u"a node");
    Bstr name(u"x");
    // The loop left the name at "start", so the empty text shows that null replaced it.
    EXPECT_EQ(own<QVCOM::QVAddNodeTool>(*node).put_defaultNodeName(nullptr), S_OK);
    EXPECT_EQ(own<QVCOM::QVAddNodeTool>(*node).get_defaultNodeName(name.put()), S_OK);
    EXPECT_EQ(name.text(), u"");

    // A select tool made by name starts with the defaults, a marquee with its frame of one pixel.
    const Ref<QVESelectTool> fresh = madeByName<QVESelectTool>(u"QVESelectTool");
    EXPECT_EQ(textOf(getProperty(*fresh, u"dragTolerance").value), "4");
    EXPECT_EQ(textOf(getProperty(*fresh, u"disableTransfer").value), "False");
    EXPECT_EQ(textOf(getProperty(*madeByName(u"QVEMarqueeZoomTool"), u"borderSize").value), "1");
    const Ref<QVETool> freshDrawer = madeByName(u"QVEDrawMarqueeTool");
    EXPECT_EQ(textOf(getProperty(*freshDrawer, u"borderSize").value), "1");
    EXPECT_EQ(textOf(getProperty(*freshDrawer, u"clipCursorInNestedGraph").value), "True");
    EXPECT_EQ(textOf(getProperty(*madeByName(u"QVEEdgeNavigationTool"), u"edgeNavigationMode").value), "1");
    const Ref<QVETool> freshCarrier = madeByName(u"QVETransferTool");
    EXPECT_EQ(textOf(getProperty(*freshCarrier, u"mouseDownOverTargetCursorID").value), "3013");
    EXPECT_EQ(textOf(getProperty(*freshCarrier, u"mouseDownOverTargetCursorFileName").value), "");
    EXPECT_EQ(textOf(getProperty(*freshCarrier, u"mouseDownOverTargetCursorAppHandle").value), "0");
}

TEST_F(ToolRows, ChangeWhatTheToolsDoFromTheirNextUse) {
    const Ref<QVEAddNodeTool> tool = madeByName<QVEAddNodeTool>(u"QVEAddNodeTool");
    auto& adder = own<QVCOM::QVAddNodeTool>(*tool);
    const Bstr tip(u"made by a client");
    EXPECT_EQ(adder.put_defaultNodeName(Bstr(u"first")), S_OK);
    // Setting a name first gives the null put something to clear: without it an empty name could
    // be just the starting value.
    EXPECT_EQ(adder.put_defaultNodeName(nullptr), S_OK);
    EXPECT_EQ(adder.put_defaultToolTipText(tip), S_OK);
    host.tools().setCurrentTool(tool.get());
    const LONG before = graph->nodes().count();
    host.click(QVPoint{100, 100});
    ASSERT_EQ(graph->nodes().count(), before + 1);
    const QVENode* const added = editorPart(graph->nodes().last());
    EXPECT_EQ(added->name(), u"");
    EXPECT_EQ(added->toolTipText(), u"made by a client");
    host.tools().setCurrentTool(nullptr);
}

TEST_F(ToolRows, GiveThePasteToolOnlyACutCopyPasteControl) {
    const Ref<QVEPasteTool> tool = madeByName<QVEPasteTool>(u"QVEPasteTool");
    // An object that is real but no control, to tell the type check from the check for Nothing;
    // the two share E_INVALIDARG and differ in the description.
    const Variant aPoint = point->pInterface();
    const struct {
        Variant argument;
        const char* description;
    } refused[] = {
        {nullptr, "Argument cutCopyPasteControl must not be Nothing."},
        {aPoint, "Argument cutCopyPasteControl is not of the required type"},
    };
    for (const auto& [argument, description] : refused) {
        const LateResult result = callMethod(*tool, u"init", {argument});
        EXPECT_EQ(result.status, E_INVALIDARG);
        EXPECT_EQ(toUtf8(result.description), description);
        EXPECT_EQ(toUtf8(result.source), "qvlumxu6ed55.dll");
        EXPECT_EQ(tool->cutCopyPasteControl(), nullptr);
    }
    EXPECT_EQ(own<QVCOM::QVPasteTool>(*tool).init(nullptr), E_INVALIDARG);

    // The tool keeps the control alive for as long as it needs it.
    auto* const given = static_cast<QVCOM::QVObject*>(control->pInterface());
    EXPECT_EQ(own<QVCOM::QVPasteTool>(*tool).init(given), S_OK);
    EXPECT_EQ(tool->cutCopyPasteControl(), control.get());
    // One reference is the fixture's and one the tool's. The second init, by name and with the
    // same control, replaces the tool's reference, so the count stays at 2.
    EXPECT_EQ(control->referenceCount(), 2u);
    EXPECT_EQ(callMethod(*tool, u"init", {Variant(control->pInterface())}).status, S_OK);
    EXPECT_EQ(control->referenceCount(), 2u);
}

// init takes the start, the end, a flag for world coordinates and a graph: 1, 2, 30, 40 and false
// give a preset from (1, 2) to (30, 40) that is not in world coordinates.
TEST_F(ToolRows, PresetTheDrawMarqueeWithAnyGraphOrNone) {
    const Ref<QVEDrawMarqueeTool> tool = madeByName<QVEDrawMarqueeTool>(u"QVEDrawMarqueeTool");
    auto& drawer = own<QVCOM::QVDrawMarqueeTool>(*tool);

    // An object that is no graph counts as none.
    EXPECT_EQ(callMethod(*tool, u"init", {LONG{1}, LONG{2}, LONG{30}, LONG{40}, false, Variant(table(left))}).status,
              S_OK);
    EXPECT_TRUE(tool->hasPreset());
    EXPECT_FALSE(tool->presetInWorld());
    EXPECT_EQ(tool->presetStart(), (QVPoint{1, 2}));
    EXPECT_EQ(tool->presetEnd(), (QVPoint{30, 40}));

    // A nested graph other than the shown one confines the pointer once the tool is installed.
    EXPECT_EQ(drawer.put_clipCursorInNestedGraph(VARIANT_FALSE), S_OK);
    // A square of 10 by 10 around the centre of inner, this time in world coordinates and with the
    // nested graph child.
    const QVPoint inChild = inner->center();
    const std::vector<Variant> aroundInner = {inChild.x - 5, inChild.y - 5, inChild.x + 5,
                                              inChild.y + 5, true,          Variant(table(child))};
    EXPECT_EQ(callMethod(*tool, u"init", aroundInner).status, S_OK);
    EXPECT_TRUE(tool->presetInWorld());
    // Order matters: the client first switches clipping off, then presets, then installs. The
    // installed tool reads clipping as true again and is already tracking, with no mouse press
    // from the host.
    host.tools().setCurrentTool(tool.get());
    VARIANT_BOOL clips = VARIANT_FALSE;
    EXPECT_EQ(drawer.get_clipCursorInNestedGraph(&clips), S_OK);
    EXPECT_EQ(clips, VARIANT_TRUE);
    EXPECT_TRUE(tool->tracking());
    host.tools().setCurrentTool(nullptr);
}

} // namespace
} // namespace qv
