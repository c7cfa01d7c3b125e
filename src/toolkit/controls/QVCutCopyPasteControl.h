#pragma once

#include "toolkit/controls/QVObjectLists.h"
#include "toolkit/graph/QVDGraphManager.h"

namespace qv {

/// A clipboard for the objects of drawing graphs. It keeps deep copies, which outlive their originals and can be pasted
/// any number of times, into any document. Make it with `makeRef`: commands and tools keep a reference.
///
/// A node brings its labels, connectors and graphs, and the edges to the other nodes that are copied; an edge is not
/// kept without its ends. The result lists get no label that came with its owner.
class QVCutCopyPasteControl : public QVObject {
public:
    /// How far from their originals duplicates appear.
    static constexpr QVPoint kDuplicateOffset{20, -20};

    void clear();
    bool hasContents() const { return m_pBuffer != nullptr; }

    /// Both replace the contents, and pass over objects that are in no graph. False, keeping the contents from before
    /// and cutting nothing, where the contents could keep the nodes whole neither in their places nor around their
    /// centre, as when they reach further apart than the coordinates do.
    bool copy(QVDGraphManager* manager, const QVObjectLists& objects);
    bool cut(QVDGraphManager* manager, const QVObjectLists& objects);

    /// Any contents go into a graph, or into the graph that a node shows. Labels alone also go onto a node or an edge.
    bool accepts(const QVGraphObject* target) const;
    /// Whether all the nodes of the contents, pasted into the target, keep within the limit of nesting.
    bool keepsWithinNesting(const QVGraphObject* target) const;
    /// Whether all the nodes of the contents, pasted into the target as `paste` places them, keep their boxes within
    /// the coordinates there, and the graphs that they hold within those there and around.
    bool keepsWithinCoordinates(const QVGraphObject* target, QVPoint point, bool atTopLeft) const;
    /// Pastes with the centre of the contents, or their top left corner, at a world point. A label becomes one of the
    /// target's kind. Appends what it made to `pasted`; false, having pasted nothing, when the target is refused or
    /// the contents would not keep within the nesting or the coordinates there.
    bool paste(QVGraphObject* target, QVPoint point, bool atTopLeft, QVObjectLists& pasted) const;

    /// Copies objects within their own graphs, and appends the copies to a list. An edge keeps those of its ends that
    /// are not copied, and a label its owner. False, having copied nothing, when a node's copy would not keep its box,
    /// or the graphs that it holds, within the coordinates.
    static bool duplicate(const QVObjectLists& objects, QVObjectLists& copies, QVPoint offset = kDuplicateOffset);

private:
    /// A label that was copied without its owner.
    struct LooseLabel {
        Ref<QVLabel> label;
        QVPoint center;
    };

    /// Keeps the labels `offset` away from where they are, as the nodes of the contents are kept.
    void keepLabels(const QVLabelDList& labels, QVPoint offset);
    QVGraphObject* receiverOf(const QVGraphObject* target) const;
    /// How far a paste moves the contents.
    QVPoint offsetTo(QVPoint point, bool atTopLeft) const;

    /// Its current graph holds the nodes; a second one holds owners for the loose labels.
    Ref<QVDGraphManager> m_pBuffer;
    std::vector<LooseLabel> m_labels;
    QVRect m_box;
};

} // namespace qv
