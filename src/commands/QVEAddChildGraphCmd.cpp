/*
 * Has a graph member create its associated graph in the requested layout style, and holds a
 * reference to the result so that the destructor can hand it to its manager for disposal once the
 * command has been undone.
 */
#include "commands/QVEAddChildGraphCmd.h"

#include "model/objects/QVEGraph.h"

namespace qv {

QVEAddChildGraphCmd::~QVEAddChildGraphCmd() {
    if (state() != QVECommandState::Undone || !m_pGraph)
        return;
    if (QVEGraphManager* const manager = m_pGraph->graphManager())
        manager->disposeGraph(m_pGraph);
}

void QVEAddChildGraphCmd::init(QVEGraphObject* graphObject, QVELayoutStyle graphOption) {
    m_pMember = graphObject;
    m_style = graphOption;
}

QVEEventPtr QVEAddChildGraphCmd::doIt() {
    const Ref<QVEGraphObject> member = m_pMember;
    if (!member)
        return nullptr;
    m_pGraph = member->createAssociatedGraph(m_style);
    return redraw(member->view() ? member->viewBounds() : kDefaultArea);
}

} // namespace qv
