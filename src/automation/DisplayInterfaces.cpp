/*
 * Expands the wrapper classes of the display and the drawing layer information, whose row lists
 * are empty.
 */
#include "automation/DisplayInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "display/QVEDrawingLayerInfo.h"
#include "display/QVEGraphDisplay.h"

namespace qv {

QV_WRAPPER(AWQVEGraphDisplay, QVGraphDisplay, kEditorErrorSource);
QV_WRAPPER(AWQVEDrawingLayerInfo, QVDrawingLayerInfo, kEditorErrorSource);

} // namespace qv
