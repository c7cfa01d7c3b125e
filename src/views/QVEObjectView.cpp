/*
 * Gives views their common fallback behaviour: one property, which is read whenever it arrives but
 * written only to files, no tooltip, and a string that names the class.
 */
#include "views/QVEObjectView.h"

#include "display/tooltips/QVEToolTipData.h"
#include "model/data/QVEData.h"
#include "model/data/QVEDataManager.h"
#include "model/extensions/DescriptionString.h"
#include "platform/ClassName.h"

namespace qv {
namespace {

constexpr StringView kShowDefaultPropertiesKey = u"showDefaultProperties";

} // namespace

QVEObjectView& QVEObjectView::operator=(const QVEObjectView& other) = default;

void QVEObjectView::readProperty(const QVEData& data) {
    if (data.nameIs(kShowDefaultPropertiesKey))
        showDefaultProperties(data.boolValue());
}

void QVEObjectView::writeProperties(QVEDataManager& manager) const {
    if (manager.isWritingFile())
        manager.writeBool(kShowDefaultPropertiesKey, showDefaultProperties(), StringId::None);
}

void QVEObjectView::readModelFileField(StringView, int, std::span<const LOGFONTW>, QVEModelFile&) {}

std::unique_ptr<QVEToolTipData> QVEObjectView::toolTipData() const {
    return nullptr;
}

String QVEObjectView::descriptionString() const {
    // typeid of the dereferenced object yields the class of the derived view, not this base, so
    // derived views need no override.
    return DescriptionString{extensionFactoryID(), plainClassName(typeid(*this))}.text();
}

} // namespace qv
