/*
 * Keeps an object's life in one atomic count and puts everything rarer, namely weak links,
 * wrappers and the serial number, in a block allocated on first use. Interface calls are passed on
 * to the automation wrappers, while references are counted on the object itself. When the last
 * reference goes, the weak links are broken before any destructor runs.
 */
#include "toolkit/util/QVCounted.h"

#include "toolkit/util/automation/AutomationWrapper.h"

#include <limits>
#include <utility>

namespace qv {
namespace {

/// The count of a dying object: a `Ref` that its destructor takes cannot bring it to zero again.
constexpr LONG kDyingCount = std::numeric_limits<LONG>::max() / 2;

} // namespace

// Defined here, where `AutomationWrapper` is complete, because the `unique_ptr` needs the full
// type to destroy it.
struct QVCounted::Extras {
    WeakLink* firstWeakLink = nullptr;
    std::unique_ptr<AutomationWrapper> firstWrapper;
    LONG serialNumber = 0;
};

QVCounted::QVCounted(LONG initialCount) : m_lRefCount(initialCount) {}

// The copy starts without weak links, wrappers or a serial number, since these belong to the other
// object's identity.
QVCounted::QVCounted(const QVCounted&) : QVCounted() {}

QVCounted::~QVCounted() {
    // Objects on the stack or held as members never come through the deletion in `vRelease`, so
    // their links are broken here.
    clearWeakLinks();
}

ULONG QVCounted::vRelease() const {
    // The release half publishes this thread's writes, and the acquire half lets the deleting
    // thread see those of all the others before it destroys the object.
    const LONG count = m_lRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (count == 0) {
        m_lRefCount.store(kDyingCount, std::memory_order_relaxed);
        clearWeakLinks();
        delete this;
    }
    // Answers from the local copy, as the object may be gone by now.
    return static_cast<ULONG>(count);
}

IDispatch* QVCounted::pInterface() {
    AutomationWrapper* const wrapper = AutomationWrapper::mostDerivedOf(*this);
    return wrapper ? &wrapper->dispatch() : nullptr;
}

HRESULT QVCounted::vQueryInterface(const IID& iid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch)
        *object = pInterface();
    else if (iid == IID_ISupportErrorInfo)
        *object = static_cast<ISupportErrorInfo*>(AutomationWrapper::mostDerivedOf(*this));
    else if (AutomationWrapper* const wrapper = AutomationWrapper::of(*this, iid))
        *object = &wrapper->dispatch();
    // Also reached when no wrapper serves the class, since its null pointer was stored above.
    if (!*object)
        return E_NOINTERFACE;
    // This reference is the caller's to release, so it is added only on success.
    vAddRef();
    return S_OK;
}

HRESULT QVCounted::vInvoke(DISPID member, const IID& iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                           VARIANT* result, EXCEPINFO* exception, UINT* faultyArgument) {
    AutomationWrapper* const wrapper = AutomationWrapper::mostDerivedOf(*this);
    return wrapper ? wrapper->internalInvoke(member, iid, locale, flags, arguments, result, exception, faultyArgument)
                   : E_FAIL;
}

HRESULT QVCounted::vGetIDsOfName(const IID& iid, const OLECHAR* const* names, UINT count, LCID locale, DISPID* ids) {
    AutomationWrapper* const wrapper = AutomationWrapper::mostDerivedOf(*this);
    return wrapper ? wrapper->internalGetIDsOfNames(iid, names, count, locale, ids) : E_FAIL;
}

HRESULT QVCounted::interfaceSupportsErrorInfo(const IID& iid) {
    return AutomationWrapper::isAnswered(*this, iid) ? S_OK : S_FALSE;
}

LONG QVCounted::serialNumber() const {
    static std::atomic<LONG> lastNumber = 0;
    LONG& number = extras().serialNumber;
    // Zero means not yet numbered; the increment comes first, so the first object asked gets 1.
    if (number == 0)
        number = ++lastNumber;
    return number;
}

std::unique_ptr<AutomationWrapper>& QVCounted::firstWrapper() {
    return extras().firstWrapper;
}

QVCounted::Extras& QVCounted::extras() const {
    if (!m_pExtras)
        m_pExtras = std::make_unique<Extras>();
    return *m_pExtras;
}

void QVCounted::clearWeakLinks() const {
    // Each call unhooks the head and makes its successor the new head, so the loop ends. Testing
    // `m_pExtras` first avoids allocating the block just to find it empty.
    while (m_pExtras && m_pExtras->firstWeakLink)
        m_pExtras->firstWeakLink->link(nullptr);
}

WeakLink& WeakLink::operator=(const WeakLink& other) {
    if (this != &other)
        link(other.m_pTarget);
    return *this;
}

void WeakLink::link(const QVCounted* target) {
    // Leaves the old chain before joining the new one. A link without a predecessor is the head,
    // so then the target's own pointer has to change.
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
