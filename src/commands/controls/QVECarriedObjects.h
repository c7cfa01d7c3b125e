#pragma once

#include "model/objects/QVEGraph.h"
#include "toolkit/controls/QVMoveControl.h"

namespace qv {

/// What an editor's control takes out of the regular drawing for the time of an interaction, and draws as feedback.
class QVECarriedObjects {
public:
    /// Takes the objects of a move that has started and all the edges that it affects, with the labels of the nodes
    /// and of the edges. A label that is also given stands twice.
    void collect(const QVMoveControl& control);
    const QVObjectLists& lists() const { return m_lists; }

    /// Sets the own visibility flag of each node, edge and label, whatever it was before.
    void visible(bool on) const;
    /// Has the graph, unless it is null, draw the objects that are still in it, hidden or not, but none of the
    /// connectors on their own; `area` becomes what they cover.
    void draw(QVDGraph* graph, QVEDrawInfo& drawInfo, QVRect& area);
    /// The same through the current graph of the control's manager.
    void draw(const QVMoveControl& control, QVEDrawInfo& drawInfo, QVRect& area);

private:
    QVObjectLists m_lists;
};

} // namespace qv
