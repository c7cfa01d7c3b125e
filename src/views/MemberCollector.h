#pragma once

#include "views/Layers.h"

namespace qv {

/// Appends the members of a graph that meet a rectangle to a list. The two ways find the same members.
class MemberCollector {
public:
    /// When `recursive`, what a node shows of its child graph comes before the node.
    MemberCollector(const QVRect& rect, QVDList& found, const QVEDrawingLayerInfo* layers, bool recursive)
        : m_rect(rect), m_found(found), m_layers(layersOrAll(layers)), m_recursive(recursive) {}

    /// Walks the graph's lists, so that labels follow their owners.
    void collectByOwner(const QVDGraph& graph);
    /// Looks only at the members near the rectangle.
    void collectByKind(const QVDGraph& graph);

private:
    template <class Member>
    void add(Member* member);
    template <class Members>
    void addAll(Layer layer, const Members& members);
    void addNode(QVDNode* node);
    void addEdgesWithLabels(const QVDEdgeDList& edges, Layer edgeLayer, Layer labelLayer);

    QVRect m_rect;
    QVDList& m_found;
    const QVEDrawingLayerInfo& m_layers;
    bool m_recursive;
};

} // namespace qv
