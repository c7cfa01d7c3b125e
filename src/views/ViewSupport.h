#pragma once

// Small steps that several of the built-in views share.

#include "toolkit/graph/QVGraphObject.h"

#include <utility>

namespace qv {

class QVEDrawInfo;
class QVEGraphDisplay;
class QVEGraphObject;
class QVELabel;
class QVENode;

/// The smallest size that the views let the user give an object by its handles.
constexpr QVTuple kResizeToolMinimumSize{1, 1};

/// Stores a value; true when it differs from the one before.
template <class T, class Value>
bool assignIfChanged(T& field, const Value& value) {
    return !(std::exchange(field, value) == value);
}

/// Stores a value, and has the view's owner, if it has one, redrawn when it is a new one.
template <class T, class Value>
void assignAndRedraw(T& field, const Value& value, QVGraphObject* owner) {
    if (assignIfChanged(field, value) && owner)
        owner->invalidate();
}

/// Finishes a `clone`: gives the fresh view the values of the original, and hands it to the owner if there is one.
template <class View, class Owner>
Ref<View> completeClone(Ref<View> copy, const View& original, Owner* owner) {
    *copy = original;
    if (owner) {
        owner->view(copy.get());
        copy->updateLayoutConstraints();
    }
    return copy;
}

/// A length in screen pixels in the world units of the object's graph; unchanged for an object in no graph.
LONG worldLength(const QVGraphObject& object, LONG pixels);
/// The device box of a marker at a world point, which is `pixels` across on the screen.
RECT markerBox(const QVEDrawInfo& drawInfo, const QVGraphObject& object, QVPoint center, LONG pixels);

/// Where a display shows a world rectangle; empty without a display.
RECT deviceRectOn(const QVEGraphDisplay* display, const QVRect& rect);
/// The colour of selected objects on the pass's display, or `fallback` when it has none.
COLORREF selectionColor(const QVEDrawInfo& drawInfo, COLORREF fallback);

/// Gives an object a new name through a command of its graph manager; nothing without one.
void renameByCommand(QVEGraphObject& object, StringView name);
/// Gives a node or a label a new size about its centre through a command of its graph manager; false without one.
bool resizeByCommand(QVENode& node, QVTuple size);
bool resizeByCommand(QVELabel& label, QVTuple size);

} // namespace qv
