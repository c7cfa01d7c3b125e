/*
 * Checks integer rectangles and the transform between world and device coordinates with values
 * worked out by hand. A world rectangle is given as left, top, right, bottom with y pointing up,
 * so its top is the larger number, while device y points down. Results that do not fit into a LONG
 * stop at its ends.
 */
#include "support/Printers.h"
#include "toolkit/util/QVTransform.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr LONG kMin = std::numeric_limits<LONG>::min();
constexpr LONG kMax = std::numeric_limits<LONG>::max();

TEST(Rect, UnitingTreatsOnlyTheZeroRectangleAsNothing) {
    const QVRect box{10, 30, 20, 25};
    EXPECT_EQ(QVRect{}.united(box), box);
    EXPECT_EQ(box.united({}), box);
    // A rectangle without extent still counts as a point at (1, 1), unlike the one made of zeros.
    EXPECT_EQ(box.united({1, 1, 1, 1}), (QVRect{1, 30, 20, 1}));
}

TEST(Rect, KeepsItsCentreAndOddSize) {
    // The negative centre would show a halving that rounds towards zero and so shifts the result.
    for (const QVPoint center : {QVPoint{3, 4}, QVPoint{-3, -4}}) {
        const QVRect rect = QVRect::around(center, {5, 7});
        EXPECT_EQ(rect.center(), center);
        EXPECT_EQ(rect.size(), (QVTuple{5, 7}));
    }
}

TEST(Rect, SaturatesAtTheEndsOfTheWorld) {
    // The true width is 4294967295, more than a LONG holds.
    const QVRect world{kMin, kMax, kMax, kMin};
    EXPECT_EQ(world.inflated(5), world);
    EXPECT_EQ(world.width(), kMax);
    EXPECT_EQ((-QVPoint{kMin, kMax}), (QVPoint{kMax, -kMax}));
    EXPECT_TRUE((QVRect{-1, 1, 1, -1}).intersectsSegment({kMin, kMin}, {kMax, kMax}));
    EXPECT_EQ(roundToLong(-1e300), kMin);
    EXPECT_EQ(roundToLong(std::nan("")), 0);
}

TEST(Rect, MeetsSegments) {
    const QVRect box{0, 10, 10, 0};
    EXPECT_TRUE(box.intersectsSegment({-5, 10}, {15, 10}));
    EXPECT_TRUE(box.intersectsSegment({5, 5}, {5, 5}));
    // The line passes x = 0 at y = 13, outside the corner at (0, 10), although the bounding boxes
    // overlap.
    EXPECT_FALSE(box.intersectsSegment({-5, 8}, {2, 15}));
    EXPECT_FALSE(box.intersectsSegment({11, 0}, {11, 10}));
    // The slope is 8 / 20, so over the 5 units to the right border y rises by 2.
    EXPECT_EQ(box.lineExit({5, 5}, {25, 13}), (QVPoint{10, 7}));
    EXPECT_DOUBLE_EQ(box.distance({13, 14}), 5);
}

TEST(Transform, TurnsYOverByEitherHeight) {
    // Both scale by 2 and turn y over, one through a negative world height, the other through a
    // negative device height. World y 240 becomes (240 - 250) * -2 = 20 in the first and 100 +
    // (240 - 200) * -2 = 20 in the second.
    const QVTransform byWorld({100, 250}, {200, -50}, {0, 0}, {400, 100});
    const QVTransform byDevice({100, 200}, {200, 50}, {0, 100}, {400, -100});
    for (const QVTransform& transform : {byWorld, byDevice}) {
        EXPECT_EQ(transform.transformSize({110, 240, 120, 200}), (RECT{20, 20, 40, 100}));
        EXPECT_EQ(transform.transformRectLong({20, 20, 40, 100}), (QVRect{110, 240, 120, 200}));
        EXPECT_EQ(transform.worldSize({8, 8}), (QVTuple{4, 4}));
    }
}

TEST(Transform, SurvivesEmptyExtentsAndHugeScales) {
    EXPECT_EQ(QVTransform({}, {0, 0}, {7, 8}, {1, 1}).devicePoint({50, 50}), (POINT{7, 8}));
    EXPECT_EQ(QVTransform({}, {1, -1}, {}, {250, 250}).devicePoint({kMax, kMax}), (POINT{kMax, kMin}));
}

} // namespace
} // namespace qv
