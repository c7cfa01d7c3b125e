#pragma once

#include "toolkit/graph/QVGraphObject.h"
#include "toolkit/util/QVFile.h"

namespace qv {

class QVGrammar;

/// Owns the graphs of one document, nested and folded ones too, and the edges between them. It gives every object that
/// joins it an id of its own.
class QVDGraphManager : public QVGraphObject {
public:
    explicit QVDGraphManager(QVFactory* factory = nullptr);
    ~QVDGraphManager() override;

    /// Takes over the source's settings; with members, copies of its graphs replace this manager's own.
    virtual void copyFrom(const QVDGraphManager& source, QVCopy what);
    /// Made by the manager's factory; null without one.
    Ref<QVDGraphManager> clone(QVCopy what = QVCopy::WithMembers) const;

    // Graphs.

    /// Without the auxiliary ones. A read-only object that a client may keep.
    const QVDGraphDList& graphs() const { return *m_pGraphs; }
    /// The first graph to join becomes current. When the current graph leaves, the first one that is left takes over.
    QVDGraph* currentGraph() const { return m_pCurrentGraph; }
    /// Takes null or one of `graphs`. Answers the graph that is current afterwards.
    QVDGraph* setCurrentGraph(QVDGraph* graph);

    /// Makes a graph with the factory. The manager owns the answer, which is null on failure.
    virtual QVDGraph* newGraph(QVELayoutStyle style = QVELayoutStyle::None);
    /// Adopts a graph, with the graphs nested and folded in it. Null for an auxiliary graph, for one that has a
    /// manager, and for one that is held by a node of some other graph.
    virtual QVDGraph* addGraph(QVDGraph* graph);
    /// Gives a graph up without destroying it; the graphs inside it go along, each through this operation. A node of
    /// this manager that held it lets go, and the edges that lead into it are removed. Null when it is not one of
    /// `graphs`.
    virtual Ref<QVDGraph> removeGraph(QVDGraph* graph);
    /// Clears and removes a graph, and the graphs inside it.
    void disposeGraph(QVDGraph* graph);
    void removeAllGraphs();

    // Edges between graphs.

    /// The intergraph graph; null until an edge has needed it.
    QVDGraph* mainDisplayGraph() const { return m_pIntergraphGraph; }
    /// The innermost graph that is, or contains, both; null when they have none in common.
    static QVDGraph* commonOwnerGraph(QVDGraph* first, QVDGraph* second);
    /// Joins nodes of any of the manager's graphs. Null on failure.
    QVDEdge* newEdge(QVDNode* source, QVDNode* target);
    /// Removes an edge, which forgets its ends and its connectors. The answer keeps it alive for `relinkEdge`.
    Ref<QVDEdge> unlinkEdge(QVDEdge* edge);
    /// Gives an edge other ends, whether it is linked or not. It keeps its identity, its labels and its bends, and an
    /// end that is given the node where it shows stays just as it is. False, with nothing changed, when the nodes
    /// cannot be joined.
    bool relinkEdge(QVDEdge* edge, QVDNode* source, QVDNode* target);

    // Layout. These are the operations of the current graph; without one they do nothing.

    void globalLayout(QVELayoutStyle style = QVELayoutStyle::Current);
    void incrementalLayout(QVELayoutStyle style = QVELayoutStyle::Current);
    void randomLayout(LONG seed);
    void labelLayout(LONG kinds = kLayOutAllLabels);

    // Settings.

    /// Whether orthogonal edges are to be routed anew when they are made or reconnected. True at first.
    bool autoRouting() const { return m_autoRouting; }
    void autoRouting(bool on) { m_autoRouting = on; }
    bool isBusy() const { return hasState(QVStateBit::Busy); }
    void isBusy(bool on) { changeState(QVStateBit::Busy, on); }
    /// Whether any graph does, or graphs have come or gone.
    bool needsSaving() const;
    /// 0 records that everything is saved, any other value that it is not.
    void setState(LONG needsSaving);

    /// Around the graphs that no node shows.
    QVRect bounds(QVSpace space = QVSpace::World) const override;

    // The graph file.

    /// Both go through a file object of the factory. `error`, when given, receives the line and the reason of a
    /// failure.
    QVFileResult writeFile(StringView path, QVFileError* error = nullptr);
    /// What is read replaces the manager's graphs; after a failure it has none.
    QVFileResult readFile(StringView path, const QVGrammar& grammar, QVFileError* error = nullptr);

    void beginWrite(QVOMLFile& file) override;
    void write(QVOMLFile& file) override;
    void writeAttributes(QVOMLFile& file) override;
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;
    Ref<QVOMLObject> readSection(const QVOMLSection& section, QVOMLFile& file) override;
    void endRead(QVOMLFile& file) override;

protected:
    /// Called by `QVGraphObject::invalidate`, for derived classes to have the object redrawn.
    virtual void invalidateObject(QVGraphObject& /*object*/) {}

private:
    friend class QVConsistencyCheck;
    friend class QVDGraph;
    friend class QVGraphObject;
    friend class QVGraphStructure;

    bool lists(const QVDGraph* graph) const;
    /// Makes a graph, and those inside it, this manager's.
    void enlist(QVDGraph& graph);
    void strikeOff(QVDGraph& graph);

    Ref<QVDGraphDList> m_pGraphs;
    Ref<QVDGraph> m_pIntergraphGraph;
    QVDGraph* m_pCurrentGraph = nullptr;
    LONG m_lastId = 0;
    double m_deviceScale = 1;
    bool m_autoRouting = true;
};

} // namespace qv
