#pragma once

// The parts of nodes and edges that are made on first use, and small helpers. Internal to the drawing graph.

#include "toolkit/graph/QVConnector.h"
#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/graph/QVLabel.h"
#include "toolkit/graph/QVPath.h"

#include <list>

namespace qv {

constexpr std::size_t indexOf(QVEdgeEnd end) {
    return static_cast<std::size_t>(end);
}

/// An empty list for the library to keep its own objects in.
template <class List>
Ref<List> makeMemberList() {
    Ref<List> list = makeRef<List>();
    list->readOnly(true);
    return list;
}

/// The list, made on first use.
template <class List>
List& memberList(Ref<List>& list) {
    if (!list)
        list = makeMemberList<List>();
    return *list;
}

/// The list, or an empty one when it has not been made.
template <class List>
const List& listOrNone(const List* list) {
    static const List* const none = makeMemberList<List>().detach();
    return list ? *list : *none;
}

constexpr QVTuple notNegative(QVTuple size) {
    return {std::max(size.width, 0), std::max(size.height, 0)};
}

constexpr QVPoint nearestIn(const QVRect& box, QVPoint point) {
    return {std::max(box.left, std::min(point.x, box.right)), std::max(box.bottom, std::min(point.y, box.top))};
}

/// A new object of a factory that has taken over from `source`; null without a factory.
template <class T, class Source>
Ref<T> cloneWith(QVFactory* factory, Ref<T> (QVFactory::*make)(), const Source& source, QVCopy what) {
    Ref<T> copy = factory ? (factory->*make)() : nullptr;
    if (copy)
        copy->copyFrom(source, what);
    return copy;
}

/// The object, when it has an owner that keeps it beyond the reference.
template <class T>
T* ifOwned(const Ref<T>& object) {
    return object && object->isOwned() ? object.get() : nullptr;
}

/// What decides an edge's route, apart from its nodes. All zero is a straight line between their centres.
struct QVRouteShape {
    std::vector<QVPoint> bends;
    /// Where each end aims, from the centre of its node.
    std::array<QVPoint, 2> aims{};
    /// How far the edge runs to the left of the line between its nodes, to keep clear of parallel ones.
    LONG spread = 0;
    /// Above 0 the rest is the library's own loop around the node, the higher the wider.
    LONG loopRank = 0;

    void shift(QVPoint offset) {
        for (QVPoint& bend : bends)
            bend += offset;
    }

    friend bool operator==(const QVRouteShape&, const QVRouteShape&) = default;
};

struct QVDEdge::Extras {
    struct End {
        /// Only while another node stands in for it; `place` is then the edge's place in its `replacedEdges`.
        QVDNode* actualNode = nullptr;
        std::list<QVDEdge*>::iterator place;
        QVConnector* connector = nullptr;
    };

    String name;
    QVRouteShape route;
    /// The edge's own route, put aside while a node stands in for one of its ends.
    std::unique_ptr<QVRouteShape> ownRoute;
    std::array<End, 2> ends;
    Ref<QVEdgeLabelDList> labels;
    /// The place of an intergraph edge in the list of its logical owner.
    QVDListCell* frameCell = nullptr;
    /// Empty until they are asked for, and then complete.
    std::vector<Ref<QVPEdge>> segments;
    std::vector<Ref<QVPNode>> bendObjects;
    std::vector<QVPoint> previewBends;
};

struct QVDNode::Extras {
    Ref<QVNodeLabelDList> labels;
    Ref<QVConnectorDList> connectors;
    /// The hidden edges that would show at the node.
    std::array<QVEdgeChain, 2> hiddenEdges{QVEdgeChain(QVEdgeEnd::Source), QVEdgeChain(QVEdgeEnd::Target)};
    /// The edges at which another node stands in for this one.
    std::list<QVDEdge*> replacedEdges;
    /// Shown or collapsed.
    Ref<QVDGraph> childGraph;
    Ref<QVDGraph> foldGraph;
    QVTuple collapsedSize = kDefaultSize;
    QVRect preview;
};

} // namespace qv
