#pragma once

#include "toolkit/controls/DrawnAreas.h"
#include "toolkit/controls/QVObjectLists.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVPath.h"

#include <map>

namespace qv {

/// Carries nodes and labels, or one bend or segment of a route, from a start point to an end point.
///
/// While they are dragged the objects only appear at the offset; the model changes in `onEnd` alone. Points are in
/// world coordinates. The control holds its objects, and passes over those that leave their graph in the meantime.
class QVMoveControl : public QVObject {
public:
    QVMoveControl() = default;
    /// Any list may be null; the control copies them. The flag is for derived controls.
    QVMoveControl(QVDGraphManager* manager, const QVDNodeDList* nodes, const QVEdgeLabelDList* edgeLabels = nullptr,
                  const QVNodeLabelDList* nodeLabels = nullptr, const QVGraphLabelDList* graphLabels = nullptr,
                  LONG flag = 0);
    /// For a `QVPNode` or a `QVPEdge`. A segment of an orthogonal route moves only across itself.
    explicit QVMoveControl(QVPathObject* piece) { init(piece); }
    QVMoveControl(const QVMoveControl&) = delete;
    QVMoveControl& operator=(const QVMoveControl&) = delete;
    /// Abandons a move that is under way.
    ~QVMoveControl() override;

    /// Both abandon a move that is under way, and replace what the control carries.
    void init(QVDGraphManager* manager, const QVDNodeDList* nodes, const QVEdgeLabelDList* edgeLabels = nullptr,
              const QVNodeLabelDList* nodeLabels = nullptr, const QVGraphLabelDList* graphLabels = nullptr);
    void init(QVPathObject* piece);

    /// False when there is nothing to carry, or a move is under way already. The others answer whether one was.
    virtual bool onStart(QVPoint point);
    virtual bool onDrag(QVPoint point);
    /// Applies the offset from the start point, with or without a drag before it.
    virtual bool onEnd(QVPoint point);
    virtual bool onCancel();
    bool dragBy(QVPoint offset) { return onDrag(m_currentPoint + offset); }

    bool isStarted() const { return m_started; }
    QVPoint startPoint() const { return m_startPoint; }
    QVPoint currentPoint() const { return m_currentPoint; }
    QVPoint offset() const { return m_currentPoint - m_startPoint; }

    QVDGraphManager* graphManager() const { return m_pManager; }
    LONG flag() const { return m_flag; }
    /// The nodes and labels as they were given. From the start on, its edges are those that move: the ones with both
    /// ends carried, or the one whose bend or segment is.
    const QVObjectLists& objects() const { return m_objects; }
    /// From the start on, the edges that have just one end carried.
    const QVDEdgeDList& stretchedEdges() const { return m_stretchedEdges; }

    /// What has to be redrawn: all that the move affects, as it was drawn at the start and as it is drawn now. Both
    /// stay valid after the move.
    QVRect startBounds() const { return m_startBounds.united(m_surroundings.startArea()); }
    QVRect currentBounds() const { return carriedBounds().united(m_surroundings.currentArea()); }
    /// What is aligned to a grid: the plain geometry of the carried objects alone, at the start and at the offset.
    QVRect startBox() const { return m_startBox; }
    QVRect currentBox() const { return m_startBox.translated(offset()); }
    /// Counts the nodes around a graph or a member among what the move affects.
    void alsoAffects(const QVGraphObject& object) { m_surroundings.add(object); }
    /// Counts an area among what has to be redrawn.
    void alsoCovers(const QVRect& area) { m_startBounds.unite(area); }

private:
    void findWhatMoves();
    QVRect carriedBounds() const;
    /// What the objects that move as a whole cover: their plain geometry, the origins of the graphs that the nodes hold
    /// and the routes that go along; in the coordinates that a move changes and in the world's, so that neither passes
    /// the end of the coordinates.
    QVRect reachOf() const;
    /// What the objects that move as a whole cover in each nested graph that holds some of them.
    std::map<const QVDGraph*, QVRect> nestedReachOf() const;
    /// The point nearest to the one asked for, on the way from the start, at which everything still fits in the
    /// coordinates.
    QVPoint reachable(QVPoint point) const;
    QVPoint withinCoordinates(QVPoint point) const;
    /// Whether the nodes around the nested graphs still fit in their coordinates when the objects move by the offset.
    bool framesFit(QVPoint offset) const;
    void endPreviews();
    void moveObjects();

    WeakRef<QVDGraphManager> m_pManager;
    LONG m_flag = 0;
    QVObjectLists m_objects;
    Ref<QVPathObject> m_pPiece;

    /// The nodes and labels that do not simply follow another carried object.
    QVDNodeDList m_leadingNodes;
    QVLabelDList m_leadingLabels;
    QVDEdgeDList m_stretchedEdges;
    QVSurroundings m_surroundings;

    bool m_started = false;
    QVPoint m_startPoint;
    QVPoint m_currentPoint;
    QVRect m_startBounds;
    QVRect m_reach;
    std::map<const QVDGraph*, QVRect> m_nestedReach;
    QVRect m_startBox;
};

} // namespace qv
