#pragma once

#include "toolkit/util/QVRect.h"

namespace qv {

/// Two reals: an origin or an extent.
struct QVDTuple {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(QVDTuple, QVDTuple) = default;
};

/// The mapping between world and device coordinates. The world's y axis grows upward and the device's downward, so
/// the usual transform turns the y axis over.
///
/// On each axis a world coordinate w lands on deviceOrigin + (w - worldOrigin) * deviceExtent / worldExtent. A negative
/// height, of the world or of the device, turns the y axis over. An axis with an extent of 0 maps everything to its
/// origin. Whole results are rounded to the nearest and saturate, and rectangles come out normalized.
class QVTransform {
public:
    /// Scale 1, with the y axis turned over at 0.
    QVTransform() = default;
    QVTransform(QVDTuple worldOrigin, QVDTuple worldExtent, QVDTuple deviceOrigin, QVDTuple deviceExtent);
    /// Stretches a world rectangle over a device rectangle, top to top.
    QVTransform(const QVRect& world, const RECT& device);

    QVDTuple worldOrigin() const { return m_worldOrigin; }
    QVDTuple worldExtent() const { return m_worldExtent; }
    QVDTuple deviceOrigin() const { return m_deviceOrigin; }
    QVDTuple deviceExtent() const { return m_deviceExtent; }
    void worldOrigin(QVDTuple origin) { m_worldOrigin = origin; }
    void worldExtent(QVDTuple extent);
    void deviceOrigin(QVDTuple origin) { m_deviceOrigin = origin; }
    void deviceExtent(QVDTuple extent);

    /// Pixels per world unit, never negative.
    double horizontalScale() const { return std::abs(m_toDevice.x); }
    double verticalScale() const { return std::abs(m_toDevice.y); }

    // From the world to the device.

    double deviceX(double worldX) const { return m_deviceOrigin.x + (worldX - m_worldOrigin.x) * m_toDevice.x; }
    double deviceY(double worldY) const { return m_deviceOrigin.y + (worldY - m_worldOrigin.y) * m_toDevice.y; }
    POINT devicePoint(QVPoint world) const { return {toPixel(deviceX(world.x)), toPixel(deviceY(world.y))}; }
    /// The device rectangle of a world rectangle.
    RECT transformSize(const QVRect& world) const {
        const POINT a = devicePoint({world.left, world.top});
        const POINT b = devicePoint({world.right, world.bottom});
        return RECT{a.x, a.y, b.x, b.y}.normalized();
    }
    SIZE deviceSize(QVTuple world) const;

    // From the device to the world.

    /// The world x, and the world y, of a device coordinate.
    double scaleX(double deviceX) const { return m_worldOrigin.x + (deviceX - m_deviceOrigin.x) * m_toWorld.x; }
    double scaleY(double deviceY) const { return m_worldOrigin.y + (deviceY - m_deviceOrigin.y) * m_toWorld.y; }
    /// The world point of a device point.
    QVPoint transformPointLong(POINT device) const;
    /// The world rectangle of a device rectangle.
    QVRect transformRectLong(const RECT& device) const;
    QVTuple worldSize(SIZE device) const;

private:
    /// Rounds so that a coordinate exactly between two pixels falls to the same side wherever the origin lies, whatever
    /// the rounding errors: a scrolled picture must meet the strip that is drawn beside it.
    static LONG toPixel(double device) { return roundToLong(device + 1.0 / 65536); }
    void updateFactors();

    QVDTuple m_worldOrigin;
    QVDTuple m_worldExtent{1, -1};
    QVDTuple m_deviceOrigin;
    QVDTuple m_deviceExtent{1, 1};
    QVDTuple m_toDevice{1, -1};
    QVDTuple m_toWorld{1, -1};
};

} // namespace qv
