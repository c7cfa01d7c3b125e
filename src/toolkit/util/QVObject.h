#pragma once

#include "toolkit/util/QVCounted.h"
#include "toolkit/util/Ref.h"

namespace qv {

/// The root of the toolkit's model, list and value objects: whatever a `QVDList` can hold.
class QVObject : public QVCounted {
public:
    QVObject() = default;

    /// The toolkit's name for `pInterface`.
    IDispatch* dispatchInterface() { return pInterface(); }
};

/// An object with a number, which is 0 until its owner gives it one.
class QVObjectWithID : public QVObject {
public:
    LONG id() const { return m_id; }
    void id(LONG id) { m_id = id; }

private:
    LONG m_id = 0;
};

} // namespace qv
