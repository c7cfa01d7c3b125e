/*
 * Drives a document and its display with random commands from a fixed seed, checking after each
 * step that nothing threw, that no pixel is stale and that the model is consistent. One generator
 * supplies the objects, arguments, commands and vetoes alike, so a seed and a step number identify
 * a failure. A step changes the selection, paints, runs one command, paints again and inspects the
 * model, and returns an empty string if all is well. One test runs a range of seeds, the other
 * replays particular sequences.
 */
#include "commands/BuiltInCommands.h"
#include "model/QVEFactory.h"
#include "model/events/QVEGraphManagerView.h"
#include "model/objects/EditorObjects.h"
#include "support/RandomRuns.h"
#include "support/ScriptedHost.h"
#include "toolkit/controls/QVCutCopyPasteControl.h"
#include "toolkit/graph/QVConsistencyCheck.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <numeric>
#include <random>

namespace qv {
namespace {

/// Cancels notifications at random.
struct RandomVetoes : QVEGraphManagerView {
    // Shares the caller's generator instead of owning one, so that vetoes belong to the sequence a
    // seed produces. The generator must outlive this object.
    RandomVetoes(QVEGraphManager& manager, std::mt19937& random) : random(random) { manager.attachReceiver(this); }
    // Draws a number only for notifications, and cancels on 0 out of 0 to 9, about one in ten.
    // Commands therefore have to cope with a refusal at any point where they notify.
    void receive(QVECommandEvent* event) override {
        if (auto* const notification = dynamic_cast<QVENotifyCmd*>(event->command()))
            if (std::uniform_int_distribution(0, 9)(random) == 0)
                notification->cancel(true);
    }
    std::mt19937& random;
};

/// A document, a display of it, and a user who runs any command on whatever comes to hand.
class RandomCommands {
public:
    // Lays out six nodes in a zigzag, at (0, 0), (70, 50), (140, 0) and so on, then paints them so
    // that the first step has a picture to compare with.
    explicit RandomCommands(unsigned seed) : m_random(seed) {
        for (int i = 0; i < 6; ++i)
            m_graph->newNode({i * 70, i % 2 * 50});
        m_manager->invalidate();
        m_host.picture();
    }

    /// Runs one command, and answers what is wrong afterwards.
    std::string step() {
        // The selection is changed and checked apart from the command, so that a stale pixel found
        // here is not blamed on the command that follows.
        shuffleSelection();
        m_host.picture();
        if (!m_host.stalePixels().isEmpty())
            return "the display shows an old selection";
        // May be null, since one maker often declines. The step then runs nothing but still makes
        // its checks.
        const Ref<QVECommand> command = makeCommand();
        try {
            if (command)
                m_manager->execute(command.get(), false);
        } catch (const std::exception& thrown) {
            // An exception ends the step with a fault text, so the caller can report the seed and
            // step instead of losing them.
            return name(command.get()) + " threw " + thrown.what();
        }
        // The graph shown may have gone; the display then shows the current one. Either way it has redrawn all that
        // changed.
        m_host.picture();
        if (!m_host.stalePixels().isEmpty())
            return "the display shows what has changed since " + name(command.get());
        // An empty text means that the model is consistent; anything else gets the name of the
        // command added.
        const std::string fault = findInconsistency(*m_manager);
        return fault.empty() ? fault : fault + " after " + name(command.get());
    }

private:
    // Dereferencing gives the type of the actual command and not of its base; the test for null
    // keeps typeid from throwing.
    static std::string name(const QVECommand* command) { return command ? typeid(*command).name() : "nothing"; }

    // Yields 0 to below - 1, so below must be at least 1.
    int number(int below) { return std::uniform_int_distribution(0, below - 1)(m_random); }
    // Succeeds inTen times out of ten on average: chance(7) is true for 0 to 6 and false for 7 to
    // 9.
    bool chance(int inTen) { return number(10) < inTen; }

