/*
 * Drives a shown graph widget with Qt events and reads the outcome from its display, its
 * viewport's pixels and its cursor. The fixture gives the widget a manager holding one red node,
 * and is itself an event sink, so that a test can destroy the widget from inside a handler. The
 * last test needs no widget: it loads each editor cursor and paints them side by side on one
 * sheet.
 */
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "qt/QVEGraphWidget.h"
#include "qt/QtConversions.h"
#include "qt/QtDesktop.h"
#include "res/Cursors.h"
#include "support/Canvas.h"
#include "tools/QVEPanningTool.h"
#include "tools/QVEToolManager.h"
#include "views/QVENodeView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace qv {
namespace {

struct GraphWidget : testing::Test, QVEHostEventSink {
    GraphWidget() {
        manager->currentGraph()->newNode({0, 0}, {100, 100})->nodeView()->backgroundColor(RGB(255, 0, 0));
        widget->graphManager(manager);
        widget->resize(400, 300);
        widget->show();
        // Delivers the pending show and resize events, so that the tests read a viewport that has
        // its size.
        QApplication::processEvents();
    }

    void send(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, widget->viewport()->mapToGlobal(point), button, buttons, {});
        QApplication::sendEvent(widget->viewport(), &event);
    }

    bool onLButtonDown(const QVEHostMouseEvent&) override {
        // The display is still inside the call that reported the press when its widget goes away
        // here.
        widget.reset();
        return false;
    }

    Ref<QVEGraphManager> manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    std::unique_ptr<QVEGraphWidget> widget = std::make_unique<QVEGraphWidget>();
    // Keeps a reference of its own, so the display outlives the widget. It must stay below
    // `widget`, which its initializer reads.
    Ref<QVEGraphDisplay> display = &widget->display();
};

TEST_F(GraphWidget, FitsPaintsScrollsAndFeedsTheTools) {
    // The viewport is wider than it is high, so the height decides the zoom that fits.
    EXPECT_NEAR(display->zoomLevel(), 1.0 * widget->viewport()->height() / display->contentExtent()->height(), 1e-9);
    EXPECT_EQ(widget->viewport()->grab().toImage().pixelColor(190, 140), QColor(Qt::red));

    display->zoomLevel(1);
    widget->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_NEAR(display->viewCenter().x, 25, 0.6);

    display->toolManager()->setCurrentTool(makeRef<QVEPanningTool>());
    send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {140, 100}, Qt::NoButton, Qt::LeftButton);
    // At zoom 1 a drag of 40 pixels to the right moves the centre 40 to the left: 25 - 40 = -15.
    EXPECT_NEAR(display->viewCenter().x, -15, 0.6);
    EXPECT_EQ(widget->viewport()->cursor().hotSpot(), QPoint(15, 15));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
    QApplication::sendEvent(widget.get(), &escape);
    // Escape during the drag puts back the centre from before the press.
    EXPECT_NEAR(display->viewCenter().x, 25, 0.6);
    send(QEvent::MouseButtonRelease, {140, 100}, Qt::LeftButton, {});
}

TEST_F(GraphWidget, MayBeDestroyedInAHandlerAndLeavesItsDisplayHarmless) {
    widget->eventSink(this);
    display->disableMouseClickEvents(false);
    display->onMouseEvent(WM_LBUTTONDOWN, MK_LBUTTON, {10, 10});
    ASSERT_EQ(widget, nullptr);
    manager->attachReceiver(display);
    display->scrollBy(5, 5);
    display->invalidateAll(true);
    // The calls above had to cope with a display that has no host window any more.
    EXPECT_FALSE(display->hostWindow().exists());
}

TEST(Cursors, AllTwentyLoad) {
    ASSERT_EQ(editorCursors().size(), 20u);
    QImage sheet(20 * 34, 32, QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    int x = 0;
    for (const auto& [id, picture] : editorCursors()) {
        const std::optional<QCursor> cursor = QtDesktop::load(id);
        ASSERT_TRUE(cursor) << id;
        EXPECT_NE(picture.rows[picture.hotSpot.y][picture.hotSpot.x], ' ') << id;
        // Each cursor gets a slot 34 pixels wide, at 0, 34, 68 and so on: the exchange yields the
        // old x and stores the next. The temporary painter ends with the statement, which frees
        // the sheet for the next one.
        QPainter(&sheet).drawPixmap(std::exchange(x, x + 34), 0, cursor->pixmap());
    }
    keepPicture(fromQt(sheet), "cursors");
    EXPECT_FALSE(QtDesktop::load(Cursor(String(u"no such file"))));
}

} // namespace
} // namespace qv
