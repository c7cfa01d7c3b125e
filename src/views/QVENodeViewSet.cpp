/*
 * Lets one node have several views, kept as an ordered set of entries with a size and an ID each.
 * The primary view, at index 0, stores the entries and an index from IDs to positions, and the
 * other members reach both through it. One member, the keeper, holds references to all the others,
 * so only the keeper has to be held from outside; once a node takes the set, the primary view
 * becomes the keeper. Whatever changes the order or an ID must keep the entries, each view's own
 * index and the ID index in step.
 */
#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/QVENode.h"
#include "toolkit/util/ScopedValue.h"
#include "views/QVENodeView.h"

namespace qv {

namespace {

// Answers null for a negative index, for one past the end, and for a view in no set, whose span is
// empty.
QVENodeViewArrayItem* itemAt(std::span<QVENodeViewArrayItem> items, LONG index) {
    return index >= 0 && index < std::ssize(items) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

// Relinking and leaving destroy the stored entries, so callers that do either work on this copy.
QVENodeViewSet copyOf(std::span<QVENodeViewArrayItem> items) {
    return {items.begin(), items.end()};
}

} // namespace

std::span<QVENodeViewArrayItem> QVENodeView::items() const {
    const std::unique_ptr<SetLinks>& set = primary().m_pSet;
    return set ? std::span(set->items) : std::span<QVENodeViewArrayItem>();
}

QVENodeView& QVENodeView::keeper() const {
    const std::unique_ptr<SetLinks>& set = primary().m_pSet;
    return set && set->pKeeper ? *set->pKeeper : primary();
}

/// Makes the views of the entries one set. The keeper must be held from outside it.
void QVENodeView::linkSet(QVENodeViewSet items, QVENodeView& keeper) {
    // The new references are taken before any old links go. Otherwise the loop below could free
    // members that only the old keeper held.
    std::vector<Ref<QVENodeView>> held;
    for (const QVENodeViewArrayItem& item : items) {
        if (item.view != &keeper)
            held.emplace_back(item.view);
    }
    QVENodeView* const primary = items.front().view;
    LONG index = 0;
    for (const QVENodeViewArrayItem& item : items) {
        // The primary view needs links for the entries and the keeper needs them for its
        // references; both may be the same view.
        const bool needsLinks = item.view == primary || item.view == &keeper;
        item.view->m_pSet = needsLinks ? std::make_unique<SetLinks>() : nullptr;
        item.view->m_pPrimary = item.view == primary ? nullptr : primary;
        item.view->m_pOwner = keeper.m_pOwner;
        item.view->m_setIndex = index++;
    }
    primary->m_pSet->items = std::move(items);
    primary->m_pSet->pKeeper = &keeper;
    keeper.m_pSet->held = std::move(held);
    primary->reindexIDs();
}

/// Adds a free view at the end of the set, which exists, as its keeper's: in constant time, however large the set.
void QVENodeView::appendToSet(const QVENodeViewArrayItem& item) {
    QVENodeView& first = primary();
    QVENodeView& holder = keeper();
    QVENodeView& added = *item.view;
    added.m_pPrimary = &first;
    added.m_pOwner = holder.m_pOwner;
    // The size before the insertion is the new index: the view added to a set of three gets index
    // 3.
    added.m_setIndex = static_cast<LONG>(first.m_pSet->items.size());
    first.m_pSet->items.push_back(item);
    holder.m_pSet->held.emplace_back(&added);
    indexID(added.m_setIndex);
}

/// Takes a member that is neither the primary view nor the keeper out of the set; the views after it move up. The
/// keeper holds its members in the order of the set, so the last one is dropped in constant time.
void QVENodeView::dropFromSet(LONG index) {
    QVENodeViewSet& members = primary().m_pSet->items;
    std::vector<Ref<QVENodeView>>& held = keeper().m_pSet->held;
    // This reference keeps the view alive after the keeper lets go of it, until leaveSet has run.
    const Ref<QVENodeView> dropped = members[static_cast<std::size_t>(index)].view;
    const auto isDropped = [&](const Ref<QVENodeView>& member) { return member.get() == dropped.get(); };
    // The search runs from the back, and base() points one past the match, hence the step back.
    // With B, C and D held and D dropped, base() is the end and the element before it is D. A
    // match must exist, which is why the keeper itself may not be dropped.
    held.erase(std::find_if(held.rbegin(), held.rend(), isDropped).base() - 1);
    members.erase(members.begin() + index);
    // When index 1 of four goes, the views at 2 and 3 become 1 and 2. The ID index holds positions
    // too, so it is rebuilt afterwards.
    for (auto member = members.begin() + index; member != members.end(); ++member)
        --member->view->m_setIndex;
    reindexIDs();
    dropped->leaveSet();
}

void QVENodeView::writeEntry(LONG index, const QVENodeViewArrayItem& entry) {
    // The old ID must leave the index while the entry still holds it. The entry keeps its own
    // view, so the one passed in is ignored and may be null.
    unindexID(index);
    QVENodeViewArrayItem& own = items()[static_cast<std::size_t>(index)];
    own = {entry.flags, entry.width, entry.height, own.view, entry.id};
    indexID(index);
}

/// Entries are mostly added at the end, where the index joins its list in constant time.
void QVENodeView::indexID(LONG index) {
    SetLinks& set = *primary().m_pSet;
    const QVENodeViewArrayItem& entry = set.items[static_cast<std::size_t>(index)];
    if (!entry.hasID())
        return;
    std::vector<LONG>& indices = set.indicesByID[entry.id];
    // Entries can share an ID, and their positions stay sorted: 3 goes into {1, 4} as {1, 3, 4}.
    // unindexID relies on this order for its binary search.
    indices.insert(std::upper_bound(indices.begin(), indices.end(), index), index);
}

void QVENodeView::unindexID(LONG index) {
    SetLinks& set = *primary().m_pSet;
    const QVENodeViewArrayItem& entry = set.items[static_cast<std::size_t>(index)];
    const auto found = entry.hasID() ? set.indicesByID.find(entry.id) : set.indicesByID.end();
    if (found == set.indicesByID.end())
        return;
    std::vector<LONG>& indices = found->second;
    indices.erase(std::lower_bound(indices.begin(), indices.end(), index));
    // An empty list must not stay, because indexOfID takes the first element of whatever list it
    // finds.
    if (indices.empty())
        set.indicesByID.erase(found);
}

void QVENodeView::reindexIDs() {
    primary().m_pSet->indicesByID.clear();
    for (LONG index = 0; index < std::ssize(items()); ++index)
        indexID(index);
}

/// Only a keeper can die while it is in a set. The other members go with it, or stand alone from now on.
void QVENodeView::dissolveSet() {
    // The loop needs a copy because leaveSet on the primary view destroys the stored entries.
    for (const QVENodeViewArrayItem& item : copyOf(items())) {
        if (item.view != this)
            item.view->leaveSet();
    }
}

void QVENodeView::leaveSet() {
    m_pOwner = nullptr;
    m_pPrimary = nullptr;
    m_pSet.reset();
    m_setIndex = 0;
}

void QVENodeView::ownerNode(QVENode* node) {
    m_pOwner = node;
    for (const QVENodeViewArrayItem& item : items())
        item.view->m_pOwner = node;
    // The owner is set on all members first, since linkSet takes it from the new keeper.
    if (node && !keeper().isPrimary())
        linkSet(copyOf(items()), primary());
}

void QVENodeView::createSet() {
    if (items().empty())
        linkSet({{.view = this}}, *this);
}

LONG QVENodeView::addView(QVENodeView* view, LONG id) {
    const bool isFree = view && view != this && view->numberOfViews() == 1 && !view->m_pOwner;
    // Both checks come before createSet, so a refused view leaves no set behind. An ID of 0 means
    // none; another one must not be in use yet.
    if (!isFree || (id != 0 && indexOfID(id) >= 0))
        return -1;
    createSet();
    appendToSet({.flags = id != 0 ? QVENodeViewArrayItem::kHasID : 0, .view = view, .id = id});
    // The result is the new count, not an index: the first view added to a lone one gets index 1
    // and the call answers 2.
    return numberOfViews();
}

bool QVENodeView::removeView(LONG index) {
    const Ref<QVENodeView> removed = view(index);
    if (!m_pOwner || !removed || removed->isPrimary() || removed->isCurrent())
        return false;
    // A set with a node is held by its primary view.
    if (!keeper().isPrimary())
        linkSet(copyOf(items()), primary());
    dropFromSet(index);
    return true;
}

bool QVENodeView::activateView(LONG index) {
    if (!m_pOwner || items().empty())
        return false;
    QVENode& node = *m_pOwner;
    // The size of the view on show is stored before the new entry is read, so activating the same
    // view again keeps the node's current size.
    QVENodeViewArrayItem left = node.nodeView()->itemOfView();
    left.width = node.size().width;
    left.height = node.size().height;
    left.flags |= QVENodeViewArrayItem::kHasSize;
    node.nodeView()->itemOfView(left);
    if (!itemAt(items(), index))
        return false;

    // A copy, because handing the view to the node can relink the set and replace its entries.
    const QVENodeViewArrayItem entered = *itemAt(items(), index);
    // The areas before and after are united, so that the old drawing is repainted even where the
    // new view is smaller.
    const QVRect before = node.bounds(QVENodeParts::all());
    node.view(entered.view);
    entered.view->updateLayoutConstraints();
    if (entered.hasSize())
        node.size(QVTuple{entered.width, entered.height});
    if (QVEGraphManager* manager = node.graphManager())
        manager->invalidateRect(before.united(node.bounds(QVENodeParts::all())));
    return true;
}

bool QVENodeView::activateViewByID(LONG id) {
    const LONG index = indexOfID(id);
    return index >= 0 && activateView(index);
}

QVENodeView* QVENodeView::view(LONG index) const {
    if (index == 0)
        return &primary();
    const QVENodeViewArrayItem* item = itemAt(items(), index);
    return item ? item->view : nullptr;
}

LONG QVENodeView::indexOfID(LONG id) const {
    const std::unique_ptr<SetLinks>& set = primary().m_pSet;
    if (!set)
        return -1;
    const auto found = set->indicesByID.find(id);
    // The positions are sorted, so with a shared ID the lowest one wins.
    return found == set->indicesByID.end() ? -1 : found->second.front();
}

LONG QVENodeView::viewID(LONG index) const {
    const QVENodeViewArrayItem* item = itemAt(items(), index);
    return item && item->hasID() ? item->id : 0;
}

LONG QVENodeView::viewID(LONG index, LONG id) {
    // A lone view has no entry to carry an ID, so index 0 creates the set first. An ID of 0 given
    // here counts as present, unlike in addView.
    if (index == 0)
        createSet();
    QVENodeViewArrayItem* item = itemAt(items(), index);
    if (!item)
        return -1;
    const LONG previous = viewID(index);
    QVENodeViewArrayItem changed = *item;
    changed.id = id;
    changed.flags |= QVENodeViewArrayItem::kHasID;
    writeEntry(index, changed);
    return previous;
}

LONG QVENodeView::numberOfViews() const {
    return std::max(static_cast<LONG>(items().size()), 1);
}

LONG QVENodeView::viewIndex() const {
    return items().empty() ? 0 : m_setIndex;
}

void QVENodeView::movePrimaryView(LONG index) {
    if (index == 0 || !itemAt(items(), index))
        return;
    QVENodeViewSet moved = copyOf(items());
    // Moving the primary view to index 2 turns A, B, C, D into B, C, A, D, and B becomes the new
    // primary view.
    std::rotate(moved.begin(), moved.begin() + 1, moved.begin() + index + 1);
    // The keeper stays until the node has taken hold of the new primary view.
    const Ref<QVENodeView> kept = &keeper();
    linkSet(std::move(moved), *kept);
    if (m_pOwner)
        m_pOwner->view(m_pOwner->nodeView());
}

// Creates the set if need be, so there is an entry to refer to. The reference lasts only until the
// set is next relinked, extended or shortened.
const QVENodeViewArrayItem& QVENodeView::itemOfView() {
    createSet();
    return *itemAt(items(), viewIndex());
}

void QVENodeView::itemOfView(const QVENodeViewArrayItem& entry) {
    createSet();
    writeEntry(viewIndex(), entry);
}

void QVENodeView::copyItemAttributes(const QVENodeViewSet& source) {
    const std::size_t shared = std::min(items().size(), source.size());
    for (std::size_t i = 0; i < shared; ++i)
        writeEntry(static_cast<LONG>(i), {source[i].flags, std::max(source[i].width, 0), std::max(source[i].height, 0),
                                          nullptr, source[i].id});
}

void QVENodeView::copySet(const QVENodeView& source) {
    if (!items().empty() || source.items().empty() || (!source.isPrimary() && !source.m_pOwner))
        return;
    const QVENodeViewSet original = copyOf(source.items());
    QVENodeViewSet copied;
    // The entries do not own their views; this list keeps the fresh clones alive until linkSet has
    // given them to the keeper.
    std::vector<Ref<QVENodeView>> clones;
    for (const QVENodeViewArrayItem& item : original)
        copied.push_back(
            {.view = item.view == &source ? this : clones.emplace_back(item.view->cloneAlone(m_pFactory)).get()});
    // This view takes the place of the source, which need not be the first, so it can be the
    // keeper without being the primary view. The attributes follow because writeEntry needs a
    // linked set.
    linkSet(std::move(copied), *this);
    copyItemAttributes(original);
    if (m_pOwner)
        m_pOwner->view(this);
}

/// A clone that takes none of the set along.
Ref<QVENodeView> QVENodeView::cloneAlone(QVEFactory* factory) {
    const ScopedValue withoutPrimary(m_pPrimary, nullptr);
    const ScopedValue withoutSet(m_pSet, nullptr);
    return clone(factory, nullptr);
}

} // namespace qv
