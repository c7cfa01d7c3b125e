// How nodes, edges, connectors and labels are written to a graph file, and read from one.

#include "toolkit/graph/QVGraphFields.h"
#include "toolkit/graph/QVGraphIndex.h"
#include "toolkit/graph/QVGraphReading.h"
#include "toolkit/util/oml/QVOMLAttribute.h"
#include "toolkit/util/oml/QVOMLFile.h"

namespace qv {
namespace {

using Role = QVGraphStructure::Role;

/// In the order of `QVObjectKind`. The pieces of a route are no objects of a file.
constexpr std::array<StringView, 10> kKindNames{u"graphmanager", u"graph",      u"node",      u"edge",
                                                u"connector",    u"graphLabel", u"nodeLabel", u"edgeLabel"};

/// A bit of the state word that is stored, when it differs from that of a new object.
struct StoredFlag {
    // A row applies to this kind alone, so a flag that several kinds share, such as
    // `repositioned`, needs a row for each.
    QVObjectKind kind;
    StringView name;
    QVStateBit bit;
    // Has to agree with the state that a new object begins with. A flag with this value is not
    // written, and reading then leaves the new object's bit alone. A connector therefore stores
    // `shown` only when it is hidden.
    bool initial = false;
};

// Writing and reading both go through this table, so a new row is enough to store another bit. The
// names are part of the file format: a renamed one is no longer found in existing files.
constexpr StoredFlag kStoredFlags[] = {
    {QVObjectKind::Graph, u"undirected", QVStateBit::Undirected},
    {QVObjectKind::Graph, u"disableIntergraphEdgeConnection", QVStateBit::DisableIntergraphEdges},
    {QVObjectKind::Graph, u"disableNeedsSaving", QVStateBit::DisableNeedsSaving},
    {QVObjectKind::Graph, u"disableNeedsLayout", QVStateBit::DisableNeedsLayout},
    {QVObjectKind::Node, u"forceClipping", QVStateBit::ForceClipping},
    {QVObjectKind::Edge, u"hidden", QVStateBit::HiddenByRequest},
    {QVObjectKind::Edge, u"sourceUnclipped", QVStateBit::SourceUnclipped},
    {QVObjectKind::Edge, u"targetUnclipped", QVStateBit::TargetUnclipped},
    {QVObjectKind::Edge, u"curved", QVStateBit::Curved},
    {QVObjectKind::Connector, u"shown", QVStateBit::Shown, true},
    {QVObjectKind::Connector, u"movable", QVStateBit::Movable},
    {QVObjectKind::GraphLabel, u"repositioned", QVStateBit::Repositioned},
    {QVObjectKind::NodeLabel, u"repositioned", QVStateBit::Repositioned},
    {QVObjectKind::EdgeLabel, u"repositioned", QVStateBit::Repositioned},
};

/// By `QVEdgeEnd`.
constexpr std::array<StringView, 2> kNodeFields{u"source", u"target"};
constexpr std::array<StringView, 2> kConnectorFields{u"sourceConnector", u"targetConnector"};

// Shared by the writer and the reader of nodes, which keeps each field name tied to one role.
constexpr std::pair<StringView, Role> kHeldGraphFields[] = {
    {u"childGraph", Role::Expanded}, {u"collapsedGraph", Role::Collapsed}, {u"foldGraph", Role::Folded}};

void writeName(QVOMLFile& file, const String& name) {
    if (!name.empty())
        file.writeString(u"name", name);
}

// Values equal to those of a default route are left out, apart from the bends, so the defaults of
// `QVRouteShape` are part of the file format.
void writeRoute(QVOMLFile& file, StringView section, const QVRouteShape& route) {
    file.beginSection(section);
    // Always there, so that reading learns of the section.
    fields::writePoints(file, u"bends", route.bends);
    if (route.aims != QVRouteShape{}.aims)
        fields::writePoints(file, u"aims", route.aims);
    if (route.spread != 0)
        file.writeInt(u"spread", route.spread);
    if (route.loopRank != 0)
        file.writeInt(u"loopRank", route.loopRank);
    file.endSection();
}

// Fills in one value per call and answers false for a name that a route does not have. A negative
// loop rank counts as 0.
bool readRoute(const QVOMLAttribute& attribute, QVOMLFile& file, QVRouteShape& route) {
    if (attribute.isNamed(u"bends"))
        route.bends = fields::readPoints(attribute, file);
    else if (attribute.isNamed(u"aims"))
        route.aims = fields::readPointPair(attribute, file);
    else if (attribute.isNamed(u"spread"))
        route.spread = attribute.intValue();
    else if (attribute.isNamed(u"loopRank"))
        route.loopRank = std::max(attribute.intValue(), 0);
    else
        return false;
    return true;
}

// Collects the links in the record that the reading keeps for the edge. The edge itself is not
// changed here.
bool readEdgeLink(const QVOMLAttribute& attribute, QVOMLFile& file, QVGraphReading::Edge& links) {
    if (attribute.isInSection(u"route"))
        return readRoute(attribute, file, links.route);
    if (attribute.isInSection(u"ownRoute")) {
        // Made at the first attribute of the section, so that the pointer also tells whether the
        // file had an own route at all.
        if (!links.ownRoute)
            links.ownRoute = std::make_unique<QVRouteShape>();
        return readRoute(attribute, file, *links.ownRoute);
    }
    for (std::size_t end = 0; end < kNodeFields.size(); ++end) {
        // A reference to an object of another type becomes null through the cast, but the
        // attribute still counts as read.
        if (attribute.isNamed(kNodeFields[end]))
            links.nodes[end] = dynamic_cast<QVDNode*>(attribute.object());
        else if (attribute.isNamed(kConnectorFields[end]))
            links.connectors[end] = dynamic_cast<QVConnector*>(attribute.object());
        else
            continue;
        return true;
    }
    return false;
}

bool readHeldGraph(const QVOMLAttribute& attribute, QVOMLFile& file, QVDNode& node) {
    for (const auto& [name, role] : kHeldGraphFields) {
        // The reading is looked up only for a matching name. Without one in progress there is
        // nowhere to note the link, and the attribute counts as unread.
        if (QVGraphReading* const reading = attribute.isNamed(name) ? QVGraphReading::of(file) : nullptr) {
            // The node does not get the graph here; the link is noted with its role and the line
            // of the file it came from.
            reading->add({&node, dynamic_cast<QVDGraph*>(attribute.object()), role, file.lineNumber()});
            return true;
        }
    }
    return false;
}

/// Leaves a code as it is unless the attribute has one from 0 to `last`.
template <class Code>
void readCode(const QVOMLAttribute& attribute, Code& code, Code last) {
    if (attribute.intValue() >= 0 && attribute.intValue() <= static_cast<LONG>(last))
        code = static_cast<Code>(attribute.intValue());
}

} // namespace

// What all objects have.

StringView QVGraphObject::objectKind() const {
    // The kind is used as an index without a check, so a new kind needs its name at the same
    // position in `kKindNames`.
    return kKindNames[static_cast<std::size_t>(m_kind)];
}

// The classes derived from this one call it first and then add their own fields.
void QVGraphObject::writeAttributes(QVOMLFile& file) {
    if (id() != 0)
        file.writeInt(u"id", id());
    // An editor object writes the user field among its own.
    if (m_userField != 0 && !isEditorObject())
        file.writeInt(u"userField", m_userField);
    // Both sides are compared as truth values: a bit that is off by default is written as 1 when
    // set, and one that is on by default as 0 when cleared.
    for (const StoredFlag& flag : kStoredFlags) {
        if (flag.kind == m_kind && hasState(flag.bit) != flag.initial)
            file.writeInt(flag.name, hasState(flag.bit) ? 1 : 0);
    }
}

// The last resort of the derived classes, which try their own names first. The answer tells
// whether the attribute was used.
bool QVGraphObject::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) {
    if (!attribute.sectionName().empty())
        return false;
    if (attribute.isNamed(u"id")) {
        id(attribute.intValue());
        // Passes on the id that the object has after the setter, not the number in the attribute.
        if (QVGraphReading* const reading = QVGraphReading::of(file))
            reading->sawId(id());
        return true;
    }
    if (attribute.isNamed(u"userField")) {
        m_userField = attribute.intValue();
        return true;
    }
    for (const StoredFlag& flag : kStoredFlags) {
        if (flag.kind == m_kind && attribute.isNamed(flag.name)) {
            // Any number but 0 switches the bit on. The bit is set directly, without the setter
            // that belongs to it.
            changeState(flag.bit, attribute.intValue() != 0);
            return true;
        }
    }
    return false;
}

