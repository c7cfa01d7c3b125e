#include "qvedit/MainWindow.h"
#include "tools/QVEMarqueeZoomTool.h"
#include "tools/QVESelectTool.h"
#include "tools/QVEToolManager.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QToolBar>
#include <gtest/gtest.h>

namespace qv {
namespace {

QAction* action(const MainWindow& window, const QString& text) {
    for (QAction* const each : window.toolBar().actions())
        if (each->text() == text)
            return each;
    return nullptr;
}

TEST(ToolMenu, StartsWithTheSelectToolAndOffersOnlyWhatTheFactoryMakes) {
    MainWindow window;
    QVEToolManager& tools = *window.display().toolManager();
    ASSERT_NE(dynamic_cast<QVESelectTool*>(tools.pCurrentTool()), nullptr);
    EXPECT_EQ(tools.pCurrentTool(), tools.defaultTool());
    EXPECT_TRUE(action(window, "&Select")->isChecked());
    for (const auto& [text, className] : {std::pair("Add &Node", u"QVEAddNodeTool"),
                                          {"&Move", u"QVEDragTool"},
                                          {"Zoom to &Area", u"QVEMarqueeZoomTool"}})
        EXPECT_EQ(action(window, text)->isEnabled(), window.factory().newTool(className) != nullptr) << text;

    action(window, "Zoom to &Area")->trigger();
    EXPECT_NE(dynamic_cast<QVEMarqueeZoomTool*>(tools.pCurrentTool()), nullptr);

    // A tool that has done its work returns to the default tool, and the toolbar follows.
    tools.active(false);
    QWidget& viewport = *window.graphWidget().viewport();
    const QPointF inside(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, inside, viewport.mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, viewport.mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&viewport, &press);
    QApplication::sendEvent(&viewport, &release);
    QApplication::processEvents();
    EXPECT_EQ(tools.pCurrentTool(), tools.defaultTool());
    EXPECT_TRUE(action(window, "&Select")->isChecked());
}

} // namespace
} // namespace qv
