#pragma once

#include "platform/String.h"
#include "toolkit/graph/QVGraphTypes.h"
#include "toolkit/util/oml/QVOMLObject.h"

namespace qv {

enum class QVObjectKind : std::uint8_t {
    GraphManager,
    Graph,
    Node,
    Edge,
    Connector,
    GraphLabel,
    NodeLabel,
    EdgeLabel,
    PathEdge,
    PathNode
};

/// The bits of an object's state word. Each class gives a meaning to some of them.
enum class QVStateBit : std::uint32_t {
    /// The object has an owner.
    Attached = 1U << 1,
    /// Free for the length of one operation, which clears it again.
    Mark = 1U << 3,
    /// A node or edge is not hidden, a connector takes part in the drawing, a graph is expanded in its node.
    Shown = 1U << 6,
    /// The object is being dragged, and appears elsewhere than the model has it.
    Previewed = 1U << 7,
    /// A label was moved away from where its placement puts it.
    Repositioned = 1U << 8,
    Ghost = 1U << 9,
    Movable = 1U << 10,
    ForceClipping = 1U << 11,
    SourceUnclipped = 1U << 12,
    TargetUnclipped = 1U << 13,
    Curved = 1U << 14,
    /// An edge was hidden for its own sake, and not only because of its ends.
    HiddenByRequest = 1U << 15,
    /// A graph manager is reading a file.
    Busy = 1U << 16,
    /// A hidden edge has an end outside its hide graph.
    Disconnected = 1U << 17,
    Deferred = 1U << 18,
    Intergraph = 1U << 19,
    Suppressed = 1U << 20,
    /// A graph was disposed of, or a graph manager is being destroyed.
    Disposed = 1U << 21,
    HideGraph = 1U << 22,
    NeedsSaving = 1U << 23,
    NeedsLayout = 1U << 24,
    DisableNeedsSaving = 1U << 25,
    DisableNeedsLayout = 1U << 26,
    DisableIntergraphEdges = 1U << 27,
    /// A graph shows no arrowheads.
    Undirected = 1U << 29
};

/// The base of everything in a drawing graph, from the graph manager down to a bend.
///
/// An owner holds a reference to each of its members, which point back without one. Removing a member detaches it at
/// once; whoever still holds it has an object without an owner, which stays safe to use and may be inserted again.
class QVGraphObject : public QVOMLObject {
public:
    QVGraphObject(const QVGraphObject&) = delete;
    QVGraphObject& operator=(const QVGraphObject&) = delete;
    ~QVGraphObject() override;

    QVObjectKind kind() const { return m_kind; }
    /// The factory that made the object. The object keeps it alive.
    QVFactory* ownerFactory() const { return m_pFactory; }

    /// A number for the host's own use.
    LONG userField() const { return m_userField; }
    void userField(LONG value) { m_userField = value; }

    // State.

    std::uint32_t stateWord() const { return m_state; }
    bool hasState(QVStateBit bit) const { return (m_state & static_cast<std::uint32_t>(bit)) != 0; }
    bool isShown() const { return hasState(QVStateBit::Shown); }
    bool isInvalid() const { return hasState(QVStateBit::Disposed); }
    /// The scratch mark. The library's own editing operations use it, so clear it before calling one.
    bool isMarked() const { return hasState(QVStateBit::Mark); }
    void mark(bool on) { changeState(QVStateBit::Mark, on); }

    // Owners.

    QVGraphObject* owner() const { return m_pOwner; }
    bool isOwned() const { return m_pOwner != nullptr; }
    /// The graph that holds the object, or holds its node or edge. Null for a graph and for a graph manager.
    QVDGraph* ownerGraph() const;
    /// The graph that draws the object, and whose coordinates are the object's local ones. That is the owner graph,
    /// except for intergraph edges and hidden objects; for a graph it is the graph itself.
    QVDGraph* coordinateGraph() const;
    QVDGraphManager* ownerGraphManager() const;
    /// Whether the object is in a graph and not hidden there.
    bool isViewable() const;

    // Geometry.

    /// The area that the object covers when it is drawn. Derived classes widen it by what they paint.
    virtual QVRect bounds(QVSpace space = QVSpace::World) const = 0;
    /// Whether the object has a place in the world, which it has while it is in a graph.
    bool reportsBounds() const { return coordinateGraph() != nullptr; }
    /// What to add to a local position of this object to get its world position.
    QVPoint worldOrigin() const;
    /// How far, in device pixels or in world units, whichever is more, the object's hit area and drawing may reach
    /// beyond the geometry under which its graph finds it. Derived classes widen it by what they paint.
    virtual LONG pixelReach() const { return 0; }
    /// Tells the graph that the `pixelReach` may have changed.
    void reachChanged();

    // Changes.

    /// Asks the graph manager to have the object redrawn. No setter of this library does that by itself.
    void invalidate();
    /// Whether a change of this object may show outside its bounds, so that everything is to be redrawn.
    bool wholeRedrawTest() const { return m_kind == QVObjectKind::GraphLabel; }
    /// Records that the object's graph needs saving and a new layout.
    void aboutToChange();
    /// Open and close an update phase. A graph calls them on its nodes and edges.
    virtual void preChange() {}
    virtual void postChange() {}

    // The graph file.

    StringView objectKind() const override;
    void writeAttributes(QVOMLFile& file) override;
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;

    // For derived classes.

    virtual bool isEditorObject() const { return false; }
    /// A graph that a derived class attaches to the object, and that a deep copy is to take along.
    virtual QVDGraph* attachedGraph() const { return nullptr; }
    /// Gives a copy the copy of its original's attached graph.
    virtual void attachGraph(QVDGraph* /*graph*/) {}

protected:
    QVGraphObject(QVObjectKind kind, QVFactory* factory);

    void changeState(QVStateBit bit, bool on) {
        m_state = on ? m_state | static_cast<std::uint32_t>(bit) : m_state & ~static_cast<std::uint32_t>(bit);
    }
    /// Takes the user field and the given state bits; also the factory, when this object has none.
    void copyBase(const QVGraphObject& source, std::initializer_list<QVStateBit> bits = {});
    /// What to add to a local position to get one in `space`.
    QVPoint originIn(QVSpace space) const { return space == QVSpace::World ? worldOrigin() : QVPoint{}; }

private:
    friend class QVConsistencyCheck;
    friend class QVGraphIndex;
    friend class QVGraphStructure;
    friend class QVQTree;

    static constexpr std::uint32_t kNotIndexed = UINT32_MAX;

    Ref<QVFactory> m_pFactory;
    QVGraphObject* m_pOwner = nullptr;
    QVDListCell* m_pCell = nullptr;
    std::uint32_t m_state = 0;
    LONG m_userField = 0;
    /// Grows along the owner's list.
    std::uint32_t m_order = 0;
    std::uint32_t m_treeCell = kNotIndexed;
    std::uint32_t m_treeEntry = 0;
    QVObjectKind m_kind;
};

} // namespace qv
