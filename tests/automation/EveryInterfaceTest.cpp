/*
 * Calls the members of 59 dispatch interfaces with absent, mismatched and fitting arguments, and
 * checks the status, the error text and that a refusal leaves the object's readable state as it
 * was. The main test runs once for each row of a table of interface names: the name leads to live
 * objects, their type information lists the members, and every member is called late-bound with
 * arguments chosen by parameter type. Target and argument objects come from one fixture, so a
 * successful call can change what later calls see. A second test compares the table with the type
 * library in both directions.
 */
#include "automation/AutomationFixture.h"
#include "display/QVE2DRangeModel.h"
#include "display/QVEDisplayPreferences.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/print/QVEPrintHelper.h"
#include "model/data/QVEData.h"
#include "model/data/QVEFileDataManager.h"
#include "model/extensions/QVEInternalExtFactory.h"
#include "platform/com/Font.h"
#include "platform/com/TypeLibrary.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "toolkit/graph/QVPath.h"
#include "toolkit/util/oml/QVOMLFile.h"
#include "tools/QVETool.h"

#include <functional>
#include <map>
#include <set>

namespace qv {
namespace {

/// What the walk hands a parameter: Nothing, an object of another class where an object goes, or values that fit.
enum class Pass { Nothing, OtherClass, Plausible };

// Indexed by the value of Pass in callEveryWay, so the order must follow the enumerators.
constexpr const char* kPassNames[] = {"Nothing", "an object of another class", "plausible values"};

/// Where the walk takes the objects of an interface from.
enum class Source { Command, Tool, Own };

// The name is the key for guidFromName, the expected name of the type information and the suffix
// of the test's name, so it must be spelled as in the type library. A row without a source needs
// an entry in ownObjects.
struct Walked {
    const char* name;
    Source source = Source::Own;
};

/// Every interface of an editor class: the roots, the commands, the tools, the views, the factory, the print helper
/// and the model objects.
constexpr Walked kInterfaces[] = {
    {"QVRangeModel"},
    {"QVCommand"},
    {"QVData"},
    {"QVDataManager"},
    {"QVDisplayPreferences"},
    {"QVDrawingLayerInfo"},
    {"QVGraphDisplay"},
    {"QVObjectView"},
    {"QVTool", Source::Tool},
    {"QVAddBendCmd", Source::Command},
    {"QVAddChildGraphCmd", Source::Command},
    {"QVAddConnectorCmd", Source::Command},
    {"QVAddEdgeCmd", Source::Command},
    {"QVAddLabelCmd", Source::Command},
    {"QVAddNodeCmd", Source::Command},
    {"QVClearAllCmd", Source::Command},
    {"QVCollapseCmd", Source::Command},
    {"QVCopyCmd", Source::Command},
    {"QVCutCmd", Source::Command},
    {"QVDeleteChildGraphCmd", Source::Command},
    {"QVDeleteConnectorCmd", Source::Command},
    {"QVDeleteObjectsCmd", Source::Command},
    {"QVDuplicateCmd", Source::Command},
    {"QVEdgeLayoutCmd", Source::Command},
    {"QVExpandCmd", Source::Command},
    {"QVFoldCmd", Source::Command},
    {"QVHideCmd", Source::Command},
    {"QVLabelLayoutCmd", Source::Command},
    {"QVLayoutCmd", Source::Command},
    {"QVMoveCmd", Source::Command},
    {"QVMoveSelectedCmd", Source::Command},
    {"QVPasteCmd", Source::Command},
    {"QVReconnectEdgeCmd", Source::Command},
    {"QVResizeCmd", Source::Command},
    {"QVSnapToGridCmd", Source::Command},
    {"QVUnfoldCmd", Source::Command},
    {"QVUnhideCmd", Source::Command},
    {"QVAddEdgeTool", Source::Tool},
    {"QVAddNodeTool", Source::Tool},
    {"QVDrawMarqueeTool", Source::Tool},
    {"QVEdgeNavigationTool", Source::Tool},
    {"QVMarqueeZoomTool", Source::Tool},
    {"QVPasteTool", Source::Tool},
    {"QVSelectTool", Source::Tool},
    {"QVTransferTool", Source::Tool},
    {"QVConnectorView"},
    {"QVEdgeView"},
    {"QVGraphView"},
    {"QVLabelView"},
    {"QVNodeView"},
    {"QVFactory"},
    {"QVPrintHelper"},
    {"QVNode"},
    {"QVEdge"},
    {"QVGraph"},
    {"QVConnector"},
    {"QVNodeLabel"},
    {"QVEdgeLabel"},
    {"QVGraphLabel"},
};
// The number appears again in the suite name All59 and in the test of the list, so a new row means
// changing all three.
static_assert(std::size(kInterfaces) == 59);

/// Whether an object of another class has a meaning for the parameter: a clone's owner, and the marquee's graph,
/// for which it is as good as Nothing.
bool meaningfulStranger(std::string_view interfaceName, StringView member, StringView parameter) {
    // The prefix match covers clone on every interface; the second case is bound to one member of
    // one tool. A member whose object parameters are all exempt here is expected to answer S_OK to
    // a stranger instead of E_INVALIDARG.
    return (member == u"clone" && parameter.starts_with(u"owner")) ||
           (interfaceName == "QVDrawMarqueeTool" && member == u"init" && parameter == u"graph");
}

/// The sources of errors: the editor's, and those of the libraries whose levels begin the model objects' interfaces.
const std::set<std::string> kErrorSources = {"qvlumxu6ed55.dll", "qvlumxu6dg55.dll", "qvlumxu6ag55.dll",
                                             "qvlumxu6ut55.dll"};

/// The strings that fit the members which make an object from one.
const std::map<std::u16string_view, const char16_t*> kDescriptions = {
    {u"newGraphView", u"QVEGraphView"},         {u"newNodeView", u"QVENodeView"}, {u"newEdgeView", u"QVEEdgeView"},
    {u"newLabelView", u"QVELabelView"},         {u"newTool", u"QVESelectTool"},   {u"newCommand", u"QVEAddNodeCmd"},
    {u"newConnectorView", u"QVEConnectorView"},
};

/// Whether a parameter asks for an interface of some class. Any object will do as the host's object.
bool takesAnObject(const ValueType& type) {
    // VT_UNKNOWN stays out because argumentFor gives such a parameter the same point in both later
    // passes, so no refusal can be expected from it.
    return !type.byReference && type.vt == VT_DISPATCH;
}

/// The editor's objects in a display, and one object of each class that a parameter may ask for. The walk holds a
/// reference to each, so that a member which removes one leaves the others something to point at.
class EveryInterface : public AutomationTest, public testing::WithParamInterface<Walked> {
protected:
    // The members below are initialised before this body runs, so the data manager is already
    // closed when a test first calls it.
    EveryInterface() { finishedWriter->close(); }

