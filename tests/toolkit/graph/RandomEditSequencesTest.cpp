// Long seeded sequences of every kind of edit, each followed by the consistency check. Folds, hides and collapses are
// undone at once now and then, which must give back the very nodes and edges that were there.

#include "GraphFixture.h"

#include "toolkit/graph/QVConnector.h"
#include "toolkit/graph/QVDGraphFile.h"
#include "toolkit/graph/QVGraphCopier.h"
#include "toolkit/graph/QVLabel.h"

#include <functional>
#include <memory>
#include <random>
#include <sstream>

namespace qv {
namespace {

/// How many of each there are: what a copy and a file must keep.
struct Census {
    LONG graphs = 0;
    LONG nodes = 0;
    // Also counted in nodes: with 5 shown and 2 hidden, nodes is 7 and this is 2.
    LONG hiddenNodes = 0;
    LONG edges = 0;
    // Not part of edges, unlike the hidden nodes above. It takes in the hide graph's disconnected
    // edges as well.
    LONG hiddenEdges = 0;
    LONG intergraphEdges = 0;
    LONG folders = 0;
    LONG expanded = 0;
    LONG collapsed = 0;
    LONG labels = 0;
    LONG connectors = 0;

    // Walks the manager's graphs and, for each, its hide graph where there is one. Intergraph
    // edges are read from the main display graph, which may be null; their count then stays 0. The
    // label count covers graphs and nodes.
    explicit Census(const QVDGraphManager& manager) {
        graphs = manager.graphs().count();
        for (const QVDGraph* graph : manager.graphs()) {
            countNodes(graph->nodes());
            edges += graph->edges().count();
            labels += graph->labels().count();
            if (const QVDGraph* const hidden = graph->hideGraph()) {
                hiddenNodes += hidden->nodes().count();
                countNodes(hidden->nodes());
                hiddenEdges += hidden->edges().count() + hidden->disconnectedEdges().count();
            }
        }
        if (const QVDGraph* const intergraph = manager.mainDisplayGraph())
            intergraphEdges = intergraph->edges().count();
    }

    friend bool operator==(const Census&, const Census&) = default;

private:
    void countNodes(const QVDNodeDList& list) {
        for (const QVDNode* node : list) {
            ++nodes;
            folders += node->isFolder() ? 1 : 0;
            expanded += node->isExpanded() ? 1 : 0;
            collapsed += node->collapsedGraph() ? 1 : 0;
            labels += node->labels().count();
            connectors += node->connectors().count();
        }
    }
};

void PrintTo(const Census& census, std::ostream* out) {
    *out << census.graphs << " graphs, " << census.nodes << " nodes (" << census.hiddenNodes << " hidden), "
         << census.edges << "+" << census.hiddenEdges << "+" << census.intergraphEdges << " edges, " << census.folders
         << " folders, " << census.expanded << "/" << census.collapsed << " expanded/collapsed, " << census.labels
         << " labels, " << census.connectors << " connectors";
}

/// Applies random edits to one manager, which a load may replace.
class RandomEditor {
public:
    explicit RandomEditor(unsigned seed) : m_random(seed) {
        m_manager = m_factory->newGraphManager();
        m_manager->newGraph();
        m_other->newGraph();
    }

    QVDGraphManager& manager() const { return *m_manager; }
    /// Where nodes go to, and come back from, with what they hold.
    QVDGraphManager& other() const { return *m_other; }

    /// Runs one edit; answers its name.
    const char* step();

    /// Empty, or what an undone edit failed to give back.
    const std::string& undoFault() const { return m_undoFault; }

private:
    struct Operation {
        const char* name;
        void (RandomEditor::*apply)();
    };
    static const Operation kOperations[];

    // Answers an index below count. For a count of 0 it answers 0, which avoids a division by zero
    // but is no valid index, so a caller has to rule out an empty list first, as any() does.
    std::size_t pick(std::size_t count) { return count == 0 ? 0 : m_random() % count; }
    bool chance(unsigned percent) { return m_random() % 100 < percent; }
    // Gives -1000 to 999. The cast comes before the subtraction because the generator's values are
    // unsigned: a remainder of 5 could wrap round instead of becoming -995.
    LONG coordinate() { return static_cast<LONG>(m_random() % 2000) - 1000; }
    QVPoint point() { return {coordinate(), coordinate()}; }

