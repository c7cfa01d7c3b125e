/*
 * Keeps the rectangles of a graph's members and a quad tree made on demand, and answers rectangle
 * queries from them. Changes come in through `update` and `remove`, which take a step for an
 * object and its labels and then mark the measured extents stale; readers go through `measure` and
 * `tree`, which make up what is lacking. Intergraph edges sit in one shared index in world
 * coordinates, so a step knows two indexes: the one that holds the object and the one in whose
 * coordinates its box is given. The shared tree is only right for an owner once `follow` has run
 * for it, so that comes before each read.
 */
#include "toolkit/graph/QVGraphIndex.h"

#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {
namespace {

/// Below this many nodes and edges, walking the lists is as fast as a tree.
constexpr LONG kMembersForTree = 32;
/// Enough to tell any two positions apart.
constexpr LONG kTreeDepth = 32;
// The top is the greater y, as `reachesEdgeOf` also has it, so this spans all coordinates.
constexpr QVRect kEverywhere{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN};

// No rectangle means nothing met so far: the first box becomes the result and is not joined with
// an empty rectangle at the origin.
std::optional<QVRect> enclosing(const std::optional<QVRect>& rect, const QVRect& other) {
    return rect ? rect->enclosing(other) : other;
}

// Touching counts, since a box flush with a side may be the one that holds that side out. In a
// cover from 0 to 100 both ways, a box from 10 to 100 reaches the edge and one from 10 to 90 does
// not.
bool reachesEdgeOf(const QVRect& cover, const QVRect& box) {
    return box.left <= cover.left || box.right >= cover.right || box.top >= cover.top || box.bottom <= cover.bottom;
}

// Null for a node, a node label or a graph label, which therefore never go to the shared index.
const QVDEdge* edgeOf(const QVGraphObject& object) {
    if (object.kind() == QVObjectKind::Edge)
        return static_cast<const QVDEdge*>(&object);
    return object.kind() == QVObjectKind::EdgeLabel ? static_cast<const QVEdgeLabel&>(object).ownerEdge() : nullptr;
}

void appendWithLabels(QVGraphObject& member, std::vector<QVGraphObject*>& objects) {
    objects.push_back(&member);
    for (QVLabel* label : QVGraphStructure::labelsOf(member).as<QVLabel>())
        objects.push_back(label);
}

void sortIntoKinds(QVGraphObject& object, QVQueryResult& result) {
    switch (object.kind()) {
    case QVObjectKind::Node: result.nodes.push_back(static_cast<QVDNode*>(&object)); break;
    case QVObjectKind::Edge: {
        auto* const edge = static_cast<QVDEdge*>(&object);
        (edge->isIntergraph() ? result.intergraphEdges : result.edges).push_back(edge);
        break;
    }
    case QVObjectKind::NodeLabel: result.nodeLabels.push_back(static_cast<QVNodeLabel*>(&object)); break;
    // What is left must be an edge label, as the cast is unchecked. `query` adds graph labels by
    // itself and never passes them here.
    default: {
        auto* const label = static_cast<QVEdgeLabel*>(&object);
        (label->ownerEdge()->isIntergraph() ? result.intergraphEdgeLabels : result.edgeLabels).push_back(label);
    }
    }
}

} // namespace

// A label sorts with its owner. Objects of different lists may mingle: `sortIntoKinds` tells them apart.
void QVGraphIndex::sortInListOrder(std::vector<QVGraphObject*>& objects) {
    const auto rank = [](const QVGraphObject* object) {
        const bool isMember = object->m_pOwner->kind() == QVObjectKind::Graph;
        // A node of order 7 ranks as (7, 7) and its label of order 2 as (7, 2). The label comes
        // before its owner, which does no harm because the two end up in different lists.
        return std::pair(isMember ? object->m_order : object->m_pOwner->m_order, object->m_order);
    };
    std::sort(objects.begin(), objects.end(), [&rank](auto* a, auto* b) { return rank(a) < rank(b); });
}

void QVGraphIndex::Reaches::set(const QVGraphObject& object, LONG reach) {
    // The old reach goes first, so an object is counted once however often it is set. A reach of
    // zero is not kept: `widest` gives 0 when there are no entries.
    drop(object);
    if (reach <= 0)
        return;
    ofObject.emplace(&object, reach);
    ++counts[reach];
}

