/*
 * Defines the wrapper classes of the utility interfaces and lets a client fetch list items by
 * number although the list is a chain of cells. The list's wrapper keeps the last cell, its
 * position and the list's revision between calls.
 */
#include "toolkit/util/automation/UtilityInterfaces.h"

#include "toolkit/util/automation/ArgumentChecks.h"

#include <cstdlib>

namespace qv {
namespace {

constexpr const char16_t* kUtilityErrorSource = u"qvlumxu6ut55.dll";

void appendForClient(QVDList& list, QVObject& object) {
    if (list.isReadOnly())
        QVErrorInfoScope::setError(u"The list is read-only.", E_FAIL);
    else if (!list.accepts(&object))
        rejectArgumentType(u"object");
    else
        list.add(&object);
}

} // namespace

QV_WRAPPER(AWQVObject, QVObject, kUtilityErrorSource);
QV_WRAPPER_ON(AWQVDList, AWQVDListRows, QVDList, kUtilityErrorSource);
QV_WRAPPER(AWQVXPoint, QVXPoint, kUtilityErrorSource);
QV_WRAPPER(AWQVXRect, QVXRect, kUtilityErrorSource);

AWQVDList& AWQVDList::of(qv::QVDList& list) {
    return static_cast<AWQVDList&>(wrapperOf<QVCOM::QVDList>(list));
}

QVObject* AWQVDList::itemAt(LONG index) {
    const auto& list = *static_cast<const qv::QVDList*>(servedObject());
    if (index < 1 || index > list.count())
        return nullptr;
    // The exchange stores the new revision as it compares, so one change drops the remembered cell
    // only once.
    if (std::exchange(m_revision, list.revision()) != list.revision())
        contentsChanged();
    // With 10 items and `m_index` 3, item 9 is 6 steps away but only 1 from the back, so the walk
    // restarts at cell 10.
    if (!m_pCell || std::abs(index - m_index) > std::min(index - 1, list.count() - index))
        rememberNearestEnd(list, index);

    for (; m_index < index; ++m_index)
        m_pCell = m_pCell->next();
    for (; m_index > index; --m_index)
        m_pCell = m_pCell->previous();
    return m_pCell->object();
}

void AWQVDList::rememberNearestEnd(const qv::QVDList& list, LONG index) {
    const bool fromFront = index <= list.count() / 2;
    m_pCell = fromFront ? list.firstCell() : list.lastCell();
    m_index = fromFront ? 1 : list.count();
}

} // namespace qv
