/*
 * Keeps the objects of an interaction in typed lists, so that a control can switch them out of the
 * regular drawing and paint them as feedback. A control calls collect once its base has started,
 * then visible(false); draw works on the same lists while the interaction runs, and visible(true)
 * ends it. The lists are not cleared afterwards, so they last until the next collect.
 */
#include "commands/controls/QVECarriedObjects.h"

#include "display/QVEDrawInfo.h"
#include "model/objects/EditorObjects.h"

namespace qv {
namespace {

template <class Members>
void setVisible(const Members& members, bool on) {
    for (auto* member : members) {
        if (QVEObject* const object = editorPart(member))
            object->visible(on);
    }
}

/// Whether a member still lies in `graph`, directly or in a graph nested in it.
bool isInside(const QVGraphObject& member, const QVDGraph& graph) {
    // Climbs from the member's graph to the object that holds that graph, then to that object's
    // graph, until it meets `graph` or runs out of owners.
    for (const QVDGraph* owner = member.ownerGraph(); owner;
         owner = owner->ownerObject() ? owner->ownerObject()->ownerGraph() : nullptr) {
        if (owner == &graph)
            return true;
    }
    return false;
}

/// The members that are still in `graph`: a host may take carried objects away while they are carried.
template <class List>
List keptIn(const List& members, const QVDGraph& graph) {
    List kept;
    for (auto* member : members) {
        if (isInside(*member, graph))
            kept.add(member);
    }
    return kept;
}

} // namespace

void QVECarriedObjects::collect(const QVMoveControl& control) {
    const QVObjectLists& given = control.objects();
    QVObjectLists lists;
    lists.nodes.append(given.nodes);
    lists.graphLabels.append(given.graphLabels);
    lists.edges.append(given.edges);
    lists.edges.append(control.stretchedEdges());
    lists.edgeLabels.append(given.edgeLabels);
    lists.nodeLabels.append(given.nodeLabels);
    // This runs over the combined list, so labels of stretched edges come along too, not just
    // those of the given edges.
    for (const QVDEdge* edge : lists.edges)
        lists.edgeLabels.append(edge->labels());
    for (const QVDNode* node : given.nodes)
        lists.nodeLabels.append(node->labels());
    m_lists = std::move(lists);
}

void QVECarriedObjects::visible(bool on) const {
    setVisible(m_lists.nodes, on);
    setVisible(m_lists.edges, on);
    setVisible(m_lists.graphLabels, on);
    setVisible(m_lists.edgeLabels, on);
    setVisible(m_lists.nodeLabels, on);
}

void QVECarriedObjects::draw(QVDGraph* graph, QVEDrawInfo& drawInfo, QVRect& area) {
    area = {};
    QVEGraph* const editorGraph = editorPart(graph);
    if (!editorGraph)
        return;
    const bool drewInvisible = drawInfo.drawInvisible();
    // The carried objects have had their visibility switched off, so without this flag they would
    // not be drawn. The caller's setting is put back after the drawing.
    drawInfo.drawInvisible(true);
    QVObjectLists kept{keptIn(m_lists.nodes, *graph), keptIn(m_lists.edges, *graph), keptIn(m_lists.edgeLabels, *graph),
                       keptIn(m_lists.nodeLabels, *graph), keptIn(m_lists.graphLabels, *graph)};
    area = editorGraph->drawObjects(
        drawInfo, {&kept.nodes, &kept.edges, &kept.graphLabels, &kept.nodeLabels, &kept.edgeLabels, nullptr});
    drawInfo.drawInvisible(drewInvisible);
}

void QVECarriedObjects::draw(const QVMoveControl& control, QVEDrawInfo& drawInfo, QVRect& area) {
    const QVDGraphManager* const manager = control.graphManager();
    draw(manager ? manager->currentGraph() : nullptr, drawInfo, area);
}

} // namespace qv