// Nodes.

void QVDNode::beginWrite(QVOMLFile& file) {
    // Connectors and labels get their first phase in the same order in which `write` later writes
    // them.
    fields::beginWriting(file, connectors());
    fields::beginWriting(file, labels());
}

void QVDNode::write(QVOMLFile& file) {
    writeAttributes(file);
    fields::writeAll(file, connectors());
    fields::writeAll(file, labels());
}

void QVDNode::writeAttributes(QVOMLFile& file) {
    QVGraphObject::writeAttributes(file);
    writeName(file, m_name);
    // The centre has to stay ahead of the size. `readCenter` may set the size to nothing, and only
    // a size that follows restores it.
    fields::writePoint(file, u"center", m_box.center());
    fields::writeSize(file, u"size", m_box.size());
    // A polygon is stored by its points and needs no number for its shape; a rectangle is stored
    // by leaving out both fields.
    if (shape().kind() == QVShapeKind::Polygon)
        fields::writePoints(file, u"polygon", shape().points());
    else if (shape().kind() != QVShapeKind::Rectangle)
        file.writeInt(u"shape", static_cast<LONG>(shape().kind()));
    for (const auto& [name, role] : kHeldGraphFields) {
        // A role added to `kHeldGraphFields` needs a branch here too, or it would be written with
        // the fold graph.
        const QVDGraph* const graph = role == Role::Expanded    ? childGraph()
                                      : role == Role::Collapsed ? collapsedGraph()
                                                                : foldGraph();
        if (graph)
            file.writeObject(name, *graph);
    }
    // `m_pExtras` is used without a check, so an expanded node must have its extras.
    if (isExpanded())
        fields::writeSize(file, u"collapsedSize", m_pExtras->collapsedSize);
    fields::writeTailors(file, m_tailors);
}