void QVGraphIndex::Reaches::drop(const QVGraphObject& object) {
    const auto found = ofObject.find(&object);
    if (found == ofObject.end())
        return;
    const auto count = counts.find(found->second);
    // A length that nobody has any more must leave the map, because `widest` reads the last key
    // without looking at its count. With reaches 3, 3 and 8, dropping the 8 brings the widest down
    // to 3.
    if (--count->second == 0)
        counts.erase(count);
    ofObject.erase(found);
}

void QVGraphIndex::Cover::add(const QVRect& box) {
    // A loose rectangle is measured from nothing in `ownedExtent`, so growing it now would be lost
    // work.
    if (!isLoose)
        rect = enclosing(rect, box);
}

// Only marks the cover. A box strictly inside leaves the rectangle as it is, since other boxes
// hold out all four sides.
void QVGraphIndex::Cover::drop(const std::optional<QVRect>& box) {
    if (!box || !rect || reachesEdgeOf(*rect, *box))
        isLoose = true;
}

QVGraphIndex& QVGraphIndex::of(const QVDGraph& graph) {
    return *graph.m_pIndex;
}

bool QVGraphIndex::isShared() const {
    return m_graph.isIntergraphGraph();
}

QVGraphIndex* QVGraphIndex::sharedIndexFor(const QVGraphObject& object) {
    const QVDEdge* const edge = edgeOf(object);
    return edge && edge->isIntergraph() ? edge->ownerGraph()->m_pIndex.get() : nullptr;
}

QVGraphIndex* QVGraphIndex::sharedIndex() const {
    const QVDEdge* const edge = m_graph.intergraphEdges().first();
    return edge ? edge->ownerGraph()->m_pIndex.get() : nullptr;
}

// Following changes.

void QVGraphIndex::update(QVGraphObject& object) {
    apply(&QVGraphIndex::place, object);
}

void QVGraphIndex::remove(QVGraphObject& object) {
    apply(&QVGraphIndex::unplace, object);
}

// Leaves the tree and the measured extents alone, as neither depends on the reach.
void QVGraphIndex::updateReach(const QVGraphObject& object) {
    if (!object.isViewable())
        return;
    QVGraphIndex* const shared = sharedIndexFor(object);
    (shared ? *shared : of(*object.coordinateGraph())).m_reaches.set(object, object.pixelReach());
}

/// A graph label is not in the tree, and a tree that has lost its last object goes: placing leaves none empty.
void QVGraphIndex::apply(Step step, QVGraphObject& object) {
    // `remove` has to be called while the object is still owned and shown. Once it is hidden or
    // detached this returns early, and the tree and the reaches would keep it.
    if (!object.isViewable())
        return;
    QVGraphIndex& owner = of(*object.coordinateGraph());
    QVGraphIndex* const shared = sharedIndexFor(object);
    // For an intergraph edge the home is the intergraph graph's index and the owner that of the
    // graph that draws it; for everything else both are the same.
    QVGraphIndex& home = shared ? *shared : owner;
    if (object.kind() != QVObjectKind::GraphLabel) {
        (home.*step)(object, owner);
        for (QVLabel* label : QVGraphStructure::labelsOf(object).as<QVLabel>())
            (home.*step)(*label, owner);
        if (home.m_pTree && home.m_pTree->count() == 0)
            home.dropTree();
    }
    // The owner is marked even when the shared index holds the object, because its extent takes in
    // the intergraph edges that it owns.
    owner.changed();
    if (shared)
        shared->changed();
}

