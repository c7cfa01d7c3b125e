#pragma once

#include "toolkit/graph/QVGraphExtras.h"

#include <cstdint>

namespace qv {

/// The links between the objects of a drawing graph, and the only code that changes them. Internal to the library.
///
/// Graphs form a forest: a node holds graphs, and is in one. A hide graph is not a level of that forest but a part of
/// the graph that it hides for. Where an edge shows, and which graph has it, follows from its two actual nodes and this
/// forest alone; so every operation that changes the forest collects the edges concerned, makes its change, and places
/// them anew.
class QVGraphStructure {
public:
    using Edges = std::vector<QVDEdge*>;
    using Nodes = std::vector<QVDNode*>;
    using Ends = std::array<QVDNode*, 2>;

    /// A sum of origins along graphs inside each other, which may pass the end of the coordinates on the way and come
    /// back within it.
    struct WideOrigin {
        std::int64_t x = 0;
        std::int64_t y = 0;

        void add(QVPoint point) {
            x += point.x;
            y += point.y;
        }
        WideOrigin plus(const WideOrigin& other) const { return {x + other.x, y + other.y}; }
        QVPoint point() const { return {saturate(x), saturate(y)}; }
    };

    // Owners and their members.

    /// Appends a member to one of its new owner's lists.
    static void adopt(QVGraphObject& owner, QVGraphObject& member, QVDList& list);
    /// The reverse. The answer is the reference that the list held.
    static Ref<QVGraphObject> release(QVGraphObject& member, QVDList& list);
    /// For a dying owner, which is in no graph; the list may be null.
    static void releaseAll(QVDList* list);
    /// For a member that is in no list; null gives it up.
    static void assignOwner(QVGraphObject& member, QVGraphObject* owner);
    /// Numbers an object with its labels and connectors, when it has a manager.
    static void giveIds(QVGraphObject& object);
    /// After a file has been read, from whose ids the manager's count of them goes on: an object that the file gave no
    /// id, one that another object has too, or one so large that too few would be left for new objects, gets a new
    /// one.
    static void giveMissingIds(QVDGraphManager& manager, LONG lastReadId);
    /// Tells the object's graph that it leaves, with its labels and connectors.
    static void announceLeaving(QVGraphObject& object);
    /// The labels of a graph, a node or an edge; none for any other object.
    static const QVDList& labelsOf(const QVGraphObject& object);
    template <class Objects>
    static void sortInListOrder(Objects& objects) {
        std::stable_sort(objects.begin(), objects.end(), [](auto* a, auto* b) { return a->m_order < b->m_order; });
    }

    /// The insertion and removal of any label, with their checks.
    static bool insertLabel(QVGraphObject& owner, QVLabel* label, QVDList& list);
    static bool removeLabel(QVGraphObject& owner, QVLabel* label, QVDList& list);
    /// Gives an owner copies of another's labels in place of its own.
    static void copyLabels(const QVGraphObject& from, QVGraphObject& to);
    /// A label of the kind that the owner takes, made by the owner's factory; null without one.
    static Ref<QVLabel> makeLabelFor(const QVGraphObject& owner);
    /// Makes and inserts one.
    static QVLabel* newLabel(QVGraphObject& owner, StringView text);

    // Nodes. None of these touches an edge, except for `detachNode`.

