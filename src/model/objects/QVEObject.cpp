/*
 * Keeps the editor's state of an object and passes painting, hit tests and mouse events on to its
 * view. Those calls first go through isHittable(), directly or by way of isDrawnBy(), which
 * settles both visibility and the presence of a view; the remaining forwards test for the view
 * alone. A change of view in replaceView() also moves the owner link from the old view to the new.
 * Tooltip, URL and user object share one record, which exists only once a setter or a copy has
 * needed it.
 */
#include "model/objects/QVEObject.h"

#include "display/QVEDrawInfo.h"
#include "display/tooltips/QVEToolTipData.h"
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "platform/Desktop.h"
#include "platform/Url.h"
#include "platform/com/ComPtr.h"
#include "views/QVEObjectView.h"

namespace qv {
struct QVEObject::Extras {
    String toolTipText;
    String url;
    ComPtr<IUnknown> userObject;
};

QVEObject::QVEObject() = default;

QVEObject::~QVEObject() = default;

// Allocates, so it is for writing only. Getters use extrasOrEmpty() and leave an object without a
// record as it is.
QVEObject::Extras& QVEObject::extras() {
    if (!m_pExtras)
        m_pExtras = std::make_unique<Extras>();
    return *m_pExtras;
}

const QVEObject::Extras& QVEObject::extrasOrEmpty() const {
    // One shared empty record lets the getters return references when the object has none. Such a
    // reference does not follow a later setter, which fills a record of the object's own.
    static const Extras empty;
    return m_pExtras ? *m_pExtras : empty;
}

QVEFactory* QVEObject::factory() const {
    return editorPart(drawingObject().ownerFactory());
}

QVEGraphManager* QVEObject::graphManager() const {
    return editorPart(drawingObject().ownerGraphManager());
}

const String& QVEObject::toolTipText() const {
    return extrasOrEmpty().toolTipText;
}

void QVEObject::toolTipText(StringView text) {
    // Without the comparison, setting an empty text on an object that has no record would allocate
    // one. The URL and user object setters compare for the same reason.
    if (text != toolTipText())
        extras().toolTipText = text;
}

const String& QVEObject::url() const {
    return extrasOrEmpty().url;
}

void QVEObject::url(StringView url) {
    if (url != this->url())
        extras().url = url;
}

IUnknown* QVEObject::userObject() const {
    return extrasOrEmpty().userObject;
}

void QVEObject::userObject(IUnknown* object) {
    if (object != userObject())
        extras().userObject = object;
}

bool QVEObject::openURL(bool addScheme) const {
    if (url().empty())
        return false;
    return Desktop::current().openURL(addScheme ? completedUrl(url()) : url());
}

void QVEObject::announceRemoval(const QVGraphObject* part) const {
    QVEGraphManager* const manager = graphManager();
    // The part must still have its owner at this point; once detached it fails the test and no
    // notification goes out.
    if (manager && part && part->owner() == &drawingObject())
        manager->notify(QVENotifyCode::BeforeRemove);
}

bool QVEObject::isDrawnBy(const QVEDrawInfo& drawInfo) const {
    return isHittable(drawInfo.drawInvisible());
}

void QVEObject::draw(QVEDrawInfo& drawInfo) {
    // The test covers a missing view too, so the view needs no check of its own here.
    if (isDrawnBy(drawInfo))
        m_pView->draw(drawInfo);
}

void QVEObject::drawGhost(QVEDrawInfo& drawInfo) {
    if (isDrawnBy(drawInfo))
        m_pView->drawGhost(drawInfo);
}

bool QVEObject::hitTest(const QVPoint& point, const QVEDrawingLayerInfo* layers, bool includeInvisible) const {
    return isHittable(includeInvisible) && m_pView->hitTest(point, layers);
}

bool QVEObject::intersects(const QVRect& rect, const QVEDrawingLayerInfo* layers, bool includeInvisible) const {
    return isHittable(includeInvisible) && m_pView->intersects(rect, layers);
}

// From here on the view may run commands that replace it, so each call holds a reference.

bool QVEObject::onLButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    // The reference is taken only after isHittable() has found a view, and as a temporary it lives
    // until the whole expression, and so the call, is done.
    return isHittable(false) && Ref(m_pView)->onLButtonDown(event, tool);
}

