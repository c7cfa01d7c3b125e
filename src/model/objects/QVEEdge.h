#pragma once

#include "model/objects/QVELabel.h"
#include "toolkit/graph/QVDEdge.h"

namespace qv {

class QVEEdgeView;

/// The editor's edge. Its labels are editor labels: it refuses others.
class QVEEdge : public QVEMemberT<QVDEdge> {
public:
    explicit QVEEdge(QVFactory* factory = nullptr) : QVEMemberT(factory) {}
    ~QVEEdge() override;

    /// Also takes a copy of the view, the visibility, the tooltip, the URL and the user object.
    void copyFrom(const QVDEdge& source, QVCopy what) override;

    using QVEObject::view;
    void view(QVEEdgeView* view);
    QVEEdgeView* edgeView() const;

    QVEGraph* logicalOwnerGraph() const override;

    QVEEdgeLabel* newLabel(StringView text) { return editorPart(QVDEdge::newLabel(text)); }
    /// A label without a view gets the default one, and its associated graph joins the edge's manager.
    QVEdgeLabel* insertLabel(QVEdgeLabel* label) override;
    /// Sends `BeforeRemove` first.
    bool removeLabel(QVEdgeLabel* label) override;

    /// What the views of the edge and of its labels paint.
    QVRect boundsWithLabels(QVSpace space = QVSpace::World) const;
    /// The part of the route under a world point, as the view finds it; else null.
    QVPEdge* segmentAt(const QVPoint& point) const;
    QVPNode* bendAt(const QVPoint& point) const;
    /// Goes by the extent of the route instead of the rectangle.
    bool isLowResolution(const QVEDrawInfo& drawInfo, const RECT& deviceRect) const override;

    void preChange() override;
    void postChange() override;
    LONG reservedEdgeQuery() const override;

protected:
    void linkView(QVEObjectView& view, bool on) override;
    void cloneView(const QVEObjectView* prototype, QVEFactory* factory) override;
    Ref<QVEObjectView> describedView(StringView description, QVEFactory& factory) const override;
};

inline QVEEdge* editorPart(const QVDEdge* edge) {
    return castToEditorPart<QVEEdge>(edge);
}

} // namespace qv
