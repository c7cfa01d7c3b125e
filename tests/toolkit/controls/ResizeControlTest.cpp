/*
 * Takes a QVResizeControl through start, drag and end or cancel on a node or a label, and compares
 * the box that results. A gesture needs an accepted start; a drag changes currentRect() alone, and
 * the object gets its new box at the end. Most cases go through the fixture's drag(), which gives
 * the square its box back first, so that the rows of a table do not depend on each other.
 */
#include "model/objects/ModelFixture.h"
#include "toolkit/controls/QVResizeControl.h"

namespace qv {
namespace {

using Handle = QVEResizeHandle;

class ResizeControlTest : public ModelTest {
protected:
    /// Drags a handle of the square from the handle's own place by an offset, and answers the rectangle on the way
    /// and at the end.
    std::pair<QVRect, QVRect> drag(Handle handle, QVPoint offset, QVTuple minimum = {}, bool keepAspectRatio = false) {
        // The end of an earlier drag has left its own box on the node, so each drag begins by
        // putting the square back.
        square->setBox(kSquare);
        QVResizeControl control(square, minimum);
        const QVPoint start = handlePosition(kSquare, handle);
        EXPECT_TRUE(control.onStart(start, handle, keepAspectRatio));
        EXPECT_TRUE(control.onDrag(start + offset));
        const QVRect dragged = control.currentRect();
        EXPECT_EQ(square->box(QVSpace::Local), kSquare) << "a drag only shows the new size";
        EXPECT_TRUE(control.onEnd(start + offset));
        return {dragged, square->box()};
    }

