/*
 * Keeps two factors per axis, world to device and back, derived from the extents, and applies them
 * about the origins. Changing an extent recomputes both factors; an origin enters only when a
 * point is mapped, and sizes leave it out.
 */
#include "toolkit/util/QVTransform.h"

namespace qv {
namespace {

double quotient(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

QVDTuple tuple(double x, double y) {
    return {x, y};
}

} // namespace

QVTransform::QVTransform(QVDTuple worldOrigin, QVDTuple worldExtent, QVDTuple deviceOrigin, QVDTuple deviceExtent)
    : m_worldOrigin(worldOrigin), m_worldExtent(worldExtent), m_deviceOrigin(deviceOrigin),
      m_deviceExtent(deviceExtent) {
    updateFactors();
}

// The world's height is bottom minus top, normally negative, which turns y over. With world top
// 100 and bottom 0 on a device 50 high from 0, the factor is -0.5 and y 80 lands on 10.
QVTransform::QVTransform(const QVRect& world, const RECT& device)
    : QVTransform(tuple(world.left, world.top),
                  tuple(static_cast<double>(world.right) - world.left, static_cast<double>(world.bottom) - world.top),
                  tuple(device.left, device.top), tuple(device.width(), device.height())) {}

void QVTransform::worldExtent(QVDTuple extent) {
    m_worldExtent = extent;
    updateFactors();
}

void QVTransform::deviceExtent(QVDTuple extent) {
    m_deviceExtent = extent;
    updateFactors();
}

SIZE QVTransform::deviceSize(QVTuple world) const {
    return {roundToLong(world.width * horizontalScale()), roundToLong(world.height * verticalScale())};
}

QVPoint QVTransform::transformPointLong(POINT device) const {
    return {roundToLong(scaleX(device.x)), roundToLong(scaleY(device.y))};
}

QVRect QVTransform::transformRectLong(const RECT& device) const {
    return QVRect::spanning(transformPointLong(device.topLeft()), transformPointLong({device.right, device.bottom}));
}

// Drops the factor's sign, so that an axis turned over does not make the size negative.
QVTuple QVTransform::worldSize(SIZE device) const {
    return {roundToLong(device.cx * std::abs(m_toWorld.x)), roundToLong(device.cy * std::abs(m_toWorld.y))};
}

void QVTransform::updateFactors() {
    m_toDevice = {quotient(m_deviceExtent.x, m_worldExtent.x), quotient(m_deviceExtent.y, m_worldExtent.y)};
    m_toWorld = {quotient(m_worldExtent.x, m_deviceExtent.x), quotient(m_worldExtent.y, m_deviceExtent.y)};
}

} // namespace qv
