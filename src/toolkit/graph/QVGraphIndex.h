#pragma once

#include "toolkit/graph/QVQTree.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace qv {

/// What the index of a graph finds wrong with itself, for the consistency check.
struct QVIndexFault {
    const QVGraphObject* object;
    const char* text;
};

/// What a graph knows of where its members are: its extent and, once it is large enough, its quad tree. Both are made
/// when they are first asked for, so building a graph pays for neither. Internal to the library.
///
/// A graph's tree holds its nodes and its own edges, with their labels, in the graph's coordinates. The intergraph
/// edges, with their labels, are all in the tree of the manager's intergraph graph, in world coordinates; a graph
/// finds those that it owns there, and keeps the rectangle around them itself. Each owner records the origin with
/// which its intergraph edges were entered, and has them entered anew when it finds that it has moved.
class QVGraphIndex {
public:
    explicit QVGraphIndex(QVDGraph& graph) : m_graph(graph) {}
    QVGraphIndex(const QVGraphIndex&) = delete;
    QVGraphIndex& operator=(const QVGraphIndex&) = delete;
    ~QVGraphIndex() { dropTree(); }

    static QVGraphIndex& of(const QVDGraph& graph);

    /// Tells the graph that draws a node, an edge or a label that it has come or moved, with its labels.
    static void update(QVGraphObject& object);
    /// The same before it goes.
    static void remove(QVGraphObject& object);
    /// Tells the index that holds the object that its `pixelReach` may have changed; its geometry has not.
    static void updateReach(const QVGraphObject& object);
    /// The rectangle under which an object is found, in the coordinates of the graph that draws it.
    static QVRect boxOf(const QVGraphObject& object);

    /// The nodes and edges that the graph draws, the intergraph edges that it owns included, and their labels. For the
    /// intergraph graph, its edges and their labels.
    std::vector<QVGraphObject*> contents() const;
    /// Around the `contents`; nothing when there are none.
    std::optional<QVRect> contentExtent();
    /// With the graph labels.
    std::optional<QVRect> extent();

    /// The rectangle that the graph labels are placed around, and whether that still is the content extent.
    const QVRect& labelFrame() const { return m_labelFrame; }
    bool isLabelFrameCurrent() { return m_labelFrame == contentExtent().value_or(QVRect{}); }
    void updateLabelFrame();

    QVQueryResult query(const QVRect& localRect);
    /// The widest `pixelReach` of what `query` may find.
    LONG widestReach() const;
    QVQTree* tree();
    void dropTree();

    /// The first object that the tree or the extent has wrong, if any.
    std::optional<QVIndexFault> findFault();

private:
    /// A rectangle around some boxes. It grows with them at once; when one that reached its edge goes, it is measured
    /// again when it is next asked for.
    struct Cover {
        std::optional<QVRect> rect;
        bool isLoose = false;

        void add(const QVRect& box);
        /// Nothing stands for a box that is not known.
        void drop(const std::optional<QVRect>& box);
    };

    /// The objects that reach beyond their boxes, each with its reach, and how many reach how far.
    struct Reaches {
        std::unordered_map<const QVGraphObject*, LONG> ofObject;
        std::map<LONG, std::size_t> counts;

        void set(const QVGraphObject& object, LONG reach);
        void drop(const QVGraphObject& object);
        LONG widest() const { return counts.empty() ? 0 : counts.rbegin()->first; }
    };

    bool isShared() const;
    /// The intergraph graph's index when the object is an intergraph edge or one of its labels.
    static QVGraphIndex* sharedIndexFor(const QVGraphObject& object);
    QVGraphIndex* sharedIndex() const;

    /// The members of the graph's own lists, or of the intergraph graph's, with their labels.
    std::vector<QVGraphObject*> ownContents() const;
    /// The intergraph edges that the graph owns, with their labels.
    std::vector<QVGraphObject*> ownedIntergraphContents() const;
    /// The box under which the tree keeps the object.
    QVRect treeBox(const QVGraphObject& object) const;
    static void sortInListOrder(std::vector<QVGraphObject*>& objects);
    /// The intergraph edges that the graph owns, and their labels, that meet the rectangle; in list order.
    std::vector<QVGraphObject*> ownedIntergraphQuery(const QVRect& localRect);

    void place(QVGraphObject& object, QVGraphIndex& owner);
    void unplace(QVGraphObject& object, QVGraphIndex& owner);
    using Step = void (QVGraphIndex::*)(QVGraphObject& object, QVGraphIndex& owner);
    /// Takes a step for an object and its labels in the index that holds them, and marks the indexes changed.
    static void apply(Step step, QVGraphObject& object);
    static QVPoint worldOriginOf(const QVDGraph& graph);
    /// In the intergraph graph's index: enters an owner's objects anew when the owner has moved in the world.
    void follow(QVGraphIndex& owner);
    void followAll();

    void changed();
    void measure();
    std::optional<QVRect> ownedExtent();

    QVDGraph& m_graph;
    Ref<QVQTree> m_pTree;
    bool m_isMeasured = false;
    std::optional<QVRect> m_contentExtent;
    std::optional<QVRect> m_extent;
    QVRect m_labelFrame;
    /// Of the intergraph edges that the graph owns, in its coordinates.
    Cover m_owned;
    Reaches m_reaches;
    /// Where the graph's origin was in the world when its intergraph edges were entered.
    QVPoint m_placedOrigin;
};

} // namespace qv
