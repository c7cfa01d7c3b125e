#pragma once

#include "model/commands/QVENotifyCmd.h"
#include "views/ViewFixture.h"

#include <vector>

namespace qv {

/// Writes down the code of every notification that a manager sends, and vetoes those of one code.
struct NotificationLog : QVEGraphManagerView {
    explicit NotificationLog(QVEGraphManager& manager) { manager.attachReceiver(this); }

    void receive(QVECommandEvent* event) override {
        auto* const notification = dynamic_cast<QVENotifyCmd*>(event->command());
        if (!notification)
            return;
        codes.push_back(notification->code());
        if (notification->code() == veto)
            notification->cancel(true);
    }

    std::vector<QVENotifyCode> codesOtherThan(QVENotifyCode code) const {
        std::vector<QVENotifyCode> others = codes;
        std::erase(others, code);
        return others;
    }

    std::vector<QVENotifyCode> codes;
    QVENotifyCode veto = QVENotifyCode::None;
};

/// A small diagram: two nodes joined by an edge, each kind of label, a connector, and a third node that shows a
/// nested graph with one node in it.
class ModelTest : public ViewTest {
protected:
    ModelTest() {
        edge->setSourceConnector(connector);
        holder->expand(child);
    }

    QVENode* left = addNode({-60, 0});
    QVENode* right = addNode({60, 0});
    QVEEdge* edge = graph->newEdge(left, right);
    QVENodeLabel* nodeLabel = left->newLabel(u"node label");
    QVEEdgeLabel* edgeLabel = edge->newLabel(u"edge label");
    QVEGraphLabel* graphLabel = graph->newLabel(u"graph label");
    QVEConnector* connector = left->newConnector({1000, 500});
    QVENode* holder = addNode({0, -120}, {120, 80});
    QVEGraph* child = holder->createAssociatedGraph(QVELayoutStyle::None);
    QVENode* inner = child->newNode({0, -120}, {20, 20});
};

} // namespace qv