    /// Every member of every graph, hidden and ownerless ones too, and once in a while nothing.
    template <class T>
    T* any() {
        // Collects the candidates anew for each call, because the previous command may have added
        // or removed some. Objects reached by more than one way are listed more than once and so
        // are likelier to be chosen.
        std::vector<T*> found;
        const auto take = [&](QVObject* object) {
            if (auto* const member = dynamic_cast<T*>(object))
                found.push_back(member);
        };
        for (QVDGraph* graph : m_manager->graphs()) {
            visitMembers(*graph, take);
            if (const QVDGraph* const hidden = graph->hideGraph())
                visitMembers(*hidden, take);
        }
        if (const QVDGraph* const between = m_manager->mainDisplayGraph())
            visitMembers(*between, take);
        // Objects handed out earlier are offered again even if they have left their graph, which
        // tests how commands treat members without an owner.
        for (const Ref<QVObject>& former : m_seen)
            take(former.get());
        // An empty list returns before a number is drawn, which also keeps number from being
        // called with 0.
        if (found.empty() || chance(1))
            return nullptr;
        T* const chosen = found[static_cast<std::size_t>(number(static_cast<int>(found.size())))];
        // The references keep former objects alive for later steps. After 200 entries the list
        // stops growing, and those entries remain on offer to the end of the run.
        if (m_seen.size() < 200)
            m_seen.emplace_back(chosen);
        return chosen;
    }

    // Offers objects of every kind to one callback, which keeps those that match the wanted type.
    // A null is harmless, as a dynamic_cast of it is null again.
    static void visitMembers(const QVDGraph& graph, const std::function<void(QVObject*)>& take) {
        for (QVDNode* node : graph.nodes()) {
            take(node);
            for (QVNodeLabel* label : node->labels())
                take(label);
            for (QVConnector* connector : node->connectors())
                take(connector);
        }
        // Disconnected edges are held in a list of their own and would otherwise never be chosen.
        for (const QVDEdgeDList* edges : {&graph.edges(), &graph.disconnectedEdges()})
            for (QVDEdge* edge : *edges) {
                take(edge);
                for (QVEdgeLabel* label : edge->labels())
                    take(label);
                // The first segment stands in for the whole edge.
                take(edge->segment(0));
            }
        for (QVGraphLabel* label : graph.labels())
            take(label);
    }

    QVEGraph* anyGraph() {
        const QVDGraphDList& graphs = m_manager->graphs();
        // Positions in the list count from 1: with three graphs, number gives 0 to 2 and the
        // position is 1 to 3.
        return graphs.isEmpty() ? nullptr : editorPart(graphs.at(1 + number(static_cast<int>(graphs.count()))));
    }

    template <class T>
    Ref<QVTypedDList<T>> someOf() {
        // Makes up to three attempts, each of which may come back empty or pick a member already
        // in the list. Callers can thus get an empty list or repeated members.
        auto list = makeRef<QVTypedDList<T>>();
        for (int i = number(4); i > 0; --i)
            if (T* const member = any<T>())
                list->add(member);
        return list;
    }

    void shuffleSelection() {
        // Touches up to three members, selecting about seven in ten and deselecting the rest. What
        // is already selected stays so unless it is picked.
        for (int i = number(4); i > 0; --i)
            if (QVEGraphObject* const member = editorMember(any<QVGraphObject>()))
                m_manager->select(member, chance(7));
    }

    // Ranges over x from -300 to 299 and y from -200 to 199.
    QVPoint anyPoint() { return {number(600) - 300, number(400) - 200}; }

