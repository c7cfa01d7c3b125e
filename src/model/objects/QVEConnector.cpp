/*
 * Ties a connector to its view and reads the connector's own visibility field. Views come in
 * through the typed setter or through `cloneView`, and `linkView` keeps the view's pointer back to
 * its connector in step.
 */
#include "model/objects/QVEConnector.h"

#include "model/QVEFactory.h"
#include "model/objects/QVENode.h"
#include "toolkit/util/oml/QVOMLAttribute.h"
#include "views/QVEConnectorView.h"

namespace qv {

QVEConnector::~QVEConnector() {
    // Done here because the `linkView` of this class can no longer be reached from a base class
    // destructor.
    QVEObject::replaceView(nullptr);
}

void QVEConnector::copyFrom(const QVConnector& source, QVCopy what) {
    if (&source == this)
        return;
    QVConnector::copyFrom(source, what);
    copyMemberPart(source);
}

// Null is ignored, so this setter can replace a view but not take it away.
void QVEConnector::view(QVEConnectorView* view) {
    if (view)
        replaceView(view);
}

QVEConnectorView* QVEConnector::connectorView() const {
    return static_cast<QVEConnectorView*>(view());
}

bool QVEConnector::ownerNodeVisible() const {
    const QVENode* const node = editorPart(ownerNode());
    return node && node->visible();
}

void QVEConnector::selected(bool on) {
    if (!on || isShown())
        QVEGraphObject::selected(on);
}

bool QVEConnector::readMemberField(const QVOMLAttribute& attribute, QVOMLFile& file) {
    // The field counts only outside any named section; the same name inside a section goes to the
    // base class.
    if (!attribute.sectionName().empty() || !attribute.isNamed(u"connector_visible"))
        return QVEGraphObject::readMemberField(attribute, file);
    visible(attribute.intValue() != 0);
    return true;
}

void QVEConnector::linkView(QVEObjectView& view, bool on) {
    auto& connectorView = static_cast<QVEConnectorView&>(view);
    // A view that has already passed to another connector keeps its new owner.
    if (on || connectorView.ownerConnector() == this)
        connectorView.ownerConnector(on ? this : nullptr);
}

// Without a prototype, a connector that is not shown gets no view at all.
void QVEConnector::cloneView(const QVEObjectView* prototype, QVEFactory* factory) {
    if (prototype)
        view(static_cast<const QVEConnectorView*>(prototype)->clone(factory, nullptr));
    else if (isShown())
        view(factory->defaultConnectorView()->clone(factory, nullptr));
}

Ref<QVEObjectView> QVEConnector::describedView(StringView description, QVEFactory& factory) const {
    return factory.newConnectorView(description);
}

} // namespace qv
