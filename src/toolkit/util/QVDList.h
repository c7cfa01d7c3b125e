#pragma once

#include "toolkit/util/QVObject.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace qv {

/// An object's place in a `QVDList`. Whoever keeps it can remove the object in constant time.
class QVDListCell {
public:
    QVObject* object() const { return m_pObject; }
    QVDListCell* next() const { return m_pNext; }
    QVDListCell* previous() const { return m_pPrevious; }

private:
    friend class QVDList;
    explicit QVDListCell(QVObject* object) : m_pObject(object) {}

    Ref<QVObject> m_pObject;
    QVDListCell* m_pPrevious = nullptr;
    QVDListCell* m_pNext = nullptr;
};

enum class QVDirection { Forward, Backward };

/// Walks the objects of a list as `T`, which they must be. The object that it stands on may be removed meanwhile; when
/// others may go too, walk a `snapshot`.
template <class T, QVDirection direction = QVDirection::Forward>
class QVDListIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T*;

    explicit QVDListIterator(QVDListCell* cell = nullptr) { moveTo(cell); }

    T* operator*() const { return static_cast<T*>(m_pCell->object()); }
    QVDListIterator& operator++() {
        moveTo(m_pFollowing);
        return *this;
    }
    QVDListIterator operator++(int) { return std::exchange(*this, QVDListIterator(m_pFollowing)); }
    bool operator==(const QVDListIterator& other) const { return m_pCell == other.m_pCell; }

private:
    void moveTo(QVDListCell* cell) {
        m_pCell = cell;
        m_pFollowing = !cell ? nullptr : direction == QVDirection::Forward ? cell->next() : cell->previous();
    }

    QVDListCell* m_pCell;
    QVDListCell* m_pFollowing;
};

/// The objects from one cell to the end of its list, for a range-based for.
template <class T, QVDirection direction = QVDirection::Forward>
struct QVDListRange {
    QVDListCell* start = nullptr;

    auto begin() const { return QVDListIterator<T, direction>(start); }
    auto end() const { return QVDListIterator<T, direction>(); }
};

/// A doubly linked list of objects, none of them null. It holds a reference to each.
class QVDList : public QVObject {
public:
    QVDList() = default;
    /// A copy has the same objects, and is not read-only.
    QVDList(const QVDList& other) : QVObject(other) { append(other); }
    QVDList(QVDList&& other) noexcept { swapContents(other); }
    QVDList& operator=(const QVDList& other);
    QVDList& operator=(QVDList&& other) noexcept;
    ~QVDList() override { clear(); }

    LONG count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    QVDListCell* firstCell() const { return m_pFirst; }
    QVDListCell* lastCell() const { return m_pLast; }
    /// Changes with the contents: while it stays the same, a cell that was remembered is still in its place.
    DWORD revision() const { return m_revision; }

    /// The object at a position that counts from 1; null outside the list. Walks the list.
    QVObject* at(LONG index) const;
    /// The first cell of an object, or null. Walks the list.
    QVDListCell* find(const QVObject* object) const;
    bool contains(const QVObject* object) const { return find(object) != nullptr; }

    /// Whether the object is of the kind that this list holds. Only such objects may be added.
    virtual bool accepts(const QVObject* object) const { return object != nullptr; }

    /// Adds an object at the end.
    QVDListCell* add(QVObject* object) { return insertBefore(nullptr, object); }
    /// Adds an object in front of a cell; at the end when the cell is null.
    QVDListCell* insertBefore(QVDListCell* successor, QVObject* object);
    /// Adds the objects of a list, which may be this one, at the end.
    void append(const QVDList& other);

    /// Removes a cell of this list. Its object is released last, so its destructor finds the list in order.
    void removeCell(QVDListCell* cell);
    /// Removes the first cell of an object; false when there is none. Walks the list.
    bool remove(const QVObject* object);
    void clear();

    /// Whether automation clients are refused changes. The list's owner is not.
    bool isReadOnly() const { return m_readOnly; }
    void readOnly(bool readOnly) { m_readOnly = readOnly; }

    auto begin() const { return QVDListIterator<QVObject>(m_pFirst); }
    auto end() const { return QVDListIterator<QVObject>(); }

    /// The objects as `T`, which all of them must be: `for (QVENode* node : nodes.as<QVENode>())`.
    template <class T>
    QVDListRange<T> as() const {
        return {m_pFirst};
    }
    template <class T>
    QVDListRange<T, QVDirection::Backward> reversedAs() const {
        return {m_pLast};
    }
    /// The present objects, safe from whatever happens to the list.
    template <class T>
    std::vector<Ref<T>> snapshotAs() const {
        return {as<T>().begin(), as<T>().end()};
    }

private:
    void swapContents(QVDList& other) noexcept;

    LONG m_count = 0;
    QVDListCell* m_pFirst = nullptr;
    QVDListCell* m_pLast = nullptr;
    DWORD m_revision = 0;
    bool m_readOnly = false;
};

/// A list whose objects are all `T`.
template <class T>
class QVTypedDList : public QVDList {
public:
    QVTypedDList() = default;
    QVTypedDList(std::initializer_list<T*> objects) {
        for (T* object : objects)
            add(object);
    }

    bool accepts(const QVObject* object) const override { return dynamic_cast<const T*>(object) != nullptr; }

    QVDListCell* add(T* object) { return QVDList::add(object); }
    T* at(LONG index) const { return static_cast<T*>(QVDList::at(index)); }
    /// Null in an empty list.
    T* first() const { return isEmpty() ? nullptr : static_cast<T*>(firstCell()->object()); }
    T* last() const { return isEmpty() ? nullptr : static_cast<T*>(lastCell()->object()); }

    auto begin() const { return QVDListIterator<T>(firstCell()); }
    auto end() const { return QVDListIterator<T>(); }
    auto reversed() const { return reversedAs<T>(); }
    auto snapshot() const { return snapshotAs<T>(); }
};

} // namespace qv
