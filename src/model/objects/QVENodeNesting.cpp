// Expanding and collapsing an editor node.

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/QVENode.h"
#include "views/QVENodeView.h"

namespace qv {

QVENodeView* QVENode::expandedView() const {
    return view() ? nodeView()->viewByID(kExpandedViewID) : nullptr;
}

// Without a view under the collapsed identifier, the node's current view stands in.
QVENodeView* QVENode::collapsedView() const {
    QVENodeView* const collapsed = view() ? nodeView()->viewByID(kCollapsedViewID) : nullptr;
    return collapsed ? collapsed : nodeView();
}

/// Gives the set a copy of the factory's default expanded or collapsed view, unless it has a view with the identifier.
bool QVENode::addDefaultView(LONG id) {
    QVEFactory* const maker = factory();
    // Needs a node that has a view, which expand() and collapse() check first.
    if (!maker || nodeView()->viewByID(id))
        return false;
    const QVENodeView* const prototype =
        id == kExpandedViewID ? maker->defaultExpandedNodeView() : maker->defaultNodeView();
    // A negative index from addView means that the copy was not taken, and the answer is then
    // false.
    return nodeView()->addView(prototype->clone(maker, nullptr), id) >= 0;
}

void QVENode::showExpandedView() {
    addDefaultView(kExpandedViewID);
    QVENodeView* const current = nodeView();
    // Still no expanded view here means that none could be added, so the node keeps the view it
    // has.
    if (!expandedView() || current == expandedView())
        return;
    // The node comes back to the view that it shows now.
    current->viewID(current->indexOfID(kCollapsedViewID), 0);
    // The line above frees the identifier first, so that a lookup finds this view and not an older
    // collapsed one.
    current->viewID(current->viewIndex(), kCollapsedViewID);
    current->activateViewByID(kExpandedViewID);
}

void QVENode::showCollapsedView() {
    // A collapsed view added only now means that the view on show had no counterpart. It becomes
    // the expanded view, to be found at the next expansion. This has to precede the activation,
    // after which viewIndex() would name the collapsed view.
    if (addDefaultView(kCollapsedViewID))
        nodeView()->viewID(nodeView()->viewIndex(), kExpandedViewID);
    nodeView()->activateViewByID(kCollapsedViewID);
}

bool QVENode::expand(QVDGraph* graph) {
    // Keeps the node and the graph alive to the end, even if a call below drops the last other
    // reference.
    const Ref<QVObject> held[] = {this, graph};
    const bool wasExpanded = isExpanded();
    if (view() && !wasExpanded)
        showExpandedView();
    const bool expanded = QVDNode::expand(graph);
    updateLayoutConstraints();
    // Undoes the switch made above, through the identifier that showExpandedView() gave to the
    // earlier view.
    if (!expanded && !wasExpanded && view())
        nodeView()->activateViewByID(kCollapsedViewID);
    if (expanded && graph != foldGraph())
        associatedGraph(editorPart(graph));
    return expanded;
}

bool QVENode::collapse() {
    const Ref<QVENode> self = this;
    // Comes before the base class collapses the node, because the test relies on the expanded
    // state.
    if (isExpanded() && childGraph() != foldGraph())
        associatedGraph(editorPart(childGraph()));
    const bool collapsed = QVDNode::collapse();
    if (collapsed && view())
        showCollapsedView();
    if (QVEGraphManager* const manager = graphManager())
        manager->notify(QVENotifyCode::AfterCollapse);
    return collapsed;
}

bool QVENode::nestedGraphQuery(LONG purpose) const {
    // The view is asked only while the node is expanded; otherwise the answer is true.
    return !view() || !isExpanded() || nodeView()->nestedGraphQuery(purpose);
}

QVEGraph* QVENode::associatedGraph() const {
    // An explicit link wins over the child graph, and a fold graph never counts as associated.
    if (QVEGraph* const linked = QVEGraphObject::associatedGraph())
        return linked;
    return childGraph() != foldGraph() ? editorPart(childGraph()) : nullptr;
}

void QVENode::dropAssociatedGraph() {
    const Ref<QVENode> self = this;
    // Collapsing has to come first: collapse() records the child graph as the associated one, so a
    // link dropped before it would come back.
    if (isExpanded() && childGraph() == associatedGraph())
        collapse();
    QVEGraphObject::dropAssociatedGraph();
}

} // namespace qv