    template <class T>
    T* any(const std::vector<T*>& objects) {
        return objects.empty() ? nullptr : objects[pick(objects.size())];
    }

    std::vector<QVDGraph*> graphs() const { return {m_manager->graphs().begin(), m_manager->graphs().end()}; }

    // Each graph's hidden nodes follow its shown ones. Moving, resizing and adding edges pass
    // false and draw from the graphs' own lists alone; removal and relinking take hidden nodes
    // too.
    std::vector<QVDNode*> nodes(bool withHidden = true) const {
        std::vector<QVDNode*> all;
        for (QVDGraph* graph : m_manager->graphs()) {
            all.insert(all.end(), graph->nodes().begin(), graph->nodes().end());
            if (withHidden && graph->hideGraph())
                all.insert(all.end(), graph->hideGraph()->nodes().begin(), graph->hideGraph()->nodes().end());
        }
        return all;
    }

    std::vector<QVDNode*> nodesThat(bool (QVDNode::*test)() const) const {
        std::vector<QVDNode*> chosen;
        for (QVDNode* node : nodes()) {
            if ((node->*test)())
                chosen.push_back(node);
        }
        return chosen;
    }

    std::vector<QVDEdge*> edges() const {
        std::vector<QVDEdge*> all;
        const auto add = [&all](const QVDEdgeDList& list) { all.insert(all.end(), list.begin(), list.end()); };
        for (QVDGraph* graph : m_manager->graphs()) {
            add(graph->edges());
            if (QVDGraph* const hidden = graph->hideGraph()) {
                add(hidden->edges());
                add(hidden->disconnectedEdges());
            }
        }
        if (m_manager->mainDisplayGraph())
            add(m_manager->mainDisplayGraph()->edges());
        return all;
    }

    /// A few shown nodes of one graph.
    QVDNodeDList someNodesOf(const QVDGraph& graph) {
        QVDNodeDList chosen;
        // Each node is taken with a chance of 30 in 100, so a small graph often gives an empty
        // list, and the edits run with that as well.
        for (QVDNode* node : graph.nodes()) {
            if (chance(30))
                chosen.add(node);
        }
        return chosen;
    }

    // Above 80 nodes, hidden ones included, addNode(), nest() and copyNodes() stop adding, and
    // removeNode() acts each time instead of three times in ten. It is a brake, not a hard limit:
    // a copy started at 80 can still go beyond it.
    bool isCrowded() const { return nodes().size() > 80; }

    // Compares the manager with the picture taken before the edit. Nothing is asserted here: the
    // first fault is kept, and the test reads it after the step.
    void expectUndone(const ManagerPicture& before, const char* what) {
        if (m_undoFault.empty() && !(ManagerPicture(*m_manager) == before))
            m_undoFault = std::string("undoing a ") + what + " did not give back the original";
    }

    // The edits.

    void addNode() {
        if (QVDGraph* const graph = any(graphs()); graph && !isCrowded())
            graph->newNode(point(), {static_cast<LONG>(10 + pick(60)), static_cast<LONG>(10 + pick(60))});
    }

    void removeNode() {
        if (QVDNode* const node = any(nodes()); node && (isCrowded() || chance(30)))
            node->ownerGraph()->removeNode(node);
    }

    void moveNode() {
        if (QVDNode* const node = any(nodes(false)))
            node->center(node->center() + QVPoint{coordinate() / 4, coordinate() / 4});
    }

    void moveTogether() {
        const std::vector<QVDNode*> all = nodes(false);
        QVDNodeDList chosen;
        for (int i = 0; i < 3; ++i) {
            if (QVDNode* const node = any(all))
                chosen.add(node);
        }
        QVDNode::moveTogether(chosen, {coordinate() / 4, coordinate() / 4});
    }

