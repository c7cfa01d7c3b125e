#pragma once

#include "toolkit/graph/QVGraphTypes.h"
#include "toolkit/util/oml/QVGrammar.h"
#include "toolkit/util/oml/QVOMLFile.h"

namespace qv {

class QVGraphReading;

/// Declares the objects of a drawing graph: "graphmanager", "graph", "node", "edge", "connector", "graphLabel",
/// "nodeLabel" and "edgeLabel".
class QVDGrammar : public QVGrammar {
public:
    QVDGrammar();
    /// With further declarations, which merge with the library's own.
    QVDGrammar(NameTable objTypes, NameTable sections, EnumTable enums, NameTable definitions);
};

/// A grammar-driven file whose top object is a graph manager.
///
/// The manager holds all graphs side by side, however they nest, and then the intergraph edges. A graph holds its
/// nodes, labels and edges, the hidden ones too. While it is read the graphs are in the suppressed state; edges join
/// their nodes, and graphs their nodes, when the manager's `endRead` runs.
class QVDGraphFile : public QVOMLFile {
public:
    QVDGraphFile();
    ~QVDGraphFile() override;

    /// The top object; null unless the file is being read or written.
    QVDGraphManager* graphManager() const;

private:
    friend class QVGraphReading;

    std::unique_ptr<QVGraphReading> m_pReading;
};

} // namespace qv
