#pragma once

#include "toolkit/util/QVPoint.h"
#include "toolkit/util/Ref.h"

#include <optional>

namespace qv {

class QVEGraph;
class QVEGraphObject;

/// A display's last answer to "what is at this point". The display resets it whenever anything is redrawn or removed.
class QVEHitTestCache {
public:
    /// The answer for that graph and point, which may be null; nothing when it is not known.
    std::optional<QVEGraphObject*> find(const QVEGraph& graph, QVPoint point) const;
    void store(const QVEGraph& graph, QVPoint point, QVEGraphObject* object);
    void reset() { m_pGraph = nullptr; }

private:
    const QVEGraph* m_pGraph = nullptr; ///< Only compared.
    QVPoint m_point;
    WeakRef<QVEGraphObject> m_pObject;
    bool m_wasHit = false;
};

} // namespace qv
