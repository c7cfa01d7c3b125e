#include "automation/GraphManagerInterface.h"

#include "display/print/QVEPrintHelper.h"
#include "model/QVEGraphManager.h"
#include "model/commands/QVECommand.h"
#include "model/objects/QVEGraph.h"

namespace qv {
namespace {

constexpr const char16_t* kErrorSource = u"qvlumxu6ed55.dll";

} // namespace

QV_WRAPPER(AWQVDGraphManager, QVBGraphManager, kErrorSource);
QV_WRAPPER(AWQVEGraphManager, QVGraphManager, kErrorSource);

} // namespace qv