    // Sizes run from 0 to 119, so nodes without width or height are part of the test.
    void resizeNode() {
        if (QVDNode* const node = any(nodes(false)))
            node->size({static_cast<LONG>(pick(120)), static_cast<LONG>(pick(120))});
    }

    void addEdge() {
        const std::vector<QVDNode*> all = nodes(false);
        // About one edge in ten is asked for without a target, and the two draws may also give the
        // same node, which asks for a loop. The limit of 160 counts hidden and intergraph edges
        // too.
        if (!all.empty() && edges().size() < 160)
            m_manager->newEdge(any(all), chance(10) ? nullptr : any(all));
    }

    void removeEdge() {
        if (QVDEdge* const edge = any(edges()); edge && chance(50))
            edge->ownerGraph()->removeEdge(edge);
    }

    void relinkEdge() {
        const std::vector<QVDNode*> all = nodes();
        if (QVDEdge* const edge = any(edges()))
            m_manager->relinkEdge(edge, chance(50) ? edge->actualNode(QVEdgeEnd::Source) : any(all), any(all));
    }

    void bendEdge() {
        if (QVDEdge* const edge = any(edges()); edge && edge->isViewable()) {
            std::vector<QVPoint> bends(pick(3));
            for (QVPoint& bend : bends)
                bend = point();
            edge->setBends(bends);
        }
    }

    // Gives a node a nested graph in one of three ways: its own collapsed graph again, a graph
    // that is already there, or a new one. A graph drawn from those already there may even be the
    // one that holds the node, so the result of expand() has to be looked at.
    void nest() {
        QVDNode* const node = any(nodes(false));
        if (!node || isCrowded())
            return;
        if (QVDGraph* const collapsed = node->collapsedGraph(); collapsed && chance(50)) {
            node->expand(collapsed);
            return;
        }
        QVDGraph* const graph = chance(30) ? any(graphs()) : m_manager->newGraph();
        if (graph && graph->isEmpty()) {
            for (std::size_t i = pick(4); i > 0; --i)
                graph->newNode(point());
        }
        // A graph that could not be nested is disposed of only if it has no nodes and no owner.
        // One with nodes stays in the manager as a further graph.
        if (graph && !node->expand(graph) && graph->nodes().isEmpty() && !graph->ownerObject())
            m_manager->disposeGraph(graph);
    }

    void collapse() {
        QVDNode* const node = any(nodesThat(&QVDNode::isExpanded));
        if (!node)
            return;
        // Child and picture are both taken before collapse(), since the undo needs the graph that
        // was nested and the comparison needs the state that was there.
        QVDGraph* const child = node->childGraph();
        const ManagerPicture before(*m_manager);
        node->collapse();
        if (chance(30)) {
            node->expand(child);
            expectUndone(before, "collapse");
        }
    }

    void expand() {
        for (QVDNode* node : nodes()) {
            // Tosses a coin for each node that has a collapsed graph and expands the first winner,
            // so a step reopens at most one and sometimes none.
            if (QVDGraph* const graph = node->collapsedGraph(); graph && chance(50)) {
                node->expand(graph);
                return;
            }
        }
    }

    /// Runs an edit on a few nodes of a graph; now and then the undo that it answers runs at once, and must give back
    /// what was there.
    template <class Edit>
    void editAndMaybeUndo(const char* what, Edit edit) {
        QVDGraph* const graph = any(graphs());
        if (!graph)
            return;
        const ManagerPicture before(*m_manager);
        // The list of chosen nodes is a temporary that ends with this statement, while undo runs
        // later. An edit must not let its undo refer to that list, which is why hide() copies what
        // it needs.
        const std::function<void()> undo = edit(*graph, someNodesOf(*graph));
        if (undo && chance(30)) {
            undo();
            expectUndone(before, what);
        }
    }

    void fold() {
        editAndMaybeUndo("fold", [](QVDGraph& graph, const QVDNodeDList& chosen) -> std::function<void()> {
            QVDNode* const folder = graph.fold(chosen);
            // The null becomes an empty std::function, which reads as false in editAndMaybeUndo(),
            // so no undo is tried.
            if (!folder)
                return nullptr;
            return [&graph, folder] { graph.unfold(folder); };
        });
    }

