/*
 * Splits a drawing into parts that can be laid out separately and puts the results back. connect
 * joins nodes that share an edge or a bond; splitIntoComponents then copies each set into a
 * drawing of its own with indices counted from 0, and keeps the original indices beside it.
 * mergeComponents reads those lists to reverse the renumbering, so the order of nodes and edges
 * within a component must not change in between.
 */
#include "toolkit/layout/common/Components.h"

#include "toolkit/layout/common/Indices.h"

#include <map>

namespace qv::layout {
namespace {

DisjointSets connect(const Drawing& drawing, const std::function<int(const Node&)>& bondOf) {
    DisjointSets sets(countOf(drawing.nodes));
    for (const Edge& edge : drawing.edges)
        sets.join(edge.source, edge.target);
    std::map<int, int> firstOfBond;
    // The first node with a bond is remembered, and later ones are joined to it; the first is
    // joined to itself, which changes nothing.
    for (int v = 0; v < countOf(drawing.nodes); ++v)
        if (const int bond = bondOf(drawing.nodes[v]); bond != 0)
            sets.join(firstOfBond.try_emplace(bond, v).first->second, v);
    return sets;
}

} // namespace

std::vector<Component> splitIntoComponents(const Drawing& drawing, const std::function<int(const Node&)>& bondOf) {
    DisjointSets sets = connect(drawing, bondOf);
    std::vector<Component> components;
    std::vector<int> componentOfSet(drawing.nodes.size(), kNone);
    std::vector<int> localIndex(drawing.nodes.size());
    for (int v = 0; v < countOf(drawing.nodes); ++v) {
        // A set gets its component when its first node comes up, so components are ordered by
        // their lowest node.
        int& index = componentOfSet[sets.find(v)];
        if (index == kNone) {
            index = countOf(components);
            components.emplace_back();
        }
        Component& component = components[index];
        localIndex[v] = countOf(component.nodes);
        component.nodes.push_back(v);
        component.drawing.nodes.push_back(drawing.nodes[v]);
    }
    for (int e = 0; e < countOf(drawing.edges); ++e) {
        if (drawing.edges[e].isLoop())
            continue;
        // The source is enough to find the component, since connect put both ends into one set.
        Component& component = components[componentOfSet[sets.find(drawing.edges[e].source)]];
        component.edges.push_back(e);
        Edge& edge = component.drawing.edges.emplace_back(drawing.edges[e]);
        edge.source = localIndex[edge.source];
        edge.target = localIndex[edge.target];
    }
    return components;
}

void mergeComponents(std::vector<Component>& components, Drawing& drawing) {
    for (Component& component : components) {
        for (int v = 0; v < countOf(component.nodes); ++v)
            drawing.nodes[component.nodes[v]] = component.drawing.nodes[v];
        for (int e = 0; e < countOf(component.edges); ++e) {
            // The whole edge is moved back, and its ends, still local, are then translated. Loops
            // were never split off, so their entries in the drawing stay as they are.
            Edge& edge = drawing.edges[component.edges[e]] = std::move(component.drawing.edges[e]);
            edge.source = component.nodes[edge.source];
            edge.target = component.nodes[edge.target];
        }
    }
}

} // namespace qv::layout
