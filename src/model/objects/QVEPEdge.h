#pragma once

#include "toolkit/graph/QVPath.h"

namespace qv {

class QVEEdgeView;

/// A segment of an editor edge's route. It reaches as far as the edge's view paints it.
class QVEPEdge : public QVPEdge {
public:
    using QVPEdge::QVPEdge;

    /// Grown by half the pen's width, and by half the arrowhead's where the segment carries one.
    QVRect bounds(QVSpace space = QVSpace::World) const override;
    /// Allows for the pen's width, and for the rounded corners of a curved edge.
    bool intersectsRect(const QVRect& rect, QVSpace space = QVSpace::World) const override;

private:
    const QVEEdgeView* edgeView() const;
};

} // namespace qv
