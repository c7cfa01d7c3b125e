/*
 * Implements an edge: its ends, its route, its labels, and the objects that stand for its segments
 * and bends. What many edges can do without lies in `Extras`, which `extras` creates on the first
 * write, while readers test the pointer and fall back to a default. Path objects are likewise made
 * on first request and from then on kept in step with the bends. Edits of the route end in
 * `bendsEdited`, which announces the change and fits the ends again.
 */
#include "toolkit/graph/QVDEdge.h"

#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {
namespace {

constexpr QVStateBit unclippedBit(QVEdgeEnd end) {
    // The bits hold the negative, so an edge with neither bit is clipped at both ends.
    return end == QVEdgeEnd::Source ? QVStateBit::SourceUnclipped : QVStateBit::TargetUnclipped;
}

} // namespace

QVDEdge::QVDEdge(QVFactory* factory) : QVTailoredObject(QVObjectKind::Edge, factory) {}

QVDEdge::~QVDEdge() {
    if (!m_pExtras)
        return;
    QVGraphStructure::releaseAll(m_pExtras->labels);
    dropPathObjects();
}

QVDEdge::Extras& QVDEdge::extras() {
    if (!m_pExtras)
        m_pExtras = std::make_unique<Extras>();
    return *m_pExtras;
}

void QVDEdge::copyFrom(const QVDEdge& source, QVCopy what) {
    if (&source == this)
        return;
    const QVEditBatch batch;
    copyBase(source, {QVStateBit::SourceUnclipped, QVStateBit::TargetUnclipped, QVStateBit::Curved});
    // The qualified call stays with this class's setter, even if a derived class overrides it.
    QVDEdge::name(source.name());
    m_routingStyle = source.m_routingStyle;
    m_tailors.copyFrom(source.m_tailors, *this);
    for (const QVEdgeEnd end : kBothEnds)
        at(end).point = source.at(end).point;
    QVGraphStructure::restoreRoute(*this, source.ownRouteShape(), nullptr);
    if (what == QVCopy::WithMembers)
        QVGraphStructure::copyLabels(source, *this);
}

Ref<QVDEdge> QVDEdge::clone(QVCopy what) const {
    return cloneWith(ownerFactory(), &QVFactory::newEdge, *this, what);
}

const String& QVDEdge::name() const {
    // Static, so that the returned reference stays valid for an edge without extras.
    static const String none;
    return m_pExtras ? m_pExtras->name : none;
}

void QVDEdge::name(StringView text) {
    // An equal name returns before `extras` would allocate anything, and no change is announced.
    if (text == name())
        return;
    extras().name = text;
    aboutToChange();
}

QVDGraph* QVDEdge::ownerGraph() const {
    return static_cast<QVDGraph*>(owner());
}

// Ends.

QVDNode* QVDEdge::actualNode(QVEdgeEnd end) const {
    // When another node stands in for an end, the real one is kept in the extras; otherwise the
    // shown node is the real one.
    QVDNode* const replaced = m_pExtras ? m_pExtras->ends[indexOf(end)].actualNode : nullptr;
    return replaced ? replaced : node(end);
}

bool QVDEdge::hasStandIn() const {
    return m_pExtras && m_pExtras->ownRoute;
}

QVConnector* QVDEdge::connector(QVEdgeEnd end) const {
    return m_pExtras ? m_pExtras->ends[indexOf(end)].connector : nullptr;
}

void QVDEdge::setConnector(QVEdgeEnd end, QVConnector* connector) {
    if (connector && (!connector->isOwned() || connector->ownerNode() != actualNode(end)))
        connector = nullptr;
    if (connector == this->connector(end))
        return;
    extras().ends[indexOf(end)].connector = connector;
    aboutToChange();
    updateEnds();
}

bool QVDEdge::isClipped(QVEdgeEnd end) const {
    return !hasState(unclippedBit(end));
}

void QVDEdge::isClipped(QVEdgeEnd end, bool on) {
    changeState(unclippedBit(end), !on);
    aboutToChange();
    refit();
}

// Segments and bends as objects.

void QVDEdge::makePathObjects() {
    Extras& extras = this->extras();
    // A route has at least one segment, so an empty list means that the objects have not been
    // made.
    if (!extras.segments.empty())
        return;
    // The new slots are null until `completePathObjects` fills them.
    extras.segments.resize(bends().size() + 1);
    extras.bendObjects.resize(bends().size());
    completePathObjects();
}