/// In the intergraph graph's index the owner keeps the rectangle around what it owns: the tree tells it where an
/// object was, and without a tree it measures again.
void QVGraphIndex::place(QVGraphObject& object, QVGraphIndex& owner) {
    m_reaches.set(object, object.pixelReach());
    const QVRect box = boxOf(object);
    if (!isShared()) {
        if (m_pTree)
            m_pTree->place(object, box);
        return;
    }
    // The old box is read before the tree gets the new one, which would overwrite it. An object
    // that is new to the tree has no old box, and the cover just grows.
    if (!m_pTree) {
        owner.m_owned.drop(std::nullopt);
    } else if (const std::optional<QVRect> was = m_pTree->boxOf(object)) {
        // The tree has world positions and the cover local ones: a left side at 130, entered with
        // an origin at 100, is 30 for the owner.
        owner.m_owned.drop(was->translated(-owner.m_placedOrigin));
    }
    owner.m_owned.add(box);
    // Uses the recorded origin even if the graph has moved since. All entries of an owner thus
    // share one offset, and `follow` can tell from it whether they are out of date.
    if (m_pTree)
        m_pTree->place(object, box.translated(owner.m_placedOrigin));
}

void QVGraphIndex::unplace(QVGraphObject& object, QVGraphIndex& owner) {
    m_reaches.drop(object);
    if (!isShared()) {
        if (m_pTree)
            m_pTree->remove(object);
        return;
    }
    // Has to be asked before the removal, after which the tree no longer knows the box.
    std::optional<QVRect> was = m_pTree ? m_pTree->boxOf(object) : std::nullopt;
    if (m_pTree)
        m_pTree->remove(object);
    owner.m_owned.drop(was ? std::optional(was->translated(-owner.m_placedOrigin)) : std::nullopt);
}

/// Where the graph's origin is in the world, as its members report it but for previews: a graph that is not shown has
/// its own coordinates.
QVPoint QVGraphIndex::worldOriginOf(const QVDGraph& graph) {
    QVPoint origin;
    // Adds up the origins outwards and stops at the first graph that is not shown. A graph at (10,
    // 5) nested in one at (100, 50) gives (110, 55) when both are shown.
    for (const QVDGraph* shown = &graph; shown && shown->isShown(); shown = shown->nestedWithinGraph())
        origin += shown->m_origin;
    return origin;
}

void QVGraphIndex::follow(QVGraphIndex& owner) {
    const QVPoint origin = worldOriginOf(owner.m_graph);
    // The new origin is recorded even without a tree, so that `tree` enters the boxes with it when
    // it builds one.
    if (std::exchange(owner.m_placedOrigin, origin) == origin || !m_pTree)
        return;
    for (QVGraphObject* object : owner.ownedIntergraphContents())
        m_pTree->place(*object, boxOf(*object).translated(origin));
}

void QVGraphIndex::followAll() {
    const QVDGraphManager* const manager = m_graph.ownerGraphManager();
    if (!manager)
        return;
    for (const QVDGraph* graph : manager->graphs()) {
        // A graph passed over here keeps its old origin. That is put right by the first `follow`
        // after it has come to own an intergraph edge.
        if (!graph->intergraphEdges().isEmpty())
            follow(of(*graph));
    }
}

void QVGraphIndex::changed() {
    m_isMeasured = false;
    m_graph.contentsChanged();
}

// What the graph holds.

QVRect QVGraphIndex::boxOf(const QVGraphObject& object) {
    if (object.kind() == QVObjectKind::Edge)
        return static_cast<const QVDEdge&>(object).pathBounds(QVSpace::Local);
    // Anything but an edge or a node is taken for a label, graph labels included.
    if (object.kind() != QVObjectKind::Node)
        return static_cast<const QVLabel&>(object).textRect(QVSpace::Local);
    const auto& node = static_cast<const QVDNode&>(object);
    QVRect box = node.box(QVSpace::Local);
    // Connectors may stick out of their node and are not entered on their own, so the node has to
    // be found under them too.
    for (const QVConnector* connector : node.connectors())
        box = box.enclosing(connector->box(QVSpace::Local));
    return box;
}

QVRect QVGraphIndex::treeBox(const QVGraphObject& object) const {
    const QVRect box = boxOf(object);
    // Relies on the origin recorded by `follow`, so callers bring that up to date first.
    return isShared() ? box.translated(of(*object.coordinateGraph()).m_placedOrigin) : box;
}