    void unfold() {
        if (QVDNode* const folder = any(nodesThat(&QVDNode::isFolder))) {
            QVDNodeDList back;
            QVDEdgeDList edges;
            folder->ownerGraph()->unfold(folder, &back, &edges);
        }
    }

    void hide() {
        editAndMaybeUndo("hide", [this](QVDGraph& graph, const QVDNodeDList& chosen) -> std::function<void()> {
            // Ownership is shared because the undo below outlives this call, and std::function
            // needs a callable that it can copy.
            auto shownEdges = std::make_shared<QVDEdgeDList>();
            for (QVDEdge* edge : edges()) {
                if (edge->isShown() && chance(5))
                    shownEdges->add(edge);
            }
            // Recorded before hide() can change what isShown() answers. The undo may only bring
            // back nodes that this edit took from view; a chosen node that was not shown before
            // has to stay that way for the pictures to match.
            auto hidden = std::make_shared<QVDNodeDList>();
            for (QVDNode* node : chosen)
                if (node->isShown())
                    hidden->add(node);
            graph.hide(&chosen, shownEdges.get());
            return [&graph, hidden, shownEdges] { graph.unhide(hidden.get(), shownEdges.get()); };
        });
    }

    void unhide() {
        QVDGraph* const graph = any(graphs());
        if (!graph || !graph->hideGraph())
            return;
        if (chance(30)) {
            graph->unhideAll();
            return;
        }
        QVDNodeDList chosen;
        for (QVDNode* node : graph->hideGraph()->nodes())
            if (chance(50))
                chosen.add(node);
        QVDEdgeDList chosenEdges;
        for (QVDEdge* edge : graph->hideGraph()->edges())
            if (chance(50))
                chosenEdges.add(edge);
        graph->unhide(&chosen, &chosenEdges);
    }

    void transfer() {
        QVDGraph* const graph = any(graphs());
        const std::vector<QVDNode*> all = nodes(false);
        if (graph && !all.empty())
            graph->transferNodes(QVDNodeDList{any(all), any(all)});
    }

    void decorate() {
        QVDNode* const node = any(nodes());
        if (!node)
            return;
        switch (pick(4)) {
        case 0: node->newLabel(u"label"); break;
        case 1:
            if (QVDEdge* const edge = any(edges()))
                edge->newLabel(u"edge label");
            break;
        case 2:
            if (QVDGraph* const graph = any(graphs()))
                graph->newLabel(u"graph label");
            break;
        default:
            if (QVConnector* const connector = node->newConnector({1000, static_cast<LONG>(pick(2000)) - 1000})) {
                for (QVDEdge* edge : node->edges()) {
                    // A node's edges may have it at either end, so the source end is tested before
                    // the edge gets the new connector.
                    if (edge->actualNode(QVEdgeEnd::Source) == node)
                        edge->setSourceConnector(connector);
                }
            }
        }
    }

    void removePart() {
        QVDNode* const node = any(nodes());
        if (!node)
            return;
        // Labels go only once the node has no connectors left. The connector removed may be one
        // that decorate() gave to edges, so their loss of it is tried here too.
        if (!node->connectors().isEmpty())
            node->removeConnector(node->connectors().first());
        else if (!node->labels().isEmpty())
            node->removeLabel(node->labels().first());
    }

    /// A node, or a whole graph, leaves and comes back elsewhere.
    void reinsert() {
        if (chance(50)) {
            // The Ref keeps the node alive between removal and insertion, when no graph holds it.
            const Ref<QVDNode> node = any(nodes(false));
            QVDGraph* const into = any(graphs());
            if (node && into) {
                node->ownerGraph()->removeNode(node);
                into->insertNode(node);
            }
            return;
        }
        const Ref<QVDGraph> graph = any(graphs());
        // Folder graphs are left out. In about one of five cases the removed graph is not added
        // back, and this function lets go of it when the Ref ends.
        if (graph && !graph->isFolder() && m_manager->removeGraph(graph) && chance(80))
            m_manager->addGraph(graph);
        // The removed graph may have been the last one. A manager without a current graph gets a
        // new one, so that later edits have somewhere to work.
        if (!m_manager->currentGraph())
            m_manager->newGraph();
    }