    /// The live objects that cross as the interface, and that interface of each.
    std::vector<ComPtr<IDispatch>> objectsOf(const Walked& walked) {
        const std::string name = walked.name;
        // Dropping the first two letters turns QVAddNodeCmd into QVEAddNodeCmd, the class name
        // that the internal factory is asked for. Rows of Source::Own do not use it.
        const String className = u"QVE" + fromUtf8(name.substr(2));
        std::vector<Ref<QVCounted>> objects;
        switch (walked.source) {
        case Source::Command:
            objects.push_back(QVEInternalExtFactory::instance().createCommand(className).get());
            break;
        case Source::Tool: objects.push_back(QVEInternalExtFactory::instance().createTool(className).get()); break;
        case Source::Own: objects = ownObjects(name); break;
        }
        std::vector<ComPtr<IDispatch>> interfaces;
        for (const Ref<QVCounted>& object : objects) {
            // A missing object is reported and left out, so the remaining ones are still walked.
            EXPECT_TRUE(object) << name;
            if (!object)
                continue;
            ComPtr<IDispatch> interface;
            // The object is asked for the row's own interface and not just for its default one:
            // the view of left is walked once as QVObjectView and once as QVNodeView.
            EXPECT_EQ(object->pInterface()->QueryInterface(guidFromName(walked.name),
                                                           reinterpret_cast<void**>(interface.put())),
                      S_OK)
                << name;
            if (interface)
                interfaces.push_back(interface);
        }
        return interfaces;
    }

