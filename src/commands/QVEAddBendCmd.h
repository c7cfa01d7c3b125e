#pragma once

#include "commands/QVEBuiltInCmd.h"
#include "toolkit/graph/QVPath.h"

namespace qv {

/// Inserts one bend into a segment of an edge, however often it runs. It sends no notification.
class QVEAddBendCmd : public QVEBuiltInCmd {
public:
    QVEAddBendCmd() = default;
    QVEAddBendCmd(QVPEdge* pathEdge, QVPoint point, bool snapToSegment) { init(pathEdge, point, snapToSegment); }

    /// The point is in world coordinates. With `snapToSegment` it is first moved onto the segment's line.
    void init(QVPEdge* pathEdge, QVPoint point, bool snapToSegment);
    void point(QVPoint point) { m_point = point; }

    QVPEdge* pathEdge() const { return m_pPathEdge; }
    QVPNode* createdBend() const { return m_pBend; }
    /// Finds the bend and the segment again by their place in the route, after that has been made anew.
    void relocate();

protected:
    QVEEventPtr doIt() override;

private:
    Ref<QVEEdge> m_pEdge;
    Ref<QVPEdge> m_pPathEdge;
    Ref<QVPNode> m_pBend;
    QVPoint m_point;
    bool m_snapToSegment = false;
    std::size_t m_segmentIndex = 0;
    QVRect m_area;
};

} // namespace qv