    // Left, top, right, bottom with y upwards: 40 by 40 around (0, 200). The cancel test compares
    // a fresh node with it without calling setBox(), so it must also match the box that addNode()
    // gives by default.
    static constexpr QVRect kSquare{-20, 220, 20, 180};
    QVENode* square = addNode({0, 200});
};

TEST_F(ResizeControlTest, EachHandleMovesItsSidesAndNoOthers) {
    const struct {
        Handle handle;
        QVRect result;
    } cases[] = {
        {Handle::TopLeft, {-10, 210, 20, 180}},  {Handle::Top, {-20, 210, 20, 180}},
        {Handle::TopRight, {-20, 210, 30, 180}}, {Handle::Left, {-10, 220, 20, 180}},
        {Handle::Right, {-20, 220, 30, 180}},    {Handle::BottomLeft, {-10, 220, 20, 170}},
        {Handle::Bottom, {-20, 220, 20, 170}},   {Handle::BottomRight, {-20, 220, 30, 170}},
    };
    for (const auto& [handle, result] : cases) {
        // The offset moves x by 10 and y by -10, so a left side goes from -20 to -10, a right one
        // from 20 to 30, a top from 220 to 210 and a bottom from 180 to 170. Top and Bottom must
        // ignore the x part, Left and Right the y part.
        const auto [dragged, ended] = drag(handle, {10, -10});
        EXPECT_EQ(dragged, result) << static_cast<int>(handle);
        EXPECT_EQ(ended, result) << static_cast<int>(handle);
    }
}

TEST_F(ResizeControlTest, MirrorsBeyondTheOppositeSideAndKeepsTheMinimum) {
    const struct {
        Handle handle;
        QVPoint offset;
        QVTuple minimum;
        bool keepAspectRatio;
        QVRect result;
    } cases[] = {
        // Past the left side, the right handle acts as the left one.
        {Handle::Right, {-70, 0}, {}, false, {-50, 220, -20, 180}},
        // Past both, the top left corner acts as the bottom right one.
        {Handle::TopLeft, {60, -50}, {}, false, {20, 180, 40, 170}},
        {Handle::Right, {-35, 0}, {10, 10}, false, {-20, 220, -10, 180}},
        {Handle::Bottom, {0, 39}, {10, 10}, false, {-20, 220, 20, 210}},
        // The side that is dragged furthest decides.
        {Handle::BottomRight, {20, 0}, {}, true, {-20, 220, 40, 160}},
        {Handle::BottomRight, {5, -40}, {}, true, {-20, 220, 60, 140}},
        {Handle::Right, {40, 0}, {}, true, {-20, 240, 60, 160}},
    };
    // Some rows traced: Right by -70 puts the side at 20 - 70 = -50, left of -20, so the box spans
    // -50 to -20. Right by -35 leaves a width of 5, which the minimum raises to 10, so the side
    // ends at -10. With the ratio kept, BottomRight by (5, -40) makes the height 80 and the width
    // follows, so the right side is at 60; Right by 40 grows the height evenly about y = 200.
    for (const auto& [handle, offset, minimum, keepAspectRatio, result] : cases) {
        EXPECT_EQ(drag(handle, offset, minimum, keepAspectRatio).second, result) << static_cast<int>(handle);
    }
}

TEST_F(ResizeControlTest, ACancelKeepsTheSize) {
    QVResizeControl control(square);
    EXPECT_FALSE(control.onCancel());
    ASSERT_TRUE(control.onStart({20, 200}, Handle::Right, false));
    control.onDrag({70, 200});
    EXPECT_TRUE(control.onCancel());
    EXPECT_EQ(square->box(), kSquare);
    EXPECT_EQ(control.currentRect(), kSquare);
    // The cancel has closed the gesture, so a late end is refused and must not apply the dragged
    // size.
    EXPECT_FALSE(control.onEnd({70, 200}));
    EXPECT_EQ(square->box(), kSquare);
}

TEST_F(ResizeControlTest, RefusesWhatIsNoHandleAndWhatIsInNoGraph) {
    QVResizeControl control(square);
    EXPECT_FALSE(control.onStart({}, Handle::Center, false));
    EXPECT_FALSE(control.onStart({}, static_cast<Handle>(9), false));
    // The cast selects the constructor for a node, as a control can also be built on a label.
    QVResizeControl none(static_cast<QVDNode*>(nullptr));
    EXPECT_FALSE(none.onStart({}, Handle::Right, false));
    EXPECT_FALSE(none.onDrag({}));
    EXPECT_FALSE(none.onEnd({}));
    EXPECT_EQ(none.graph(), nullptr);

    // Holds the node while it is out of the graph, since the control is still asked to start on
    // it.
    const Ref<QVENode> removed = square;
    graph->removeNode(square);
    EXPECT_FALSE(control.onStart({20, 200}, Handle::Right, false));
}

TEST_F(ResizeControlTest, ResizesALabel) {
    placed(graphLabel, {100, 100, 160, 80});
    QVResizeControl control(&graphLabel->drawingLabel(), {});
    EXPECT_EQ(control.graph(), graph);
    ASSERT_TRUE(control.onStart({160, 80}, Handle::BottomRight, false));
    // No drag comes before this end: the end point alone sets the size, with the right side at 180
    // and the bottom at 70.
    ASSERT_TRUE(control.onEnd({180, 70}));
    EXPECT_EQ(graphLabel->textRect(), (QVRect{100, 100, 180, 70}));
}

/// Counts the starts, which the grid start goes through.
class CountingResizeControl : public QVResizeControl {
public:
    using QVResizeControl::QVResizeControl;
    bool onStart(QVPoint point, QVEResizeHandle handle, bool keepAspectRatio) override {
        starts.push_back(point);
        return QVResizeControl::onStart(point, handle, keepAspectRatio);
    }

    std::vector<QVPoint> starts;
};

TEST_F(ResizeControlTest, AGridStartBeginsAtTheHandleThroughTheVirtualStart) {
    CountingResizeControl control(square);
    // The grid start is given no point, so the recorded one must have been worked out from the top
    // right corner of the square.
    ASSERT_TRUE(control.onGridStart(Handle::TopRight, false));
    EXPECT_THAT(control.starts, testing::ElementsAre(QVPoint{20, 220}));
    // The points that follow are where the handle goes.
    ASSERT_TRUE(control.onEnd({40, 230}));
    EXPECT_EQ(square->box(), (QVRect{-20, 230, 40, 180}));
}

} // namespace
} // namespace qv
