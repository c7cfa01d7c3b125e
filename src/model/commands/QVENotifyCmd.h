#pragma once

#include "model/commands/QVECommand.h"
#include "toolkit/graph/QVGraphTypes.h"

namespace qv {

class QVEGraph;
class QVEGraphObject;
class QVEObject;

/// What a notification announces. A receiver vetoes a `Begin` or `Before` code, and an `End` code, which comes just
/// before the change is applied, by setting `cancel`.
enum class QVENotifyCode {
    ObjectAdded = 0,   ///< `object`: the new object.
    BeforeAddEdge = 1, ///< `object`: the node that the edge starts from.
    BeforeDelete = 2,  ///< Once for each `object`.
    AfterDelete = 3,
    AfterPaste = 4,   ///< `object`: what was pasted into; the lists: what was pasted.
    BeforeLayout = 5, ///< `graph`; `value1`: the layout style.
    AfterLayout = 6,
    BeforeSelect = 7, ///< `value1`: 1 to select, 0 to deselect; the lists: the objects, or empty for all.
    AfterSelect = 8,
    BeginMove = 9, ///< The lists; `dx` and `dy` when they are known.
    EndMove = 10,
    BeginTransfer = 11,
    EndTransfer = 12, ///< `object`: the target.
    BeginResize = 13, ///< `object`: the node or label.
    EndResize = 14,
    BeginReconnect = 15,  ///< `object`: the edge; `value2`: its end.
    EndReconnect = 16,    ///< Also the new node and connector, in the lists.
    GeometryChanged = 17, ///< After the change that an `End` code announced.
    Reserved = 18,
    MarqueeDrawn = 19, ///< `graph`, `rect`; `value2`: the tool's finishing flag.
    AfterFold = 20,
    AfterUnfold = 21,
    AfterUnhide = 22,
    AfterCollapse = 23, ///< Also when the node could not be collapsed.
    GraphUpdated = 24,  ///< `graph`, from its `updateGraph`.
    BeforeRemove = 25,  ///< A member is about to be removed. It cannot be vetoed.
    None = 26,
};

/// A command that changes nothing, and only carries a code and its data to the receivers. It lives on the sender's
/// stack, is sent with `QVEGraphManager::notify`, and holds references to the objects that it names.
class QVENotifyCmd : public QVECommand {
public:
    explicit QVENotifyCmd(QVENotifyCode code = QVENotifyCode::None);
    ~QVENotifyCmd() override;

    QVENotifyCode code() const { return m_code; }
    void code(QVENotifyCode code) { m_code = code; }

    QVEGraph* graph() const { return m_pGraph; }
    void graph(QVEGraph* graph);
    /// A member or, as the target of a paste or a transfer, a graph.
    QVEObject* object() const { return m_pObject; }
    void object(QVEObject* object);
    /// The `object` when it is a member, else null.
    QVEGraphObject* graphObject() const;

    /// Each list is made on first use. Its setter takes a copy of the given objects; null empties it.
    QVDNodeDList& nodeList();
    QVDEdgeDList& edgeList();
    QVLabelDList& labelList();
    QVConnectorDList& connectorList();
    void nodeList(const QVDList* nodes);
    void edgeList(const QVDList* edges);
    void labelList(const QVDList* labels);
    void connectorList(const QVDList* connectors);
    /// Appends a member to the list of its kind.
    void add(QVEGraphObject& member);

    const QVRect& rect() const { return m_rect; }
    void rect(const QVRect& rect) { m_rect = rect; }
    /// A move's offset in world units.
    LONG dx() const { return m_offset.x; }
    void dx(LONG dx) { m_offset.x = dx; }
    LONG dy() const { return m_offset.y; }
    void dy(LONG dy) { m_offset.y = dy; }
    LONG value1() const { return m_value1; }
    void value1(LONG value) { m_value1 = value; }
    LONG value2() const { return m_value2; }
    void value2(LONG value) { m_value2 = value; }

    /// Set by a receiver. A sender that uses the notification again for another object clears it first.
    bool cancel() const { return m_cancel; }
    void cancel(bool on) { m_cancel = on; }

protected:
    QVEEventPtr doIt() override;

private:
    QVENotifyCode m_code;
    Ref<QVEGraph> m_pGraph;
    Ref<QVEObject> m_pObject;
    Ref<QVDNodeDList> m_pNodes;
    Ref<QVDEdgeDList> m_pEdges;
    Ref<QVLabelDList> m_pLabels;
    Ref<QVConnectorDList> m_pConnectors;
    QVRect m_rect;
    QVPoint m_offset;
    LONG m_value1 = 0;
    LONG m_value2 = 0;
    bool m_cancel = false;
};

} // namespace qv
