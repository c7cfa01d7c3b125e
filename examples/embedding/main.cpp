// The least that an application does to show a diagram that the user can edit.

#include "display/QVEGraphDisplay.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "qt/QVEGraphWidget.h"
#include "tools/QVETool.h"
#include "tools/QVEToolManager.h"

#include <QApplication>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    qv::QVEGraphWidget widget;

    const auto factory = qv::makeRef<qv::QVEFactory>();
    const auto manager = factory->newGraphManager(qv::QVELayoutStyle::Hierarchical);
    qv::QVEGraph& graph = *manager->currentGraph();
    qv::QVENode* hello = graph.newNode({0, 0}, {80, 40});
    qv::QVENode* world = graph.newNode({200, 0}, {80, 40});
    hello->name(u"Hello");
    world->name(u"World");
    graph.newEdge(hello, world);
    widget.graphManager(manager);

    // The display starts with a tool that does nothing: with the select tool the user picks, moves and resizes.
    qv::QVEToolManager& tools = *widget.display().toolManager();
    tools.setDefaultTool(factory->newTool(u"QVESelectTool"));
    tools.switchToDefaultTool();

    widget.show();
    return QApplication::exec();
}
