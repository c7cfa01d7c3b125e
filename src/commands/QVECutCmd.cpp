#include "commands/QVECutCmd.h"

#include "platform/Desktop.h"

namespace qv {

QVEEventPtr QVECutCmd::doIt() {
    const Ref<QVEGraphManager> manager = fillingManager();
    if (!manager)
        return nullptr;
    const WaitCursor wait;
    const bool redrawsAll = !objects().graphLabels.isEmpty();
    // The nodes that show the objects' graphs shrink with them.
    const QVSurroundings around = surroundings();
    if (!redrawsAll)
        m_rect = chosenArea().united(around.startArea());
    const Ref<QVCutCopyPasteControl> control = cutCopyPasteControl();
    control->cut(manager.get(), objects());
    if (redrawsAll)
        return redrawAll();
    m_rect.unite(around.currentArea());
    return redraw(m_rect.isEmpty() ? kDefaultArea : m_rect);
}

} // namespace qv
