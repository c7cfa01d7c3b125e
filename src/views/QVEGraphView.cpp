/*
 * Keeps a graph's background colour and grid settings, and finds the members at a point or in a
 * rectangle. Queries go to the graph's quad tree if it has one and otherwise to a `MemberFinder`
 * or `MemberCollector` made for the call. `objectAt` also stores its answer with the display, so
 * asking again can be answered without a search.
 */
#include "views/QVEGraphView.h"

#include "display/QVEGraphDisplay.h"
#include "display/QVEQTree.h"
#include "model/objects/QVEGraph.h"
#include "views/MemberCollector.h"
#include "views/MemberFinder.h"
#include "views/ViewSupport.h"

namespace qv {

QVEGraphView::QVEGraphView(QVEFactory*, COLORREF backgroundColor) : m_backgroundColor(backgroundColor) {}

// The colour goes through its setter, which has this view's own graph redrawn on a change; the
// grid is assigned directly. `m_largeGridPoints` is left out because painting the point grid sets
// it anew.
QVEGraphView& QVEGraphView::operator=(const QVEGraphView& other) {
    if (this == &other)
        return *this;
    QVEObjectView::operator=(other);
    backgroundColor(other.m_backgroundColor);
    m_grid = other.m_grid;
    return *this;
}

// Makes a plain `QVEGraphView`, so a derived class must override this for its copies to have its
// own type.
Ref<QVEGraphView> QVEGraphView::clone(QVEFactory* factory, QVEGraph* owner) const {
    return completeClone(makeRef<QVEGraphView>(factory), *this, owner);
}

COLORREF QVEGraphView::backgroundColor(COLORREF color) {
    assignAndRedraw(m_backgroundColor, color, m_pOwner);
    return color;
}

QVRect QVEGraphView::bounds(QVSpace space) const {
    if (!m_pOwner)
        return {};
    // Only world bounds include the extension for the background; in any other space it is zero.
    const QVTuple extension = space == QVSpace::World ? m_pOwner->backgroundPair() : QVTuple{};
    // The qualified call bypasses any override in the graph's own class. If such an override asked
    // its view for the bounds, an ordinary call would come back here without end.
    return m_pOwner->QVDGraph::bounds(space).inflated(extension.width, extension.height);
}

// Tests against the graph's bounds without the extension that `bounds` adds, so a point in that
// outer strip is no hit.
bool QVEGraphView::hitTest(const QVPoint& point, const QVEDrawingLayerInfo*) const {
    return m_pOwner && m_pOwner->QVDGraph::bounds().contains(point);
}

// Null without an owner, without a tree, or when the tree is of another class. The queries take
// null as the sign to search the members themselves.
QVEQTree* QVEGraphView::quadTree() const {
    return m_pOwner ? dynamic_cast<QVEQTree*>(m_pOwner->qTree()) : nullptr;
}

QVENode* QVEGraphView::nodeAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                              QVEGraphDisplay* display) const {
    if (const QVEQTree* tree = quadTree())
        return tree->nodeAt(point, layers, includeInvisible, display);
    return MemberFinder(m_pOwner, point, layers, includeInvisible, display).node();
}

QVEEdge* QVEGraphView::edgeAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                              QVEGraphDisplay* display) const {
    if (const QVEQTree* tree = quadTree())
        return tree->edgeAt(point, layers, includeInvisible, display);
    return MemberFinder(m_pOwner, point, layers, includeInvisible, display).edge();
}

QVELabel* QVEGraphView::labelAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                                QVEGraphDisplay* display) const {
    if (const QVEQTree* tree = quadTree())
        return tree->labelAt(point, layers, includeInvisible, display);
    return MemberFinder(m_pOwner, point, layers, includeInvisible, display).label();
}

QVEConnector* QVEGraphView::connectorAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                                        QVEGraphDisplay* display) const {
    if (const QVEQTree* tree = quadTree())
        return tree->connectorAt(point, layers, includeInvisible, display);
    return MemberFinder(m_pOwner, point, layers, includeInvisible, display).connector();
}

// Does not consult the quad tree, even if there is one.
QVEGraphObject* QVEGraphView::findObjectAt(const QVPoint& point, const QVEDrawingLayerInfo* layers,
                                           bool includeInvisible, QVEGraphDisplay* display) const {
    return MemberFinder(m_pOwner, point, layers, includeInvisible, display).object();
}

QVEGraphObject* QVEGraphView::objectAt(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible,
                                       QVEGraphDisplay* display) const {
    if (!m_pOwner)
        return nullptr;
    // An empty optional means that nothing is remembered; an optional holding null means that the
    // point is known to have no object. Testing the pointer instead would repeat the search over
    // every empty spot.
    if (const std::optional<QVEGraphObject*> cached =
            display ? display->hitTestCache().find(*m_pOwner, point) : std::nullopt)
        return *cached;
    const QVEQTree* tree = quadTree();
    QVEGraphObject* found = tree ? tree->objectAt(point, layers, includeInvisible, display)
                                 : findObjectAt(point, layers, includeInvisible, display);
    if (display)
        display->hitTestCache().store(*m_pOwner, point, found);
    return found;
}

bool QVEGraphView::hitsLabelHandles(const QVPoint& point, const QVELabel* label, QVEGraphDisplay* display) {
    return label && MemberFinder::hitsHandles(point, *label, display);
}

void QVEGraphView::collectObjectsInRect(const QVRect& rect, QVDList& found, const QVEDrawingLayerInfo* layers,
                                        bool recursive) const {
    // With neither tree nor owner, `found` is left as it was.
    if (const QVEQTree* tree = quadTree())
        tree->collectObjectsInRect(rect, found, layers, recursive);
    else if (m_pOwner)
        MemberCollector(rect, found, layers, recursive).collectByOwner(*m_pOwner);
}

} // namespace qv
