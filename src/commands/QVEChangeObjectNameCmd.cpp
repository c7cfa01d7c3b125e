#include "commands/QVEChangeObjectNameCmd.h"

#include "model/objects/QVENode.h"

namespace qv {

QVEEventPtr QVEChangeObjectNameCmd::doIt() {
    const Ref<QVEGraphObject> object = m_pObject;
    if (!object)
        return nullptr;
    const QVRect before = objectArea();
    object->name(m_name);
    const QVRect area = before.united(objectArea());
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
