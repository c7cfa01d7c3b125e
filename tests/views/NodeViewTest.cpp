#include "display/QVEVisualCue.h"
#include "model/data/QVEData.h"
#include "model/resources/QVEFontHolder.h"
#include "views/ViewFixture.h"

#include <functional>

namespace qv {
namespace {

using NodeView = ViewTest;

Ref<QVShape> diamond() {
    return QVShape::polygon({{0, 1000}, {1000, 0}, {0, -1000}, {-1000, 0}});
}

TEST_F(NodeView, DrawsAndHitsItsShape) {
    QVENode* node = addNode({}, {80, 40});
    const struct {
        Ref<QVShape> shape;
        QVPoint inside;
        QVPoint outside;
    } cases[] = {{QVShape::rectangle(), {-38, 18}, {-42, 0}},
                 {QVShape::ellipse(), {-25, 12}, {-36, 16}},
                 {diamond(), {-16, 8}, {-25, 12}}};
    for (const auto& [shape, inside, outside] : cases) {
        node->shape(shape);
        paint();
        EXPECT_EQ(colorAt({-40, 0}), blackColor);
        EXPECT_EQ(colorAt(inside), kNodeGray);
        EXPECT_EQ(colorAt(outside), whiteColor);
        EXPECT_TRUE(node->nodeView()->hitTest(inside, nullptr));
        EXPECT_FALSE(node->nodeView()->hitTest(outside, nullptr));
    }
    EXPECT_EQ(node->nodeView()->bounds(), (QVRect{-41, 21, 41, -21}));
}

TEST_F(NodeView, MeetsRectanglesInsideAroundAndAcrossItsOutline) {
    QVENode* node = addNode({}, {80, 40});
    node->shape(diamond());
    const std::pair<QVRect, bool> cases[] = {
        {{5, 5, 8, 2}, true}, {{-50, 30, 500, -30}, true}, {{30, 3, 200, -3}, true}, {{30, 20, 45, 15}, false}};
    for (const auto& [rect, meets] : cases)
        EXPECT_EQ(node->nodeView()->intersects(rect, nullptr), meets) << testing::PrintToString(rect);
}

TEST_F(NodeView, WrapsAndCentresItsNameExceptWhileItIsEdited) {
    QVENode* node = addNode({}, {60, 80}, u"Some words");
    QVENodeView& view = *node->nodeView();
    view.nameColor(kRed);
    paint();
    const QVRect drawn = view.nameRect();
    EXPECT_EQ(drawn.height(), 2 * view.nameFont()->font(1).lineHeight() + 4);
    EXPECT_NEAR(drawn.center().y, 0, 1);
    EXPECT_GT(canvas.count(kRed), 0);
    EXPECT_EQ(canvas.count(kRed), canvas.count(kRed, transform.transformSize(drawn)));
    EXPECT_TRUE(view.editsNameAt({0, drawn.top - 1}));
    EXPECT_FALSE(view.editsNameAt({0, drawn.top}));

    view.isEditing(true);
    paint();
    EXPECT_EQ(canvas.count(kRed), 0);
    EXPECT_EQ(view.nameRect(), drawn);

    view.isEditing(false);
    view.nameFont(nullptr);
    paint();
    EXPECT_GT(canvas.count(kRed), 0);

    node->name(u"");
    paint();
    EXPECT_EQ(view.nameRect(), node->box());
}

TEST_F(NodeView, ReadsANameFarTooLongForItOnlyAsFarAsItShows) {
    constexpr int kLines = 5000;
    constexpr int kMostShownLines = 10;
    QVENode* node = addNode({}, {60, 80}, distinctLines(kLines));
    const MeasureCounter measured;
    paint();
    EXPECT_LT(measured.count, 2 * kMostShownLines);
    EXPECT_EQ(node->nodeView()->nameRect(), node->box());
}

TEST_F(NodeView, ShowsSolidHandlesWhileSelectedAndHollowOnesIfNotResizable) {
    QVENode* node = addNode({});
    node->selected(true);
    paint(QVEDrawTarget::Bitmap);
    EXPECT_EQ(canvas.count(kSelectionBlue), 8 * 5 * 5);
    EXPECT_EQ(canvas.inkBounds(), (RECT{75, 75, 125, 125}));

    node->nodeView()->resizable(false);
    paint();
    EXPECT_EQ(canvas.count(kSelectionBlue), 8 * (5 * 5 - 3 * 3));
}

TEST_F(NodeView, GhostLetsEveryOtherRowShowThrough) {
    addNode({})->isGhost(true);
    graph->graphView()->backgroundColor(kGreen);
    paint();
    for (int row = 1; row < 39; ++row)
        EXPECT_EQ(canvas.at(100, 80 + row), row % 2 == 1 ? kGreen : kNodeGray) << row;
    EXPECT_EQ(canvas.at(100, 119), blackColor);
}

TEST_F(NodeView, IsOutlinedWhenTooSmallButOnlyOnTheScreen) {
    addNode({});
    zoomTo(0.01);
    paint();
    EXPECT_EQ(canvas.inkBounds(), (RECT{99, 99, 101, 101}));
    paint(QVEDrawTarget::Bitmap);
    EXPECT_EQ(canvas.inkBounds(), RECT{});
}

TEST_F(NodeView, DrawsItsChildGraphInsideItAndOtherwiseACue) {
    QVENode* node = addNode({});
    makeRef<QVENodeView>(factory, true, true)->clone(factory, node);
    EXPECT_FALSE(node->nodeView()->visualCues());
    node->view(makeRef<QVENodeView>(factory, true, true));
    QVEGraph* child = node->createAssociatedGraph(QVELayoutStyle::None);
    child->graphView()->backgroundColor(kGreen);
    QVENode* inner = child->newNode();
    inner->nodeView()->backgroundColor(kRed);
    constexpr COLORREF childCueColor = 0xCC6600;

    paint();
    EXPECT_EQ(colorAt({-16, 16}), childCueColor);
    EXPECT_EQ(colorAt({-9, 9}), whiteColor);
    EXPECT_EQ(colorAt({16, 16}), kNodeGray);

    QVDNodeDList neighbors{addNode({300, 0})};
    graph->newEdge(node, neighbors.first());
    graph->hide(&neighbors, nullptr);
    paint();
    EXPECT_EQ(colorAt({16, 16}), blackColor);

    node->expand(child);
    paint();
    EXPECT_EQ(canvas.count(childCueColor), 0);
    EXPECT_EQ(colorAt(inner->center()), kRed);
    EXPECT_GT(canvas.count(kGreen), 0);
    EXPECT_EQ(canvas.count(kGreen), canvas.count(kGreen, transform.transformSize(node->box())));
}

TEST(VisualCue, ShrinksWithItsNode) {
    const std::pair<QVTuple, QVRect> cases[] = {{{40, 30}, {3, -3, 19, -19}},
                                                {{15, 40}, {2, -2, 12, -12}},
                                                {{11, 11}, {0, 0, 10, -10}},
                                                {{8, 20}, {0, 0, 8, -8}}};
    for (const auto& [size, square] : cases) {
        const QVRect nodeRect{0, 0, size.width, -size.height};
        EXPECT_EQ(QVEChildGraphCue().cueRect(nodeRect), square);
        EXPECT_EQ(QVEHiddenNeighborCue().cueRect(nodeRect),
                  square.translated({size.width - square.left - square.right, 0}));
    }
}

TEST_F(NodeView, RedrawsOnlyForANewValue) {
    QVENodeView& view = *addNode({})->nodeView();
    const RedrawCounter redraws(*manager);
    view.backgroundColor(kNodeGray);
    view.nameFont(pointFont(100, u"Arial"));
    EXPECT_EQ(redraws.count, 0);
    view.backgroundColor(kRed);
    view.nameFont(pointFont(140, u"Arial"));
    EXPECT_EQ(redraws.count, 2);
}

class NodeViewSet : public ViewTest {
protected:
    NodeViewSet() {
        second->backgroundColor(kRed);
        EXPECT_EQ(primary->addView(second, 2), 2);
        EXPECT_EQ(second->addView(third), 3);
    }