    Ref<QVECommand> makeCommand() {
        // Each entry is a function, so that only the chosen command is built and draws numbers.
        // Adding, removing or reordering entries changes what every seed leads to, including the
        // sequences replayed below.
        const std::vector<std::function<Ref<QVECommand>()>> makers = {
            [&] { return makeRef<QVEAddNodeCmd>(anyPoint(), anyGraph(), chance(5)); },
            [&] {
                // The ends and the connector are drawn independently, so the connector may belong
                // to neither node and the nodes may lie in different graphs.
                return makeRef<QVEAddEdgeCmd>(any<QVENode>(), any<QVENode>(), any<QVEConnector>(), nullptr, chance(5));
            },
            [&] { return makeRef<QVEAddChildGraphCmd>(editorMember(any<QVGraphObject>()), QVELayoutStyle::None); },
            [&] { return makeRef<QVEAddLabelCmd>(editorMember(any<QVGraphObject>()), u"label", chance(5)); },
            [&] { return makeRef<QVEAddBendCmd>(any<QVPEdge>(), anyPoint(), chance(5)); },
            [&] {
                return makeRef<QVEAddConnectorCmd>(any<QVENode>(), QVPoint{0, 1000}, QVTuple{6, 6}, chance(2));
            },
            [&] { return makeRef<QVEDeleteConnectorCmd>(any<QVEConnector>()); },
            [&] { return makeRef<QVEDeleteConnectorCmd>(any<QVENode>()); },
            [&] {
                // Here too the node and the connector need not belong together, and either may be
                // null.
                return makeRef<QVEReconnectEdgeCmd>(any<QVEEdge>(), any<QVENode>(), any<QVEConnector>(),
                                                    chance(5) ? QVEdgeEnd::Source : QVEdgeEnd::Target);
            },
            [&] { return makeRef<QVEDeleteChildGraphCmd>(editorMember(any<QVGraphObject>())); },
            [&] { return makeRef<QVECollapseCmd>(any<QVENode>(), chance(2), chance(5)); },
            [&] { return makeRef<QVECollapseCmd>(anyGraph(), chance(5), chance(5), chance(2), true); },
            [&] { return makeRef<QVEExpandCmd>(any<QVENode>(), chance(2)); },
            [&] { return makeRef<QVEExpandCmd>(anyGraph(), chance(5), chance(5), chance(2), chance(5)); },
            [&] { return makeRef<QVEFoldCmd>(someOf<QVDNode>().get(), u"Folder", nullptr, nullptr, chance(2)); },
            [&] { return makeRef<QVEFoldCmd>(anyGraph(), u"Folder", nullptr, nullptr, chance(2), chance(5)); },
            [&] { return makeRef<QVEUnfoldCmd>(someOf<QVDNode>().get(), chance(5), chance(2)); },
            [&] { return makeRef<QVEUnfoldCmd>(anyGraph(), chance(5), chance(5), chance(5), chance(2)); },
            [&] { return makeRef<QVEHideCmd>(anyGraph(), chance(5), chance(2)); },
            [&] { return makeRef<QVEHideCmd>(someOf<QVDNode>().get(), someOf<QVDEdge>().get(), chance(2)); },
            [&] { return makeRef<QVEUnhideCmd>(anyGraph(), chance(5), true, chance(2)); },
            [&] { return makeRef<QVEUnhideCmd>(someOf<QVDNode>().get(), someOf<QVDEdge>().get(), true, false); },
            [&] { return makeRef<QVEDeleteObjectsCmd>(anyGraph()); },
            [&] { return makeRef<QVECopyCmd>(anyGraph(), m_clipboard.get()); },
            [&] { return makeRef<QVECutCmd>(anyGraph(), m_clipboard.get()); },
            [&] { return makeRef<QVEPasteCmd>(anyPoint(), anyGraph(), m_clipboard.get()); },
            [&] { return makeRef<QVEPasteCmd>(anyPoint(), editorMember(any<QVGraphObject>()), m_clipboard.get()); },
            [&] { return makeRef<QVEDuplicateCmd>(anyGraph()); },
            [&] { return makeRef<QVEMoveCmd>(any<QVENode>(), anyPoint(), chance(5), m_host.display.get()); },
            [&] { return makeRef<QVEMoveCmd>(any<QVLabel>(), anyPoint(), chance(5), m_host.display.get()); },
            [&] {
                // Moves by -2 to 2 in each direction, so a move by nothing at all is among the
                // possibilities.
                return makeRef<QVEMoveSelectedCmd>(anyGraph(), QVPoint{number(5) - 2, number(5) - 2}, nullptr,
                                                   chance(5));
            },
            [&] {
                // Sizes run from 0 to 79, so an empty size can occur, and the handle is any value
                // from 0 to 8.
                return makeRef<QVEResizeCmd>(any<QVENode>(), QVTuple{number(80), number(80)},
                                             static_cast<QVEResizeHandle>(number(9)), chance(5), m_host.display.get());
            },
            [&] { return makeRef<QVESnapToGridCmd>(anyGraph(), chance(5)); },
            [&] {
                return Ref<QVECommand>(makeRef<QVEChangeObjectNameCmd>(editorMember(any<QVGraphObject>()), u"name"));
            },
            [&] { return makeRef<QVELayoutCmd>(anyGraph(), QVELayoutStyle::Current, chance(5), chance(5), chance(5)); },
            [&] { return makeRef<QVEEdgeLayoutCmd>(anyGraph(), QVEEdgeRoutingMode::OwnStyle); },
            [&] { return makeRef<QVELabelLayoutCmd>(anyGraph(), kLayOutAllLabels, chance(5)); },
            [&] { return chance(2) ? Ref<QVECommand>(makeRef<QVEClearAllCmd>(anyGraph())) : nullptr; },
        };
        // Half the time the document grows, through the first four, so that there is something to work on.
        const int kinds = chance(5) ? static_cast<int>(makers.size()) : 4;
        return makers[static_cast<std::size_t>(number(kinds))]();
    }

