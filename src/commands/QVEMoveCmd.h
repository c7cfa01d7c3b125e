#pragma once

#include "commands/QVEMovingCmd.h"

namespace qv {

/// Moves nodes and labels by an offset, or to a position. With a display it sends `BeginMove` and `EndMove`, which may
/// both be vetoed, and `GeometryChanged`; without one, nothing.
class QVEMoveCmd : public QVEMovingCmd {
public:
    QVEMoveCmd() = default;
    QVEMoveCmd(const QVDNodeDList* nodes, const QVEdgeLabelDList* edgeLabels, const QVNodeLabelDList* nodeLabels,
               const QVGraphLabelDList* graphLabels, QVPoint point, bool relative, QVEGraphDisplay* display) {
        init(nodes, edgeLabels, nodeLabels, graphLabels, point, relative, display);
    }
    QVEMoveCmd(QVENode* node, QVPoint point, bool relative, QVEGraphDisplay* display) {
        init(node, point, relative, display);
    }
    QVEMoveCmd(QVLabel* label, QVPoint point, bool relative, QVEGraphDisplay* display) {
        init(label, point, relative, display);
    }

    /// A list that is not empty replaces the command's own. Every form ends with `setOffset`.
    void init(const QVDNodeDList* nodes, const QVEdgeLabelDList* edgeLabels, const QVNodeLabelDList* nodeLabels,
              const QVGraphLabelDList* graphLabels, QVPoint point, bool relative, QVEGraphDisplay* display);
    /// These add to the command's lists.
    void init(QVENode* node, QVPoint point, bool relative, QVEGraphDisplay* display);
    void init(QVLabel* label, QVPoint point, bool relative, QVEGraphDisplay* display);

    /// The point is the offset or, unless `relative`, where the `startPoint` is to go.
    void setOffset(QVPoint point, bool relative) { m_offset = relative ? point : point - startPoint(); }
    /// The centre of all the objects, in world coordinates.
    QVPoint startPoint() const { return m_objects.box().center(); }
    const QVObjectLists& objects() const { return m_objects; }

protected:
    QVEEventPtr doIt() override;

private:
    void take(QVDList& own, const QVDList* given);

    WeakRef<QVEGraphDisplay> m_pDisplay;
    WeakRef<QVEGraphManager> m_pManager;
    QVPoint m_offset;
    QVObjectLists m_objects;
};

} // namespace qv
