#pragma once

// What the tools that draw, bend and reconnect edges share.

#include "toolkit/util/QVRect.h"
#include "toolkit/util/Ref.h"

namespace qv {

class QVEDrawingLayerInfo;
class QVEEdge;
class QVEFactory;
class QVEGraphManager;
class QVEGraphObject;
class QVENodeView;
class QVDEdge;
class QVDNode;

/// How a press on an edge began: what the release does to the selection, unless a drag comes between.
enum class QVEEdgePress {
    None = 0,
    SelectedWithShift = 1,   ///< Changes nothing.
    SelectedWithControl = 2, ///< Deselects the edge.
    Selected = 3,            ///< Makes it the only selection.
    Unselected = 4,          ///< Already selected by the press.
    Dragging = 5,
};

/// Makes the object the only selection, and redraws what was deselected.
void selectAlone(QVEGraphManager& manager, QVEGraphObject& object);
/// Selects an unselected edge at once, alone or, with Shift or Control, in addition; answers how the press began.
QVEEdgePress pressEdge(QVEGraphManager& manager, QVEEdge& edge, UINT keyFlags);
/// What a release without a drag does after the press.
void releaseEdge(QVEGraphManager& manager, QVEEdge& edge, QVEEdgePress press);

/// For its lifetime, the factory's default node view is a plain one, so that the temporary node at a loose edge end
/// shows neither cues nor decoration.
class PlainDefaultNodeView {
public:
    explicit PlainDefaultNodeView(QVEFactory* factory);
    PlainDefaultNodeView(const PlainDefaultNodeView&) = delete;
    PlainDefaultNodeView& operator=(const PlainDefaultNodeView&) = delete;
    ~PlainDefaultNodeView();

private:
    QVEFactory* m_pFactory;
    Ref<QVENodeView> m_pSaved;
};

/// Hides the temporary node at a loose end, and its connectors.
void hideLooseNode(QVDNode* node);
/// What the nested graphs around an edge cover as drawn now, with the nodes that show them. A graph paints its
/// background over its own bounds, which follow a loose end where the node around it does not grow.
QVRect areaAroundEdge(const QVDEdge& edge);

/// Shows the connector and port layers for the time of a gesture, and afterwards hides again those that were hidden.
class LayerSwitches {
public:
    /// Both answer whether they switched anything.
    bool show(QVEDrawingLayerInfo* layers, bool connectors, bool ports);
    bool restore(QVEDrawingLayerInfo* layers);

private:
    bool m_connectorsSwitched = false;
    bool m_portsSwitched = false;
};

} // namespace qv
