/*
 * Checks what graph objects have in common: opening their URL, holding a host's object, resetting,
 * drawing while invisible, and living on after their manager and factory. The URL tests run tables
 * of cases against a scripted desktop that records what it is asked to open. The lifetime tests
 * count references on a stack object or watch weak references, so a reference too many or too few
 * shows up as a number or a view that lives on.
 */
#include "model/objects/ModelFixture.h"
#include "platform/com/Unknown.h"
#include "support/ScriptedDesktop.h"
#include "toolkit/graph/QVConsistencyCheck.h"

namespace qv {
namespace {

/// A host's object that counts its references.
struct HostObject final : IUnknown {
    HostObject() = default;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;
    virtual ~HostObject() = default;

    // COM wants the out pointer cleared when the interface is refused, so that a caller never
    // reads an old value.
    HRESULT QueryInterface(const IID& /*iid*/, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++count; }
    // Does not delete at zero, because the tests keep these objects on the stack. The count starts
    // at 1 for the test's own reference.
    ULONG Release() override { return --count; }
    ULONG count = 1;
};

using Object = ModelTest;

// A host with a port, as in example.com:8080, is not mistaken for a scheme. Blanks at the ends and
// control characters inside are dropped, while quotes, spaces and ampersands within stay part of
// one single address.
TEST_F(Object, OpensItsURLAsOneAddressWithASchemeWhereItLacksOne) {
    const struct {
        StringView url;
        bool addScheme;
        StringView opened;
    } cases[] = {
        {u"example.com/a", true, u"http://example.com/a"},
        {u"example.com:8080/a", true, u"http://example.com:8080/a"},
        {u"https://example.com", true, u"https://example.com"},
        {u"HTTPS://example.com", false, u"HTTPS://example.com"},
        {u"ftp://files.example.com/a", false, u"ftp://files.example.com/a"},
        {u"mailto:someone", true, u"mailto:someone"},
        {u" \thttp://example.com/a\n", false, u"http://example.com/a"},
        {u"\x01https://exam\nple.com", false, u"https://example.com"},
        {u"a.b\" & rm -rf x", true, u"http://a.b\" & rm -rf x"},
    };
    for (const auto& [url, addScheme, opened] : cases) {
        // A new desktop for each case starts with an empty record, so exactly one opened address
        // can be expected.
        ScriptedDesktop desktop;
        right->url(url);
        EXPECT_TRUE(right->openURL(addScheme)) << toUtf8(url);
        EXPECT_THAT(desktop.openedURLs, testing::ElementsAre(String(opened))) << toUtf8(url);
    }
    ScriptedDesktop desktop;
    right->url({});
    // An empty URL is refused even when a scheme may be added, and nothing reaches the desktop.
    EXPECT_FALSE(right->openURL(true));
    EXPECT_TRUE(desktop.openedURLs.empty());
}

// Upper case or a tab inside the scheme does not hide it. With addScheme false, a name without a
// scheme is refused. With it true, a drive letter such as C: still counts as a scheme of its own
// and is refused.
TEST_F(Object, RefusesToOpenAnythingButAWebOrMailURL) {
    const struct {
        StringView url;
        bool addScheme;
    } cases[] = {
        {u"javascript:alert(1)", true},
        {u" JaVaScRiPt:alert(document.cookie)", true},
        {u"java\tscript:alert(1)", true},
        {u"vbscript:msgbox(1)", true},
        {u"data:text/html,<script>alert(1)</script>", true},
        {u"file:///etc/passwd", true},
        {u"FILE:/bin/sh", false},
        {u"example.com", false},
        {u"../notes.txt", false},
        {u"/usr/bin/xterm", false},
        {u"xterm", false},
        {u"C:\\Windows\\system32\\calc.exe", true},
        {u"smb://server/share", true},
        {u"http\u0131://example.com", false},
    };
    for (const auto& [url, addScheme] : cases) {
        ScriptedDesktop desktop;
        right->url(url);
        EXPECT_FALSE(right->openURL(addScheme)) << toUtf8(url);
        EXPECT_TRUE(desktop.openedURLs.empty()) << toUtf8(url);
    }
}

TEST_F(Object, HoldsOneReferenceToTheHostsObject) {
    HostObject first;
    HostObject second;
    right->userObject(&first);
    // Setting the same object twice must not count twice: 1 for the test and 1 for the node make
    // 2.
    right->userObject(&first);
    EXPECT_EQ(first.count, 2U);
    {
        // The copy adds its own reference, which gives 3, and drops it at the end of the block.
        // That is why first is back at 1 once the node has changed to second.
        const Ref<QVENode> copy = editorPart(right->clone().get());
        EXPECT_EQ(copy->userObject(), &first);
        EXPECT_EQ(first.count, 3U);
    }
    right->userObject(&second);
    EXPECT_EQ(first.count, 1U);
    EXPECT_EQ(second.count, 2U);
    right->userObject(nullptr);
    EXPECT_EQ(second.count, 1U);
}

/// A reset member is as a new one: it leaves the selection and its associated graph, which stays in the manager, and
/// lets go of its view and the host's object.
TEST_F(Object, AResetMemberIsAsANewOneAndLeavesItsGraphWhole) {
    HostObject host;
    QVEGraph* const detail = right->createAssociatedGraph(QVELayoutStyle::None);
    ASSERT_TRUE(detail);
    manager->select(right, true);
    right->visible(false);
    right->suppressHidden(true);
    right->toolTipText(u"tip");
    right->url(u"example.org");
    right->userObject(&host);
    // A strong reference would keep the view alive and hide whether the node lets go of it.
    const WeakRef<QVEObjectView> view = right->view();

    right->reset();
    EXPECT_FALSE(right->isSelected());
    EXPECT_TRUE(graph->selectedNodes().isEmpty());
    EXPECT_EQ(right->associatedGraph(), nullptr);
    // The graph loses its link to the node but is not destroyed, so detail may still be used after
    // the reset.
    EXPECT_EQ(detail->parentObject(), nullptr);
    EXPECT_TRUE(manager->graphs().contains(detail));
    EXPECT_TRUE(right->visible());
    EXPECT_FALSE(right->suppressHidden());
    EXPECT_TRUE(right->toolTipText().empty());
    EXPECT_TRUE(right->url().empty());
    EXPECT_EQ(right->userObject(), nullptr);
    EXPECT_EQ(host.count, 1U);
    EXPECT_EQ(right->view(), nullptr);
    EXPECT_FALSE(view);
    EXPECT_EQ(findInconsistency(*manager), "");
}

TEST_F(Object, AnInvisibleObjectIsDrawnOnlyWhenTheDrawingAsksForIt) {
    const QVPoint center = right->center();
    right->visible(false);
    paint();
    EXPECT_NE(colorAt(center), kNodeGray);
    QVEDrawInfo info = drawInfo();
    info.drawInvisible(true);
    // The node is still invisible at this point. Only the flag in the drawing information differs
    // from the paint above.
    right->draw(info);
    EXPECT_EQ(colorAt(center), kNodeGray);
}

/// What a script holds may outlive the document.
TEST_F(Object, MembersAndViewsOutliveTheirGraphManagerAndFactory) {
    // These references are taken while the manager exists, since afterwards the fixture's plain
    // pointers can no longer be relied on.
    const Ref<QVENode> node = holder;
    const Ref<QVENodeView> view = holder->collapsedView();
    const Ref<QVEEdge> heldEdge = edge;
    const Ref<QVELabelView> labelView = nodeLabel->labelView();
    const Ref<QVEConnector> heldConnector = connector;
    node->selected(true);
    manager.reset();
    factory.reset();
    // The graph went with its manager, so the fixture's pointer is cleared instead of being left
    // dangling.
    graph = nullptr;

    EXPECT_FALSE(node->ownerGraph());
    EXPECT_FALSE(node->isSelected());
    EXPECT_FALSE(node->associatedGraph());
    // Without an owner the node can make no nested graph. The calls that follow have no graph to
    // work on either and must simply return.
    EXPECT_FALSE(node->createAssociatedGraph(QVELayoutStyle::None));
    node->dropAssociatedGraph();
    node->selected(true);
    node->name(u"renamed");
    node->size({10, 10});
    node->collapse();
    node->expand(nullptr);
    EXPECT_FALSE(node->logicalOwnerGraph());
    EXPECT_FALSE(heldEdge->logicalOwnerGraph());
    EXPECT_FALSE(heldConnector->logicalOwnerGraph());

    // Views can still be switched, because the set belongs to the node and the node is held. Index
    // 0 is the collapsed view.
    EXPECT_TRUE(view->activateView(0));
    EXPECT_EQ(node->nodeView(), view);
    EXPECT_FALSE(view->clone(nullptr, nullptr)->ownerNode());

    // Views whose objects are gone do nothing.
    node->view(makeRef<QVENodeView>(nullptr));
    EXPECT_FALSE(view->ownerNode());
    QVEDrawInfo info = drawInfo();
    for (QVEObjectView* each : std::initializer_list<QVEObjectView*>{view, labelView}) {
        each->draw(info);
        EXPECT_EQ(each->bounds(), QVRect{});
        EXPECT_FALSE(each->hitTest({}, nullptr));
    }
    // The same call returned true above. The node has since been given another view, and a view
    // without an owner has nothing to switch.
    EXPECT_FALSE(view->activateView(0));
    EXPECT_EQ(canvas.inkBounds(), RECT{});
}

} // namespace
} // namespace qv
