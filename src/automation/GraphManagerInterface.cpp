#include "automation/GraphManagerInterface.h"

#include "automation/EditorErrorSource.h"
#include "commands/QVEBuiltInCmd.h"
#include "display/print/QVEPrintHelper.h"
#include "model/QVEGraphManager.h"
#include "model/commands/QVECommand.h"
#include "model/objects/QVEGraph.h"

namespace qv {
namespace {

void executeCommand(QVEGraphManager& manager, QVECommand& command) {
    const Ref<QVECommand> held = &command;
    manager.execute(&command);
    if (const auto* const builtIn = dynamic_cast<const QVEBuiltInCmd*>(&command);
        builtIn && !builtIn->refusal().empty())
        QVErrorInfoScope::setError(builtIn->refusal(), E_FAIL);
}

} // namespace

QV_WRAPPER(AWQVEGraphManager, QVGraphManager, kEditorErrorSource);

} // namespace qv
