#include "automation/NodeInterface.h"

#include "automation/EditorErrorSource.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/objects/QVEGraph.h"
#include "model/objects/QVENode.h"
#include "toolkit/graph/QVTailors.h"
#include "views/QVENodeView.h"

namespace qv {
namespace {

void portAt(const QVENode& node, const QVPoint& point, LONG& portNumber, LONG& portStyle) {
    const QVEAttachment attachment = node.attachmentPoint(point);
    portNumber = attachment.portNumber;
    portStyle = attachment.portStyle;
}

/// The parts of the node that the flags ask for, and its shown connectors. Without a view the rectangle starts as a new
/// one does, and the rest is added to it.
QVRect nodeBounds(const QVENode& node, QVENodeParts parts) {
    return viewBoundsOrInitial(node).united(node.bounds(parts));
}

} // namespace

QV_WRAPPER(AWQVENode, QVNode, kEditorErrorSource);

} // namespace qv
