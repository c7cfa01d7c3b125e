#include "commands/QVECopyCmd.h"

#include "platform/Desktop.h"

namespace qv {

QVEEventPtr QVECopyCmd::doIt() {
    clearRefusal();
    const Ref<QVEGraphManager> manager = fillingManager();
    if (!manager)
        return nullptr;
    const WaitCursor wait;
    if (!cutCopyPasteControl()->copy(manager.get(), objects()))
        refusePastCoordinates();
    return nullptr;
}

} // namespace qv
