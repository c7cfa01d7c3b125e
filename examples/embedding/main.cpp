// The least that an application does to show a diagram.

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "qt/QVEGraphWidget.h"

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
    widget.show();
    return QApplication::exec();
}
