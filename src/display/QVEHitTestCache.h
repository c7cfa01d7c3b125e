#pragma once

#include "toolkit/util/QVPoint.h"

#include <optional>

namespace qv {

class QVEGraph;
class QVEGraphObject;

/// A display's last answer to "what is at this point". The display resets it whenever anything is redrawn or removed.
class QVEHitTestCache {
public:
    /// The answer for that graph and point, which may be null; nothing when it is not known.
    std::optional<QVEGraphObject*> find(const QVEGraph& graph, QVPoint point) const;
    void store(const QVEGraph& graph, QVPoint point, QVEGraphObject* object) {
        m_pGraph = &graph;
        m_point = point;
        m_pObject = object;
    }
    void reset() { *this = {}; }

private:
    const QVEGraph* m_pGraph = nullptr;
    QVPoint m_point;
    QVEGraphObject* m_pObject = nullptr;
};

inline std::optional<QVEGraphObject*> QVEHitTestCache::find(const QVEGraph& graph, QVPoint point) const {
    return &graph == m_pGraph && point == m_point ? std::optional(m_pObject) : std::nullopt;
}

} // namespace qv
