#pragma once

#include "views/Layers.h"

namespace qv {

class QVEConnector;
class QVEEdge;
class QVEGraphObject;
class QVELabel;
class QVENode;

/// Finds the topmost member of a graph under a point. Both the graph view and the quad tree search with it.
class MemberFinder {
public:
    /// Any of the pointers may be null. With a display, the resize handles of a selected member count as part of it.
    MemberFinder(const QVDGraph* graph, const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                 QVEGraphDisplay* display);

    QVENode* node() const;
    QVEEdge* edge() const;
    QVELabel* label() const;
    QVEConnector* connector() const;
    /// The first there is of label, connector, edge and node.
    QVEGraphObject* object() const;

    static bool hitsHandles(const QVPoint& point, const QVELabel& label, QVEGraphDisplay* display);
    static bool hitsHandles(const QVPoint& point, const QVENode& node, QVEGraphDisplay* display);

private:
    template <class Member>
    bool isHit(const Member& member) const;
    template <class Member>
    auto topmost(Layer layer, const std::vector<Member*>& members) const;

    QVPoint m_point;
    const QVEDrawingLayerInfo& m_layers;
    bool m_includeInvisible;
    QVEGraphDisplay* m_pDisplay;
    QVQueryResult m_near;
};

} // namespace qv