    static void enterGraph(QVDNode& node, QVDGraph& graph);
    static Ref<QVGraphObject> leaveGraph(QVDNode& node);
    static void moveToGraph(QVDNode& node, QVDGraph& graph, QVPoint offset = {});
    /// Removes the node and its edges.
    static void detachNode(QVDNode& node);
    /// Each node of the list once, without those that lie inside another of them.
    static Nodes outermostOf(const QVDNodeDList& nodes);
    /// Moves nodes that do not lie inside each other, and has everything follow. All of them stop where the origin of a
    /// graph inside one of them would pass the end of the coordinates of the node's graph or of a graph around it, so
    /// that what is inside goes along whole.
    static void moveNodes(std::span<QVDNode* const> nodes, QVPoint offset);
    /// How far `moveNodes` takes the nodes: as far as asked, short of where the origin of a graph inside one of them
    /// would pass the end of the coordinates.
    static QVPoint reachableOffset(std::span<QVDNode* const> nodes, QVPoint offset);
    /// The same for a graph that a node holds, moving alone in the node's graph. Where the graph can lie whole, the
    /// offset takes it there, even from beyond the end.
    static QVPoint reachableOffset(QVDGraph& held, QVPoint offset);
    /// Whether the node can go into `graph` and keep its place in the world, which takes it by the offset in its own
    /// graph's coordinates: its box, and the origins of the graphs inside it, must lie within the coordinates there.
    static bool arrivesWhole(const QVDNode& node, const QVDGraph& graph, QVPoint offset);
    /// Whether the graphs inside the node keep their origins within the coordinates of `graph` and of each graph
    /// around it where the node, or a copy of it, goes into `graph` by the offset.
    static bool holdsWholeIn(const QVDNode& node, const QVDGraph& graph, QVPoint offset);
    /// Whether some origin in `level` keeps the graph and the graphs inside it within the coordinates there and around.
    static bool fitsWholeIn(const QVDGraph& held, const QVDGraph* level);

    // The forest.

    /// The graph that a node is in or is hidden in; null for a node without an owner.
    static QVDGraph* levelOf(const QVDNode& node);
    static QVDGraph* parentOf(const QVDGraph& graph);
    /// The child graph, shown or not, and the fold graph; each once, or null.
    static std::array<QVDGraph*, 2> heldGraphs(const QVDNode& node);
    /// The graph and all that it holds at any depth, each before those inside it; without hide graphs.
    static std::vector<QVDGraph*> graphsWithin(QVDGraph& graph);
    /// The most graphs that may lie inside each other, the outermost one counting as the first. Every way of nesting
    /// refuses to go deeper, so that the walks that follow a nest stay well within the stack.
    static constexpr LONG kMaxNestingLevels = 1000;
    /// The levels from the graph out to its outermost graph, 1 for an outermost one and 0 for null; a hide graph counts
    /// as the graph that it hides for. Stops counting past the limit, so it costs no more than that.
    static LONG levelsAround(const QVDGraph* graph);
    /// The levels of the graph and of all that it holds, 1 when it holds none. Costs what it holds.
    static LONG levelsWithin(const QVDGraph& graph);
    /// Those of the graphs that the node holds; 0 when it holds none.
    static LONG levelsHeldBy(const QVDNode& node);
    /// Whether something of so many levels may lie inside the graph (null: inside none) without passing the limit.
    static bool fitsInside(const QVDGraph* graph, LONG levels);
    /// What is told of something that would nest deeper than the limit.
    static String deeperThanLimitText();
    /// What is told of nodes or graphs that would lie past the end of the coordinates.
    static String pastCoordinatesText();
    /// The nodes of a graph, then those hidden in it.
    static Nodes allNodesOf(const QVDGraph& graph);
    /// The edges of a graph, then those hidden in it.
    static Edges allEdgesOf(const QVDGraph& graph);
    /// A new graph of the object's manager, or else of its factory; null without one.
    static Ref<QVDGraph> newGraphBeside(const QVGraphObject& object);
    static void markDisposed(QVDGraph& graph) { graph.changeState(QVStateBit::Disposed, true); }
    /// Made on first use, and kept when it is empty.
    static QVDGraph& hideGraphOf(QVDGraph& graph);

    /// Where a graph's origin lies in an outer graph; with null for that, in the outermost one, whether it is shown or
    /// not. The world appearance takes in the previews of the nodes between them.
    static QVPoint originWithin(const QVDGraph* graph, const QVDGraph* outer, QVSpace appearance = QVSpace::Local);
    static QVPoint worldOriginOf(const QVDGraph* graph);
    /// A graph of the manager whose origin passes the end of the coordinates of the graph around it or of one further
    /// out, as a damaged file may have it; null when each lies within them all. Costs what the manager holds.
    static const QVDGraph* graphBeyondCoordinates(const QVDGraphManager& manager);