std::vector<QVGraphObject*> QVGraphIndex::ownContents() const {
    std::vector<QVGraphObject*> objects;
    if (m_graph.isHideGraph())
        return objects;
    for (const QVDList* list : std::initializer_list<const QVDList*>{&m_graph.nodes(), &m_graph.edges()}) {
        for (QVGraphObject* member : list->as<QVGraphObject>()) {
            // An intergraph edge that is not viewable may have no graph that draws it, and
            // `treeBox` needs that graph for its origin.
            if (!isShared() || member->isViewable())
                appendWithLabels(*member, objects);
        }
    }
    return objects;
}

std::vector<QVGraphObject*> QVGraphIndex::ownedIntergraphContents() const {
    std::vector<QVGraphObject*> objects;
    for (QVDEdge* edge : m_graph.intergraphEdges())
        appendWithLabels(*edge, objects);
    return objects;
}

std::vector<QVGraphObject*> QVGraphIndex::contents() const {
    std::vector<QVGraphObject*> objects = ownContents();
    const std::vector<QVGraphObject*> owned = ownedIntergraphContents();
    objects.insert(objects.end(), owned.begin(), owned.end());
    return objects;
}

// Extents. The intergraph graph's own is measured afresh each time: it moves with the graphs, and nothing draws it.

void QVGraphIndex::measure() {
    if (m_isMeasured && !isShared())
        return;
    if (isShared())
        followAll();
    if (tree()) {
        m_contentExtent = m_pTree->extent();
    } else {
        m_contentExtent.reset();
        for (const QVGraphObject* object : ownContents())
            m_contentExtent = enclosing(m_contentExtent, treeBox(*object));
    }
    if (const std::optional<QVRect> owned = ownedExtent())
        m_contentExtent = enclosing(m_contentExtent, *owned);
    // Graph labels are added only after the content extent is fixed. They are placed around that
    // extent, and would push it outwards if they were part of it.
    m_extent = m_contentExtent;
    for (const QVGraphLabel* label : m_graph.labels())
        m_extent = enclosing(m_extent, boxOf(*label));
    m_isMeasured = true;
}

std::optional<QVRect> QVGraphIndex::ownedExtent() {
    // Clearing the flag lets `add` grow the rectangle again from here on. With no objects left the
    // result is empty.
    if (std::exchange(m_owned.isLoose, false)) {
        m_owned.rect.reset();
        for (const QVGraphObject* object : ownedIntergraphContents())
            m_owned.rect = enclosing(m_owned.rect, boxOf(*object));
    }
    return m_owned.rect;
}

std::optional<QVRect> QVGraphIndex::contentExtent() {
    measure();
    return m_contentExtent;
}

std::optional<QVRect> QVGraphIndex::extent() {
    measure();
    return m_extent;
}

void QVGraphIndex::updateLabelFrame() {
    if (isLabelFrameCurrent())
        return;
    m_labelFrame = contentExtent().value_or(QVRect{});
    // Has to follow `contentExtent`, which marks the extents as measured. The labels are placed
    // around the new frame, so the extent that includes them is stale again.
    changed();
}

// Queries.

QVQueryResult QVGraphIndex::query(const QVRect& localRect) {
    if (isShared())
        followAll();
    std::vector<QVGraphObject*> found;
    if (tree()) {
        m_pTree->collect(localRect, found);
        // The tree yields objects in its own order; sorting makes the result the same as that of
        // the list walk below.
        sortInListOrder(found);
    } else {
        found = ownContents();
        std::erase_if(found, [&](const QVGraphObject* object) { return !treeBox(*object).intersects(localRect); });
    }

    QVQueryResult result;
    for (QVGraphObject* object : found)
        sortIntoKinds(*object, result);
    for (QVGraphObject* object : ownedIntergraphQuery(localRect))
        sortIntoKinds(*object, result);
    for (QVGraphLabel* label : m_graph.labels()) {
        if (boxOf(*label).intersects(localRect))
            result.graphLabels.push_back(label);
    }
    return result;
}

