#pragma once

#include "commands/controls/QVECarriedObjects.h"

namespace qv {

/// The editor's move control. What it carries is invisible from the start to the end, and shows as feedback instead:
/// the nodes and labels that it was made with, every edge that the move affects, and the labels of those nodes and
/// edges.
class QVEMoveControl : public QVMoveControl {
public:
    using QVMoveControl::QVMoveControl;
    /// Shows again what a move under way has hidden.
    ~QVEMoveControl() override;

    bool onStart(QVPoint point) override;
    bool onEnd(QVPoint point) override;
    bool onCancel() override;

    /// What the last start collected: the edges with both ends carried and then those with one, the labels that were
    /// given and then those of the carried nodes and edges. They stay until the next start.
    const QVDEdgeDList& edges() const { return m_carried.lists().edges; }
    const QVEdgeLabelDList& edgeLabels() const { return m_carried.lists().edgeLabels; }
    const QVNodeLabelDList& nodeLabels() const { return m_carried.lists().nodeLabels; }
    /// All that the last start has hidden.
    const QVObjectLists& carried() const { return m_carried.lists(); }

    /// Draws what is carried through the current graph of the manager; `area` becomes what was drawn.
    void drawFeedback(QVEDrawInfo& drawInfo, QVRect& area) { m_carried.draw(*this, drawInfo, area); }

private:
    QVECarriedObjects m_carried;
};

} // namespace qv
