#pragma once

#include "toolkit/graph/QVGraphTypes.h"

#include <memory>

namespace qv {

class QVDGrammar;
class QVDGraphFile;

/// Makes every object of a drawing graph, so that a derived factory can have the library use derived classes: in new
/// members, in copies and in what is read from a file. Nothing that it makes has an owner yet.
class QVFactory : public QVObject {
public:
    virtual Ref<QVDGraphManager> newGraphManager();
    virtual Ref<QVDGraph> newGraph();
    virtual Ref<QVDNode> newNode();
    virtual Ref<QVDEdge> newEdge();
    virtual Ref<QVPEdge> newPEdge();
    virtual Ref<QVConnector> newConnector();
    virtual Ref<QVGraphLabel> newGraphLabel();
    virtual Ref<QVNodeLabel> newNodeLabel();
    virtual Ref<QVEdgeLabel> newEdgeLabel();
    virtual std::unique_ptr<QVDGraphFile> newGraphFile();
    virtual std::unique_ptr<QVDGrammar> newGrammar();
};

} // namespace qv
