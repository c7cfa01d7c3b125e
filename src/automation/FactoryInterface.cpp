/*
 * Makes the points, rectangles and lists that the factory's rows hand out, and turns a failed
 * creation into an error for the client. newValue and describedObject record the error through
 * QVErrorInfoScope and answer null.
 */
#include "automation/FactoryInterface.h"

#include "automation/EditorErrorSource.h"
#include "model/QVEFactory.h"
#include "model/commands/QVECommand.h"
#include "model/extensions/QVEExtensionFactoryManager.h"
#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVLabel.h"
#include "tools/QVETool.h"
#include "views/QVEConnectorView.h"
#include "views/QVEEdgeView.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

#include <new>

namespace qv {
namespace {

using QVPointDList = QVTypedDList<QVXPoint>;

/// A point or a rectangle for the caller. A client is told when there is no memory left for one.
template <class T, class... Arguments>
Ref<T> newValue(Arguments&&... arguments) {
    // Only a lack of memory becomes an error here; any other exception passes through to the
    // caller.
    try {
        return makeRef<T>(std::forward<Arguments>(arguments)...);
    } catch (const std::bad_alloc&) {
        QVErrorInfoScope::setError(u"Memory for object could not be allocated.", E_OUTOFMEMORY);
        return nullptr;
    }
}

Ref<QVXRect> newRectangle(LONG left, LONG top, LONG right, LONG bottom) {
    Ref<QVXRect> rect = newValue<QVXRect>();
    // setBounds takes the bottom before the top: newRect(0, 50, 100, 10) sets (0, 10, 100, 50).
    if (rect)
        rect->setBounds(left, bottom, right, top);
    return rect;
}

/// An empty list that the client may fill.
template <class List>
Ref<List> makeList() {
    return makeRef<List>();
}

} // namespace

template <class T>
Ref<T> describedObject(QVEFactory& factory, Ref<T> made, StringView kind, StringView description) {
    if (made)
        return made;
    // Only a description with a `#` can fail for want of an extension factory, so the manager is
    // not asked about others. A node view from "Box" gives: Unable to create a QVNodeView from the
    // string "Box".
    const bool namesFactory = description.find(u'#') != StringView::npos;
    const String start = namesFactory && !factory.extensionFactoryManager().isFactoryLoadable(description)
                             ? String(u"Unable to load the extension factory referenced in the string \"")
                             : u"Unable to create a " + String(kind) + u" from the string \"";
    QVErrorInfoScope::setError(start + String(description) + u"\".");
    return nullptr;
}

QV_WRAPPER(AWQVEFactory, QVFactory, kEditorErrorSource);

} // namespace qv
