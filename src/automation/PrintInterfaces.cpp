#include "automation/PrintInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "display/print/QVEPrintHelper.h"

namespace qv {

QV_WRAPPER(AWQVEPrintHelper, QVPrintHelper, kEditorErrorSource);

} // namespace qv