bool QVDNode::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) {
    // Attributes within a section belong to the node's tailors, so none of the names below is
    // tried for them.
    if (!attribute.sectionName().empty())
        return fields::readTailor(attribute, m_tailors, *this);
    // The qualified call of `size` goes past an override in a derived class. A shape number other
    // than that of the ellipse passes null to `shape`. Held graphs come last, after the names that
    // every object has.
    if (attribute.isNamed(u"name"))
        m_name = attribute.stringValue();
    else if (attribute.isNamed(u"center"))
        readCenter(fields::readPoint(attribute, file));
    else if (attribute.isNamed(u"size"))
        QVDNode::size(fields::readSize(attribute, file));
    else if (attribute.isNamed(u"shape"))
        shape(attribute.intValue() == static_cast<LONG>(QVShapeKind::Ellipse) ? QVShape::ellipse() : nullptr);
    else if (attribute.isNamed(u"polygon"))
        shape(QVShape::polygon(fields::readPoints(attribute, file)));
    else if (attribute.isNamed(u"collapsedSize"))
        extras().collapsedSize = fields::readSize(attribute, file);
    else
        return QVGraphObject::readAttribute(attribute, file) || readHeldGraph(attribute, file, *this);
    return true;
}

/// The size comes next. Until then a box that would not fit around the centre, at the very edge of the world, is
/// left out, so that moving it does not push the centre inward.
void QVDNode::readCenter(QVPoint point) {
    if (QVRect::around(point, m_box.size()).center() != point)
        QVDNode::size(QVTuple{});
    // The file holds the centre of `m_box`, which is in the coordinates of the node's own graph.
    center(point, QVSpace::Local);
}

Ref<QVOMLObject> QVDNode::readSection(const QVOMLSection& section, QVOMLFile& /*file*/) {
    // The counterpart of the two lists in `write`: a section for a connector or a node label gets
    // a new object to read into, and other sections get null.
    if (section.holds(u"connector"))
        return newConnector({});
    return section.holds(u"nodeLabel") ? newLabel({}) : nullptr;
}

// Edges.

void QVDEdge::beginWrite(QVOMLFile& file) {
    // The connectors at the ends are not included: they are written by their nodes, and the edge
    // merely refers to them.
    fields::beginWriting(file, labels());
}

void QVDEdge::write(QVOMLFile& file) {
    writeAttributes(file);
    fields::writeAll(file, labels());
}

void QVDEdge::writeAttributes(QVOMLFile& file) {
    QVGraphObject::writeAttributes(file);
    writeName(file, name());
    // Either reference can be missing at an end, and each is tested by itself. `readEdgeLink`
    // finds the end again from the field name.
    for (const QVEdgeEnd end : kBothEnds) {
        if (actualNode(end))
            file.writeObject(kNodeFields[indexOf(end)], *actualNode(end));
        if (connector(end))
            file.writeObject(kConnectorFields[indexOf(end)], *connector(end));
    }
    // Since `Manual` is left out, an edge read without this field must already have that style.
    if (m_routingStyle != QVCOM::QVEdgeRoutingStyleEnum::Manual)
        file.writeInt(u"routingStyle", static_cast<LONG>(m_routingStyle));
    if (routeShape() != QVRouteShape{})
        writeRoute(file, u"route", routeShape());
    // Written even if this route equals a default one, because the section itself tells the reader
    // that there is an own route.
    if (hasStandIn())
        writeRoute(file, u"ownRoute", ownRouteShape());
    fields::writeTailors(file, m_tailors);
}

