#pragma once

// The pieces of an edge's route as objects, for tools, commands and scripts to hold on to.

#include "toolkit/graph/QVGraphObject.h"

namespace qv {

/// A segment or a bend. Once its part of the route is gone it has no edge, and all its points are at the origin.
class QVPathObject : public QVGraphObject {
public:
    /// The edge whose route this is a piece of.
    QVDEdge* ownerEdge() const;
    /// The place among the edge's segments, or among its bends, from 0 at the source end.
    std::size_t index() const { return m_index; }

protected:
    using QVGraphObject::QVGraphObject;

    QVPoint routePoint(std::size_t index, QVSpace space) const;

private:
    friend class QVDEdge;

    std::size_t m_index = 0;
};

/// A path edge: one straight segment of a route.
class QVPEdge : public QVPathObject {
public:
    explicit QVPEdge(QVFactory* factory = nullptr) : QVPathObject(QVObjectKind::PathEdge, factory) {}

    QVPoint sourcePoint(QVSpace space = QVSpace::World) const { return routePoint(index(), space); }
    QVPoint targetPoint(QVSpace space = QVSpace::World) const { return routePoint(index() + 1, space); }
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    virtual bool intersectsRect(const QVRect& rect, QVSpace space = QVSpace::World) const;

    /// The segments before and after this one; null at the ends of the route.
    QVPEdge* previous() const;
    QVPEdge* next() const;

    bool isCurved() const;
    /// Whether this is the last segment of an edge in a directed graph.
    bool carriesArrowHead() const;
};

/// A path node: one bend of a route.
class QVPNode : public QVPathObject {
public:
    explicit QVPNode(QVFactory* factory = nullptr) : QVPathObject(QVObjectKind::PathNode, factory) {}

    QVPoint center(QVSpace space = QVSpace::World) const { return routePoint(index() + 1, space); }
    void center(QVPoint point, QVSpace space = QVSpace::World);
    /// Just the point.
    QVRect bounds(QVSpace space = QVSpace::World) const override;

    /// The segment that ends at the bend.
    QVPEdge* inSegment() const;
};

} // namespace qv
