#pragma once

#include "toolkit/graph/QVGraphObject.h"
#include "toolkit/graph/QVTailors.h"

#include <memory>

namespace qv {

/// The tailors of one object, one for each layout style, made on first use.
class QVTailorSet {
public:
    QVTailorSet() = default;
    QVTailorSet(const QVTailorSet&) = delete;
    QVTailorSet& operator=(const QVTailorSet&) = delete;
    ~QVTailorSet();

    /// Null unless it has been made.
    QVTailor* find(QVELayoutStyle style) const { return m_pTailors && isStyle(style) ? slot(style).get() : nullptr; }
    /// Null for a code that is none of the five kStyles.
    QVTailor* make(QVELayoutStyle style, QVGraphObject& owner);
    void copyFrom(const QVTailorSet& source, QVGraphObject& owner);

    static constexpr std::array kStyles{QVELayoutStyle::Hierarchical, QVELayoutStyle::Circular,
                                        QVELayoutStyle::Symmetric, QVELayoutStyle::Tree, QVELayoutStyle::Orthogonal};
    static constexpr bool isStyle(QVELayoutStyle style) { return style >= kStyles.front() && style <= kStyles.back(); }

private:
    Ref<QVTailor>& slot(QVELayoutStyle style) const { return (*m_pTailors)[static_cast<std::size_t>(style) - 1]; }

    std::unique_ptr<std::array<Ref<QVTailor>, kStyles.size()>> m_pTailors;
};

/// A graph, a node or an edge: an object with a tailor for each layout style. `Kind` is the base of those tailors.
///
/// Most objects never get a tailor of their own. To keep it so, read through `options` or `findTailor`, which make
/// none.
template <class Kind>
class QVTailoredObject : public QVGraphObject {
public:
    /// Made on first use. Null for a code that is none of the five kStyles.
    Kind* tailor(QVELayoutStyle style) { return static_cast<Kind*>(m_tailors.make(style, *this)); }

    /// Made on first use: `node.tailor<QVCNodeTailor>().groupID(3)`.
    template <class T>
    T& tailor() {
        return *static_cast<T*>(tailor(T::kStyle));
    }
    /// Null unless it has been made.
    template <class T>
    T* findTailor() const {
        return static_cast<T*>(static_cast<Kind*>(m_tailors.find(T::kStyle)));
    }
    /// The object's tailor, or one with the initial values: `node.options<QVCNodeTailor>().groupID()`.
    template <class T>
    const T& options() const {
        static const T initial;
        const T* const own = findTailor<T>();
        return own ? *own : initial;
    }

protected:
    using QVGraphObject::QVGraphObject;

    QVTailorSet m_tailors;
};

} // namespace qv
