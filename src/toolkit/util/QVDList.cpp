/*
 * Maintains a chain of heap-allocated cells together with its two ends, a count and a revision.
 * Additions go through `insertBefore` and removals through `removeCell`, so those two keep the
 * links and the bookkeeping in step. Assignment builds a temporary list and swaps with it.
 */
#include "toolkit/util/QVDList.h"

#include <cassert>

namespace qv {

QVDList& QVDList::operator=(const QVDList& other) {
    // Copying first makes self-assignment harmless, and the old cells go with `copy`. The
    // read-only flag stays as it was.
    QVDList copy(other);
    swapContents(copy);
    return *this;
}

QVDList& QVDList::operator=(QVDList&& other) noexcept {
    QVDList taken(std::move(other));
    swapContents(taken);
    return *this;
}

QVObject* QVDList::at(LONG index) const {
    if (index < 1 || index > m_count)
        return nullptr;
    // Walks from the nearer end: of 10 objects, the 8th is 2 steps from the last.
    if (index > m_count / 2)
        return *std::next(reversedAs<QVObject>().begin(), m_count - index);
    return *std::next(begin(), index - 1);
}

QVDListCell* QVDList::find(const QVObject* object) const {
    QVDListCell* cell = m_pFirst;
    while (cell && cell->object() != object)
        cell = cell->next();
    return cell;
}

QVDListCell* QVDList::insertBefore(QVDListCell* successor, QVObject* object) {
    assert(object);
    auto* const cell = new QVDListCell(object);
    cell->m_pNext = successor;
    cell->m_pPrevious = std::exchange(successor ? successor->m_pPrevious : m_pLast, cell);
    (cell->m_pPrevious ? cell->m_pPrevious->m_pNext : m_pFirst) = cell;
    ++m_count;
    ++m_revision;
    return cell;
}

void QVDList::append(const QVDList& other) {
    const QVDListCell* cell = other.m_pFirst;
    // The count is taken beforehand, so appending a list to itself ends: A, B becomes A, B, A, B.
    for (LONG remaining = other.m_count; remaining > 0; --remaining, cell = cell->next())
        add(cell->object());
}

void QVDList::removeCell(QVDListCell* cell) {
    (cell->m_pPrevious ? cell->m_pPrevious->m_pNext : m_pFirst) = cell->m_pNext;
    (cell->m_pNext ? cell->m_pNext->m_pPrevious : m_pLast) = cell->m_pPrevious;
    --m_count;
    ++m_revision;
    delete cell;
}

bool QVDList::remove(const QVObject* object) {
    QVDListCell* const cell = find(object);
    if (!cell)
        return false;
    removeCell(cell);
    return true;
}

void QVDList::clear() {
    while (m_pFirst)
        removeCell(m_pFirst);
}

void QVDList::swapContents(QVDList& other) noexcept {
    std::swap(m_count, other.m_count);
    std::swap(m_pFirst, other.m_pFirst);
    std::swap(m_pLast, other.m_pLast);
    // Revisions are advanced rather than swapped, so that one remembered from either list no
    // longer matches.
    ++m_revision;
    ++other.m_revision;
}

} // namespace qv
