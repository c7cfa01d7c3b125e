#include "model/events/QVEInputEvents.h"

#include "display/QVEGraphDisplay.h"

namespace qv {
namespace {

QVTransform transformOf(const QVEGraphDisplay* display) {
    return display ? display->transform() : QVTransform();
}

} // namespace

QVPoint QVEPointerEvent::logicalPoint() const {
    return transformOf(display).transformPointLong(point);
}

double QVEPointerEvent::logicalX() const {
    return transformOf(display).scaleX(point.x);
}

double QVEPointerEvent::logicalY() const {
    return transformOf(display).scaleY(point.y);
}

} // namespace qv