    /// A node goes to the other manager, or one comes back from there.
    void exchange() {
        const bool away = chance(50);
        QVDGraphManager& from = away ? *m_manager : *m_other;
        QVDGraphManager& to = away ? *m_other : *m_manager;
        std::vector<QVDNode*> candidates;
        for (QVDGraph* graph : from.graphs())
            candidates.insert(candidates.end(), graph->nodes().begin(), graph->nodes().end());
        const Ref<QVDNode> node = any(candidates);
        QVDGraph* const into = to.graphs().at(1 + static_cast<LONG>(pick(to.graphs().count())));
        if (!node || !into)
            return;
        node->ownerGraph()->removeNode(node);
        into->insertNode(node);
    }

    /// Another edit inside an update phase of a graph.
    void phase() {
        // The Ref matters because the step inside may remove this very graph or let a loaded
        // manager take over, and postChange() still has to reach it to close the phase.
        const Ref<QVDGraph> graph = any(graphs());
        // The step below may draw this operation again. The flag makes that inner call return at
        // once, so the editor has one phase open at a time.
        if (!graph || m_inPhase)
            return;
        m_inPhase = true;
        graph->preChange();
        step();
        graph->postChange();
        m_inPhase = false;
    }

    void disposeGraph() {
        std::vector<QVDGraph*> nested;
        for (QVDGraph* graph : graphs())
            if (graph->ownerObject() && !graph->isFolder())
                nested.push_back(graph);
        if (QVDGraph* const graph = any(nested); graph && chance(40))
            m_manager->disposeGraph(graph);
    }

    void copyNodes() {
        QVDGraph* const from = any(graphs());
        QVDGraph* const into = any(graphs());
        if (!from || !into || isCrowded())
            return;
        QVGraphCopier copier;
        copier.copyNodes(someNodesOf(*from), *into, {50, 50});
        copier.copyInnerEdges();
    }

    void copyManager() {
        if (!chance(20))
            return;
        const Ref<QVDGraphManager> copy = m_manager->clone();
        // The findings go into m_undoFault although nothing is undone here, because that is the
        // string the test reads after each step. The copy is first checked on its own and then
        // counted against the manager.
        const std::string fault = findInconsistency(*copy);
        if (m_undoFault.empty() && !fault.empty())
            m_undoFault = "the copy: " + fault;
        if (m_undoFault.empty() && !(Census(*copy) == Census(*m_manager)))
            m_undoFault = "the copy differs";
    }

    Ref<QVDGraphManager> load(const std::string& text) {
        Ref<QVDGraphManager> loaded = m_factory->newGraphManager();
        const std::unique_ptr<QVDGrammar> grammar = m_factory->newGrammar();
        if (QVDGraphFile().readText(text, *loaded, *grammar) != QVFileResult::Ok)
            return nullptr;
        return loaded;
    }

    /// The loaded manager takes over. The library makes the loops at hidden nodes afresh when they come back, and so
    /// does a load; a second round trip must then give the same bytes.
    void saveAndLoad() {
        if (!chance(20))
            return;
        const Ref<QVDGraphManager> loaded = load(QVDGraphFile().writeText(*m_manager));
        if (!loaded) {
            m_undoFault = "the file could not be read";
            return;
        }
        if (!(Census(*loaded) == Census(*m_manager))) {
            std::ostringstream out;
            PrintTo(Census(*m_manager), &out);
            out << " became ";
            PrintTo(Census(*loaded), &out);
            m_undoFault = "the file did not keep everything: " + out.str();
            return;
        }
        // Written from the loaded manager, not from m_manager, so that both texts in the
        // comparison come after a load.
        const std::string text = QVDGraphFile().writeText(*loaded);
        const Ref<QVDGraphManager> again = load(text);
        if (!again || QVDGraphFile().writeText(*again) != text) {
            m_undoFault = "the file reads back otherwise than it was written";
            return;
        }
        // The objects of the previous manager may go with it, so an edit has to fetch its graphs,
        // nodes and edges anew in each step and must not keep plain pointers to them in members.
        m_manager = loaded;
    }

