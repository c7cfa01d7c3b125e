#include "commands/QVECopyCmd.h"

#include "platform/Desktop.h"

namespace qv {

QVEEventPtr QVECopyCmd::doIt() {
    const Ref<QVEGraphManager> manager = fillingManager();
    if (!manager)
        return nullptr;
    const WaitCursor wait;
    cutCopyPasteControl()->copy(manager.get(), objects());
    return nullptr;
}

} // namespace qv
