#include "model/objects/QVENode.h"

#include "model/QVEFactory.h"
#include "toolkit/util/oml/QVOMLAttribute.h"
#include "toolkit/util/oml/QVOMLFile.h"
#include "views/QVENodeView.h"

#include <algorithm>

namespace qv {
namespace {

constexpr StringView kAlternateViewSection = u"alternateView";
constexpr StringView kPrimaryViewField = u"primaryview";

} // namespace

QVENode::QVENode(QVFactory* factory) : QVEMemberT(factory) {}

QVENode::~QVENode() {
    QVENode::replaceView(nullptr);
}

void QVENode::copyFrom(const QVDNode& source, QVCopy what) {
    if (&source == this)
        return;
    QVDNode::copyFrom(source, what);
    copyMemberPart(source);
}

void QVENode::view(QVENodeView* view) {
    if (view)
        replaceView(view);
}

QVENodeView* QVENode::nodeView() const {
    return static_cast<QVENodeView*>(view());
}

void QVENode::replaceView(QVEObjectView* view) {
    const Ref<QVENodeView> primary = view ? static_cast<QVENodeView*>(view)->view(0) : nullptr;
    QVEObject::replaceView(view);
    m_pPrimaryView = primary;
}

void QVENode::linkView(QVEObjectView& view, bool on) {
    // The link reaches the whole set, so it stays while the node only switches within one.
    auto& member = static_cast<QVENodeView&>(view);
    if (on)
        member.ownerNode(this);
    else if (member.ownerNode() == this && (!nodeView() || nodeView()->view(0) != member.view(0)))
        member.ownerNode(nullptr);
}

void QVENode::cloneView(const QVEObjectView* prototype, QVEFactory* factory) {
    const auto* source = prototype ? static_cast<const QVENodeView*>(prototype) : factory->defaultNodeView();
    view(source->clone(factory, nullptr));
}

Ref<QVEObjectView> QVENode::describedView(StringView description, QVEFactory& factory) const {
    return factory.newNodeView(description);
}

void QVENode::name(StringView text) {
    QVEMemberT::name(text);
    if (view() && ownerState() == QVGraphState::Normal)
        nodeView()->nameChanged();
}

void QVENode::size(QVTuple size) {
    const QVGraphState state = view() ? ownerState() : QVGraphState::Suppressed;
    if (state == QVGraphState::Deferred && size != this->size())
        m_pendingSizeChange = true;
    QVDNode::size(state == QVGraphState::Normal ? nodeView()->adjustSize(size) : size);
    if (state == QVGraphState::Normal && view())
        nodeView()->sizeChanged(QVESizeChange::Set);
}

void QVENode::preChange() {
    QVDNode::preChange();
    if (view())
        nodeView()->preChange();
}

void QVENode::postChange() {
    QVDNode::postChange();
    if (const Ref<QVENodeView> current = nodeView()) {
        if (std::exchange(m_pendingSizeChange, false))
            current->sizeChanged(QVESizeChange::AfterUpdatePhase);
        current->postChange();
    }
}

QVNodeLabel* QVENode::insertLabel(QVNodeLabel* label) {
    if (!editorPart(label) || !QVDNode::insertLabel(label))
        return nullptr;
    welcome(editorPart(label));
    return label;
}

bool QVENode::removeLabel(QVNodeLabel* label) {
    const Ref<QVObject> held[] = {this, label};
    announceRemoval(label);
    return QVDNode::removeLabel(label);
}

QVConnector* QVENode::insertConnector(QVConnector* connector) {
    if (!editorPart(connector) || !QVDNode::insertConnector(connector))
        return nullptr;
    welcome(editorPart(connector));
    return connector;
}

bool QVENode::removeConnector(QVConnector* connector) {
    const Ref<QVObject> held[] = {this, connector};
    announceRemoval(connector);
    return QVDNode::removeConnector(connector);
}

LONG QVENode::numberOfConnectors() const {
    const auto isShown = [](const QVConnector* connector) { return connector->isShown(); };
    return static_cast<LONG>(std::count_if(connectors().begin(), connectors().end(), isShown));
}

QVEConnector* QVENode::connectorAt(const QVPoint& point, const QVEDrawingLayerInfo* layers) const {
    return view() ? nodeView()->connectorAt(point, layers) : nullptr;
}

QVEAttachment QVENode::attachmentPoint(const QVPoint& point) const {
    return view() ? nodeView()->attachmentPoint(point) : QVEAttachment{};
}

void QVENode::arrangeConnectors() {
    if (view())
        nodeView()->arrangeConnectors();
}

bool QVENode::hasConnectorRules() const {
    return view() && nodeView()->hasConnectorRules();
}

void QVENode::markResourcesUsed() {
    // In the order of the set, whichever view is current.
    if (m_pPrimaryView)
        m_pPrimaryView->markResourcesUsed();
}

/// The current view comes first, so that a reader that knows no sets still gets it.
void QVENode::writeViews(QVOMLFile& file) const {
    const Ref<QVENodeView> current = nodeView();
    if (!current)
        return;
    writeViewSection(file, current, kViewSection);
    const LONG currentIndex = current->viewIndex();
    for (LONG index = 0; index < current->numberOfViews(); ++index) {
        if (index != currentIndex)
            writeViewSection(file, current->view(index), kAlternateViewSection);
    }
    if (currentIndex > 0)
        file.writeInt(kPrimaryViewField, currentIndex);
}

bool QVENode::readMemberField(const QVOMLAttribute& attribute, QVOMLFile& file) {
    if (attribute.isInSection(kAlternateViewSection)) {
        readAlternateView(attribute, file);
        return true;
    }
    if (!attribute.sectionName().empty() || !attribute.isNamed(kPrimaryViewField))
        return QVEGraphObject::readMemberField(attribute, file);

    const LONG index = attribute.intValue();
    if (!view() || index <= 0 || index >= nodeView()->numberOfViews())
        return false;
    nodeView()->movePrimaryView(index);
    return true;
}

void QVENode::readAlternateView(const QVOMLAttribute& attribute, QVOMLFile& file) {
    QVENodeView* const current = nodeView();
    if (!current)
        return;
    if (attribute.isNamed(kViewDescriptionField)) {
        const Ref<QVEObjectView> alternative = readViewDescription(attribute);
        m_skipsAlternateView = !alternative || current->addView(static_cast<QVENodeView*>(alternative.get()), 0) < 0;
    } else if (!m_skipsAlternateView) {
        readViewProperty(attribute, file, current->view(current->numberOfViews() - 1));
    }
}

} // namespace qv