    enum class Role { Collapsed, Expanded, Folded };
    /// Links a graph to a node, without moving or resizing anything.
    static void hold(QVDNode& node, QVDGraph& graph, Role role);
    /// Gives `copy` the same place in its node as `original` has in its own.
    static void holdAlike(const QVDGraph& original, QVDGraph& copy, QVDNode& holder);
    static void letGo(QVDGraph& graph);
    /// Moves a graph to another manager, or to none.
    static void changeManager(QVDGraph& graph, QVDGraphManager* manager);
    /// Shows a graph around the centre of a node, and the reverse.
    static void expand(QVDNode& node, QVDGraph& graph);
    static void collapse(QVDNode& node);

    // Edges.

    /// The edges that show at a node, or would if they were not hidden; a loop twice.
    static void appendEdgesShownAt(const QVDNode& node, Edges& edges);
    /// Those, and the edges at which another node stands in for this one.
    static void appendEdgesAt(const QVDNode& node, Edges& edges);
    /// The edges between what a graph holds and what lies outside it.
    static void appendEdgesLeaving(QVDGraph& graph, Edges& edges);
    /// Every edge whose place may change when the nodes go to another graph; each once.
    static Edges edgesAround(std::span<QVDNode* const> nodes);
    static Edges edgesLeaving(QVDGraph& graph);
    /// The edges that show between two nodes, in either direction. Costs the lesser of their degrees.
    static Edges edgesBetween(const QVDNode& first, const QVDNode& second);
    static void dropRepeats(Edges& edges);
    /// The hidden nodes between an end of the edge and the graph that contains both ends.
    static Nodes hiddenNodesAt(const QVDEdge& edge, QVEdgeEnd end);

    /// Whether an edge between two nodes would have a graph to be in.
    static bool canReach(const QVDNode* source, const QVDNode* target);
    /// Whether their graphs also allow one.
    static bool canJoin(const QVDNode* source, const QVDNode* target);
    /// Joins an edge, which may be linked already, to two actual nodes.
    static void place(QVDEdge& edge, Ends actual);
    /// Places linked edges anew, and spreads those that come to lie on each other.
    static void placeAll(Edges edges);
    static void relink(QVDEdge& edge, Ends shown);
    static void detachEdge(QVDEdge& edge);
    static void requestHidden(QVDEdge& edge, bool hidden) { edge.changeState(QVStateBit::HiddenByRequest, hidden); }
    /// Gives a linked edge the routes that it shows and keeps; null for the second when they are the same.
    static void restoreRoute(QVDEdge& edge, const QVRouteShape& shown, const QVRouteShape* own);
    /// The same with the routes of another edge, moved by as much as lies between the two edges' source nodes.
    static void copyRoute(const QVDEdge& from, QVDEdge& to);

    /// Where an edge belongs.
    struct Placement {
        Ends shown{};
        QVDGraph* frame = nullptr;
        /// Null unless the edge is hidden.
        QVDGraph* hiddenIn = nullptr;
    };
    static Placement placementFor(Ends actual, bool hiddenByRequest);

private:
    static void updateHolderList(QVDNode& node);
    static QVPoint previewShiftOf(const QVDNode& holder);
    static bool isCarried(const QVDEdge& edge, QVEdgeEnd end);
    static Ref<QVDGraph> makeAuxiliaryGraph(QVGraphObject& owner, QVStateBit role);

    static QVDGraph& homeFor(const Placement& placement);
    static QVDEdgeDList& listOf(QVDGraph& home, bool disconnected);
    static QVEdgeChain& chainAt(QVDNode& node, QVEdgeEnd end, bool shown);
    static void leaveHome(QVDEdge& edge);
    static void enterHome(QVDEdge& edge, QVDGraph& home, bool disconnected);
    static void changeFrame(QVDEdge& edge, QVDGraph* frame);
    static void linkEnds(QVDEdge& edge, Ends shown, Ends actual, bool isShown);
    static void linkActualNode(QVDEdge& edge, QVEdgeEnd end, QVDNode* replaced);
    static void chooseRoute(QVDEdge& edge, bool hasStandIn);
};

} // namespace qv
