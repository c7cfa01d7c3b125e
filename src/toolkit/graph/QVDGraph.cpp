/*
 * Holds a graph's nodes, edges and labels in lists, answers questions about its extent through an
 * index, and passes changes on to what depends on them. A change of contents only queues the graph
 * in the edit batch; settle then brings the label frame up to date and fits the node around a
 * nested graph. Settling does nothing while the graph is suppressed, between preChange and
 * postChange, or while a drag holds the geometry. Each call that ends such a pause queues the
 * graph again, so that the work is made up for.
 */
#include "toolkit/graph/QVDGraph.h"

#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphCopier.h"
#include "toolkit/graph/QVGraphIndex.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {
namespace {

// A square of 40 around the origin, in the order left, top, right, bottom, so that a graph without
// contents still has an area.
constexpr QVRect kExtentWhenEmpty{-20, 20, 20, -20};

template <class Visitor>
void forNodesAndEdges(const QVDGraph& graph, Visitor visit) {
    for (const QVDList* list :
         std::initializer_list<const QVDList*>{&graph.nodes(), &graph.edges(), &graph.intergraphEdges()}) {
        // Works on a snapshot, so a visitor may add or remove members. Labels and disconnected
        // edges are not visited.
        for (const Ref<QVGraphObject>& member : list->snapshotAs<QVGraphObject>())
            visit(*member);
    }
}

} // namespace

QVDGraph::QVDGraph(QVFactory* factory)
    : QVTailoredObject(QVObjectKind::Graph, factory), m_pNodes(makeMemberList<QVDNodeDList>()),
      m_pEdges(makeMemberList<QVDEdgeDList>()), m_pDisconnectedEdges(makeMemberList<QVDEdgeDList>()),
      m_pIntergraphEdges(makeMemberList<QVDEdgeDList>()), m_pLabels(makeMemberList<QVGraphLabelDList>()),
      m_pIndex(std::make_unique<QVGraphIndex>(*this)) {}

QVDGraph::~QVDGraph() {
    // Named with its class because a virtual call here could not reach a derived class any more.
    // The batch forgets the graph only after this, since clearing may queue it again.
    QVDGraph::clear();
    QVEditBatch::forget(*this);
    // Others may still hold the hide graph, which must not keep a pointer to this owner.
    if (m_pHideGraph)
        QVGraphStructure::assignOwner(*m_pHideGraph, nullptr);
}

void QVDGraph::copyFrom(const QVDGraph& source, QVCopy what) {
    const bool takesMembers = what != QVCopy::Attributes;
    // Copying members adds the source's levels of nesting to this graph. If they do not fit,
    // nothing is copied, not even the attributes.
    if (&source == this ||
        (takesMembers && !QVGraphStructure::fitsInside(this, QVGraphStructure::levelsWithin(source) - 1)))
        return;
    const QVEditBatch batch;
    copyBase(source, {QVStateBit::Undirected, QVStateBit::DisableIntergraphEdges, QVStateBit::DisableNeedsSaving,
                      QVStateBit::DisableNeedsLayout});
    m_name = source.m_name;
    m_layoutStyle = source.m_layoutStyle;
    m_backgroundPair = source.m_backgroundPair;
    m_tailors.copyFrom(source.m_tailors, *this);
    // Goes through the setter, as the margins do, so that negative values are corrected and
    // dependent geometry follows.
    multiEdgeSpacing(source.m_multiEdgeSpacing);
    margins(source.m_margins);
    if (!takesMembers)
        return;

    // Clearing this graph would change a source that lies inside it or around it, so such a one is copied twice.
    Ref<const QVDGraph> original = &source;
    if (QVDGraphManager::commonOwnerGraph(this, const_cast<QVDGraph*>(&source)))
        original = source.clone();
    clear();
    if (original)
        QVGraphCopier().copyMembers(*original, *this);
}

Ref<QVDGraph> QVDGraph::clone(QVCopy what) const {
    return cloneWith(ownerFactory(), &QVFactory::newGraph, *this, what);
}

void QVDGraph::name(StringView text) {
    m_name = text;
    aboutToChange();
}

QVDGraph* QVDGraph::currentGraph() const {
    const QVDGraphManager* const manager = ownerGraphManager();
    return manager ? manager->currentGraph() : nullptr;
}

// Geometry.

QVRect QVDGraph::extent(QVSpace space) const {
    return m_pIndex->extent().value_or(kExtentWhenEmpty).translated(originIn(space));
}

QVRect QVDGraph::bounds(QVSpace space) const {
    return withMargins(extent(space));
}

QVRect QVDGraph::withMargins(const QVRect& inner) const {
    // Top is added and bottom subtracted because y grows upwards: margins of 5 turn the empty
    // extent into -25, 25, 25, -25.
    return {saturatedDifference(inner.left, m_margins.left), saturatedSum(inner.top, m_margins.top),
            saturatedSum(inner.right, m_margins.right), saturatedDifference(inner.bottom, m_margins.bottom)};
}

void QVDGraph::margins(const QVMargins& margins) {
    const QVMargins valid{std::max(margins.left, 0), std::max(margins.top, 0), std::max(margins.right, 0),
                          std::max(margins.bottom, 0)};
    // Stores the corrected margins and compares the old ones in one step; equal margins mark no
    // change.
    if (std::exchange(m_margins, valid) == valid)
        return;
    aboutToChange();
    contentsChanged();
}

double QVDGraph::deviceScale() const {
    const QVDGraphManager* const manager = ownerGraphManager();
    // Graphs of one manager share its scale. The graph's own value counts only without a manager.
    return manager ? manager->m_deviceScale : m_deviceScale;
}

