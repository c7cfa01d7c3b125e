#include "commands/QVEClearAllCmd.h"

#include "model/objects/QVEGraph.h"
#include "platform/Desktop.h"

namespace qv {

QVEEventPtr QVEClearAllCmd::doIt() {
    const Ref<QVEGraph> graph = m_pGraph;
    if (!graph)
        return nullptr;
    const WaitCursor wait;
    // What is hidden lives in a graph of its own, which would outlast the members.
    graph->unhideAll();
    graph->clear();
    return redrawAll();
}

} // namespace qv