    std::vector<Ref<QVCounted>> ownObjects(const std::string& name) {
        // The entries are functions, so only the one that is looked up makes or fetches its
        // objects. Both QVObjectView and QVNodeView lead to the same view.
        const std::map<std::string, std::function<std::vector<Ref<QVCounted>>()>> makers = {
            {"QVRangeModel", [&] { return counted(&display.rangeModel()); }},
            {"QVCommand", [&] { return counted(makeRef<QVENotifyCmd>().get()); }},
            {"QVData",
             [&] {
                 // One object holds a number and the other a string, so the members meet both
                 // kinds of value. The temporaries last until the return value is built, by which
                 // time counted has given each object a further reference.
                 return counted(makeRef<QVEData>(u"weight", LONG{5}).get(), makeRef<QVEData>(u"name", u"text").get());
             }},
            {"QVDataManager", [&] { return counted(finishedWriter.get()); }},
            {"QVDisplayPreferences", [&] { return counted(display.preferences()); }},
            {"QVDrawingLayerInfo", [&] { return counted(display.preferences()->drawingLayerInfo()); }},
            {"QVGraphDisplay", [&] { return counted(&display); }},
            {"QVObjectView", [&] { return counted(left->nodeView()); }},
            {"QVConnectorView", [&] { return counted(connector->connectorView()); }},
            {"QVEdgeView", [&] { return counted(edge->edgeView()); }},
            {"QVGraphView", [&] { return counted(graph->graphView()); }},
            {"QVLabelView", [&] { return counted(edgeLabel->labelView()); }},
            {"QVNodeView", [&] { return counted(left->nodeView()); }},
            {"QVFactory", [&] { return counted(factory.get()); }},
            {"QVPrintHelper", [&] { return counted(manager->printHelper()); }},
            {"QVNode", [&] { return counted(left); }},
            {"QVEdge", [&] { return counted(edge); }},
            {"QVGraph", [&] { return counted(graph); }},
            {"QVConnector", [&] { return counted(connector); }},
            {"QVNodeLabel", [&] { return counted(nodeLabel); }},
            {"QVEdgeLabel", [&] { return counted(edgeLabel); }},
            {"QVGraphLabel", [&] { return counted(graphLabel); }},
        };
        const auto maker = makers.find(name);
        // A row without a maker yields an empty vector, which the test body turns into a failure.
        return maker == makers.end() ? std::vector<Ref<QVCounted>>{} : maker->second();
    }

    // Brings pointers to different classes down to their common counted part so that one vector
    // can hold them. The pointers are dereferenced, so none may be null; the const_cast lets
    // pointers to const objects in as well.
    template <class... Objects>
    static std::vector<Ref<QVCounted>> counted(Objects*... objects) {
        return {Ref<QVCounted>(&const_cast<QVCounted&>(countedPart(*objects)))...};
    }

    /// An object that fits a parameter. Views are new each time, as a view belongs to one owner.
    Variant plausibleObject(const ParameterInfo& parameter) {
        const std::string interfaceName = parameter.type.interfaceName ? parameter.type.interfaceName : "";
        // The type QVDList does not say what the list holds, so the parameter's name decides:
        // edgeList gets a list with an edge, nodeList one with a node. A name without an entry
        // fails the expectation and passes Nothing, so that the walk can go on.
        if (interfaceName == "QVDList") {
            const auto list = lists.find(parameter.name);
            EXPECT_NE(list, lists.end()) << toUtf8(parameter.name);
            return list == lists.end() ? Variant(nullptr) : Variant(list->second->pInterface());
        }
        if (interfaceName == "QVNodeView")
            return fresh(makeRef<QVENodeView>(factory.get()));
        if (interfaceName == "QVEdgeView")
            return fresh(makeRef<QVEEdgeView>(factory.get()));
        if (interfaceName == "QVLabelView")
            return fresh(makeRef<QVELabelView>(factory.get()));
        if (interfaceName == "QVGraphView")
            return fresh(makeRef<QVEGraphView>(factory.get()));
        if (interfaceName == "QVConnectorView")
            return fresh(makeRef<QVEConnectorView>(factory.get()));
        if (interfaceName == "IFontDisp")
            return createAutomationFont().get();
        const auto object = objects.find(interfaceName);
        EXPECT_NE(object, objects.end()) << interfaceName;
        return object == objects.end() ? Variant(nullptr) : Variant(object->second.get());
    }