    void clearSometimes() {
        // This edit is drawn in about one of 32 steps and then acts in 2 of 100, so it empties the
        // manager about twice in 3000 steps.
        if (!chance(2))
            return;
        m_manager->removeAllGraphs();
        m_manager->newGraph();
    }

    std::mt19937 m_random;
    // Has to stand before m_other, whose initializer uses it: members are initialized in the order
    // of their declaration.
    Ref<QVFactory> m_factory = makeRef<QVFactory>();
    Ref<QVDGraphManager> m_manager;
    Ref<QVDGraphManager> m_other = m_factory->newGraphManager();
    std::string m_undoFault;
    bool m_inPhase = false;
};

// Each row is equally likely, so repeated rows are weights: five of the 32 add an edge and one
// removes an edge. Adding or moving a row changes the sequence that a seed gives.
const RandomEditor::Operation RandomEditor::kOperations[] = {
    {"add node", &RandomEditor::addNode},
    {"add node", &RandomEditor::addNode},
    {"remove node", &RandomEditor::removeNode},
    {"move node", &RandomEditor::moveNode},
    {"move together", &RandomEditor::moveTogether},
    {"resize node", &RandomEditor::resizeNode},
    {"add edge", &RandomEditor::addEdge},
    {"add edge", &RandomEditor::addEdge},
    {"add edge", &RandomEditor::addEdge},
    {"add edge", &RandomEditor::addEdge},
    {"add edge", &RandomEditor::addEdge},
    {"remove edge", &RandomEditor::removeEdge},
    {"relink edge", &RandomEditor::relinkEdge},
    {"bend edge", &RandomEditor::bendEdge},
    {"nest", &RandomEditor::nest},
    {"collapse", &RandomEditor::collapse},
    {"expand", &RandomEditor::expand},
    {"fold", &RandomEditor::fold},
    {"unfold", &RandomEditor::unfold},
    {"hide", &RandomEditor::hide},
    {"unhide", &RandomEditor::unhide},
    {"transfer", &RandomEditor::transfer},
    {"decorate", &RandomEditor::decorate},
    {"remove part", &RandomEditor::removePart},
    {"dispose graph", &RandomEditor::disposeGraph},
    {"reinsert", &RandomEditor::reinsert},
    {"phase", &RandomEditor::phase},
    {"exchange", &RandomEditor::exchange},
    {"copy nodes", &RandomEditor::copyNodes},
    {"copy manager", &RandomEditor::copyManager},
    {"save and load", &RandomEditor::saveAndLoad},
    {"clear", &RandomEditor::clearSometimes},
};

const char* RandomEditor::step() {
    // std::size follows the table, so a new row needs no change here. When phase() calls this a
    // second time it drops the inner name, and the test reports the step as a phase.
    const Operation& operation = kOperations[pick(std::size(kOperations))];
    (this->*operation.apply)();
    return operation.name;
}

class RandomEditSequences : public testing::TestWithParam<unsigned> {};

TEST_P(RandomEditSequences, KeepTheGraphsConsistent) {
    RandomEditor editor(GetParam());
    // The checks run after each step, and ASSERT ends the run at the first fault. The message
    // names step and operation; together with the seed in the test's parameter they lead back to
    // the same place.
    for (int step = 0; step < 3000; ++step) {
        const char* const operation = editor.step();
        const std::string fault = findInconsistency(editor.manager());
        ASSERT_EQ(fault, "") << "after step " << step << ", " << operation;
        ASSERT_EQ(findInconsistency(editor.other()), "")
            << "the other manager, after step " << step << ", " << operation;
        ASSERT_EQ(editor.undoFault(), "") << "at step " << step << ", " << operation;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditSequences, testing::Values(1U, 2U, 3U, 4U, 5U, 6U));

} // namespace
} // namespace qv
