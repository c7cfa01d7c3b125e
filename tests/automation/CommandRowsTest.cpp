#include "automation/AutomationFixture.h"
#include "automation/CommandInterfaces.h"
#include "commands/BuiltInCommands.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"

namespace qv {
namespace {

/// Every command with an interface of its own, as the factory makes it, and the interface that it crosses as.
struct MadeCommand {
    Ref<QVECommand> command;
    const char* interfaceName;
    std::size_t rows;
};

template <class Command>
MadeCommand made(const char* interfaceName, std::size_t rows) {
    return {makeRef<Command>(), interfaceName, rows};
}

std::vector<MadeCommand> everyCommand() {
    return {
        made<QVEAddBendCmd>("QVAddBendCmd", 1),
        made<QVEAddChildGraphCmd>("QVAddChildGraphCmd", 2),
        made<QVEAddConnectorCmd>("QVAddConnectorCmd", 3),
        made<QVEAddEdgeCmd>("QVAddEdgeCmd", 2),
        made<QVEAddLabelCmd>("QVAddLabelCmd", 2),
        made<QVEAddNodeCmd>("QVAddNodeCmd", 2),
        made<QVEClearAllCmd>("QVClearAllCmd", 1),
        made<QVEDeleteChildGraphCmd>("QVDeleteChildGraphCmd", 1),
        made<QVEDeleteConnectorCmd>("QVDeleteConnectorCmd", 2),
        made<QVEDeleteObjectsCmd>("QVDeleteObjectsCmd", 1),
        made<QVEMoveCmd>("QVMoveCmd", 4),
        made<QVEMoveSelectedCmd>("QVMoveSelectedCmd", 1),
        made<QVEReconnectEdgeCmd>("QVReconnectEdgeCmd", 2),
        made<QVEResizeCmd>("QVResizeCmd", 1),
        made<QVESnapToGridCmd>("QVSnapToGridCmd", 2),
        made<QVEEdgeLayoutCmd>("QVEdgeLayoutCmd", 1),
        made<QVELabelLayoutCmd>("QVLabelLayoutCmd", 1),
        made<QVELayoutCmd>("QVLayoutCmd", 4),
        made<QVECopyCmd>("QVCopyCmd", 1),
        made<QVECutCmd>("QVCutCmd", 1),
        made<QVEPasteCmd>("QVPasteCmd", 1),
        made<QVEDuplicateCmd>("QVDuplicateCmd", 6),
        made<QVECollapseCmd>("QVCollapseCmd", 4),
        made<QVEExpandCmd>("QVExpandCmd", 4),
        made<QVEFoldCmd>("QVFoldCmd", 5),
        made<QVEUnfoldCmd>("QVUnfoldCmd", 6),
        made<QVEHideCmd>("QVHideCmd", 4),
        made<QVEUnhideCmd>("QVUnhideCmd", 6),
    };
}

class CommandRows : public AutomationTest {
protected:
    /// Calls a method by name, as a script does.
    static LateResult call(QVECommand& command, StringView name, std::vector<Variant> arguments) {
        return invokeByName(*command.pInterface(), name, DISPATCH_METHOD, std::move(arguments));
    }

