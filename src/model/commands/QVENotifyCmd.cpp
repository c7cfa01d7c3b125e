/*
 * Carries a code and its data to the receivers through the ordinary command path. Executing a
 * notification yields an event that leads back to it, so receivers can read the data and set
 * `cancel` on the sender's own object. It keeps the inherited undo kind, `DoNotRecord`, and so
 * leaves the history untouched.
 */
#include "model/commands/QVENotifyCmd.h"

#include "model/objects/EditorObjects.h"

namespace qv {
namespace {

template <class List>
List& madeOnFirstUse(Ref<List>& list) {
    if (!list)
        list = makeRef<List>();
    return *list;
}

void assign(QVDList& list, const QVDList* objects) {
    // Copies into the existing list object, so references got earlier from the getters stay valid.
    list = objects ? QVDList(*objects) : QVDList();
}

} // namespace

QVENotifyEvent::QVENotifyEvent(QVENotifyCmd& notification) : QVECommandEvent(&notification) {}

QVENotifyCmd& QVENotifyEvent::notification() const {
    // The cast holds because the constructor accepts nothing but a `QVENotifyCmd`.
    return static_cast<QVENotifyCmd&>(*command());
}

QVENotifyCmd::QVENotifyCmd(QVENotifyCode code) : m_code(code) {}

QVENotifyCmd::~QVENotifyCmd() = default;

void QVENotifyCmd::graph(QVEGraph* graph) {
    m_pGraph = graph;
}

void QVENotifyCmd::object(QVEObject* object) {
    m_pObject = object;
}

QVEGraphObject* QVENotifyCmd::graphObject() const {
    return dynamic_cast<QVEGraphObject*>(object());
}

QVDNodeDList& QVENotifyCmd::nodeList() {
    return madeOnFirstUse(m_pNodes);
}

QVDEdgeDList& QVENotifyCmd::edgeList() {
    return madeOnFirstUse(m_pEdges);
}

QVLabelDList& QVENotifyCmd::labelList() {
    return madeOnFirstUse(m_pLabels);
}

QVConnectorDList& QVENotifyCmd::connectorList() {
    return madeOnFirstUse(m_pConnectors);
}

void QVENotifyCmd::nodeList(const QVDList* nodes) {
    assign(nodeList(), nodes);
}

void QVENotifyCmd::edgeList(const QVDList* edges) {
    assign(edgeList(), edges);
}

void QVENotifyCmd::labelList(const QVDList* labels) {
    assign(labelList(), labels);
}

void QVENotifyCmd::connectorList(const QVDList* connectors) {
    assign(connectorList(), connectors);
}

// Files the drawing object, not the editor part, in the list. Whatever is neither node, edge nor
// label counts as a connector.
void QVENotifyCmd::add(QVEGraphObject& member) {
    QVGraphObject* const object = &member.drawingObject();
    if (member.isNode())
        nodeList().QVDList::add(object);
    else if (member.isEdge())
        edgeList().QVDList::add(object);
    else if (member.isLabel())
        labelList().QVDList::add(object);
    else
        connectorList().QVDList::add(object);
}

QVEEventPtr QVENotifyCmd::doIt() {
    // `execute` has just set `Executed`; going back to `New` leaves a notification in the same
    // state however often it is sent.
    state(QVECommandState::New);
    return std::make_unique<QVENotifyEvent>(*this);
}

} // namespace qv