    // The members depend on their order: the graph and the host are initialised from the manager,
    // and the vetoes need both the generator and the manager.
    std::mt19937 m_random;
    ScriptedDesktop m_desktop;
    Ref<QVEGraphManager> m_manager = makeRef<QVEFactory>()->newGraphManager(QVELayoutStyle::None);
    QVEGraph* m_graph = m_manager->currentGraph();
    ScriptedHost m_host{m_desktop, *m_manager};
    RandomVetoes m_vetoes{*m_manager, m_random};
    // One clipboard for the whole run, so that a paste can bring back what was cut or copied many
    // steps before, or find nothing yet.
    Ref<QVCutCopyPasteControl> m_clipboard = makeRef<QVCutCopyPasteControl>();
    /// What came to hand before, which may be gone from the graphs since.
    std::vector<Ref<QVObject>> m_seen;
};

TEST(RandomCommands, KeepTheModelConsistent) {
    // Filled with 4 to 39, to which seven single seeds are added.
    std::vector<unsigned> seeds(36);
    std::iota(seeds.begin(), seeds.end(), 4u);
    // Sequences that once found more than the others: deep nesting, and labels that go with a route.
    seeds.insert(seeds.end(), {66, 78, 79, 91, 129, 134, 173});
    // The loops below use the seeds and steps that come back from this call, not the values passed
    // in.
    const RandomRuns runs = randomRuns(std::move(seeds), 250);
    for (const unsigned seed : runs.seeds) {
        // A new document for each seed, so that a failure does not depend on the seeds before it.
        RandomCommands user(seed);
        for (int i = 0; i < runs.steps; ++i) {
            const std::string fault = user.step();
            EXPECT_EQ(fault, "") << "seed " << seed << ", step " << i;
            // Later steps would build on a broken model and only repeat the fault; the next seed
            // still runs.
            if (!fault.empty())
                break;
        }
    }
}

/// Long sequences that once left the display stale, each run to just past the step that did.
TEST(RandomCommands, RedrawWhatTheFoundSequencesChange) {
    // The steps are a count, not an index: with 19, the last step run is number 18. The text only
    // explains a failure and has no part in the run.
    struct Found {
        unsigned seed;
        int steps;
        const char* change;
    };
    // A row reproduces its situation only as long as the numbers are drawn in the same order, so a
    // change to the draws in RandomCommands or RandomVetoes leaves these rows testing something
    // else.
    const Found found[] = {
        {84, 356, "a label renamed in a nested graph resizes the frame around it"},
        {290, 19, "an edge added in a nested graph widens the frame around it"},
        {357, 295, "a deleted graph takes the edges that lead out of it"},
        {475, 82, "a cut node takes the edges that lead out of its nested graph"},
        {892, 337, "a cut node takes the edges that lead out of the graphs it holds"},
        {730, 145, "a reconnected edge pushes the edges that it joins aside"},
        {570, 191, "a connector deleted in a nested graph shrinks the frame around it"},
        {801, 141, "a node collapsed in a nested graph shrinks the frame around it"},
        {1513, 204, "an added edge pushes the edges between its ends aside"},
        {1792, 249, "an added edge pushes the edges between its ends aside"},
        {1869, 209, "a cut node takes an edge that a nested graph holds, and the frame around it shrinks"},
        {2160, 336, "a connector deleted in a nested graph shrinks the frame around it"},
        {3461, 108, "a node label deleted in a nested graph shrinks the frame around it"},
        {2244, 113, "a node collapsed as its shown graph is deleted shrinks the frame around it"},
        {30061, 270, "a graph deleted from a node in a nested graph, though not shown, shrinks the frame around it"},
        {201800, 259, "an unfolded hidden folder brings its graph's labels out into the graph that it was hidden from"},
        {302213, 62,
         "a folder unfolded in a graph that does not show takes an edge that shows at the node standing in"},
        {342045, 170, "a move in a nested graph whose holder is in a graph that a hidden node holds"},
        {503573, 105, "an expanded folder takes the graph that the display shows as its own into its frame"},
    };
    // Seeds and lengths come straight from the table here, since a shorter run would end before
    // the step that matters.
    for (const Found& sequence : found) {
        RandomCommands user(sequence.seed);
        for (int i = 0; i < sequence.steps; ++i) {
            const std::string fault = user.step();
            EXPECT_EQ(fault, "") << sequence.change << ": seed " << sequence.seed << ", step " << i;
            if (!fault.empty())
                break;
        }
    }
}

} // namespace
} // namespace qv