/// Makes the objects that are missing, and tells each its place.
void QVDEdge::completePathObjects() {
    const auto complete = [this](auto& objects, auto make) {
        // Goes over all slots, not just the empty ones, because an insertion or a removal shifts
        // the index of everything behind it.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (!objects[i])
                objects[i] = make();
            QVGraphStructure::assignOwner(*objects[i], this);
            objects[i]->m_index = i;
        }
    };
    complete(m_pExtras->bendObjects, [this] { return makeRef<QVPNode>(ownerFactory()); });
    complete(m_pExtras->segments, [this] {
        // Without a factory, or when it answers null, a plain segment is made, so no slot stays
        // empty.
        const Ref<QVPEdge> made = ownerFactory() ? ownerFactory()->newPEdge() : nullptr;
        return made ? made : makeRef<QVPEdge>();
    });
}

void QVDEdge::dropPathObjects() {
    // The list is emptied before the owners are cleared. An object that is still referenced
    // elsewhere lives on without an owner. Needs the extras to exist.
    for (const Ref<QVPEdge>& segment : std::exchange(m_pExtras->segments, {}))
        QVGraphStructure::assignOwner(*segment, nullptr);
    for (const Ref<QVPNode>& bend : std::exchange(m_pExtras->bendObjects, {}))
        QVGraphStructure::assignOwner(*bend, nullptr);
}

QVPEdge* QVDEdge::segment(std::size_t index) {
    // The index may equal the number of bends, because there is one segment more than bends.
    if (index > bends().size())
        return nullptr;
    makePathObjects();
    return m_pExtras->segments[index];
}

QVPNode* QVDEdge::bend(std::size_t index) {
    if (index >= bends().size())
        return nullptr;
    makePathObjects();
    return m_pExtras->bendObjects[index];
}

QVPNode* QVDEdge::insertBend(QVPEdge* segment, QVPoint point, QVSpace space) {
    // A segment owned by this edge also implies that the extras exist.
    if (!segment || segment->owner() != this)
        return nullptr;
    const auto index = static_cast<std::ptrdiff_t>(segment->index());
    Extras& extras = *m_pExtras;
    extras.route.bends.insert(extras.route.bends.begin() + index, point - originIn(space));
    // The given segment keeps the part before the new bend, and a new one takes the part after it.
    // Inserting on segment 1 of bends a, b gives a, new, b, and the new segment gets index 2.
    extras.bendObjects.emplace(extras.bendObjects.begin() + index);
    extras.segments.emplace(extras.segments.begin() + index + 1);
    completePathObjects();
    // The reference keeps the new bend alive while the edit is announced.
    const Ref<QVPNode> made = extras.bendObjects[segment->index()];
    bendsEdited();
    return ifOwned(made);
}

bool QVDEdge::removeBend(QVPNode* bend) {
    if (!bend || bend->owner() != this)
        return false;
    // Read first, since erasing the bend below may drop the last reference to it.
    const auto index = static_cast<std::ptrdiff_t>(bend->index());
    Extras& extras = *m_pExtras;
    // The segment behind the bend goes with it, and the one before it then reaches on to the next
    // point. Removing bend 0 of 2 drops segment 1, and the old segment 2 becomes segment 1.
    QVGraphStructure::assignOwner(*extras.segments[bend->index() + 1], nullptr);
    QVGraphStructure::assignOwner(*bend, nullptr);
    extras.route.bends.erase(extras.route.bends.begin() + index);
    extras.bendObjects.erase(extras.bendObjects.begin() + index);
    extras.segments.erase(extras.segments.begin() + index + 1);
    completePathObjects();
    bendsEdited();
    return true;
}

void QVDEdge::moveBend(std::size_t index, QVPoint localPoint) {
    // The index must be that of an existing bend; it is not checked here.
    m_pExtras->route.bends[index] = localPoint;
    bendsEdited();
}

/// The bends are the user's from now on, also those of a loop.
void QVDEdge::bendsEdited() {
    m_pExtras->route.loopRank = 0;
    aboutToChange();
    refit();
}

// Labels.

const QVEdgeLabelDList& QVDEdge::labels() const {
    // Reading creates no list, unlike `labelList`, which also makes the extras if need be.
    return listOrNone(m_pExtras ? m_pExtras->labels.get() : nullptr);
}

QVEdgeLabelDList& QVDEdge::labelList() {
    return memberList(extras().labels);
}

QVEdgeLabel* QVDEdge::newLabel(StringView text) {
    return static_cast<QVEdgeLabel*>(QVGraphStructure::newLabel(*this, text));
}

QVEdgeLabel* QVDEdge::insertLabel(QVEdgeLabel* label) {
    return QVGraphStructure::insertLabel(*this, label, labelList()) ? label : nullptr;
}

bool QVDEdge::removeLabel(QVEdgeLabel* label) {
    return QVGraphStructure::removeLabel(*this, label, labelList());
}

} // namespace qv
