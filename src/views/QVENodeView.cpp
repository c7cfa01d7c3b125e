/*
 * Builds and copies node views, keeps their colours, font and cues, and answers geometric
 * questions about the node. Setters compare and store through one helper that has the owner
 * redrawn. The geometry comes from the owner's box and shape on every call, so a view without an
 * owner has empty bounds and is never hit.
 */
#include "views/QVENodeView.h"

#include "display/QVEVisualCue.h"
#include "model/QVEFactory.h"
#include "model/objects/QVEConnector.h"
#include "model/objects/QVENode.h"
#include "model/resources/QVEFontHolder.h"
#include "views/NameText.h"
#include "views/ViewSupport.h"

namespace qv {

namespace {

// Built on the first call and shared by all views after that.
const LOGFONTW& initialFont() {
    static const LOGFONTW font = pointFont(100, u"Arial");
    return font;
}

} // namespace

QVENodeView::QVENodeView(QVEFactory* factory, bool childGraphCue, bool hiddenNeighborCue)
    : m_pNameFont(sharedFont(initialFont(), factory)), m_pFactory(factory) {
    // With both one-side flags on, neither restricts anything and `kResizable` decides for both
    // sides.
    flag(kResizable | kEditHeightOnly | kEditWidthOnly, true);
    if (hiddenNeighborCue)
        addVisualCue(makeRef<QVEHiddenNeighborCue>());
    if (childGraphCue)
        addVisualCue(makeRef<QVEChildGraphCue>());
}

QVENodeView::~QVENodeView() {
    dissolveSet();
}

QVENodeView& QVENodeView::operator=(const QVENodeView& other) {
    if (this == &other)
        return *this;
    QVEObjectView::operator=(other);
    backgroundColor(other.m_backgroundColor);
    nameColor(other.m_nameColor);
    // The font is shared through this view's own factory, which need not be the one that the other
    // view uses.
    nameFont(sharedFont(other.m_pNameFont, m_pFactory));
    copySet(other);
    return *this;
}

Ref<QVENodeView> QVENodeView::clone(QVEFactory* factory, QVENode* owner) const {
    return completeClone(makeRef<QVENodeView>(factory), *this, owner);
}

void QVENodeView::backgroundColor(COLORREF color) {
    assignAndRedraw(m_backgroundColor, color, m_pOwner);
}

void QVENodeView::nameColor(COLORREF color) {
    assignAndRedraw(m_nameColor, color, m_pOwner);
}

void QVENodeView::nameFont(QVEFontHolder* font) {
    assignAndRedraw(m_pNameFont, font, m_pOwner);
}

void QVENodeView::nameFont(const LOGFONTW& font, QVEFactory* factory) {
    if (const Ref<QVEFontHolder> holder = sharedFont(font, factory, m_pOwner))
        nameFont(holder);
}

void QVENodeView::markResourcesUsed() {
    // The primary view passes the call on to the other members. It skips itself, which would
    // otherwise recurse without end; the others are not primary and mark just their own font.
    if (isPrimary()) {
        for (const QVENodeViewArrayItem& item : items()) {
            if (item.view != this)
                item.view->markResourcesUsed();
        }
    }
    if (m_pNameFont)
        m_pNameFont->markUsed();
}

void QVENodeView::visualCues(QVEVisualCueList* cues) {
    // The list is held, not copied, so a cue added later through this view also shows up for
    // anyone else who holds the same list.
    m_pCues = cues;
}

void QVENodeView::addVisualCue(QVEVisualCue* cue) {
    if (!cue)
        return;
    if (!m_pCues)
        m_pCues = makeRef<QVEVisualCueList>();
    m_pCues->add(cue);
}

void QVENodeView::removeVisualCue(QVEVisualCue* cue) {
    if (m_pCues)
        m_pCues->remove(cue);
}

QVRect QVENodeView::bounds(QVSpace space) const {
    // One unit larger than the node's box; `drawGhost` and `setupTracker` take that unit off
    // again.
    return m_pOwner ? m_pOwner->box(space).inflated(1) : QVRect{};
}

bool QVENodeView::hitTest(const QVPoint& point, const QVEDrawingLayerInfo*) const {
    if (!m_pOwner)
        return false;
    const QVRect box = m_pOwner->box();
    return m_pOwner->shape().contains(point, box.center(), box.size());
}

bool QVENodeView::intersects(const QVRect& rect, const QVEDrawingLayerInfo*) const {
    if (!m_pOwner)
        return false;
    const QVRect box = m_pOwner->box();
    const QVShape& shape = m_pOwner->shape();
    const QVPoint center = box.center();
    // One point stands for the whole shape: if the shape lies entirely inside the rectangle, so
    // does this point. A shape without points is represented by its centre.
    const QVPoint pointOfShape =
        shape.points().empty() ? center : QVShape::place(shape.points().front(), center, box.size());
    // The second test covers the reverse case, a rectangle entirely inside the shape, where no
    // side meets the outline.
    if (rect.contains(pointOfShape) || shape.contains(rect.center(), center, box.size()))
        return true;

    // The corners go round the rectangle, so neighbours form its sides; the modulo joins corner 3
    // to corner 0. Another order would test diagonals.
    const QVPoint corners[] = {
        {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        if (shape.intersectsSegment(corners[i], corners[(i + 1) % std::size(corners)], center, box.size()))
            return true;
    }
    return false;
}

QVEConnector* QVENodeView::connectorAt(const QVPoint& point, const QVEDrawingLayerInfo* layers) const {
    if (!m_pOwner)
        return nullptr;
    // The first match in the node's own order wins, not the nearest one.
    for (QVConnector* connector : m_pOwner->connectors()) {
        if (connector->isShown() && editorPart(connector)->hitTest(point, layers, false))
            return editorPart(connector);
    }
    return nullptr;
}

} // namespace qv
