#pragma once

#include "toolkit/controls/QVMoveControl.h"

namespace qv {

/// Carries nodes and labels as a move control does, and hands them to another owner at the end.
class QVTransferControl : public QVObject {
public:
    QVTransferControl(QVDGraphManager* manager, const QVDNodeDList* nodes, const QVEdgeLabelDList* edgeLabels = nullptr,
                      const QVNodeLabelDList* nodeLabels = nullptr, const QVGraphLabelDList* graphLabels = nullptr,
                      LONG flag = 0)
        : m_moveControl(manager, nodes, edgeLabels, nodeLabels, graphLabels, flag) {}

    /// Knows what is carried, and what has to be redrawn.
    const QVMoveControl& moveControl() const { return m_moveControl; }

    virtual bool onStart(QVPoint point);
    virtual bool onDrag(QVPoint point) { return m_moveControl.onDrag(point); }
    /// Moves the objects to the point and into the target.
    ///
    /// Nodes go into a graph, unless it lies inside them, and graph labels go with them. Labels that are carried
    /// without nodes go to a graph, a node or an edge; on an owner of another kind a label is replaced by one of that
    /// kind. A connector or a label stands for its owner. What cannot go to the target, which may be null, only moves.
    virtual bool onEnd(QVPoint point, QVGraphObject* target);
    virtual bool onCancel() { return m_moveControl.onCancel(); }

    /// The carried objects and the edges among them, as they stand after `onEnd`; empty before.
    const QVObjectLists& results() const { return m_results; }

private:
    void transferLabels(QVGraphObject* target);

    QVMoveControl m_moveControl;
    QVObjectLists m_results;
};

} // namespace qv
