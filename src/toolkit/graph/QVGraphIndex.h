#pragma once

#include "toolkit/graph/QVQTree.h"

namespace qv {

/// What a graph knows of where its members are: its extent and, once it is large enough, its quad tree. Both are made
/// when they are first asked for, so building a graph pays for neither. Internal to the library.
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
    /// The local rectangle under which an object is found.
    static QVRect boxOf(const QVGraphObject& object);

    /// The nodes and edges that the graph draws, and their labels.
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
    QVQTree* tree();
    void dropTree();

private:
    void changed();
    void measure();

    QVDGraph& m_graph;
    Ref<QVQTree> m_pTree;
    bool m_isMeasured = false;
    std::optional<QVRect> m_contentExtent;
    std::optional<QVRect> m_extent;
    QVRect m_labelFrame;
};

} // namespace qv