    // Keeps the view in newViews for the rest of the test, because the Ref made in plausibleObject
    // ends with that call while the argument still has to be used.
    template <class View>
    Variant fresh(const Ref<View>& view) {
        return newViews.emplace_back(view)->pInterface();
    }

    // In the OtherClass pass only the object parameters differ from the Plausible pass; strings,
    // numbers and Booleans are the same in both. A refusal in that pass therefore points to the
    // object and not to some other argument. Parameters passed by reference do not come here, as
    // call gives them a place of their own.
    Variant argumentFor(const MemberInfo& member, const ParameterInfo& parameter, Pass pass) {
        const ValueType& type = parameter.type;
        if (pass == Pass::Nothing)
            return type.vt == VT_DISPATCH || type.vt == VT_UNKNOWN ? Variant(nullptr) : Variant();
        if (type.vt == VT_UNKNOWN)
            return point->pInterface();
        if (takesAnObject(type)) {
            if (pass == Pass::Plausible)
                return plausibleObject(parameter);
            // The usual stranger is a point. Where a point is what the parameter wants, a
            // rectangle takes its place, or else the pass would hand over an object that fits.
            const bool wantsAPoint = type.interfaceName && std::string_view(type.interfaceName) == "QVXPoint";
            return wantsAPoint ? rect->pInterface() : point->pInterface();
        }
        switch (type.vt) {
        case VT_BOOL: return true;
        case VT_R8: return 2.5;
        case VT_BSTR: {
            const auto description = kDescriptions.find(member.name);
            return description == kDescriptions.end() ? u"Group" : description->second;
        }
        // Whatever type is left gets 2, which each such parameter has to accept, since the
        // Plausible pass expects S_OK.
        default: return LONG{2};
        }
    }

    /// What the getters without parameters answer: the values, and for objects whether there is one.
    static std::vector<std::string> stateOf(IDispatch& interface, const ITypeInfo& typeInfo) {
        // Two readings are compared around a refused call, so the getters must not change anything
        // themselves. An object counts only as present or absent: the comparison notices when a
        // property is cleared or filled, not when one object replaces another.
        std::vector<std::string> state;
        for (const MemberInfo& member : typeInfo.members()) {
            if (member.kind != MemberKind::PropertyGet || !member.parameters.empty())
                continue;
            const LateResult result = invokeByName(interface, member.name, DISPATCH_PROPERTYGET);
            const bool isObject = result.value.vt == VT_DISPATCH || result.value.vt == VT_UNKNOWN;
            // pdispVal serves for VT_UNKNOWN too, as both pointers share one place in the
            // VARIANT's union and only null matters here.
            state.push_back(toUtf8(member.name) + " = " +
                            (isObject ? (result.value.pdispVal ? "an object" : "Nothing") : textOf(result.value)));
        }
        return state;
    }

