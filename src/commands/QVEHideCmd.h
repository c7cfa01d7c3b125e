#pragma once

#include "commands/QVEHidingCmd.h"

namespace qv {

/// Hides nodes and edges. It sends no notification.
class QVEHideCmd : public QVEHidingCmd {
public:
    QVEHideCmd() = default;
    QVEHideCmd(QVEGraph* graph, bool recursive, bool relayout) { init(graph, recursive, relayout); }
    QVEHideCmd(const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, bool relayout) {
        init(nodeList, edgeList, relayout);
    }

    /// Takes the selection of the graph; with `recursive` also that of each graph nested in it, as a group of its own.
    void init(QVEGraph* graph, bool recursive, bool relayout);
    void init(const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, bool relayout);

protected:
    QVEEventPtr doIt() override;
    virtual void hideObjects(LONG groupIndex);
};

} // namespace qv