void QVDGraph::deviceScale(double worldUnitsPerPixel) {
    if (!std::isfinite(worldUnitsPerPixel) || worldUnitsPerPixel <= 0)
        return;
    QVDGraphManager* const manager = ownerGraphManager();
    (manager ? manager->m_deviceScale : m_deviceScale) = worldUnitsPerPixel;
}

QVTuple QVDGraph::deviceToWorldSize(QVTuple pixels) const {
    // A scale that is whole but for a rounding error must not add a unit.
    constexpr double kTolerance = 1e-6;
    const double scale = deviceScale();
    // Rounds up, so that the result covers the pixels: 3 pixels at 1.5 units give 4.5 and become
    // 5. At a scale of 2, a product of 6.0000001 still gives 6.
    const auto convert = [scale](LONG length) { return truncateToLong(std::ceil(length * scale - kTolerance)); };
    return {convert(pixels.width), convert(pixels.height)};
}

LONG QVDGraph::widestReach() const {
    return m_pIndex->widestReach();
}

QVQueryResult QVDGraph::query(const QVRect& worldRect) const {
    // Corners may come in any order; they are sorted before the rectangle is mapped from world
    // coordinates for the index.
    return m_pIndex->query(mapRect(worldRect.normalized()));
}

QVQTree* QVDGraph::qTree() const {
    return m_pIndex->tree();
}

Ref<QVQTree> QVDGraph::newQuadTree(LONG depth) {
    return makeRef<QVQTree>(this, depth);
}

// Following changes.

void QVDGraph::markChanged() {
    if (m_holdsChangeMarks)
        return;
    if (!disableNeedsSaving())
        needsSaving(true);
    if (!disableNeedsLayout())
        needsLayout(true);
}

void QVDGraph::contentsChanged() {
    // A graph that is neither shown nor labelled has nothing to settle.
    if (isShown() || !m_pLabels->isEmpty())
        QVEditBatch::enqueue(*this);
}

void QVDGraph::settle() {
    if (state() != QVGraphState::Normal || m_holdsGeometry)
        return;
    if (!m_pLabels->isEmpty() && !m_pIndex->isLabelFrameCurrent())
        updateGraph();
    if (QVDNode* const node = nestedWithinNode())
        node->fitToChildGraph();
}

void QVDGraph::updateGraph() {
    m_pIndex->updateLabelFrame();
}

QVGraphState QVDGraph::state() const {
    // Suppression hides a phase that is open at the same time.
    if (hasState(QVStateBit::Suppressed))
        return QVGraphState::Suppressed;
    return hasState(QVStateBit::Deferred) ? QVGraphState::Deferred : QVGraphState::Normal;
}

void QVDGraph::updateStateBits() {
    // Derived from the depth, which keeps counting during suppression. If suppression ends inside
    // an open phase, the graph is therefore Deferred again, not Normal.
    changeState(QVStateBit::Deferred, m_phaseDepth > 0 && !hasState(QVStateBit::Suppressed));
}

void QVDGraph::preChange() {
    // Phases nest, and just the outermost one reaches the members.
    if (m_phaseDepth++ > 0)
        return;
    updateStateBits();
    forNodesAndEdges(*this, [](QVGraphObject& member) { member.preChange(); });
}

void QVDGraph::postChange() {
    // A call without a matching preChange is ignored. After two calls of preChange, the first
    // postChange lowers the depth to 1 and the second ends the phase.
    if (m_phaseDepth == 0 || --m_phaseDepth > 0)
        return;
    // Gathers the changes of all members until the end of this method. The state bits are updated
    // before the members are told, so that they no longer find the graph deferred.
    const QVEditBatch batch;
    updateStateBits();
    forNodesAndEdges(*this, [](QVGraphObject& member) { member.postChange(); });
    contentsChanged();
}

void QVDGraph::suppress(bool on) {
    // Has to precede updateStateBits, which reads this bit.
    changeState(QVStateBit::Suppressed, on);
    updateStateBits();
    contentsChanged();
}

void QVDGraph::setEdgeDragFlags(bool holdGeometry, bool holdChangeMarks) {
    m_holdsGeometry = holdGeometry;
    m_holdsChangeMarks = holdChangeMarks;
    contentsChanged();
}

// Settings.

void QVDGraph::layoutStyle(QVELayoutStyle style) {
    // The exchange runs only for None or a known style, so any other value leaves the setting
    // alone.
    if ((style == QVELayoutStyle::None || QVTailorSet::isStyle(style)) && std::exchange(m_layoutStyle, style) != style)
        aboutToChange();
}

bool QVDGraph::hasTailor(QVELayoutStyle style) const {
    // The current layout style counts even before its tailor has been made.
    return QVTailorSet::isStyle(style) && (style == m_layoutStyle || m_tailors.find(style));
}

void QVDGraph::undirected(bool on) {
    changeState(QVStateBit::Undirected, on);
    aboutToChange();
}

void QVDGraph::multiEdgeSpacing(LONG spacing) {
    spacing = std::max(spacing, 0);
    // The new spacing must be stored before the loop below, where the edges read it back.
    if (std::exchange(m_multiEdgeSpacing, spacing) == spacing)
        return;
    const QVEditBatch batch;
    for (QVDEdge* edge : edges()) {
        // Loops take their reach from the spacing: one of rank 2 reaches 16 + 20 = 36 beyond its
        // node at a spacing of 20. Loops with bends of their own keep them, and parallel edges
        // keep their lanes until spreadParallel runs.
        if (edge->isLoop())
            edge->updateEnds();
    }
    aboutToChange();
}

} // namespace qv