/// The shared tree holds the intergraph edges of all graphs. A graph that owns few of them, or that is asked for all of
/// them, walks its own list instead.
std::vector<QVGraphObject*> QVGraphIndex::ownedIntergraphQuery(const QVRect& localRect) {
    QVGraphIndex* const shared = sharedIndex();
    if (!shared)
        return {};
    const std::optional<QVRect> owned = ownedExtent();
    // When the rectangle holds everything owned, each edge is a hit and the shared tree could
    // leave nothing out.
    const bool isWhole = owned && localRect.contains(*owned);
    std::vector<QVGraphObject*> found;
    // The tree is asked for last because asking may build it. With 31 intergraph edges the list is
    // walked, with 32 the tree is used.
    if (!isWhole && m_graph.intergraphEdges().count() >= kMembersForTree && shared->tree()) {
        // Must come before the next line, which shifts the rectangle by the origin that this call
        // brings up to date.
        shared->follow(*this);
        shared->m_pTree->collect(localRect.translated(m_placedOrigin), found);
        std::erase_if(found, [this](const QVGraphObject* object) { return object->coordinateGraph() != &m_graph; });
        sortInListOrder(found);
    } else {
        found = ownedIntergraphContents();
        std::erase_if(found, [&](const QVGraphObject* object) { return !boxOf(*object).intersects(localRect); });
    }
    return found;
}

// An upper bound: with 4 here and 9 in the shared index the answer is 9, even if the edge with
// that reach belongs to another graph.
LONG QVGraphIndex::widestReach() const {
    const QVGraphIndex* const shared = sharedIndex();
    return std::max(m_reaches.widest(), shared ? shared->m_reaches.widest() : 0);
}

QVQTree* QVGraphIndex::tree() {
    if (m_pTree && m_pTree->isWasteful())
        dropTree();
    const LONG members = m_graph.nodes().count() + m_graph.edges().count();
    // The threshold only holds back building. A tree made at 32 members is still returned at 20,
    // until it is found wasteful. Labels do not count as members.
    if (m_pTree || members < kMembersForTree || m_graph.isHideGraph())
        return m_pTree;

    if (isShared())
        followAll();
    const std::vector<QVGraphObject*> objects = ownContents();
    // The lists can be long and still give no objects, when no intergraph edge is viewable; then
    // no tree is made, since an empty one counts as a fault.
    m_pTree = objects.empty() ? nullptr : m_graph.newQuadTree(kTreeDepth);
    if (m_pTree) {
        m_pTree->start(treeBox(*objects.front()));
        for (QVGraphObject* object : objects) {
            m_pTree->place(*object, treeBox(*object));
            m_reaches.set(*object, object->pixelReach());
        }
    }
    return m_pTree;
}

void QVGraphIndex::dropTree() {
    // The member is cleared before the call, and the reference that the exchange returns holds the
    // tree until the call is over.
    if (m_pTree)
        std::exchange(m_pTree, nullptr)->abandon();
}

std::optional<QVIndexFault> QVGraphIndex::findFault() {
    if (isShared())
        followAll();
    // May build the tree, so the check can change the index that it looks at.
    QVQTree* const tree = this->tree();
    const std::vector<QVGraphObject*> own = ownContents();
    std::optional<QVRect> extent;
    for (const QVGraphObject* object : own) {
        const QVRect box = treeBox(*object);
        extent = enclosing(extent, box);
        if (tree && tree->boxOf(*object) != box)
            return QVIndexFault{object, "not where the quad tree has it"};
        if (object->pixelReach() > m_reaches.widest())
            return QVIndexFault{object, "reaches further than its index knows"};
    }
    for (const QVGraphObject* object : ownedIntergraphContents()) {
        extent = enclosing(extent, boxOf(*object));
        // These edges have their reach in the shared index, so it is compared with the widest of
        // both.
        if (object->pixelReach() > widestReach())
            return QVIndexFault{object, "reaches further than its index knows"};
    }
    if (contentExtent() != extent)
        return QVIndexFault{&m_graph, "its extent is stale"};
    if (!tree)
        return std::nullopt;
    if (own.empty())
        return QVIndexFault{&m_graph, "empty, but has a quad tree"};
    std::vector<QVGraphObject*> found;
    tree->collect(kEverywhere, found);
    // The loop above found each own object in the tree, so equal numbers mean that nothing else is
    // in it.
    if (found.size() != own.size() || tree->count() != own.size())
        return QVIndexFault{&m_graph, "its quad tree has other objects than it has"};
    return std::nullopt;
}

} // namespace qv