    /// A getter's object, which crosses once its class has the interface.
    static void expectHandedOut(const LateResult& result, QVCounted& object, const IID& iid) {
        EXPECT_EQ(result.status, S_OK);
        EXPECT_TRUE(AutomationWrapper::isAnswered(object, iid));
        EXPECT_EQ(objectIn(result), &object);
    }

    Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
    Ref<QVDNodeDList> nodes = makeRef<QVDNodeDList>(std::initializer_list<QVDNode*>{left});
    Ref<QVDEdgeDList> edges = makeRef<QVDEdgeDList>(std::initializer_list<QVDEdge*>{edge});
    Ref<QVNodeLabelDList> nodeLabels = makeRef<QVNodeLabelDList>(std::initializer_list<QVNodeLabel*>{nodeLabel});
    Ref<QVEdgeLabelDList> edgeLabels = makeRef<QVEdgeLabelDList>(std::initializer_list<QVEdgeLabel*>{edgeLabel});
    Ref<QVGraphLabelDList> graphLabels = makeRef<QVGraphLabelDList>(std::initializer_list<QVGraphLabel*>{graphLabel});
    Ref<QVConnectorDList> connectors = makeRef<QVConnectorDList>(std::initializer_list<QVConnector*>{connector});
};

TEST_F(CommandRows, StandInTheirRowsAndCountOnTheCommandsOneCount) {
    static_assert(QVCommandRows::kRowCount == 0 && QVAddConnectorCmdRows::kRowCount == 3);
    static_assert(QVMoveCmdRows::kRowCount == 4 && QVDuplicateCmdRows::kRowCount == 6);
    static_assert(QVFoldCmdRows::kRowCount == 5 && QVUnhideCmdRows::kRowCount == 6);

    for (const auto& [command, interfaceName, rows] : everyCommand()) {
        IDispatch* const own = table(*command);
        const ComPtr<ITypeInfo> typeInfo = typeInfoOf(own);
        EXPECT_EQ(toUtf8(typeInfo->name()), interfaceName);
        EXPECT_EQ(typeInfo->members().size(), rows) << interfaceName;
        ASSERT_TRUE(typeInfo->base()) << interfaceName;
        EXPECT_EQ(toUtf8(typeInfo->base()->name()), "QVCommand");

        // The base interface is a wrapper of its own, on the same count, and leads back to the command's own.
        ComPtr<IDispatch> base;
        ASSERT_EQ(own->QueryInterface(kIID<QVCOM::QVCommand>, reinterpret_cast<void**>(base.put())), S_OK);
        EXPECT_NE(base.get(), own);
        EXPECT_EQ(command->referenceCount(), 2U);
        EXPECT_EQ(typeInfoOf(base.get())->members().size(), rows) << "late binding reaches the most derived";
        void* again = nullptr;
        ASSERT_EQ(base->QueryInterface(typeInfo->iid(), &again), S_OK);
        EXPECT_EQ(again, own);
        own->Release();
    }

    // A client compiled against the table.
    const Ref<QVEAddNodeCmd> addNode = makeRef<QVEAddNodeCmd>();
    IDispatch* const own = table(*addNode);
    EXPECT_EQ(callRow(own, 1, table(graph), LONG{5}, LONG{6}, VARIANT_TRUE), S_OK);
    IDispatch* node = table(*left);
    EXPECT_EQ(callRow(own, 2, &node), S_OK);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(callRow(own, 2, static_cast<IDispatch**>(nullptr)), E_POINTER);
    const Ref<QVEFoldCmd> fold = makeRef<QVEFoldCmd>();
    VARIANT_BOOL fit = VARIANT_FALSE;
    EXPECT_EQ(callRow(table(*fold), 4, &fit), S_OK);
    EXPECT_EQ(fit, VARIANT_TRUE);
    EXPECT_EQ(callRow(table(*fold), 5, VARIANT_FALSE), S_OK);
    EXPECT_FALSE(fold->fitInWindowAfterLayout());
}

TEST_F(CommandRows, CheckTheirArgumentsInTheirOrderAndChangeNothingWhenTheyRefuse) {
    const Variant nothing = nullptr;
    const Variant aGraph = table(graph);
    const Variant aNode = table(left);
    const Variant anEdge = table(edge);
    const Variant aConnector = table(connector);
    const Variant aLabel = table(nodeLabel);
    const Variant aDisplay = display.pInterface();
    const Variant anEdgeView = edge->edgeView()->pInterface();
    const Variant aControl = control->pInterface();
    const Variant nodeList = nodes->pInterface();
    const Variant edgeList = edges->pInterface();
    const Variant labelList = graphLabels->pInterface();
    const Variant noNodes = makeRef<QVDNodeDList>()->pInterface();
    const Variant otherConnector = table(right->newConnector({0, 500}));
    const Variant aPoint = point->pInterface();

    const Ref<QVEAddConnectorCmd> addConnector = makeRef<QVEAddConnectorCmd>();
    const Ref<QVEAddLabelCmd> addLabel = makeRef<QVEAddLabelCmd>();
    const Ref<QVEMoveCmd> move = makeRef<QVEMoveCmd>();
    const Ref<QVEResizeCmd> resize = makeRef<QVEResizeCmd>();
    const Ref<QVECopyCmd> copy = makeRef<QVECopyCmd>();
    const Ref<QVEDuplicateCmd> duplicate = makeRef<QVEDuplicateCmd>();
    const Ref<QVEFoldCmd> fold = makeRef<QVEFoldCmd>();
    const Ref<QVEEdgeLayoutCmd> edgeLayout = makeRef<QVEEdgeLayoutCmd>();
    const Ref<QVELayoutCmd> layout = makeRef<QVELayoutCmd>();
    const Ref<QVEPasteCmd> paste = makeRef<QVEPasteCmd>();
    const Ref<QVEUnfoldCmd> unfold = makeRef<QVEUnfoldCmd>();
    const Ref<QVEHideCmd> hide = makeRef<QVEHideCmd>();
    const std::vector<MadeCommand> others = everyCommand();
    const auto other = [&](std::string_view name) -> QVECommand& {
        return *std::ranges::find(others, name, &MadeCommand::interfaceName)->command;
    };

    const struct {
        QVECommand& command;
        const char16_t* name;
        std::vector<Variant> arguments;
        HRESULT status;
        const char* description;
    } cases[] = {
        {other("QVAddBendCmd"),
         u"init",
         {nothing, 1, 2, false},
         E_INVALIDARG,
         "Argument pathEdge must not be Nothing."},
        {other("QVAddBendCmd"),
         u"init",
         {aNode, 1, 2, false},
         E_INVALIDARG,
         "Argument pathEdge is not of the required type"},
        {other("QVAddChildGraphCmd"), u"init", {nothing, 0}, E_INVALIDARG, "Argument graphObject must not be Nothing."},
        {other("QVAddChildGraphCmd"),
         u"init",
         {aGraph, 0},
         E_INVALIDARG,
         "The input graph object must be either a node, edge, label, or connector."},
        {*addConnector, u"init", {nothing, 1, 2, 3, 4}, E_INVALIDARG, "Argument node must not be Nothing."},
        {*addConnector, u"initDefaultConnectors", {aGraph}, E_INVALIDARG, "Argument node is not of the required type"},
        {other("QVAddEdgeCmd"),
         u"init",
         {nothing, nothing, nothing, nothing, true},
         E_INVALIDARG,
         "Argument fromNode must not be Nothing."},
        {other("QVAddEdgeCmd"),
         u"init",
         {aNode, nothing, nothing, nothing, true},
         E_INVALIDARG,
         "Argument toNode must not be Nothing."},
        {other("QVAddEdgeCmd"),
         u"init",
         {aNode, aNode, aNode, nothing, true},
         E_INVALIDARG,
         "Argument fromConnector is not of the required type"},
        {*addLabel, u"init", {nothing, u"text", true}, E_INVALIDARG, "Argument ownerObject must not be Nothing."},
        {*addLabel, u"init", {aConnector, u"text", true}, E_FAIL, "ownerObject must be a graph, node, or edge."},
        {other("QVAddNodeCmd"), u"init", {nothing, 0, 0, true}, E_INVALIDARG, "Argument graph must not be Nothing."},
        {other("QVClearAllCmd"), u"init", {aNode}, E_INVALIDARG, "Argument graph is not of the required type"},
        {other("QVDeleteChildGraphCmd"),
         u"init",
         {aGraph},
         E_INVALIDARG,
         "The input graph object must be either a node, edge, label, or connector."},
        {other("QVDeleteConnectorCmd"),
         u"init",
         {nothing},
         E_INVALIDARG,
         "Argument connectorToDelete must not be Nothing."},
        {other("QVDeleteConnectorCmd"), u"initForNode", {nothing}, E_INVALIDARG, "Argument node must not be Nothing."},
        {other("QVDeleteObjectsCmd"),
         u"init",
         {nothing, nothing, nothing, nothing, nothing, nothing, nothing},
         E_INVALIDARG,
         "Argument graph must not be Nothing."},
        {other("QVDeleteObjectsCmd"),
         u"init",
         {aGraph, nodeList, edgeList, nodeList, nothing, nothing, nothing},
         E_INVALIDARG,
         "Argument edgeLabelList is not of the required type"},
        {other("QVDeleteObjectsCmd"),
         u"init",
         {aGraph, nothing, nothing, nothing, nothing, nothing, nodeList},
         E_INVALIDARG,
         "Argument connectorList is not of the required type"},
        // The lists come first, then the display, then the lists' types.
        {*move,
         u"initListsBy",
         {nothing, nothing, nothing, nothing, 1, 1, nothing},
         E_INVALIDARG,
         "One of nodeList, edgeLabelList, nodeLabelList, and graphLabelList must not be Nothing."},
        {*move,
         u"initListsTo",
         {edgeList, nothing, nothing, nothing, 1, 1, nothing},
         E_INVALIDARG,
         "Argument graphDisplay must not be Nothing."},
        {*move,
         u"initListsBy",
         {nothing, nothing, nothing, nodeList, 1, 1, aDisplay},
         E_INVALIDARG,
         "Argument graphLabelList is not of the required type"},
        // Two faults: the first check of the row's own order speaks, whatever the machinery checks of the others.
        {*move,
         u"initListsBy",
         {aPoint, nothing, nothing, nothing, 1, 1, nothing},
         E_INVALIDARG,
         "Argument graphDisplay must not be Nothing."},
        {*move,
         u"initListsBy",
         {edgeList, nothing, nothing, nothing, 1, 1, aPoint},
         E_INVALIDARG,
         "Argument nodeList is not of the required type"},
        {*move,
         u"initListsBy",
         {nodeList, nothing, nothing, nothing, 1, 1, aPoint},
         E_INVALIDARG,
         "Argument graphDisplay is not of the required type"},
        {*move,
         u"initBy",
         {aGraph, 1, 1, aPoint},
         E_INVALIDARG,
         "The input graph object must be either a node or label."},
        {*resize,
         u"init",
         {aGraph, -1, 1, 0, aPoint, false},
         E_INVALIDARG,
         "The input graph object must be either a node or label."},
        {*resize,
         u"init",
         {aNode, -1, 1, 0, aPoint, false},
         E_INVALIDARG,
         "Argument graphDisplay is not of the required type"},
        {*paste, u"init", {0, 0, aLabel, aPoint, true, false}, E_FAIL, "graphObject must be a graph, node, or edge."},
        {*paste,
         u"init",
         {0, 0, aGraph, aPoint, true, false},
         E_INVALIDARG,
         "Argument cutCopyPasteControl is not of the required type"},
        {*edgeLayout, u"init", {aPoint, nothing, 0}, E_INVALIDARG, "Argument graph is not of the required type"},
        {*move, u"initBy", {nothing, 1, 1, nothing}, E_INVALIDARG, "Argument graphObject must not be Nothing."},
        {*move, u"initBy", {aNode, 1, 1, nothing}, E_INVALIDARG, "Argument graphDisplay must not be Nothing."},
        {*move,
         u"initTo",
         {aConnector, 1, 1, aDisplay},
         E_INVALIDARG,
         "The input graph object must be either a node or label."},
        {other("QVMoveSelectedCmd"),
         u"init",
         {nothing, 1, 1, nothing, false},
         E_INVALIDARG,
         "Argument graph must not be Nothing."},
        {other("QVReconnectEdgeCmd"),
         u"init",
         {nothing, nothing, nothing, true},
         E_INVALIDARG,
         "Argument movingEdge must not be Nothing."},
        {other("QVReconnectEdgeCmd"),
         u"initTo",
         {anEdge, nothing, 0, 0, true},
         E_INVALIDARG,
         "Argument newNode must not be Nothing."},
        {*resize,
         u"init",
         {nothing, 1, 1, 0, nothing, false},
         E_INVALIDARG,
         "Argument graphObject must not be Nothing."},
        {*resize,
         u"init",
         {aNode, 1, 1, 0, nothing, false},
         E_INVALIDARG,
         "Argument graphDisplay must not be Nothing."},
        {*resize,
         u"init",
         {aConnector, -1, 1, 0, aDisplay, false},
         E_INVALIDARG,
         "The input graph object must be either a node or label."},
        {*resize,
         u"init",
         {aLabel, 1, -1, 0, aDisplay, false},
         E_INVALIDARG,
         "An object cannot have a negative width or height."},
        {other("QVSnapToGridCmd"), u"initObjects", {nothing}, E_INVALIDARG, "Argument objectList must not be Nothing."},
        {*edgeLayout, u"init", {nothing, nothing, 0}, E_INVALIDARG, "Argument graph must not be Nothing."},
        {*edgeLayout, u"init", {aGraph, nodeList, 0}, E_INVALIDARG, "Argument edgeList is not of the required type"},
        {other("QVLabelLayoutCmd"), u"init", {nothing, 0, true}, E_INVALIDARG, "Argument graph must not be Nothing."},
        {*layout, u"init", {nothing, 1, true, false, false}, E_INVALIDARG, "Argument graph must not be Nothing."},
        {*copy,
         u"init",
         {nothing, nothing, nothing, nothing, nothing, nothing, nothing},
         E_INVALIDARG,
         "Argument fromGraph must not be Nothing."},
        {*copy,
         u"init",
         {aGraph, nothing, nothing, nothing, nothing, nothing, nothing},
         E_INVALIDARG,
         "Argument cutCopyPasteControl must not be Nothing."},
        {*copy,
         u"init",
         {aGraph, aControl, nodeList, nodeList, nothing, nothing, nothing},
         E_INVALIDARG,
         "Argument edgeList is not of the required type"},
        {other("QVCutCmd"),
         u"init",
         {aGraph, aNode, nothing, nothing, nothing, nothing, nothing},
         E_INVALIDARG,
         "Argument cutCopyPasteControl is not of the required type"},
        {*paste,
         u"init",
         {0, 0, nothing, nothing, true, false},
         E_INVALIDARG,
         "Argument graphObject must not be Nothing."},
        {*paste,
         u"init",
         {0, 0, aLabel, nothing, true, false},
         E_INVALIDARG,
         "Argument cutCopyPasteControl must not be Nothing."},
        {*paste, u"init", {0, 0, aLabel, aControl, true, false}, E_FAIL, "graphObject must be a graph, node, or edge."},
        {*duplicate,
         u"init",
         {aGraph, edgeList, nothing, nothing, nothing, nothing, true},
         E_INVALIDARG,
         "Argument nodeList is not of the required type"},
        {other("QVCollapseCmd"), u"init", {nothing, true, true}, E_INVALIDARG, "Argument node must not be Nothing."},
        {other("QVExpandCmd"),
         u"initForGraph",
         {nothing, true, true, true, true},
         E_INVALIDARG,
         "Argument graph must not be Nothing."},
        {*fold,
         u"init",
         {nothing, true, u"name", nothing, nothing},
         E_INVALIDARG,
         "Argument nodeList must not be Nothing."},
        {*fold,
         u"init",
         {edgeList, true, u"name", nothing, nothing},
         E_INVALIDARG,
         "Argument nodeList is not of the required type"},
        {*fold,
         u"init",
         {nodeList, true, u"name", anEdgeView, nothing},
         E_INVALIDARG,
         "Argument nodeView is not of the required type"},
        {*fold,
         u"initFromSelection",
         {nothing, true, true, u"name", nothing, nothing},
         E_INVALIDARG,
         "Argument graph must not be Nothing."},
        {*unfold, u"init", {nothing, true, true}, E_INVALIDARG, "Argument metaNodeList should not be Nothing."},
        {*unfold, u"init", {edgeList, true, true}, E_INVALIDARG, "Argument metaNodeList is not of the required type"},
        {*hide, u"init", {nothing, nothing, true}, E_INVALIDARG, "One of nodeList and edgeList must not be Nothing."},
        {*hide, u"init", {nothing, nodeList, true}, E_INVALIDARG, "Argument edgeList is not of the required type"},
        {other("QVUnhideCmd"),
         u"init",
         {nothing, nothing, true, true},
         E_INVALIDARG,
         "One of nodeList and edgeList must not be Nothing."},
        {other("QVUnhideCmd"),
         u"initWholeGraph",
         {labelList, true, true, true},
         E_INVALIDARG,
         "Argument graph is not of the required type"},
        // What the rows let be Nothing, empty or of any kind, on commands that the checks below do not read.
        {other("QVAddChildGraphCmd"), u"init", {aLabel, 0}, S_OK, ""},
        {other("QVAddChildGraphCmd"), u"init", {aConnector, 0}, S_OK, ""},
        {other("QVDeleteObjectsCmd"),
         u"init",
         {aGraph, nothing, nothing, nothing, nothing, nothing, nothing},
         S_OK,
         ""},
        {other("QVEdgeLayoutCmd"), u"init", {nothing, edgeList, 0}, S_OK, ""},
        {other("QVMoveCmd"), u"initListsBy", {nothing, nothing, nothing, labelList, 1, 1, aDisplay}, S_OK, ""},
        // With a list of edges, the graph is not looked at.
        {other("QVEdgeLayoutCmd"), u"init", {aPoint, edgeList, 0}, S_OK, ""},
        {other("QVMoveSelectedCmd"), u"init", {aGraph, 1, 1, nothing, false}, S_OK, ""},
        {other("QVResizeCmd"), u"init", {aNode, 0, 0, 0, aDisplay, false}, S_OK, ""},
        {other("QVReconnectEdgeCmd"), u"init", {anEdge, aNode, otherConnector, true}, S_OK, ""},
        {other("QVSnapToGridCmd"), u"initObjects", {edgeList}, S_OK, ""},
        {other("QVHideCmd"), u"init", {nothing, edgeList, true}, S_OK, ""},
        {other("QVFoldCmd"), u"init", {noNodes, true, u"name", nothing, nothing}, S_OK, ""},
    };
    for (const auto& [command, name, arguments, status, description] : cases) {
        const LateResult result = call(command, name, arguments);
        EXPECT_EQ(result.status, status) << description << toUtf8(result.description);
        EXPECT_EQ(toUtf8(result.description), description);
        EXPECT_EQ(toUtf8(result.source), FAILED(status) ? "qvlumxu6ed55.dll" : "");
    }
    // A connector of another node is no connector of the new one; an empty list leaves the fold nothing to fold.
    manager->execute(&other("QVReconnectEdgeCmd"));
    EXPECT_EQ(edge->targetNode(), left);
    EXPECT_FALSE(edge->targetConnector());
    manager->execute(&other("QVFoldCmd"));
    EXPECT_EQ(dynamic_cast<QVEFoldCmd&>(other("QVFoldCmd")).createdFolderNodeList()->count(), 0);

    // The commands kept what their default constructors gave them.
    EXPECT_TRUE(move->objects().isEmpty());
    EXPECT_TRUE(copy->objects().isEmpty());
    EXPECT_FALSE(copy->cutCopyPasteControl());
    EXPECT_TRUE(duplicate->objects().isEmpty());
    EXPECT_EQ(edgeLayout->edgeList().count(), 0);
    EXPECT_FALSE(layout->graph());
    EXPECT_EQ(unfold->metaNodeList().count(), 0);
    EXPECT_FALSE(fold->newFolderEdgeView());
    // A label that is refused as owner leaves the default text and no owner: running makes nothing.
    manager->execute(addLabel.get());
    EXPECT_FALSE(addLabel->createdLabel());
    manager->execute(paste.get());
    EXPECT_TRUE(child->nodes().count() == 1);
}

TEST_F(CommandRows, KeepTheFitOptionThroughEveryInit) {
    std::size_t rearranging = 0;
    for (const MadeCommand& made : everyCommand()) {
        auto* const command = dynamic_cast<QVERearrangeCmd*>(made.command.get());
        if (!command)
            continue;
        ++rearranging;
        EXPECT_EQ(textOf(getProperty(*command, u"fitInWindowAfterLayout").value), "True") << made.interfaceName;
        EXPECT_EQ(putProperty(*command, u"fitInWindowAfterLayout", false).status, S_OK);
        EXPECT_FALSE(command->fitInWindowAfterLayout()) << made.interfaceName;
        EXPECT_EQ(putProperty(*command, u"fitInWindowAfterLayout", -1).status, S_OK);
        EXPECT_TRUE(command->fitInWindowAfterLayout()) << made.interfaceName;
    }
    EXPECT_EQ(rearranging, 7U);

    const Ref<QVELayoutCmd> layout = makeRef<QVELayoutCmd>();
    const Ref<QVECollapseCmd> collapse = makeRef<QVECollapseCmd>();
    const Ref<QVEUnhideCmd> unhide = makeRef<QVEUnhideCmd>();
    for (QVERearrangeCmd* command : std::initializer_list<QVERearrangeCmd*>{layout.get(), collapse.get(), unhide.get()})
        command->fitInWindowAfterLayout(false);
    EXPECT_EQ(call(*layout, u"init", {table(graph), 3, true, false, true}).status, S_OK);
    EXPECT_EQ(call(*collapse, u"initForGraph", {table(graph), false, true, true, false}).status, S_OK);
    EXPECT_EQ(call(*unhide, u"init", {Variant(nullptr), edges->pInterface(), true, true}).status, S_OK);
    for (QVERearrangeCmd* command : std::initializer_list<QVERearrangeCmd*>{layout.get(), collapse.get(), unhide.get()})
        EXPECT_FALSE(command->fitInWindowAfterLayout());

    // The layout's options land where the command keeps them.
    EXPECT_EQ(layout->graph(), graph);
    EXPECT_EQ(layout->style(), QVELayoutStyle::Symmetric);
    EXPECT_TRUE(layout->throughGraphManager());
    EXPECT_FALSE(layout->incremental());
    EXPECT_TRUE(layout->randomPlacement());
    EXPECT_EQ(textOf(getProperty(*layout, u"styleChanged").value), "False");
}

TEST_F(CommandRows, HandOutWhatTheyMadeWithAReferenceOfItsOwn) {
    // Before the run there is nothing to read; a client then holds what was made past the command's end.
    Ref<QVEAddNodeCmd> addNode = makeRef<QVEAddNodeCmd>();
    EXPECT_EQ(call(*addNode, u"init", {table(graph), 200, 10, true}).status, S_OK);
    EXPECT_EQ(getProperty(*addNode, u"createdNode").value.vt, VT_DISPATCH);
    EXPECT_FALSE(objectIn(getProperty(*addNode, u"createdNode")));
    manager->execute(addNode.get());
    LateResult made = getProperty(*addNode, u"createdNode");
    auto* const node = dynamic_cast<QVENode*>(objectIn(made));
    ASSERT_EQ(node, addNode->createdNode());
    EXPECT_EQ(node->center(), (QVPoint{200, 10}));
    EXPECT_TRUE(node->isSelected());
    const WeakRef<QVEAddNodeCmd> gone = addNode.get();
    manager->execute(addNode.detach(), true);
    EXPECT_FALSE(gone);
    EXPECT_EQ(node->ownerGraph(), graph);
    made = {};

    // The command keeps what it made, also once the graph has let go of it.
    const Ref<QVEAddNodeCmd> keeper = makeRef<QVEAddNodeCmd>();
    EXPECT_EQ(call(*keeper, u"init", {table(graph), -200, 10, false}).status, S_OK);
    manager->execute(keeper.get());
    const Ref<QVDNodeDList> doomed = makeRef<QVDNodeDList>(std::initializer_list<QVDNode*>{keeper->createdNode()});
    const Ref<QVEDeleteObjectsCmd> deletion = makeRef<QVEDeleteObjectsCmd>();
    EXPECT_EQ(
        call(*deletion, u"init", {table(graph), doomed->pInterface(), nullptr, nullptr, nullptr, nullptr, nullptr})
            .status,
        S_OK);
    manager->execute(deletion.get());
    EXPECT_FALSE(keeper->createdNode()->ownerGraph());
    EXPECT_EQ(objectIn(getProperty(*keeper, u"createdNode")), keeper->createdNode());

    // A connector's place keeps the low 16 bits; the later init wins over the default connectors.
    const Ref<QVEAddConnectorCmd> addConnector = makeRef<QVEAddConnectorCmd>();
    EXPECT_EQ(call(*addConnector, u"initDefaultConnectors", {table(right)}).status, S_OK);
    EXPECT_EQ(call(*addConnector, u"init", {table(right), 0x10000 + 500, -500, 8, 8}).status, S_OK);
    EXPECT_EQ(addConnector->x(), 500);
    EXPECT_EQ(addConnector->y(), -500);
    manager->execute(addConnector.get());
    EXPECT_EQ(right->connectors().count(), 1);
    EXPECT_EQ(objectIn(getProperty(*addConnector, u"createdConnector")), addConnector->createdConnector());

    // A label of a graph crosses as the graph label that it is.
    const Ref<QVEAddLabelCmd> addLabel = makeRef<QVEAddLabelCmd>();
    EXPECT_EQ(call(*addLabel, u"init", {table(child), u"Inside", false}).status, S_OK);
    manager->execute(addLabel.get());
    auto* const label = dynamic_cast<QVEGraphLabel*>(objectIn(getProperty(*addLabel, u"createdLabel")));
    ASSERT_TRUE(label);
    EXPECT_EQ(toUtf8(label->name()), "Inside");
    EXPECT_EQ(label->ownerGraph(), child);

    // The option of a child graph is the new graph's style.
    const Ref<QVEAddChildGraphCmd> addChildGraph = makeRef<QVEAddChildGraphCmd>();
    EXPECT_EQ(call(*addChildGraph, u"init", {table(right), 4}).status, S_OK);
    manager->execute(addChildGraph.get());
    QVEGraph* const childGraph = addChildGraph->createdGraph();
    ASSERT_TRUE(childGraph);
    EXPECT_EQ(childGraph->layoutStyle(), QVELayoutStyle::Tree);
    expectHandedOut(getProperty(*addChildGraph, u"createdGraph"), *childGraph, kIID<QVCOM::QVGraph>);
    EXPECT_EQ(right->associatedGraph(), childGraph);

    // An edge without connectors.
    const Ref<QVEAddEdgeCmd> addEdge = makeRef<QVEAddEdgeCmd>();
    EXPECT_EQ(call(*addEdge, u"init", {table(right), table(left), nullptr, nullptr, false}).status, S_OK);
    manager->execute(addEdge.get());
    QVEEdge* const newEdge = addEdge->createdEdge();
    ASSERT_TRUE(newEdge);
    expectHandedOut(getProperty(*addEdge, u"createdEdge"), *newEdge, kIID<QVCOM::QVEdge>);
    EXPECT_EQ(newEdge->sourceNode(), right);
    EXPECT_FALSE(newEdge->sourceConnector());
}

TEST_F(CommandRows, HandOutTheirOwnResultListsEvenBeforeTheyRun) {
    const Ref<QVEDuplicateCmd> duplicate = makeRef<QVEDuplicateCmd>();
    const Ref<QVEFoldCmd> fold = makeRef<QVEFoldCmd>();
    const Ref<QVEUnfoldCmd> unfold = makeRef<QVEUnfoldCmd>();
    const Ref<QVEUnhideCmd> unhide = makeRef<QVEUnhideCmd>();
    const struct {
        QVECommand& command;
        const char16_t* name;
        const QVDList* list;
    } cases[] = {
        {*duplicate, u"newNodeList", duplicate->newNodeList()},
        {*duplicate, u"newGraphLabelList", duplicate->newGraphLabelList()},
        {*fold, u"createdFolderNodeList", fold->createdFolderNodeList()},
        {*unfold, u"unfoldedEdgeList", unfold->unfoldedEdgeList()},
        {*unhide, u"unhiddenNodeList", unhide->unhiddenNodeList()},
    };
    for (const auto& [command, name, list] : cases) {
        const ULONG before = list->referenceCount();
        LateResult result = getProperty(command, name);
        EXPECT_EQ(result.status, S_OK);
        EXPECT_EQ(objectIn(result), list) << toUtf8(name);
        EXPECT_EQ(list->referenceCount(), before + 1);
        EXPECT_EQ(list->count(), 0);
    }

    // Duplicating the selection fills the list that a client holds.
    manager->select(left, true);
    EXPECT_EQ(call(*duplicate, u"init", {table(graph), nullptr, nullptr, nullptr, nullptr, nullptr, true}).status,
              S_OK);
    const LateResult held = getProperty(*duplicate, u"newNodeList");
    manager->execute(duplicate.get());
    EXPECT_EQ(textOf(getProperty(*objectIn(held), u"count").value), "1");
}

TEST_F(CommandRows, FoldHoldsOnlyTheViewsOfItsLastInit) {
    const Ref<QVENodeView> firstView = makeRef<QVENodeView>(factory);
    const Ref<QVEEdgeView> firstEdgeView = makeRef<QVEEdgeView>(factory);
    const Ref<QVENodeView> secondView = makeRef<QVENodeView>(factory);
    const Ref<QVEFoldCmd> fold = makeRef<QVEFoldCmd>();
    EXPECT_EQ(call(*fold, u"init",
                   {nodes->pInterface(), false, u"Pair", firstView->pInterface(), firstEdgeView->pInterface()})
                  .status,
              S_OK);
    EXPECT_EQ(firstView->referenceCount(), 2U);
    EXPECT_EQ(firstEdgeView->referenceCount(), 2U);
    EXPECT_EQ(fold->newFolderEdgeView(), firstEdgeView.get());
    manager->select(right, true);
    EXPECT_EQ(call(*fold, u"initFromSelection", {table(graph), true, false, u"Pair", secondView->pInterface(), nullptr})
                  .status,
              S_OK);
    EXPECT_EQ(firstView->referenceCount(), 1U);
    EXPECT_EQ(firstEdgeView->referenceCount(), 1U);
    EXPECT_EQ(secondView->referenceCount(), 2U);
    EXPECT_TRUE(fold->recursive());

    // The second init adds its nodes to the first's: one folder takes both.
    manager->execute(fold.get());
    const QVDNodeDList& folders = *fold->createdFolderNodeList();
    ASSERT_EQ(folders.count(), 1);
    EXPECT_EQ(toUtf8(dynamic_cast<QVENode*>(folders.first())->name()), "Pair");
}

TEST_F(CommandRows, CopyTheSelectionAndPasteIntoTheGraphThatANodeShows) {
    const Ref<QVECopyCmd> copy = makeRef<QVECopyCmd>();
    manager->select(right, true);
    EXPECT_EQ(
        call(*copy, u"init", {table(graph), control->pInterface(), nullptr, nullptr, nullptr, nullptr, nullptr}).status,
        S_OK);
    EXPECT_EQ(copy->cutCopyPasteControl(), control.get());
    // The command holds the control that a client lets go of.
    const WeakRef<QVCutCopyPasteControl> clipboard = control.get();
    control = nullptr;
    manager->execute(copy.get());
    ASSERT_TRUE(clipboard);
    control = clipboard.get();
    ASSERT_TRUE(control->hasContents());

    const Ref<QVEPasteCmd> paste = makeRef<QVEPasteCmd>();
    EXPECT_EQ(call(*paste, u"init", {0, -120, table(holder), control->pInterface(), false, false}).status, S_OK);
    manager->execute(paste.get());
    EXPECT_EQ(child->nodes().count(), 2);
    EXPECT_EQ(graph->nodes().count(), 3);

    // A node that shows no graph leaves the paste without a target.
    const Ref<QVEPasteCmd> nowhere = makeRef<QVEPasteCmd>();
    EXPECT_EQ(call(*nowhere, u"init", {0, 0, table(left), control->pInterface(), false, false}).status, S_OK);
    manager->execute(nowhere.get());
    EXPECT_EQ(graph->nodes().count(), 3);
    EXPECT_FALSE(left->associatedGraph());
}

} // namespace
} // namespace qv
