/*
 * Checks the default views that the factory keeps, and the graphs, labels and views it makes. A
 * default view serves as a pattern: new members get a view with its settings, not the default
 * object itself.
 */
#include "model/objects/ModelFixture.h"

namespace qv {
namespace {

using Factory = ModelTest;

TEST_F(Factory, KeepsEachDefaultViewUntilAnotherReplacesIt) {
    // A weak reference does not keep the view alive, so it shows when the factory lets go of it.
    const WeakRef<QVENodeView> former = factory->defaultNodeView();
    ASSERT_TRUE(former);
    EXPECT_EQ(factory->defaultNodeView(), former.get());
    factory->defaultNodeView(nullptr);
    // Setting null is ignored; the old default stays.
    EXPECT_EQ(factory->defaultNodeView(), former.get());

    const auto red = makeRef<QVENodeView>(factory);
    red->backgroundColor(kRed);
    factory->defaultNodeView(red);
    EXPECT_FALSE(former);
    // One reference is the local variable's and the other the factory's.
    EXPECT_EQ(red->referenceCount(), 2U);
    EXPECT_EQ(addNode({})->nodeView()->backgroundColor(), kRed);

    for (const QVEObjectView* view : std::initializer_list<const QVEObjectView*>{
             factory->defaultGraphView(), factory->defaultExpandedNodeView(), factory->defaultEdgeView(),
             factory->defaultLabelView(), factory->defaultConnectorView()})
        EXPECT_TRUE(view);
}

TEST_F(Factory, NewGraphsAreUntitledWithACopyOfTheDefaultView) {
    const Ref<QVEGraph> made = editorPart(factory->newGraph().get());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), u"Untitled");
    ASSERT_TRUE(made->graphView());
    EXPECT_NE(made->graphView(), factory->defaultGraphView());
    EXPECT_EQ(made->graphView()->ownerGraph(), made);
    EXPECT_EQ(made->graphView()->backgroundColor(), factory->defaultGraphView()->backgroundColor());

    const Ref<QVEGraphLabel> label = editorPart(factory->newGraphLabel().get());
    EXPECT_FALSE(label->logicalOwnerGraph());
    EXPECT_FALSE(label->view());
}

TEST_F(Factory, AViewThatCannotBeMadeLeavesTheOwnersView) {
    const Ref<QVENodeView> current = right->nodeView();
    // An unknown name gives null, and the node must not lose its view over it.
    EXPECT_FALSE(factory->newNodeView(u"NoSuchView", right));
    EXPECT_EQ(right->nodeView(), current);

    const Ref<QVENodeView> made = factory->newNodeView(u"QVENodeView", right);
    ASSERT_TRUE(made);
    // Passing an owner installs the new view at once, without a separate call.
    EXPECT_EQ(right->nodeView(), made);
    EXPECT_EQ(made->ownerNode(), right);
    EXPECT_EQ(made->descriptionString(), u"QVENodeView");
    EXPECT_EQ(graph->graphView()->descriptionString(), u"QVEGraphView");
}

} // namespace
} // namespace qv
