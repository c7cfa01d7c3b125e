#pragma once

// The automation interfaces of the utility classes.

#include "toolkit/util/QVDList.h"
#include "toolkit/util/QVXGeometry.h"
#include "toolkit/util/automation/Rows.h"

namespace qv {

QV_DECLARE_INTERFACE(QVObject, QVObject);
QV_DECLARE_INTERFACE(QVDList, QVDList);
QV_DECLARE_INTERFACE(QVXPoint, QVXPoint);
QV_DECLARE_INTERFACE(QVXRect, QVXRect);

template <class T>
struct PassedAs<QVTypedDList<T>> : Passing<QVCOM::QVDList, QVTypedDList<T>> {};
template <>
struct PassedAs<QVPoint> : PassedAs<QVXPoint> {};
template <>
struct PassedAs<QVRect> : PassedAs<QVXRect> {};

// clang-format off
#define QV_ROWS_QVObject(ROW) \
    ROW(Get, LONG, ID, self.serialNumber())
QV_INTERFACE(QVObject, IDispatch);

#define QV_ROWS_QVDList(ROW) \
    ROW(Get, LONG, count) \
    ROW(Function, QVObject*, item, (LONG index), AWQVDList::of(self).itemAt(index)) \
    ROW(Method, append, (QVObject& object), appendForClient(self, object))
QV_INTERFACE(QVDList, QVObject);

#define QV_ROWS_QVXPoint(ROW) \
    ROW(Field, LONG, x) \
    ROW(Field, LONG, y)
QV_INTERFACE(QVXPoint, QVObject);

#define QV_ROWS_QVXRect(ROW) \
    ROW(Field, LONG, left) \
    ROW(Field, LONG, top) \
    ROW(Field, LONG, right) \
    ROW(Field, LONG, bottom) \
    ROW(Get, LONG, width) \
    ROW(Get, LONG, height) \
    ROW(Method, setBounds, (LONG left, LONG bottom, LONG right, LONG top), self.setBounds(left, bottom, right, top))
QV_INTERFACE(QVXRect, QVObject);
// clang-format on

/// The wrapper of a list. It remembers where the last item was, so that a client that counts through the list pays one
/// step for each.
class AWQVDList : public WrapperBase<QVCOM::QVDList> {
public:
    static AWQVDList& of(qv::QVDList& list);

    /// The object at a position that counts from 1; null outside the list.
    qv::QVObject* itemAt(LONG index);
    /// Forgets the remembered place. `itemAt` does so too when it finds the list changed.
    void contentsChanged() { m_pCell = nullptr; }

private:
    void rememberNearestEnd(const qv::QVDList& list, LONG index);

    const QVDListCell* m_pCell = nullptr;
    LONG m_index = 0;
    DWORD m_revision = 0;
};

} // namespace qv
