// The fields that every editor object adds to a graph file.

#include "display/QVEGraphDisplay.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/data/QVEData.h"
#include "model/data/QVEFileDataManager.h"
#include "model/extensions/QVEExtensionFactoryManager.h"
#include "toolkit/util/oml/QVOMLAttribute.h"
#include "toolkit/util/oml/QVOMLFile.h"
#include "views/QVEObjectView.h"

namespace qv {
namespace {

constexpr StringView kToolTipField = u"toolTipText";
constexpr StringView kUrlField = u"url";
constexpr StringView kUserField = u"userField";

QVEGraphManager* managerOf(const QVOMLFile& file) {
    // Null when the file's top object is not an editor's manager; reading and writing then go on
    // without the host.
    return dynamic_cast<QVEGraphManager*>(file.topObject());
}

/// The display through which the host takes part in reading and writing.
Ref<QVEGraphDisplay> hostDisplay(const QVEGraphManager* manager) {
    return manager ? manager->receiverDisplay(0) : nullptr;
}

} // namespace

void QVEObject::writeViewSection(QVOMLFile& file, QVEObjectView* view, StringView sectionName) const {
    if (!view)
        return;
    const QVEGraphManager* const manager = managerOf(file);
    file.beginSection(sectionName);
    // The description goes before the properties because readCommonField() replaces the view when
    // it meets one. Properties read earlier would go to the view that is about to be replaced.
    file.writeString(kViewDescriptionField, view->descriptionString());
    file.writeString(u"comment", u"unchecked");

    // Without a manager behind the file, the object's own factory serves.
    const auto properties = makeRef<QVEFileDataManager>(file, manager ? manager->factory() : factory());
    view->writeProperties(*properties);
    // The host adds its attributes after the view's and before the section ends, so they are read
    // back by the same path as the view's properties.
    if (const Ref<QVEGraphDisplay> display = hostDisplay(manager))
        display->fireWriteUserAttributes(view, *properties);
    properties->close();
    file.endSection();
}

void QVEObject::writeCommonFields(QVOMLFile& file) const {
    file.writeString(kToolTipField, toolTipText());
    file.writeString(kUrlField, url());
    file.writeLong(kUserField, drawingObject().userField());
}

bool QVEObject::readCommonField(const QVOMLAttribute& attribute, QVOMLFile& file) {
    if (attribute.isInSection(kViewSection)) {
        // Properties go to whichever view is current, which is the described one if the
        // description has been read. A description that yields no view leaves the present one in
        // place, and the properties that follow go to that.
        if (!attribute.isNamed(kViewDescriptionField))
            readViewProperty(attribute, file, view());
        else if (const Ref<QVEObjectView> described = readViewDescription(attribute))
            replaceView(described);
        // Everything in the section counts as handled, even what could not be used.
        return true;
    }
    // The other common fields stand outside every section.
    if (!attribute.sectionName().empty())
        return false;
    if (attribute.isNamed(kToolTipField)) {
        toolTipText(attribute.stringValue());
    } else if (attribute.isNamed(kUrlField)) {
        url(attribute.stringValue());
    } else if (attribute.isNamed(kUserField)) {
        drawingObject().userField(attribute.intValue());
    } else {
        return false;
    }
    return true;
}

Ref<QVEObjectView> QVEObject::readViewDescription(const QVOMLAttribute& attribute) const {
    QVEFactory* const maker = factory();
    if (!maker)
        return nullptr;
    // Held in a named local so that it lives until describedView() has returned; a discarded
    // temporary would be gone before that call.
    const auto distrust = maker->extensionFactoryManager().distrustDescriptions();
    return describedView(attribute.stringValue(), *maker);
}

void QVEObject::readViewProperty(const QVOMLAttribute& attribute, QVOMLFile& file, QVEObjectView* view) const {
    // The host's handler may cause the object's view to be replaced, and this one is still needed
    // after it.
    const Ref<QVEObjectView> held = view;
    // A null view or an attribute that yields no data ends the read without any effect.
    const Ref<QVEData> data = view ? QVEFileDataManager::dataOf(attribute, factory()) : nullptr;
    if (!data)
        return;
    const Ref<QVEGraphDisplay> display = hostDisplay(managerOf(file));
    // The host comes first, and a true answer from it keeps the property from the view. Without a
    // display the view gets it directly.
    if (!display || !display->fireReadUserAttribute(view, *data))
        view->readProperty(*data);
}

} // namespace qv