    /// Calls the member with each kind of argument, and answers how many calls that took.
    int callEveryWay(IDispatch& interface, const ITypeInfo& typeInfo, const MemberInfo& member) {
        // A reserved member has no call by name to test; its row is called directly and must
        // answer E_NOTIMPL.
        if (member.kind == MemberKind::Reserved) {
            EXPECT_EQ(callRow(&interface, member.row), E_NOTIMPL);
            return 1;
        }
        // One parameter that refuses is enough to fail the whole call, so a member with an exempt
        // parameter still refuses if another object parameter is not exempt.
        const bool refusesStrangers = std::ranges::any_of(member.parameters, [&](const ParameterInfo& parameter) {
            return takesAnObject(parameter.type) && !meaningfulStranger(GetParam().name, member.name, parameter.name);
        });
        const bool requiresAnObject = std::ranges::any_of(
            member.parameters, [](const ParameterInfo& parameter) { return parameter.type.required; });
        // Plausible comes last, so that the refusals are checked before the fitting values have
        // had their effect. The state is read afresh for each pass because an earlier pass may
        // have succeeded and changed it.
        for (const Pass pass : {Pass::Nothing, Pass::OtherClass, Pass::Plausible}) {
            SCOPED_TRACE(kPassNames[static_cast<int>(pass)]);
            const std::vector<std::string> before = stateOf(interface, typeInfo);
            const LateResult result = call(interface, member, pass);
            if (pass == Pass::Nothing && requiresAnObject) {
                EXPECT_EQ(result.status, E_INVALIDARG);
                EXPECT_TRUE(result.description.ends_with(u" must not be Nothing.")) << toUtf8(result.description);
                EXPECT_EQ(stateOf(interface, typeInfo), before);
            } else if (pass == Pass::Nothing) {
                // Without a required object the answer depends on the member: Nothing may clear a
                // property, while an empty value may not do for a number. The state is not
                // compared, since S_OK may rightly have changed it.
                EXPECT_TRUE(result.status == S_OK || result.status == E_INVALIDARG || result.status == E_FAIL)
                    << std::hex << result.status;
            } else if (pass == Pass::OtherClass && refusesStrangers) {
                EXPECT_EQ(result.status, E_INVALIDARG) << toUtf8(result.description);
                EXPECT_TRUE(result.description.ends_with(u" is not of the required type"))
                    << toUtf8(result.description);
                EXPECT_EQ(stateOf(interface, typeInfo), before);
            } else {
                // Reached by every member in the Plausible pass, and in the OtherClass pass by
                // those without a parameter that refuses, such as one that takes only numbers.
                EXPECT_EQ(result.status, S_OK) << toUtf8(result.description);
            }
        }
        // A client compiled against the table may pass null for a result.
        if (!member.result || !member.parameters.empty())
            return 3;
        // The null result is the only argument passed to the row, which is why members with
        // parameters have returned above. With the three calls by name this makes four.
        EXPECT_EQ(callRow(&interface, member.row, static_cast<void*>(nullptr)), E_POINTER);
        return 4;
    }

    /// One late-bound call, which names the source and the reason of a failure.
    LateResult call(IDispatch& interface, const MemberInfo& member, Pass pass) {
        // Sized in full at the start because referenceTo points into its elements, and a vector
        // that grew could move them. It must also outlive the call that writes to them.
        std::vector<Variant> places(member.parameters.size());
        std::vector<Variant> arguments;
        for (std::size_t i = 0; i < member.parameters.size(); ++i) {
            const ParameterInfo& parameter = member.parameters[i];
            arguments.push_back(parameter.type.byReference ? Variant::referenceTo(places[i])
                                                           : argumentFor(member, parameter, pass));
        }
        // The member's kind doubles as the invocation flags, so the values of MemberKind have to
        // agree with the DISPATCH_ constants. Reserved members never get here, as callEveryWay
        // returns before.
        LateResult result = invokeByName(interface, member.name, static_cast<WORD>(member.kind), std::move(arguments));
        if (FAILED(result.status)) {
            // Holds for each failure, whether the pass expected it or not.
            EXPECT_TRUE(kErrorSources.contains(toUtf8(result.source))) << toUtf8(result.source);
            EXPECT_FALSE(result.description.empty());
        }
        return result;
    }

