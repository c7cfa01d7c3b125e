#include "automation/GraphManagerInterface.h"

#include "automation/EditorErrorSource.h"
#include "display/print/QVEPrintHelper.h"
#include "model/QVEGraphManager.h"
#include "model/commands/QVECommand.h"
#include "model/objects/QVEGraph.h"

namespace qv {
QV_WRAPPER(AWQVEGraphManager, QVGraphManager, kEditorErrorSource);

} // namespace qv
