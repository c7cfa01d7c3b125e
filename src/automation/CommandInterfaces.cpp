#include "automation/CommandInterfaces.h"

#include "automation/EditorErrorSource.h"
#include "model/commands/QVECommand.h"

namespace qv {

QV_WRAPPER(AWQVECommand, QVCommand, kEditorErrorSource);

} // namespace qv
