#include "toolkit/util/QVCounted.h"

#include <limits>
#include <utility>

namespace qv {
namespace {

/// The count of a dying object: a `Ref` that its destructor takes cannot bring it to zero again.
constexpr LONG kDyingCount = std::numeric_limits<LONG>::max() / 2;

} // namespace

struct QVCounted::Extras {
    WeakLink* firstWeakLink = nullptr;
};

QVCounted::QVCounted(LONG initialCount) : m_count(initialCount) {}

QVCounted::QVCounted(const QVCounted&) : QVCounted() {}

QVCounted::~QVCounted() {
    clearWeakLinks();
}

ULONG QVCounted::vRelease() const {
    const LONG count = m_count.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (count == 0) {
        m_count.store(kDyingCount, std::memory_order_relaxed);
        clearWeakLinks();
        delete this;
    }
    return static_cast<ULONG>(count);
}

QVCounted::Extras& QVCounted::extras() const {
    if (!m_pExtras)
        m_pExtras = std::make_unique<Extras>();
    return *m_pExtras;
}

void QVCounted::clearWeakLinks() const {
    while (m_pExtras && m_pExtras->firstWeakLink)
        m_pExtras->firstWeakLink->link(nullptr);
}

WeakLink& WeakLink::operator=(const WeakLink& other) {
    if (this != &other)
        link(other.m_pTarget);
    return *this;
}

void WeakLink::link(const QVCounted* target) {
    if (m_pTarget) {
        (m_pPrevious ? m_pPrevious->m_pNext : m_pTarget->extras().firstWeakLink) = m_pNext;
        if (m_pNext)
            m_pNext->m_pPrevious = m_pPrevious;
    }
    m_pTarget = target;
    m_pPrevious = nullptr;
    m_pNext = target ? std::exchange(target->extras().firstWeakLink, this) : nullptr;
    if (m_pNext)
        m_pNext->m_pPrevious = this;
}

} // namespace qv
