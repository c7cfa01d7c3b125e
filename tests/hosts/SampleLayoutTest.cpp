// The sample that the editor opens with, laid out in every style from the layout menu.

#include "commands/QVELayoutCmd.h"
#include "model/objects/QVEGraph.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"
#include "qvedit/Sample.h"
#include "support/RouteChecks.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr std::pair<const char*, QVELayoutStyle> kStyles[] = {
    {"hierarchical", QVELayoutStyle::Hierarchical}, {"circular", QVELayoutStyle::Circular},
    {"symmetric", QVELayoutStyle::Symmetric},       {"tree", QVELayoutStyle::Tree},
    {"orthogonal", QVELayoutStyle::Orthogonal},
};

/// Writes the picture into the folder that QV_TEST_PICTURES names, for a person to look at; nothing without it.
void keepPicture(MainWindow& window, const char* name) {
    const QString folder = qEnvironmentVariable("QV_TEST_PICTURES");
    if (folder.isEmpty())
        return;
    QString problem;
    EXPECT_TRUE(exportPicture(window, folder + "/sample-" + name + ".bmp", 1, problem)) << problem.toStdString();
}

TEST(SampleLayout, RoutesGoAroundTheNodesOfTheNestedGraphInTheStylesThatRoute) {
    for (const auto& [name, style] : kStyles) {
        MainWindow window;
        window.showDocument(*newSampleDocument(window.factory()));
        window.run<QVELayoutCmd>(&window.graph(), style, true, false, false);
        keepPicture(window, name);
        const int through = routesThroughNodes(window.graph());
        const int onTop = routesOnTopOfEachOther(window.graph());
        std::printf("sample, %-12s: %d routes through nodes, %d pairs on top of each other\n", name, through, onTop);
        if (style == QVELayoutStyle::Hierarchical || style == QVELayoutStyle::Orthogonal) {
            EXPECT_EQ(through, 0) << name;
            EXPECT_EQ(onTop, 0) << name;
        }
    }
}

} // namespace
} // namespace qv
