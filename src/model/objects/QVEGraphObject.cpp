#include "model/objects/QVEGraphObject.h"

#include "display/QVEDrawInfo.h"
#include "display/QVEDrawingLayerInfo.h"
#include "model/QVEGraphManager.h"
#include "model/objects/EditorObjects.h"
#include "toolkit/util/oml/QVOMLAttribute.h"
#include "toolkit/util/oml/QVOMLFile.h"
#include "views/QVEObjectView.h"

namespace qv {
namespace {

constexpr StringView kAssociatedGraphField = u"associatedGraph";
constexpr StringView kVisibleField = u"qveVisible";

QVEGraphObject* memberOf(const QVGraphObject& object) {
    switch (object.kind()) {
    case QVObjectKind::Node: return editorPart(static_cast<const QVDNode*>(&object));
    case QVObjectKind::Edge: return editorPart(static_cast<const QVDEdge*>(&object));
    case QVObjectKind::Connector: return editorPart(static_cast<const QVConnector*>(&object));
    case QVObjectKind::GraphLabel:
    case QVObjectKind::NodeLabel:
    case QVObjectKind::EdgeLabel: return editorPart(static_cast<const QVLabel*>(&object));
    default: return nullptr;
    }
}

} // namespace

QVEGraphObject* editorMember(const QVGraphObject* object) {
    return object ? memberOf(*object) : nullptr;
}

QVEGraphObject* editorMember(const QVObject* object) {
    return editorMember(dynamic_cast<const QVGraphObject*>(object));
}

QVEGraphObject::QVEGraphObject() = default;

QVEGraphObject::~QVEGraphObject() {
    associatedGraph(nullptr);
}

QVEGraph* QVEGraphObject::logicalOwnerGraph() const {
    return editorPart(drawingObject().ownerGraph());
}

QVGraphState QVEGraphObject::ownerState() const {
    const QVDGraph* const graph = drawingObject().ownerGraph();
    return graph ? graph->state() : QVGraphState::Suppressed;
}

QVDList* QVEGraphObject::selectionList() const {
    QVEGraph* const graph = editorPart(drawingObject().ownerGraph());
    return graph ? graph->selectionList(drawingObject().kind()) : nullptr;
}

void QVEGraphObject::selected(bool on) {
    if (on == isSelected())
        return;
    if (!on) {
        std::exchange(m_pSelectionList, nullptr)->removeCell(std::exchange(m_pSelectionCell, nullptr));
    } else if (QVDList* const list = selectionList()) {
        m_pSelectionList = list;
        m_pSelectionCell = list->add(&drawingObject());
    }
}

void QVEGraphObject::reset() {
    selected(false);
    associatedGraph(nullptr);
    m_suppressHidden = false;
    QVEObject::reset();
}

QVEGraph* QVEGraphObject::associatedGraph() const {
    return m_pAssociatedGraph && !m_pAssociatedGraph->isInvalid() ? m_pAssociatedGraph.get() : nullptr;
}

void QVEGraphObject::associatedGraph(QVEGraph* graph) {
    if (graph == m_pAssociatedGraph || (graph && graph->isOwnerOf()))
        return;
    const Ref<QVEGraph> previous = std::exchange(m_pAssociatedGraph, graph);
    if (previous)
        previous->m_pParentObject = nullptr;
    if (QVEGraphObject* const formerParent = graph ? std::exchange(graph->m_pParentObject, this) : nullptr)
        formerParent->m_pAssociatedGraph.reset();
}

QVDGraph* QVEGraphObject::associatedDrawingGraph() const {
    return associatedGraph();
}

void QVEGraphObject::associateDrawingGraph(QVDGraph* graph) {
    associatedGraph(editorPart(graph));
}

QVEGraph* QVEGraphObject::createAssociatedGraph(QVELayoutStyle style) {
    const Ref<QVEGraphObject> self = this;
    QVEGraphManager* const manager = graphManager();
    if (associatedGraph() || !manager)
        return nullptr;
    associatedGraph(manager->newGraph(style));
    return associatedGraph();
}

void QVEGraphObject::dropAssociatedGraph() {
    const Ref<QVEGraph> graph = associatedGraph();
    associatedGraph(nullptr);
    if (QVEGraphManager* const manager = graph ? graph->graphManager() : nullptr)
        manager->disposeGraph(graph);
}

void QVEGraphObject::adoptAssociatedGraph() {
    const Ref<QVEGraph> graph = associatedGraph();
    const Ref<QVEGraphManager> manager = graph ? graphManager() : nullptr;
    if (!manager || graph->graphManager() == manager)
        return;
    if (QVDGraphManager* const former = graph->ownerGraphManager())
        former->removeGraph(graph);
    manager->addGraph(graph);
}

void QVEGraphObject::welcome(QVEGraphObject* part) const {
    if (!part)
        return;
    if (ownerState() == QVGraphState::Normal)
        part->assignDefaultView();
    part->adoptAssociatedGraph();
}

void QVEGraphObject::draw(QVEDrawInfo& drawInfo) {
    if (!isDrawnBy(drawInfo))
        return;
    const RECT deviceRect = drawInfo.transform().transformSize(viewBounds());
    if (isLowResolution(drawInfo, deviceRect))
        drawOutline(drawInfo, deviceRect);
    else
        view()->draw(drawInfo);
}

void QVEGraphObject::drawOutline(QVEDrawInfo& drawInfo, const RECT& deviceRect) {
    if (view())
        view()->drawOutline(drawInfo, deviceRect);
}

bool QVEGraphObject::isLowResolution(const QVEDrawInfo& drawInfo, const RECT& deviceRect) const {
    const LONG threshold = drawInfo.drawingLayerInfo().nodeLowResolutionDeviceThreshold() / 2;
    return drawInfo.allowsLowResolution() && std::min(deviceRect.width(), deviceRect.height()) <= threshold;
}

void QVEGraphObject::copyMemberPart(const QVGraphObject& source) {
    const QVEGraphObject* const member = editorMember(&source);
    copyEditorPart(member);
    visible(!member || member->visible());
}

void QVEGraphObject::writeMemberFields(QVOMLFile& file) const {
    const QVEGraph* const graph = associatedGraph();
    if (graph && graph->isWritable())
        file.writeObject(kAssociatedGraphField, *graph);
    writeViews(file);
    file.writeInt(kVisibleField, visible());
    writeCommonFields(file);
}

void QVEGraphObject::writeViews(QVOMLFile& file) const {
    writeViewSection(file, view(), kViewSection);
}

bool QVEGraphObject::readMemberField(const QVOMLAttribute& attribute, QVOMLFile& file) {
    if (!attribute.sectionName().empty())
        return readCommonField(attribute, file);
    if (attribute.isNamed(kVisibleField) || attribute.isNamed(u"visible")) {
        visible(attribute.intValue() != 0);
        return true;
    }
    if (!attribute.isNamed(kAssociatedGraphField))
        return readCommonField(attribute, file);
    auto* const graph = dynamic_cast<QVEGraph*>(attribute.object());
    if (graph)
        associatedGraph(graph);
    return graph != nullptr;
}

} // namespace qv
