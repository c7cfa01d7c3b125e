#include "automation/ToolInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "tools/QVETool.h"

namespace qv {

QV_WRAPPER(AWQVETool, QVTool, kEditorErrorSource);

} // namespace qv
