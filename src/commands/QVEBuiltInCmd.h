#pragma once

#include "model/QVEGraphManager.h"

namespace qv {

/// The frame of the built-in commands.
///
/// A command is made with its arguments, or by name and then given them with `init`, and runs through
/// `QVEGraphManager::execute`. It holds references to its objects, but none to a manager or a display. When something
/// that it needs is missing, such as its graph or that graph's manager, it does nothing and answers no event. Otherwise
/// it edits, under a `WaitCursor` if that may take long, tells the receivers with `QVEGraphManager::notify`, and
/// answers what is to be redrawn. Null lists count as empty. None can be undone.
///
/// Where what a command would do goes deeper than the limit of nesting, or puts nodes or graphs past the end of the
/// coordinates, it does nothing of that and says why in `refusal`; one that finds nothing to do leaves that empty.
class QVEBuiltInCmd : public QVECommand {
public:
    /// Why the latest run was refused; empty when it ran, or found nothing to do.
    const String& refusal() const { return m_refusal; }

protected:
    /// The room that moving commands leave around what they redraw.
    static constexpr LONG kRedrawMargin = 5;
    /// What is redrawn when a command has measured nothing.
    static constexpr QVRect kDefaultArea{-20, 20, 20, -20};

    /// Null for null, and for an object outside any manager. Hold it while notifying: receivers may drop theirs.
    static Ref<QVEGraphManager> managerOf(const QVEObject* object) { return object ? object->graphManager() : nullptr; }

    /// The results of `doIt`.
    QVEEventPtr redraw(const QVRect& area) { return std::make_unique<QVERedrawRectEvent>(this, area); }
    QVEEventPtr redrawAll() { return std::make_unique<QVERedrawRectEvent>(this); }

    /// Sends `ObjectAdded`. False on a veto, after which the object stays but the command forgets it.
    static bool announceAdded(QVEGraphManager& manager, QVEObject& object);
    /// Fills the lists of a notification.
    static void describe(QVENotifyCmd& notification, const QVDNodeDList& nodes, const QVDEdgeDList& edges,
                         const QVLabelDList& labels);
    /// Selects the nodes, edges and labels that a notification lists, between `BeforeSelect`, which may be vetoed, and
    /// `AfterSelect`.
    static void selectListed(QVEGraphManager& manager, QVENotifyCmd& notification);
    static void selectObjects(QVEGraphManager& manager, const QVDNodeDList& nodes, const QVDEdgeDList& edges,
                              const QVLabelDList& labels);
    /// The labels of the nodes, and then those of the edges.
    static QVLabelDList labelsOf(const QVDNodeDList& nodes, const QVDEdgeDList& edges);
    /// The graph and, with `Nested`, those that show inside it, each before its own.
    static QVDGraphDList graphsOf(QVEGraph& graph, QVDepth depth);
    /// The selected nodes of those graphs.
    static QVDNodeDList selectedNodesOf(const QVEGraph& graph, QVDepth depth);
    /// Takes repetitions out of a list, and the members that are hidden or in no graph.
    static void keepDistinctViewable(QVDList& members);
    static QVDepth depthOf(bool recursive) { return recursive ? QVDepth::Nested : QVDepth::ThisGraph; }
    /// Refits the ends of the edges at the node.
    static void refitEdgesAt(const QVDNode& node);
    /// The same for each node and, where a node shows its graph, for the edges in there to the depth given.
    static void refitEdgesAt(const QVDNodeDList& nodes, QVDepth inside);

    /// Starts a run that may be refused.
    void clearRefusal() { m_refusal.clear(); }
    /// Refuses the run: it would go deeper than the limit of nesting.
    void refuseDeeperNesting();
    /// Refuses the run: nodes or graphs would lie past the end of the coordinates.
    void refusePastCoordinates();
    /// Whether something of so many levels may lie inside the graph (null: inside none). When not, the run is refused.
    bool keepsWithinNesting(const QVDGraph* graph, LONG levels);

private:
    String m_refusal;
};

} // namespace qv
