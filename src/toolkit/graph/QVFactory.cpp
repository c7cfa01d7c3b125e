/*
 * Makes the library's own classes and hands each object to the caller, passing this factory to
 * those in a `Ref`, but not to the file and the grammar.
 */
#include "toolkit/graph/QVFactory.h"

#include "toolkit/graph/QVDGraphFile.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVGraphExtras.h"

namespace qv {

Ref<QVDGraphManager> QVFactory::newGraphManager() {
    return makeRef<QVDGraphManager>(this);
}

Ref<QVDGraph> QVFactory::newGraph() {
    return makeRef<QVDGraph>(this);
}

// `cloneWith` calls this when a node is copied and then fills the result through `copyFrom`; if an
// override answers null, that node gets no copy.
Ref<QVDNode> QVFactory::newNode() {
    return makeRef<QVDNode>(this);
}

Ref<QVDEdge> QVFactory::newEdge() {
    return makeRef<QVDEdge>(this);
}

Ref<QVPEdge> QVFactory::newPEdge() {
    return makeRef<QVPEdge>(this);
}

Ref<QVConnector> QVFactory::newConnector() {
    return makeRef<QVConnector>(this);
}

Ref<QVGraphLabel> QVFactory::newGraphLabel() {
    return makeRef<QVGraphLabel>(this);
}

Ref<QVNodeLabel> QVFactory::newNodeLabel() {
    return makeRef<QVNodeLabel>(this);
}

Ref<QVEdgeLabel> QVFactory::newEdgeLabel() {
    return makeRef<QVEdgeLabel>(this);
}

std::unique_ptr<QVDGraphFile> QVFactory::newGraphFile() {
    return std::make_unique<QVDGraphFile>();
}

std::unique_ptr<QVDGrammar> QVFactory::newGrammar() {
    return std::make_unique<QVDGrammar>();
}

} // namespace qv
