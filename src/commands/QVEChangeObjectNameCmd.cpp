#include "commands/QVEChangeObjectNameCmd.h"

#include "model/objects/QVENode.h"
#include "toolkit/controls/DrawnAreas.h"

namespace qv {

QVEEventPtr QVEChangeObjectNameCmd::doIt() {
    const Ref<QVEGraphObject> object = m_pObject;
    if (!object)
        return nullptr;
    const QVRect before = objectArea();
    // Inside a nested graph a label of a new size may make the nodes around grow or shrink.
    const QVSurroundings around(object->drawingObject());
    object->name(m_name);
    const QVRect area = before.united(objectArea()).united(around.area());
    if (object->drawingObject().wholeRedrawTest())
        return redrawAll();
    return redraw(area.isEmpty() ? kDefaultArea : area);
}

/// A node with its labels, its edges and theirs; a label as its view draws it.
QVRect QVEChangeObjectNameCmd::objectArea() const {
    if (const auto* const node = dynamic_cast<const QVENode*>(m_pObject.get()))
        return node->bounds(QVENodeParts::all());
    return m_pObject->view() ? m_pObject->viewBounds() : QVRect{};
}

} // namespace qv
