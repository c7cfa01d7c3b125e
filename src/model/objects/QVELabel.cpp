#include "model/objects/QVELabel.h"

#include "model/QVEFactory.h"
#include "model/objects/QVEEdge.h"
#include "views/QVELabelView.h"

namespace qv {

QVELabel* editorPart(const QVLabel* label) {
    if (!label)
        return nullptr;
    if (label->kind() == QVObjectKind::NodeLabel)
        return editorPart(static_cast<const QVNodeLabel*>(label));
    if (label->kind() == QVObjectKind::EdgeLabel)
        return editorPart(static_cast<const QVEdgeLabel*>(label));
    return editorPart(static_cast<const QVGraphLabel*>(label));
}

QVEGraph* QVELabel::logicalOwnerGraph() const {
    const QVEEdge* const edge = editorPart(drawingLabel().ownerEdge());
    return edge ? edge->logicalOwnerGraph() : QVEGraphObject::logicalOwnerGraph();
}

void QVELabel::view(QVELabelView* view) {
    if (view)
        replaceView(view);
}

QVELabelView* QVELabel::labelView() const {
    return static_cast<QVELabelView*>(view());
}

void QVELabel::nameChanged() {
    if (view() && ownerState() != QVGraphState::Suppressed)
        labelView()->nameChanged();
}

void QVELabel::labelChanged() {
    if (view() && ownerState() == QVGraphState::Normal)
        labelView()->labelChanged();
}

void QVELabel::linkView(QVEObjectView& view, bool on) {
    auto& labelView = static_cast<QVELabelView&>(view);
    if (on || labelView.ownerEditorLabel() == this)
        labelView.ownerLabel(on ? this : nullptr);
}

void QVELabel::cloneView(const QVEObjectView* prototype, QVEFactory* factory) {
    const auto* source = prototype ? static_cast<const QVELabelView*>(prototype) : factory->defaultLabelView();
    view(source->clone(factory, nullptr));
}

Ref<QVEObjectView> QVELabel::describedView(StringView description, QVEFactory& factory) const {
    return factory.newLabelView(description);
}

} // namespace qv
