/*
 * Connects an edge with its view and its labels. Questions about the route, such as which segment
 * or bend is at a point, go to the view, and without one they have an empty answer. Labels are
 * checked and given their editor part when they are inserted, and their removal is announced
 * before it happens. Later code can therefore treat the edge's labels as editor labels.
 */
#include "model/objects/QVEEdge.h"

#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "model/QVEFactory.h"
#include "model/objects/QVEGraph.h"
#include "views/QVEEdgeView.h"

namespace qv {

QVEEdge::~QVEEdge() {
    QVEObject::replaceView(nullptr);
}

void QVEEdge::copyFrom(const QVDEdge& source, QVCopy what) {
    if (&source == this)
        return;
    // The base class copies the drawing part first, then the editor's part is added.
    QVDEdge::copyFrom(source, what);
    copyMemberPart(source);
}

void QVEEdge::view(QVEEdgeView* view) {
    if (view)
        replaceView(view);
}

QVEEdgeView* QVEEdge::edgeView() const {
    return static_cast<QVEEdgeView*>(view());
}

QVEGraph* QVEEdge::logicalOwnerGraph() const {
    QVDGraph* const holder = ownerGraph();
    // An edge held by an intergraph graph is counted as belonging to its coordinate graph instead
    // of its holder.
    return editorPart(holder && holder->isIntergraphGraph() ? coordinateGraph() : holder);
}

QVEdgeLabel* QVEEdge::insertLabel(QVEdgeLabel* label) {
    // A label of another kind is refused before the base class sees it, so a null result leaves
    // the edge without it.
    if (!editorPart(label) || !QVDEdge::insertLabel(label))
        return nullptr;
    welcome(editorPart(label));
    return label;
}

bool QVEEdge::removeLabel(QVEdgeLabel* label) {
    // Held until the end, since a listener or the removal itself may drop the last other reference
    // to the edge or the label.
    const Ref<QVObject> held[] = {this, label};
    announceRemoval(label);
    return QVDEdge::removeLabel(label);
}

QVRect QVEEdge::boundsWithLabels(QVSpace space) const {
    // Starts from the edge's own view and grows to take in each label.
    QVRect result = viewBounds(space);
    for (const QVEEdgeLabel* label : labels().as<QVEEdgeLabel>())
        result.unite(label->viewBounds(space));
    return result;
}

QVPEdge* QVEEdge::segmentAt(const QVPoint& point) const {
    return view() ? edgeView()->segmentAt(point) : nullptr;
}

QVPNode* QVEEdge::bendAt(const QVPoint& point) const {
    return view() ? edgeView()->bendAt(point) : nullptr;
}

bool QVEEdge::isLowResolution(const QVEDrawInfo& drawInfo, const RECT& /*deviceRect*/) const {
    if (!drawInfo.allowsLowResolution())
        return false;
    const LONG extent = lineWidth();
    // Without a graph display the width is compared unscaled. A width equal to the threshold still
    // counts as low resolution.
    const LONG pixels = drawInfo.graphDisplay() ? drawInfo.transform().deviceSize({extent, extent}).cx : extent;
    return pixels <= drawInfo.drawingLayerInfo().edgeLowResolutionDeviceThreshold();
}

void QVEEdge::preChange() {
    QVDEdge::preChange();
    // The view is told after the base class has done its part.
    if (view())
        edgeView()->preChange();
}

void QVEEdge::postChange() {
    QVDEdge::postChange();
    if (view())
        edgeView()->postChange();
}

LONG QVEEdge::reservedEdgeQuery() const {
    return view() ? edgeView()->reservedEdgeQuery() : 0;
}

void QVEEdge::linkView(QVEObjectView& view, bool on) {
    auto& edgeView = static_cast<QVEEdgeView&>(view);
    // Unlinking must not clear the owner of a view that another edge has taken over.
    if (on || edgeView.ownerEdge() == this)
        edgeView.ownerEdge(on ? this : nullptr);
}

// Unlike a connector, an edge gets a view in either case. Without a prototype the factory supplies
// it, so `factory` must not be null then.
void QVEEdge::cloneView(const QVEObjectView* prototype, QVEFactory* factory) {
    const auto* source = prototype ? static_cast<const QVEEdgeView*>(prototype) : factory->defaultEdgeView();
    view(source->clone(factory, nullptr));
}

Ref<QVEObjectView> QVEEdge::describedView(StringView description, QVEFactory& factory) const {
    return factory.newEdgeView(description);
}

} // namespace qv