bool QVEObject::onRButtonDown(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    return isHittable(false) && Ref(m_pView)->onRButtonDown(event, tool);
}

bool QVEObject::onLButtonDblClk(const QVEMouseEvent& event, Ref<QVETool>& tool) {
    return isHittable(false) && Ref(m_pView)->onLButtonDblClk(event, tool);
}

bool QVEObject::onSetCursor(const QVESetCursorEvent& event) {
    return isHittable(false) && Ref(m_pView)->onSetCursor(event);
}

void QVEObject::readProperty(const QVEData& data) {
    if (const Ref<QVEObjectView> view = m_pView)
        view->readProperty(data);
}

void QVEObject::commitInPlaceEdit(StringView text, bool accepted) {
    if (const Ref<QVEObjectView> view = m_pView)
        view->commitInPlaceEdit(text, accepted);
}

QVRect QVEObject::viewBounds(QVSpace space) const {
    return m_pView ? m_pView->bounds(space) : QVRect{};
}

LONG QVEObject::viewReach() const {
    return m_pView ? m_pView->pixelReach() : 0;
}

void QVEObject::writeProperties(QVEDataManager& manager) const {
    if (m_pView)
        m_pView->writeProperties(manager);
}

void QVEObject::updateLayoutConstraints() {
    if (m_pView)
        m_pView->updateLayoutConstraints();
}

std::unique_ptr<QVEToolTipData> QVEObject::toolTipData() const {
    return m_pView ? m_pView->toolTipData() : nullptr;
}

void QVEObject::inPlaceEditInfo(QVEGraphDisplay* display, QVEInPlaceEditInfo& info) {
    if (m_pView)
        m_pView->inPlaceEditInfo(display, info);
}

void QVEObject::isEditing(bool on) {
    if (m_pView)
        m_pView->isEditing(on);
}

void QVEObject::markResourcesUsed() {
    if (m_pView)
        m_pView->markResourcesUsed();
}

void QVEObject::replaceView(QVEObjectView* view) {
    // The new view is already in place when linkView() runs, while `previous` keeps the old one
    // alive for its unlinking. Passing the current view again is harmless: it is unlinked, then
    // linked anew. Null only unlinks.
    const Ref<QVEObjectView> previous = std::exchange(m_pView, view);
    if (previous)
        linkView(*previous, false);
    if (view)
        linkView(*view, true);
}

void QVEObject::assignDefaultView() {
    if (m_pView)
        return;
    // An object made without a factory borrows the views of its graph's.
    QVEFactory* maker = factory();
    // Looks at the graph only when the object has no factory itself. If neither has one, the
    // object stays without a view.
    if (const QVDGraph* graph = maker ? nullptr : drawingObject().ownerGraph())
        maker = editorPart(graph->ownerFactory());
    if (maker) {
        // The null prototype asks for the factory's default view. The layout constraints follow,
        // since they are forwarded to the view that this call installs.
        cloneView(nullptr, maker);
        updateLayoutConstraints();
    }
}

void QVEObject::reset() {
    replaceView(nullptr);
    m_visible = true;
    m_pExtras.reset();
}

void QVEObject::copyEditorPart(const QVEObject* source) {
    // The copy is made with this object's own factory, not the source's. The visibility flag is
    // not copied.
    if (source && source->view())
        cloneView(source->view(), factory());
    else
        replaceView(nullptr);
    // Copies the values into this object's own record, so later changes to one object's texts
    // leave the other's alone. Both then hold a reference to the same user object.
    if (source && source->m_pExtras)
        extras() = *source->m_pExtras;
    else
        m_pExtras.reset();
}

} // namespace qv