    // Must stay above finishedWriter, which is made from it: members are initialised in the order
    // of declaration and destroyed in reverse.
    QVOMLFile file;
    Ref<QVEFileDataManager> finishedWriter = makeRef<QVEFileDataManager>(file, nullptr);
    Ref<QVCutCopyPasteControl> control = makeRef<QVCutCopyPasteControl>();
    // The key is the interface that a parameter names, so one object may stand under several, as
    // connector does. For QVGraph and QVNode the arguments are child and right, whereas the walk
    // calls the members of graph and left. The entry for QVObject needs control, which is
    // therefore declared earlier.
    const std::map<std::string, ComPtr<IDispatch>> objects = {
        {"QVGraph", table(child)},
        {"QVNode", table(right)},
        {"QVEdge", table(edge)},
        {"QVConnector", table(connector)},
        {"QVDConnector", table(connector)},
        {"QVGraphObject", table(holder)},
        {"QVLabel", table(graphLabel)},
        {"QVPEdge", edge->sourceEdge()->pInterface()},
        {"QVGraphDisplay", display.pInterface()},
        {"QVDrawingLayerInfo", display.preferences()->drawingLayerInfo()->pInterface()},
        {"QVFactory", factory->pInterface()},
        {"QVObject", control->pInterface()},
        {"QVXPoint", point->pInterface()},
        {"QVXRect", rect->pInterface()},
    };
    // The keys are parameter names, and plausibleObject fails on one that is missing. The map is
    // const but its lists are not: a test hands out the same list each time, so a member that
    // alters it affects later calls. The three names for nodes have separate lists.
    const std::map<std::u16string_view, Ref<QVDList>> lists = {
        {u"nodeList", makeRef<QVDNodeDList>(std::initializer_list<QVDNode*>{left})},
        {u"metaNodeList", makeRef<QVDNodeDList>(std::initializer_list<QVDNode*>{left})},
        {u"objectList", makeRef<QVDNodeDList>(std::initializer_list<QVDNode*>{left})},
        {u"edgeList", makeRef<QVDEdgeDList>(std::initializer_list<QVDEdge*>{edge})},
        {u"nodeLabelList", makeRef<QVNodeLabelDList>(std::initializer_list<QVNodeLabel*>{nodeLabel})},
        {u"edgeLabelList", makeRef<QVEdgeLabelDList>(std::initializer_list<QVEdgeLabel*>{edgeLabel})},
        {u"graphLabelList", makeRef<QVGraphLabelDList>(std::initializer_list<QVGraphLabel*>{graphLabel})},
        {u"connectorList", makeRef<QVConnectorDList>(std::initializer_list<QVConnector*>{connector})},
    };
    std::vector<Ref<QVEObjectView>> newViews;
};

TEST_P(EveryInterface, AnswersEveryMemberWithNothingWithAnotherClassAndWithPlausibleValues) {
    const Walked walked = GetParam();
    const std::vector<ComPtr<IDispatch>> interfaces = objectsOf(walked);
    // Without this, a row that yields no object would skip the loop and pass without a single
    // call.
    ASSERT_FALSE(interfaces.empty());
    int members = 0;
    int calls = 0;
    for (const ComPtr<IDispatch>& interface : interfaces) {
        ComPtr<ITypeInfo> typeInfo;
        ASSERT_EQ(interface->GetTypeInfo(0, 0, typeInfo.put()), S_OK);
        // The members are taken from this type information, so a mismatch would walk another
        // interface than the row names; the test stops instead.
        ASSERT_EQ(toUtf8(typeInfo->name()), walked.name);
        for (const MemberInfo& member : typeInfo->members()) {
            SCOPED_TRACE(std::string(walked.name) + "." + toUtf8(member.name));
            ++members;
            calls += callEveryWay(*interface, *typeInfo, member);
        }
        // A command runs however it was prepared.
        if (auto* const command = dynamic_cast<QVECommand*>(AutomationWrapper::ownerBehind(interface.get())))
            manager->execute(command);
    }
    RecordProperty("members", members);
    RecordProperty("calls", calls);
    host.picture();
}

// The generator gives each test its interface's name, which gtest requires to be unique and made
// of letters, digits or underscores. A single interface can thus be picked with a filter.
INSTANTIATE_TEST_SUITE_P(All59, EveryInterface, testing::ValuesIn(kInterfaces),
                         [](const testing::TestParamInfo<Walked>& info) { return std::string(info.param.name); });

TEST(EveryInterfaceList, NamesEachCommandToolAndViewInterfaceOnce) {
    std::set<std::string> walked;
    for (const Walked& each : kInterfaces)
        EXPECT_TRUE(walked.insert(each.name).second) << each.name;
    EXPECT_EQ(walked.size(), 59U);

    // A further interface of a command, a tool or a view would be missed here.
    for (const ComPtr<ITypeInfo>& typeInfo : typeLibraryInterfaces()) {
        const std::string name = toUtf8(typeInfo->name());
        // The climb starts at the interface itself, so the three base interfaces need rows of
        // their own, as does anything that has one of them among its bases.
        for (const ITypeInfo* level = typeInfo.get(); level; level = level->base()) {
            const std::string levelName = toUtf8(level->name());
            if (levelName == "QVCommand" || levelName == "QVTool" || levelName == "QVObjectView") {
                EXPECT_TRUE(walked.contains(name)) << name;
            }
        }
        // Comes after the check above, which needs the name still in the set. What is left at the
        // end are rows that the library does not know.
        walked.erase(name);
    }
    EXPECT_EQ(walked, std::set<std::string>{}) << "not in the type library";
}

} // namespace
} // namespace qv
