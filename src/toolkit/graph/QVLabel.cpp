/*
 * Works out where a label lies from the present box or route of its owner, so the label follows
 * the owner without storing a position. A request goes from `textRect` to the `placedCenter` of
 * the label's kind, which sets it against a rectangle or beside a route; the absolute offset is
 * added last. Setters of size and placement change their member and end in `updatePosition`, and
 * those that choose another side or part of the owner pass through `placementChanged`, which drops
 * the offset. A preview replaces the result in world coordinates alone. The y axis points up, so a
 * rectangle's top exceeds its bottom.
 */
#include "toolkit/graph/QVLabel.h"

#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVGraphIndex.h"
#include "toolkit/graph/QVGraphStructure.h"

namespace qv {
namespace {

/// Between a label and what it lies beside.
constexpr LONG kGap = 3;
// The whole of what a per-mil value divides: the owner's width or height, or the length of a
// route.
constexpr LONG kWhole = 1000;
/// Where the associations put an edge label, in thousandths of the route.
constexpr std::array<LONG, 3> kDistanceOfAssociation{150, 500, 850};

LONG cutTo16Bits(LONG value) {
    return std::clamp<LONG>(value, INT16_MIN, INT16_MAX);
}

// A range test is enough because the codes run from 0 without gaps. A code added at the end of an
// enumeration needs a new `last` at the callers.
template <class Code>
bool isUpTo(Code code, Code last) {
    return static_cast<LONG>(code) >= 0 && code <= last;
}

/// The centre of a label of some length that begins, or ends, at a coordinate.
LONG beginningAt(std::int64_t coordinate, LONG length) {
    return saturate(coordinate + length / 2);
}
LONG endingAt(std::int64_t coordinate, LONG length) {
    // Taking off the length and adding half of it rounds odd lengths as `beginningAt` does: a
    // label 5 long that ends at 10 gets 10 - 5 + 2 = 7, the same as one that begins at 5.
    return saturate(coordinate - length + length / 2);
}

/// The centre of a label that lies against one side of a box, on the inside or on the outside.
QVPoint againstBox(const QVRect& box, QVTuple size, QVCOM::QVLabelRegionEnum region, bool inside,
                   QVCOM::QVLabelLocationEnum location) {
    // For the regions `Center` and `DontCare` this stays the answer, and the location has no
    // effect.
    QVPoint center = box.center();
    const QVRect limit = box.inflated(inside ? -kGap : kGap);
    const bool atStart = location == QVCOM::QVLabelLocationEnum::Start;
    const bool isCentered = !atStart && location != QVCOM::QVLabelLocationEnum::End;
    if (region == QVCOM::QVLabelRegionEnum::Above || region == QVCOM::QVLabelRegionEnum::Below) {
        const bool above = region == QVCOM::QVLabelRegionEnum::Above;
        // Outside, a label above begins at the limit; inside, it ends there. With a box top of 50
        // and a label 10 high, the centre is 53 + 5 = 58 outside and 47 - 10 + 5 = 42 inside.
        // Below, the two cases change places.
        center.y = (above != inside ? beginningAt : endingAt)(above ? limit.top : limit.bottom, size.height);
        // Along the side the label lines up with the box itself, not with `limit`, so there is no
        // gap in that direction.
        if (!isCentered)
            center.x = atStart ? beginningAt(box.left, size.width) : endingAt(box.right, size.width);
    } else if (region == QVCOM::QVLabelRegionEnum::Left || region == QVCOM::QVLabelRegionEnum::Right) {
        const bool right = region == QVCOM::QVLabelRegionEnum::Right;
        center.x = (right != inside ? beginningAt : endingAt)(right ? limit.right : limit.left, size.width);
        if (!isCentered)
            center.y = atStart ? endingAt(box.top, size.height) : beginningAt(box.bottom, size.height);
    }
    return center;
}

/// A point of a route, and the segment that it lies on.
struct RoutePlace {
    QVPoint point;
    QVPoint segment;
};

// Walks the route until the wanted length falls within a segment. On (0,0), (100,0), (100,300) a
// per-mil of 500 asks for 200 of 400; the first segment uses up 100, and a third of the second
// gives (100,100). The route needs at least two points, as `route[1]` is read in any case.
RoutePlace placeOnRoute(const QVRoutePoints& route, LONG perMil) {
    double remaining = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
        remaining += route[i - 1].distance(route[i]);
    remaining *= std::clamp<LONG>(perMil, 0, kWhole) / static_cast<double>(kWhole);

    std::size_t i = 1;
    // Stops at the last segment whatever remains, so `i` stays a valid index even if rounding
    // leaves a little too much.
    for (; i + 1 < route.size() && remaining > route[i - 1].distance(route[i]); ++i)
        remaining -= route[i - 1].distance(route[i]);
    const QVPoint segment = route[i] - route[i - 1];
    // A segment without length would make this a division by zero.
    const double fraction = segment == QVPoint{} ? 0 : remaining / route[i - 1].distance(route[i]);
    return {route[i - 1] + QVPoint{roundToLong(segment.x * fraction), roundToLong(segment.y * fraction)}, segment};
}

/// The step that takes a label clear of a line through its centre: upward, or to the right of an upright line.
QVPoint stepOffLine(QVPoint line, QVTuple size) {
    if (line == QVPoint{})
        line = {1, 0};
    // Turns the line to point right, or down if it is upright, so that the direction of the edge
    // does not decide on which side the label lies.
    if (line.x < 0 || (line.x == 0 && line.y > 0))
        line = -line;
    const double length = line.distance({});
    const double x = -(line.y / length);
    const double y = line.x / length;
    // Half of the label's extent across the line, plus the gap. A label of 40 by 10 moves up by 5
    // + 3 = 8 from a level line, and to the right by 20 + 3 = 23 from an upright one.
    const double reach = (std::abs(x) * size.width + std::abs(y) * size.height) / 2 + kGap;
    return {roundToLong(x * reach), roundToLong(y * reach)};
}

// Rectangles that merely touch do not overlap; `positionBesideOwner` relies on this when it stacks
// labels edge to edge.
bool overlap(const QVRect& a, const QVRect& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

} // namespace

QVLabel::QVLabel(QVObjectKind kind, QVFactory* factory, QVCOM::QVLabelRegionEnum region)
    : QVGraphObject(kind, factory) {
    m_placement.region = region;
}

void QVLabel::copyFrom(const QVLabel& source, QVCopy /*what*/) {
    copyBase(source);
    m_name = source.m_name;
    m_size = source.m_size;
    // Placements do not carry over between kinds: `perMil.x` is a shift for a label on a box, but
    // a distance along the route for an edge label. The state bit goes with the offset that it
    // describes.
    if (source.kind() == kind()) {
        m_placement = source.m_placement;
        changeState(QVStateBit::Repositioned, source.repositioned());
    }
    QVGraphIndex::update(*this);
}

Ref<QVLabel> QVLabel::clone(QVCopy what) const {
    if (kind() == QVObjectKind::NodeLabel)
        return cloneWith(ownerFactory(), &QVFactory::newNodeLabel, *this, what);
    if (kind() == QVObjectKind::EdgeLabel)
        return cloneWith(ownerFactory(), &QVFactory::newEdgeLabel, *this, what);
    return cloneWith(ownerFactory(), &QVFactory::newGraphLabel, *this, what);
}

// The size does not depend on the text here, so the index needs no update.
void QVLabel::name(StringView text) {
    m_name = text;
    aboutToChange();
}

// Owners.

QVDNode* QVLabel::ownerNode() const {
    return kind() == QVObjectKind::NodeLabel ? static_cast<QVDNode*>(owner()) : nullptr;
}

QVDEdge* QVLabel::ownerEdge() const {
    return kind() == QVObjectKind::EdgeLabel ? static_cast<QVDEdge*>(owner()) : nullptr;
}

Ref<QVLabel> QVLabel::removeFromOwner() {
    // Taken before the removal, because the owner may hold the last reference to the label.
    Ref<QVLabel> kept = this;
    if (QVDNode* const node = ownerNode())
        node->removeLabel(static_cast<QVNodeLabel*>(this));
    else if (QVDEdge* const edge = ownerEdge())
        edge->removeLabel(static_cast<QVEdgeLabel*>(this));
    else if (QVDGraph* const graph = ownerGraph())
        graph->removeGraphLabel(static_cast<QVGraphLabel*>(this));
    return kept;
}

bool QVLabel::insertInto(QVGraphObject* newOwner) {
    // Both kinds are compared before the casts below, which check nothing themselves. A null owner
    // joins nothing.
    const auto joins = [&](QVObjectKind ownerKind, QVObjectKind labelKind) {
        return newOwner && newOwner->kind() == ownerKind && kind() == labelKind;
    };
    if (joins(QVObjectKind::Node, QVObjectKind::NodeLabel))
        return static_cast<QVDNode*>(newOwner)->insertLabel(static_cast<QVNodeLabel*>(this)) != nullptr;
    if (joins(QVObjectKind::Edge, QVObjectKind::EdgeLabel))
        return static_cast<QVDEdge*>(newOwner)->insertLabel(static_cast<QVEdgeLabel*>(this)) != nullptr;
    if (joins(QVObjectKind::Graph, QVObjectKind::GraphLabel))
        return static_cast<QVDGraph*>(newOwner)->insertGraphLabel(static_cast<QVGraphLabel*>(this)) != nullptr;
    return false;
}

// Geometry.

QVRect QVLabel::textRect(QVSpace space) const {
    // The preview is kept in local coordinates and is moved to the world when asked for. Local
    // requests still get the place that the model has.
    if (space == QVSpace::World && hasState(QVStateBit::Previewed))
        return m_preview.translated(worldOrigin());
    return QVRect::around(placedCenter(space) + m_placement.offset, m_size);
}

QVRect QVLabel::bounds(QVSpace space) const {
    return textRect(space);
}

QVTuple QVLabel::size(QVSpace space) const {
    return space == QVSpace::World && hasState(QVStateBit::Previewed) ? m_preview.size() : m_size;
}

void QVLabel::setSize(QVTuple size) {
    // Compares the corrected size, so that setting -5 on a label with length 0 there counts as no
    // change.
    if (notNegative(size) == m_size)
        return;
    m_size = notNegative(size);
    updatePosition();
}

void QVLabel::moveCenter(QVPoint point, QVSpace space) {
    // The offset is what remains between the local point and the place that the placement gives.
    // With a placed centre of (50,58) and an origin of (200,100), moving to (260,170) in the world
    // gives (10,12).
    setAbsoluteOffset(point - originIn(space) - placedCenter(QVSpace::Local));
}

void QVLabel::setTextRect(const QVRect& rect, QVSpace space) {
    const QVEditBatch batch;
    // The size has to come first: the placed centre depends on it, and `moveCenter` measures the
    // offset from that centre.
    setSize(rect.normalized().size());
    moveCenter(rect.center(), space);
}

QVPoint QVLabel::anchorPoint(QVSpace space) const {
    return anchorFor(center(space), space);
}

void QVLabel::preview(const QVRect& localRect) {
    m_preview = localRect.normalized();
    changeState(QVStateBit::Previewed, true);
}

// Placement.

void QVLabel::region(QVCOM::QVLabelRegionEnum region) {
    // The code is tested before the exchange, so an unknown one is never stored. Setting the
    // present region again keeps the offset.
    if (isUpTo(region, QVCOM::QVLabelRegionEnum::Center) && std::exchange(m_placement.region, region) != region)
        placementChanged();
}

void QVLabel::orientation(QVCOM::QVLabelOrientationEnum orientation) {
    if (isUpTo(orientation, QVCOM::QVLabelOrientationEnum::Outside) &&
        std::exchange(m_placement.orientation, orientation) != orientation)
        placementChanged();
}

void QVLabel::location(QVCOM::QVLabelLocationEnum location) {
    if (isUpTo(location, QVCOM::QVLabelLocationEnum::DontCare) &&
        std::exchange(m_placement.location, location) != location)
        placementChanged();
}

void QVLabel::setAbsoluteOffset(QVPoint offset) {
    if (std::exchange(m_placement.offset, offset) == offset)
        return;
    changeState(QVStateBit::Repositioned, true);
    updatePosition();
}

// The offset was measured from the old place and would mean nothing from the new one.
void QVLabel::placementChanged() {
    m_placement.offset = {};
    changeState(QVStateBit::Repositioned, false);
    updatePosition();
}

void QVLabel::positionBesideOwner() {
    const QVEditBatch batch;
    placementChanged();
    if (!isOwned())
        return;
    // The label is stacked away from its anchor: upward if it lies above it, otherwise downward.
    const bool upward = center(QVSpace::Local).y > anchorPoint(QVSpace::Local).y;
    for (const QVLabel* other : QVGraphStructure::labelsOf(*owner()).as<QVLabel>()) {
        // Read anew in each turn, since an earlier turn may have moved the label. If both labels
        // span 53 to 63 and the way is up, the offset grows by 63 - 53 = 10 and the label then
        // spans 63 to 73. The offset is changed directly, so `repositioned` stays false.
        const QVRect own = textRect(QVSpace::Local);
        const QVRect taken = other->textRect(QVSpace::Local);
        if (other != this && overlap(own, taken)) {
            m_placement.offset +=
                {0, upward ? saturatedDifference(taken.top, own.bottom) : saturatedDifference(taken.bottom, own.top)};
        }
    }
    // `placementChanged` reported the place before the stacking; this reports the final one.
    updatePosition();
}

void QVLabel::updatePosition() {
    const QVEditBatch batch;
    QVGraphIndex::update(*this);
    aboutToChange();
    notifyChange();
}

// Labels on a box.

void QVBoxLabel::setPerMilOffset(QVPoint offset) {
    // Unlike a change of region or location, this keeps the absolute offset.
    m_placement.perMil = {cutTo16Bits(offset.x), cutTo16Bits(offset.y)};
    updatePosition();
}

QVPoint QVBoxLabel::placedCenter(QVSpace space) const {
    const QVRect box = ownerBox(space);
    // The product is formed in 64 bits, as a width of 100000 times 32767 does not fit in 32. A
    // width of 200 at 250 per mil shifts the label by 50.
    const QVPoint shift{saturate(std::int64_t{box.width()} * m_placement.perMil.x / kWhole),
                        saturate(std::int64_t{box.height()} * m_placement.perMil.y / kWhole)};
    return againstBox(box, size(), region(), orientation() == QVCOM::QVLabelOrientationEnum::Inside, location()) +
           shift;
}

QVPoint QVBoxLabel::anchorFor(QVPoint center, QVSpace space) const {
    const QVRect box = ownerBox(space);
    // A label whose centre is within the box belongs to the middle of the box, one outside to the
    // nearest point of it.
    return box.contains(center) ? box.center() : nearestIn(box, center);
}

QVNodeLabel::QVNodeLabel(QVFactory* factory)
    : QVBoxLabel(QVObjectKind::NodeLabel, factory, QVCOM::QVLabelRegionEnum::Below) {}

QVRect QVNodeLabel::ownerBox(QVSpace space) const {
    return isOwned() ? ownerNode()->box(space) : QVRect{};
}

QVGraphLabel::QVGraphLabel(QVFactory* factory)
    : QVBoxLabel(QVObjectKind::GraphLabel, factory, QVCOM::QVLabelRegionEnum::Above) {}

QVRect QVGraphLabel::ownerBox(QVSpace space) const {
    // The index keeps the frame in the graph's own coordinates, so the origin is added for the
    // space that is asked for.
    return isOwned() ? QVGraphIndex::of(*ownerGraph()).labelFrame().translated(originIn(space)) : QVRect{};
}

// Labels on a route.

QVEdgeLabel::QVEdgeLabel(QVFactory* factory)
    : QVLabel(QVObjectKind::EdgeLabel, factory, QVCOM::QVLabelRegionEnum::DontCare) {
    // Matches the association `Center` that a new placement has; 0 would put the label at the
    // source.
    m_placement.perMil.x = kWhole / 2;
}

void QVEdgeLabel::association(QVCOM::QVLabelAssociationEnum association) {
    // Choosing the same association again returns here and so keeps a distance set by
    // `setPerMilDistance`.
    if (!isUpTo(association, QVCOM::QVLabelAssociationEnum::DontCare) ||
        std::exchange(m_placement.association, association) == association)
        return;
    // `DontCare` has no entry in the table and would index past its end. The distance is set
    // before `placementChanged`, which reports the new position.
    if (association != QVCOM::QVLabelAssociationEnum::DontCare)
        m_placement.perMil.x = kDistanceOfAssociation[static_cast<std::size_t>(association)];
    placementChanged();
}

void QVEdgeLabel::setPerMilDistance(LONG distance) {
    // A distance such as 1200 is stored and answered as it is; `placeOnRoute` limits it when the
    // point is worked out.
    m_placement.perMil.x = cutTo16Bits(distance);
    updatePosition();
}

QVPoint QVEdgeLabel::placedCenter(QVSpace space) const {
    if (!isOwned())
        return {};
    const RoutePlace place = placeOnRoute(ownerEdge()->points(space), perMilDistance());
    if (region() == QVCOM::QVLabelRegionEnum::DontCare)
        return place.point + stepOffLine(place.segment, size());
    // The point of the route serves as a box without size. The orientation of an edge label is not
    // consulted: it always counts as outside.
    return againstBox(QVRect::around(place.point, {}), size(), region(), false, location());
}

QVPoint QVEdgeLabel::anchorFor(QVPoint center, QVSpace space) const {
    return isOwned() ? placeOnRoute(ownerEdge()->points(space), perMilDistance()).point : center;
}

} // namespace qv
