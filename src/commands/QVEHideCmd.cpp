/*
 * Hides the objects of each group in turn and redraws once at the end. The `init` forms only
 * gather groups; nothing is hidden until `doIt` passes each index to `hideObjects`.
 */
#include "commands/QVEHideCmd.h"

#include "platform/Desktop.h"

namespace qv {

void QVEHideCmd::init(QVEGraph* graph, bool recursive, bool relayout) {
    this->relayout(relayout);
    if (!graph)
        return;
    // An editor graph with nothing selected still gives a group, with empty lists, so `doIt` then
    // goes on to the redraw.
    for (QVDGraph* each : graphsOf(*graph, depthOf(recursive)))
        if (const QVEGraph* const member = editorPart(each))
            addGroup(each, &member->selectedNodes(), member->selectedEdges(true));
}

void QVEHideCmd::init(const QVDNodeDList* nodeList, const QVDEdgeDList* edgeList, bool relayout) {
    this->relayout(relayout);
    addGroup(graphOfFirst(nodeList, edgeList), nodeList, edgeList);
}

QVEEventPtr QVEHideCmd::doIt() {
    if (groupCount() == 0)
        return nullptr;
    const WaitCursor wait;
    for (LONG i = 0; i < groupCount(); ++i)
        hideObjects(i);
    return redrawAll();
}

void QVEHideCmd::hideObjects(LONG groupIndex) {
    const Group& group = this->group(groupIndex);
    const Ref<QVEGraph> graph = group.graph;
    if (relayout())
        graph->hideAndLayout(&group.nodes, &group.edges);
    else
        graph->hide(&group.nodes, &group.edges);
}

} // namespace qv