    QVENode* node = addNode({});
    Ref<QVENodeView> primary = node->nodeView();
    Ref<QVENodeView> second = makeRef<QVENodeView>(factory);
    Ref<QVENodeView> third = makeRef<QVENodeView>(factory);
};

TEST_F(NodeViewSet, AnswersAlikeThroughEveryMember) {
    for (QVENodeView* member : {primary, second, third}) {
        EXPECT_EQ(member->numberOfViews(), 3);
        EXPECT_EQ(member->view(0), primary);
        EXPECT_EQ(member->view(member->viewIndex()), member);
        EXPECT_EQ(member->viewByID(2), second);
        EXPECT_EQ(member->ownerNode(), node);
        EXPECT_FALSE(member->view(3));
    }
    EXPECT_EQ(third->viewID(1, 7), 2);
    EXPECT_EQ(primary->indexOfID(7), 1);
    EXPECT_EQ(primary->viewID(3, 9), -1);
}

TEST_F(NodeViewSet, RefusesWhatWouldBreakIt) {
    EXPECT_EQ(primary->addView(makeRef<QVENodeView>(factory), 2), -1);
    for (QVENodeView* taken :
         {primary.get(), second.get(), addNode({})->nodeView(), static_cast<QVENodeView*>(nullptr)})
        EXPECT_EQ(primary->addView(taken), -1);
    primary->movePrimaryView(3);
    primary->copyItemAttributes(QVENodeViewSet(5));
    ASSERT_TRUE(primary->activateView(2));
    for (const LONG index : {-1, 0, 2, 3})
        EXPECT_FALSE(primary->removeView(index));

    EXPECT_TRUE(primary->removeView(1));
    EXPECT_EQ(primary->view(1), third);
    EXPECT_EQ(second->numberOfViews(), 1);
    EXPECT_FALSE(second->ownerNode());
    EXPECT_EQ(second->referenceCount(), 1U);
}

TEST_F(NodeViewSet, EveryMemberKnowsItsPlaceAsViewsComeAndGo) {
    std::vector<WeakRef<QVENodeView>> added;
    for (int i = 0; i < 5; ++i) {
        const auto view = makeRef<QVENodeView>(factory);
        ASSERT_EQ(primary->addView(view), 4 + i);
        added.emplace_back(view.get());
    }
    ASSERT_TRUE(primary->removeView(7));
    ASSERT_TRUE(primary->removeView(4));
    ASSERT_TRUE(primary->removeView(1));
    EXPECT_FALSE(added[4]);
    EXPECT_FALSE(added[1]);
    ASSERT_EQ(primary->numberOfViews(), 5);
    for (LONG index = 0; index < 5; ++index) {
        EXPECT_EQ(primary->view(index)->viewIndex(), index);
        EXPECT_EQ(primary->view(index)->ownerNode(), node);
    }
    EXPECT_EQ(primary->view(1), third);
    EXPECT_EQ(primary->view(4), added[3]);

    // An ownerless copy is held by the view that was copied, and so is what joins it.
    Ref<QVENodeView> copy = third->clone(factory, nullptr);
    const auto joining = makeRef<QVENodeView>(factory);
    ASSERT_EQ(copy->addView(joining), 6);
    EXPECT_EQ(joining->viewIndex(), 5);
    EXPECT_EQ(joining->view(1), copy);
    copy.reset();
    EXPECT_EQ(joining->numberOfViews(), 1);
}

/// The first index whose entry has the id, found the slow way.
LONG scanForID(QVENodeView& set, LONG id) {
    for (LONG index = 0; index < set.numberOfViews(); ++index) {
        const QVENodeViewArrayItem& entry = set.view(index)->itemOfView();
        if (entry.hasID() && entry.id == id)
            return index;
    }
    return -1;
}

TEST_F(NodeViewSet, FindsEachIDWhereverItsViewGoesAndHoweverTheIDIsWritten) {
    const auto add = [&](QVENodeView& set, LONG id) { return set.addView(makeRef<QVENodeView>(factory), id); };
    Ref<QVENodeView> copy;
    const struct {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"adds",
         [&] { ASSERT_EQ(add(*primary, 5) + add(*primary, 6) + add(*primary, 0) + add(*primary, 7), 4 + 5 + 6 + 7); }},
        {"refuses a taken id", [&] { EXPECT_EQ(add(*primary, 6), -1); }},
        {"removes from the middle", [&] { ASSERT_TRUE(primary->removeViewByID(6)); }},
        {"shares an id through the setter", [&] { EXPECT_EQ(primary->viewID(5, 5), 7); }},
        {"takes the first holder's id away", [&] { EXPECT_EQ(primary->viewID(3, 9), 5); }},
        {"renames through the property", [&] { primary->view(5)->readProperty(QVEData(u"nvIDNumber", LONG{11})); }},
        {"clears the flag through the property", [&] { primary->view(1)->readProperty(QVEData(u"nvFlags", LONG{0})); }},
        {"gives an id to the primary view", [&] { EXPECT_EQ(third->viewID(0, 12), 0); }},
        {"moves the primary view", [&] { primary->movePrimaryView(3); }},
        {"shows another view", [&] { ASSERT_TRUE(primary->activateViewByID(11)); }},
        {"copies without an owner", [&] { copy = third->clone(factory, nullptr); }},
        {"adds to the copy", [&] { EXPECT_EQ(add(*copy, 13), 7); }},
    };
    for (const auto& [step, change] : steps) {
        change();
        for (QVENodeView* set : {primary.get(), copy.get()}) {
            for (LONG id = 0; set && id <= 14; ++id)
                EXPECT_EQ(set->indexOfID(id), scanForID(*set, id)) << step << ", id " << id;
        }
    }
    EXPECT_EQ(copy->indexOfID(13), 6);
    EXPECT_EQ(primary->indexOfID(13), -1);
}

TEST_F(NodeViewSet, RemembersTheSizeOfEachView) {
    const RedrawCounter redraws(*manager);
    ASSERT_TRUE(primary->activateViewByID(2));
    EXPECT_EQ(node->nodeView(), second);
    EXPECT_EQ(node->size(), (QVTuple{40, 40}));
    EXPECT_EQ(redraws.count, 1);

    node->size({90, 20});
    primary->activateView(0);
    EXPECT_EQ(node->size(), (QVTuple{40, 40}));
    primary->activateView(1);
    EXPECT_EQ(node->size(), (QVTuple{90, 20}));
}

TEST_F(NodeViewSet, StaysWholeWhenThePrimaryViewMoves) {
    const WeakRef<QVENodeView> first = std::exchange(primary, nullptr).get();
    second.reset();
    first->movePrimaryView(2);
    EXPECT_EQ(node->nodeView(), first);
    EXPECT_EQ(first->viewIndex(), 2);
    EXPECT_EQ(first->indexOfID(2), 0);
    EXPECT_EQ(first->view(0)->backgroundColor(), kRed);

    node->view(makeRef<QVENodeView>(factory));
    EXPECT_FALSE(first);
    EXPECT_FALSE(third->ownerNode());
    EXPECT_TRUE(third->isPrimary());
}

TEST_F(NodeViewSet, ACopyOfAnAlternativeKeepsItsOwnSetAlive) {
    Ref<QVENodeView> copy = second->clone(factory, nullptr);
    WeakRef<QVENodeView> copiedPrimary = copy->view(0);
    EXPECT_EQ(copy->viewIndex(), 1);
    EXPECT_EQ(copy->viewByID(2), copy);
    EXPECT_NE(copiedPrimary.get(), primary.get());
    copy.reset();
    EXPECT_FALSE(copiedPrimary);

    QVENode* other = addNode({});
    const WeakRef<QVENodeView> attached = second->clone(factory, other).get();
    ASSERT_TRUE(attached->activateView(0));
    ASSERT_TRUE(attached);
    EXPECT_EQ(attached->backgroundColor(), kRed);
    EXPECT_EQ(attached->view(2)->ownerNode(), other);
}

} // namespace
} // namespace qv
