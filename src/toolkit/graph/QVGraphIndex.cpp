#include "toolkit/graph/QVGraphIndex.h"

#include "toolkit/graph/QVGraphStructure.h"

namespace qv {
namespace {

/// Below this many nodes and edges, walking the lists is as fast as a tree.
constexpr LONG kMembersForTree = 32;
/// Enough to tell any two positions apart.
constexpr LONG kTreeDepth = 32;

std::optional<QVRect> enclosing(const std::optional<QVRect>& rect, const QVRect& other) {
    return rect ? rect->enclosing(other) : other;
}

std::optional<QVRect> extentOf(const std::vector<QVGraphObject*>& objects) {
    std::optional<QVRect> extent;
    for (const QVGraphObject* object : objects)
        extent = enclosing(extent, QVGraphIndex::boxOf(*object));
    return extent;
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
    default: {
        auto* const label = static_cast<QVEdgeLabel*>(&object);
        (label->ownerEdge()->isIntergraph() ? result.intergraphEdgeLabels : result.edgeLabels).push_back(label);
    }
    }
}

} // namespace

QVGraphIndex& QVGraphIndex::of(const QVDGraph& graph) {
    return *graph.m_pIndex;
}

void QVGraphIndex::update(QVGraphObject& object) {
    if (!object.isViewable())
        return;
    QVGraphIndex& index = *object.coordinateGraph()->m_pIndex;
    if (index.m_pTree && object.kind() != QVObjectKind::GraphLabel) {
        index.m_pTree->place(object, boxOf(object));
        for (QVLabel* label : QVGraphStructure::labelsOf(object).as<QVLabel>())
            index.m_pTree->place(*label, boxOf(*label));
    }
    index.changed();
}

void QVGraphIndex::remove(QVGraphObject& object) {
    if (!object.isViewable())
        return;
    QVGraphIndex& index = *object.coordinateGraph()->m_pIndex;
    if (index.m_pTree) {
        index.m_pTree->remove(object);
        for (QVLabel* label : QVGraphStructure::labelsOf(object).as<QVLabel>())
            index.m_pTree->remove(*label);
        if (index.m_pTree->count() == 0)
            index.dropTree();
    }
    index.changed();
}

QVRect QVGraphIndex::boxOf(const QVGraphObject& object) {
    if (object.kind() == QVObjectKind::Edge)
        return static_cast<const QVDEdge&>(object).pathBounds(QVSpace::Local);
    if (object.kind() != QVObjectKind::Node)
        return static_cast<const QVLabel&>(object).textRect(QVSpace::Local);
    const auto& node = static_cast<const QVDNode&>(object);
    QVRect box = node.box(QVSpace::Local);
    for (const QVConnector* connector : node.connectors())
        box = box.enclosing(connector->box(QVSpace::Local));
    return box;
}

void QVGraphIndex::changed() {
    m_isMeasured = false;
    m_graph.contentsChanged();
}

std::vector<QVGraphObject*> QVGraphIndex::contents() const {
    std::vector<QVGraphObject*> objects;
    if (m_graph.isOwnerOf())
        return objects;
    for (const QVDList* list :
         std::initializer_list<const QVDList*>{&m_graph.nodes(), &m_graph.edges(), &m_graph.intergraphEdges()}) {
        for (QVGraphObject* member : list->as<QVGraphObject>()) {
            objects.push_back(member);
            for (QVLabel* label : QVGraphStructure::labelsOf(*member).as<QVLabel>())
                objects.push_back(label);
        }
    }
    return objects;
}

void QVGraphIndex::measure() {
    if (m_isMeasured)
        return;
    m_contentExtent = tree() ? m_pTree->extent() : extentOf(contents());
    m_extent = m_contentExtent;
    for (const QVGraphLabel* label : m_graph.labels())
        m_extent = enclosing(m_extent, boxOf(*label));
    m_isMeasured = true;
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
    changed();
}

QVQueryResult QVGraphIndex::query(const QVRect& localRect) {
    std::vector<QVGraphObject*> found;
    if (tree()) {
        m_pTree->collect(localRect, found);
        // A label sorts with its owner. Objects of different lists may mingle: they are told apart below.
        const auto rank = [](const QVGraphObject* object) {
            const bool isMember = object->m_pOwner->kind() == QVObjectKind::Graph;
            return std::pair(isMember ? object->m_order : object->m_pOwner->m_order, object->m_order);
        };
        std::sort(found.begin(), found.end(), [&rank](auto* a, auto* b) { return rank(a) < rank(b); });
    } else {
        found = contents();
        std::erase_if(found, [&](const QVGraphObject* object) { return !boxOf(*object).intersects(localRect); });
    }

    QVQueryResult result;
    for (QVGraphObject* object : found)
        sortIntoKinds(*object, result);
    for (QVGraphLabel* label : m_graph.labels()) {
        if (boxOf(*label).intersects(localRect))
            result.graphLabels.push_back(label);
    }
    return result;
}

QVQTree* QVGraphIndex::tree() {
    if (m_pTree && m_pTree->isWasteful())
        dropTree();
    const LONG members = m_graph.nodes().count() + m_graph.edges().count() + m_graph.intergraphEdges().count();
    if (m_pTree || members < kMembersForTree || m_graph.isOwnerOf())
        return m_pTree;

    m_pTree = m_graph.newQuadTree(kTreeDepth);
    if (m_pTree) {
        const std::vector<QVGraphObject*> objects = contents();
        m_pTree->start(boxOf(*objects.front()));
        for (QVGraphObject* object : objects)
            m_pTree->place(*object, boxOf(*object));
    }
    return m_pTree;
}

void QVGraphIndex::dropTree() {
    if (m_pTree)
        std::exchange(m_pTree, nullptr)->abandon();
}

} // namespace qv
