#pragma once

// Points and rectangles as counted objects, for automation clients.

#include "toolkit/util/QVObject.h"
#include "toolkit/util/QVRect.h"

namespace qv {

class QVXPoint : public QVObject, public QVPoint {
public:
    explicit QVXPoint(QVPoint point = {}) : QVPoint(point) {}
};

class QVXRect : public QVObject, public QVRect {
public:
    explicit QVXRect(const QVRect& rect = {}) : QVRect(rect) {}
};

} // namespace qv