bool QVDEdge::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) {
    // Outside the sections a reference is what marks a link; within them, the two routes are.
    // Sections with other names go to the tailors below.
    const bool isLink = attribute.sectionName().empty()
                            ? attribute.valueType() == QVOMLValueType::Reference
                            : attribute.isInSection(u"route") || attribute.isInSection(u"ownRoute");
    if (isLink) {
        // Links need a reading in progress and a record of this edge in it. If either is missing,
        // the attribute counts as unread and is not tried under other names.
        QVGraphReading* const reading = QVGraphReading::of(file);
        QVGraphReading::Edge* const links = reading ? reading->find(*this) : nullptr;
        return links && readEdgeLink(attribute, file, *links);
    }
    if (!attribute.sectionName().empty())
        return fields::readTailor(attribute, m_tailors, *this);
    // The routing style goes straight into its member, and a number outside the enumeration leaves
    // the member as it was.
    if (attribute.isNamed(u"name"))
        QVDEdge::name(attribute.stringValue());
    else if (attribute.isNamed(u"routingStyle"))
        readCode(attribute, m_routingStyle, QVCOM::QVEdgeRoutingStyleEnum::Orthogonal);
    else
        return QVGraphObject::readAttribute(attribute, file);
    return true;
}

Ref<QVOMLObject> QVDEdge::readSection(const QVOMLSection& section, QVOMLFile& /*file*/) {
    // Labels are the only objects that an edge owns in the file; other sections get null.
    return section.holds(u"edgeLabel") ? newLabel({}) : nullptr;
}

// Connectors.

void QVConnector::writeAttributes(QVOMLFile& file) {
    QVGraphObject::writeAttributes(file);
    writeName(file, m_name);
    // Position and size are written even when they have their first values, so reading does not
    // depend on the defaults of a connector.
    fields::writePoint(file, u"perMilPosition", m_perMilPosition);
    fields::writeSize(file, u"size", m_size);
}

bool QVConnector::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) {
    // A connector has no sections of its own, so such an attribute is refused before its name
    // could be mistaken for one below.
    if (!attribute.sectionName().empty())
        return false;
    if (attribute.isNamed(u"name"))
        m_name = attribute.stringValue();
    else if (attribute.isNamed(u"perMilPosition"))
        perMilPosition(fields::readPoint(attribute, file));
    else if (attribute.isNamed(u"size"))
        size(fields::readSize(attribute, file));
    else
        return QVGraphObject::readAttribute(attribute, file);
    return true;
}

// Labels.

void QVLabel::writeAttributes(QVOMLFile& file) {
    QVGraphObject::writeAttributes(file);
    writeName(file, m_name);
    fields::writeSize(file, u"size", m_size);
    // Written for all kinds, although the orientation has no effect on an edge label. The first
    // region differs by kind: below for a node, above for a graph, `DontCare` for an edge.
    file.writeInt(u"region", static_cast<LONG>(m_placement.region));
    file.writeInt(u"orientation", static_cast<LONG>(m_placement.orientation));
    file.writeInt(u"location", static_cast<LONG>(m_placement.location));
    // The association means something for edge labels alone.
    if (kind() == QVObjectKind::EdgeLabel)
        file.writeInt(u"association", static_cast<LONG>(m_placement.association));
    // One field serves two meanings: the shift of a label on a box, or in x the distance along the
    // route of an edge label.
    fields::writePoint(file, u"perMil", m_placement.perMil);
    // The `repositioned` bit is stored apart from this, through `kStoredFlags`, because reading
    // the offset does not set it.
    fields::writePoint(file, u"offset", m_placement.offset);
}

bool QVLabel::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) {
    if (!attribute.sectionName().empty())
        return false;
    // The members are set directly because the setters have side effects: `region` would clear an
    // offset already read, and `association` would replace the distance. A label with the
    // association `Source` and a distance of 300 keeps its 300 and does not fall back to 150, in
    // whatever order the fields come.
    if (attribute.isNamed(u"name"))
        m_name = attribute.stringValue();
    else if (attribute.isNamed(u"size"))
        m_size = fields::readSize(attribute, file);
    else if (attribute.isNamed(u"region"))
        readCode(attribute, m_placement.region, QVCOM::QVLabelRegionEnum::Center);
    else if (attribute.isNamed(u"orientation"))
        readCode(attribute, m_placement.orientation, QVCOM::QVLabelOrientationEnum::Outside);
    else if (attribute.isNamed(u"location"))
        readCode(attribute, m_placement.location, QVCOM::QVLabelLocationEnum::DontCare);
    else if (attribute.isNamed(u"association"))
        readCode(attribute, m_placement.association, QVCOM::QVLabelAssociationEnum::DontCare);
    else if (attribute.isNamed(u"perMil"))
        m_placement.perMil = fields::readPoint(attribute, file);
    else if (attribute.isNamed(u"offset"))
        m_placement.offset = fields::readPoint(attribute, file);
    else
        return QVGraphObject::readAttribute(attribute, file);
    // Stands in for the update that the setters would make. Attributes left to `QVGraphObject`
    // return before this, as they do not change where the label lies.
    QVGraphIndex::update(*this);
    return true;
}

} // namespace qv
