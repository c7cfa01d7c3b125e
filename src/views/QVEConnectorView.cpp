/*
 * Shows a connector as a circle of fixed pixel size and hands mouse presses to the node that owns
 * it. Drawing, bounds and hit tests start from the same diameter, converted to world units where
 * the geometry asks for them. Without an owner nothing is drawn, the bounds are empty and hit
 * tests fail. Properties that the connector does not take itself go on to the base view.
 */
#include "views/QVEConnectorView.h"

#include "display/QVEDrawInfo.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVENode.h"
#include "platform/Desktop.h"
#include "res/CursorId.h"
#include "views/PropertyTable.h"
#include "views/ViewSupport.h"

namespace qv {

namespace {

/// In pixels.
constexpr LONG kDiameter = 6;
// A COLORREF holds blue in its highest colour byte and red in its lowest.
constexpr COLORREF kCyan = 0xFFFF00;
constexpr COLORREF kRed = 0x0000FF;

// The property is the opposite of what the connector stores, so equal values mean that a change is
// due. The setter is not called when nothing would change.
void readFixed(QVEConnector& connector, const QVEData& data) {
    if (connector.movable() == data.boolValue())
        connector.movable(!data.boolValue());
}

constexpr PropertyReader<QVEConnector> kReaders[] = {{u"isFixed", readFixed}};

// The centre and the diameter must be in the same space; only world space needs the diameter
// converted.
QVRect circleBox(const QVConnector& connector, QVSpace space) {
    const LONG diameter = space == QVSpace::World ? worldLength(connector, kDiameter) : kDiameter;
    return QVRect::around(connector.center(space), {diameter, diameter});
}

QVENode* nodeOf(const QVConnector* connector) {
    return connector ? editorPart(connector->ownerNode()) : nullptr;
}

} // namespace

QVEConnectorView::QVEConnectorView(QVEFactory*) {}

QVEConnectorView& QVEConnectorView::operator=(const QVEConnectorView& other) {
    if (this == &other)
        return *this;
    QVEObjectView::operator=(other);
    return *this;
}

Ref<QVEConnectorView> QVEConnectorView::clone(QVEFactory* factory, QVEConnector* owner) const {
    return completeClone(makeRef<QVEConnectorView>(factory), *this, owner);
}

void QVEConnectorView::draw(QVEDrawInfo& drawInfo) {
    if (!m_pOwner)
        return;
    // The selection colour is for the screen; any other output shows a selected connector like the
    // rest.
    const bool showsSelected = m_pOwner->isSelected() && drawInfo.onScreen();
    const ScopedTools tools(drawInfo.dc(), CPen{}, CBrush{showsSelected ? selectionColor(drawInfo, kRed) : kCyan});
    drawInfo.dc().ellipse(markerBox(drawInfo, *m_pOwner, m_pOwner->center(), kDiameter));
}

QVRect QVEConnectorView::bounds(QVSpace space) const {
    return m_pOwner ? circleBox(*m_pOwner, space) : QVRect{};
}

bool QVEConnectorView::hitTest(const QVPoint& point, const QVEDrawingLayerInfo*) const {
    // Doubling the distance avoids halving an integer: a diameter of 7 keeps its reach of 3.5. A
    // point right on the rim counts as a hit.
    return m_pOwner && 2 * point.distance(m_pOwner->center()) <= worldLength(*m_pOwner, kDiameter);
}

// Tests the box around the circle, so a rectangle that touches only a corner of that box counts as
// well.
bool QVEConnectorView::intersects(const QVRect& rect, const QVEDrawingLayerInfo*) const {
    return m_pOwner && circleBox(*m_pOwner, QVSpace::World).intersects(rect);
}

// With no owner or no node the press is unhandled and the tool stays as it was.
bool QVEConnectorView::onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    QVENode* node = nodeOf(m_pOwner);
    return node && node->onLButtonDown(event, tool);
}

bool QVEConnectorView::onRButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    QVENode* node = nodeOf(m_pOwner);
    return node && node->onRButtonDown(event, tool);
}

bool QVEConnectorView::onLButtonDblClk(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    QVENode* node = nodeOf(m_pOwner);
    return node && node->onLButtonDblClk(event, tool);
}

bool QVEConnectorView::onSetCursor(const QVESetCursorEvent&) {
    Desktop::current().cursor(ConnectorCursor);
    return true;
}

void QVEConnectorView::readProperty(const QVEData& data) {
    // The order matters: the base is asked only after both readers decline. They also decline for
    // a null owner, so a view without one still reads the base's properties.
    if (!readByTable(kReaders, m_pOwner, data) && !readToolTipOrUrl(m_pOwner, data))
        QVEObjectView::readProperty(data);
}

void QVEConnectorView::writeProperties(QVEDataManager& manager) const {
    if (manager.isWritingInspector() && m_pOwner)
        writeToolTipAndUrl(manager, *m_pOwner);
    writeTailorProperties(manager);
}

// Only the connector's own entry is limited to the inspector; the base writes its properties in
// either case.
void QVEConnectorView::writeTailorProperties(QVEDataManager& manager) const {
    if (manager.isWritingInspector() && m_pOwner)
        manager.writeBool(u"isFixed", !m_pOwner->movable(), StringId::Fixed);
    QVEObjectView::writeProperties(manager);
}

} // namespace qv
