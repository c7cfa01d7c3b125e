/*
 * These tests check how a label view sizes, draws and copies itself. Expected sizes are computed
 * from the view's own font, so they hold whatever font the machine supplies. Size tests change the
 * mode, text, font or state of the graph and read the size of the label back; drawing tests paint
 * the label and examine the ink. The text is measured at scale 1, which matches the zoom of the
 * canvas.
 */
#include "model/resources/QVEFontHolder.h"
#include "views/ViewFixture.h"

namespace qv {
namespace {

class LabelView : public ViewTest {
protected:
    QVTuple textSize(StringView text) const {
        const SIZE size = view.nameFont()->font(1).textExtent(text);
        return {size.cx, size.cy};
    }

    QVEGraphLabel* label = graph->newLabel(u"Some text");
    // Refers to the view that the label has at the start. A test that gives the label another view
    // must not go on using this one.
    QVELabelView& view = *label->labelView();
};

TEST_F(LabelView, FitsItsBoxAsTheModeAsksAndARefitChangesNothing) {
    const auto [w, h] = textSize(u"Some text");
    view.borderWidth(3);
    const struct {
        QVCOM::QVNameFitModeEnum mode;
        QVTuple before;
        QVTuple after;
    } cases[] = {
        {QVCOM::QVNameFitModeEnum::NoFit, {200, 90}, {200, 90}},
        {QVCOM::QVNameFitModeEnum::TightFit, {200, 90}, {w + 3, h + 3}},
        {QVCOM::QVNameFitModeEnum::TightWidth, {200, 90}, {w + 3, 90}},
        {QVCOM::QVNameFitModeEnum::TightHeight, {200, 90}, {200, h + 3}},
        {QVCOM::QVNameFitModeEnum::TightFitPreserveAspect, {203, 103}, {w + 3, w / 2 + 3}},
        {QVCOM::QVNameFitModeEnum::TightFitPreserveAspect, {103, 13}, {10 * h + 3, h + 3}},
        {QVCOM::QVNameFitModeEnum::TightFitPreserveAspect, {0, 50}, {w + 3, h + 3}},
        {QVCOM::QVNameFitModeEnum::PreserveAspectRatio, {200, 90}, {200, 90}},
        {QVCOM::QVNameFitModeEnum{77}, {200, 90}, {200, 90}},
    };
    for (const auto& [mode, before, after] : cases) {
        // Without this, the mode of the previous row could refit the box as soon as its size is
        // set.
        view.fitToNameMode(QVCOM::QVNameFitModeEnum::NoFit);
        label->setSize(before);
        view.fitToNameMode(mode);
        EXPECT_EQ(label->size(), after) << static_cast<int>(mode);
        view.nameChanged();
        EXPECT_EQ(label->size(), after) << static_cast<int>(mode);
    }
}

TEST_F(LabelView, FollowsTextFontAndWrappingWidthUnlessTheGraphIsSuppressed) {
    view.nameFont(pointFont(200, u"Arial"));
    EXPECT_EQ(label->size(), textSize(u"Some text"));
    // The 5 extra units are too few for the second word, so the text wraps into two lines, as wide
    // as the first word.
    view.maxWidth(textSize(u"Some").width + 5);
    EXPECT_EQ(label->size(), (QVTuple{textSize(u"Some").width, 2 * textSize(u"Some").height}));

    const QVTuple wrapped = label->size();
    graph->suppress(true);
    label->name(u"");
    EXPECT_EQ(label->size(), wrapped);
    graph->suppress(false);
    // Ending the suppression doesn't make up for the missed fit; it takes this call. An empty text
    // then has no width but still the height of a line.
    view.nameChanged();
    EXPECT_EQ(label->size().width, 0);
    EXPECT_GT(label->size().height, 0);

    // In an update phase the text is fitted at once, as in the normal state.
    graph->preChange();
    label->name(u"Some text");
    EXPECT_EQ(label->size(), wrapped);
    graph->postChange();
}

TEST_F(LabelView, HearsOfChangesOfPlaceAndSizeOnlyInTheNormalState) {
    struct CountingView : QVELabelView {
        using QVELabelView::QVELabelView;
        void labelChanged() override { ++changes; }
        int changes = 0;
    };
    const auto counting = makeRef<CountingView>(factory);
    label->view(counting);
    label->moveCenter({10, 10});
    EXPECT_EQ(counting->changes, 1);
    graph->preChange();
    label->moveCenter({20, 20});
    graph->postChange();
    graph->suppress(true);
    label->moveCenter({30, 30});
    graph->suppress(false);
    // Neither the move between preChange and postChange nor the one under suppression is counted,
    // and neither is reported later.
    EXPECT_EQ(counting->changes, 1);
}

TEST_F(LabelView, KeepsItsBorderInsideItsBox) {
    label->name(u"");
    placed(label, {-30, 10, 30, -10});
    view.borderColor(kRed);
    for (const int width : {0, 1, 3, 4, 50}) {
        view.borderWidth(width);
        paint();
        // The box of 60 by 20 must keep its outline at any border width, so a border grows
        // inwards. A width of 3 leaves 54 * 14 = 756 green pixels, and one of 50 covers the box
        // completely. The text was cleared so that it hides none of them.
        EXPECT_EQ(canvas.inkBounds(), (RECT{70, 90, 130, 110})) << width;
        EXPECT_EQ(canvas.count(kGreen), width < 10 ? (60 - 2 * width) * (20 - 2 * width) : 0) << width;
    }
}

TEST_F(LabelView, JustifiesItsTextAndKeepsItInItsBox) {
    placed(label, {-80, 30, 80, -30}, 0xFFFFFFFF);
    const int width = textSize(u"Some text").width;
    // The box spans pixels 20 to 180. An unknown value such as 5 is treated like 0 and starts at
    // the left. The tolerance of 2 below allows for the space that a glyph leaves beside its ink.
    for (const auto& [justification, left] : {std::pair(0, 20), {1, 100 - width / 2}, {2, 180 - width}, {5, 20}}) {
        view.horizontalJustification(justification);
        paint();
        EXPECT_NEAR(canvas.inkBounds().left, left, 2);
        EXPECT_NEAR(canvas.inkBounds().center().y, 100, 2);
    }
    // While the label is being edited its text isn't drawn, and this background leaves no ink
    // either.
    view.isEditing(true);
    paint();
    EXPECT_EQ(canvas.inkBounds(), RECT{});
}

TEST_F(LabelView, DrawTextShrinksTheFontUntilTheTextFits) {
    const Ref<QVEFontHolder> font = factory->acquireFont(pointFont(400, u"Arial"));
    QVRect rect{-50, 20, 50, -20};
    EXPECT_FALSE(drawInfo().drawText(rect, u"", font, kRed, 1));
    EXPECT_TRUE(drawInfo().drawText(rect, u"E\r\nE", font, kRed, 1));
    const RECT ink = canvas.inkBounds();
    // The rectangle covers rows 80 to 120. Two lines must stay inside it, yet be more than 25
    // pixels high together, so the font may not shrink much further than needed.
    EXPECT_GT(ink.top, 80);
    EXPECT_LT(ink.bottom, 120);
    EXPECT_GT(ink.height(), 25);

    // drawText writes the area it used back into the rectangle, so it's set afresh. One letter
    // fits without shrinking, and the height becomes that of a single line at full size.
    rect = {-50, 90, 50, -90};
    drawInfo().drawText(rect, u"E", font, kRed, 1);
    EXPECT_EQ(rect.size(), (QVTuple{100, font->font(1).lineHeight()}));
}

TEST_F(LabelView, ReadsATextFarTooLongForItsBoxOnlyAsFarAsItShows) {
    constexpr int kLines = 5000;
    constexpr int kMostShownLines = 10;
    placed(label, {-50, 40, 50, -40});
    label->name(distinctLines(kLines));
    // Created after the text is set, so that only the measuring done while painting counts.
    // Reading all 5000 lines would far exceed the limit of 20.
    const MeasureCounter measured;
    paint();
    EXPECT_LT(measured.count, 2 * kMostShownLines);
    EXPECT_GT(canvas.count(blackColor, {50, 60, 150, 140}), 0);
}

TEST_F(LabelView, CloneCopiesEverythingAndTakesTheFontsOfItsFactory) {
    view.fitToNameMode(QVCOM::QVNameFitModeEnum::NoFit);
    view.resizable(false);
    view.borderWidth(2);
    view.nameFont(pointFont(140, u"Times New Roman"));
    const auto otherFactory = makeRef<QVEFactory>();
    const Ref<QVELabelView> copy = view.clone(otherFactory, nullptr);
    EXPECT_EQ(copy->fitToNameMode(), QVCOM::QVNameFitModeEnum::NoFit);
    EXPECT_FALSE(copy->resizable());
    EXPECT_EQ(copy->borderWidth(), 2);
    // Comparing pointers works because a factory hands out the same holder for equal fonts. The
    // copy must hold the one from its new factory, not the one of the original.
    EXPECT_EQ(copy->nameFont(), otherFactory->acquireFont(view.nameFont()->logFont()).get());
    EXPECT_FALSE(copy->ownerLabel());
}

} // namespace
} // namespace qv
