#include "automation/DisplayInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "display/QVE2DRangeModel.h"
#include "display/QVEDisplayPreferences.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"

namespace qv {
namespace {

enum class Axis { x, y };

/// Hands the model the axis with one limit replaced. The model may normalize the axis, and its receivers may refuse
/// the change; either way the caller reads back what was stored.
void proposeLimit(QVE2DRangeModel& model, Axis axis, void (QVERangeModel::*limit)(double), double value) {
    QVERangeModel proposed = axis == Axis::x ? model.xRangeModel() : model.yRangeModel();
    (proposed.*limit)(value);
    if (axis == Axis::x)
        model.xRangeModel(proposed);
    else
        model.yRangeModel(proposed);
}

} // namespace

QV_WRAPPER(AWQVEGraphDisplay, QVGraphDisplay, kEditorErrorSource);
QV_WRAPPER(AWQVEDrawingLayerInfo, QVDrawingLayerInfo, kEditorErrorSource);
QV_WRAPPER(AWQVE2DRangeModel, QVRangeModel, kEditorErrorSource);
QV_WRAPPER(AWQVEDisplayPreferences, QVDisplayPreferences, kEditorErrorSource);

} // namespace qv
