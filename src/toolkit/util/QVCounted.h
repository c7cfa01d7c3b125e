#pragma once

#include "platform/Types.h"
#include "platform/com/Unknown.h"

#include <atomic>
#include <memory>

namespace qv {

class AutomationWrapper;
class WeakLink;
struct DISPPARAMS;
struct EXCEPINFO;
struct IDispatch;
struct VARIANT;

/// The base of every shared object: its one reference count, and the owner protocol.
///
/// An object starts with one reference, its creator's, and destroys itself when the last one goes; hold it in a `Ref`.
/// An object that nobody keeps may also live on the stack or as a member. A copy has a count of its own.
///
/// Through the owner protocol an object answers for its automation wrappers. Its dynamic type decides which wrappers it
/// has; it makes each on first use and destroys it with itself.
class QVCounted {
public:
    /// Both answer the new count, and may be called on any thread.
    ULONG vAddRef() const { return static_cast<ULONG>(m_lRefCount.fetch_add(1, std::memory_order_relaxed) + 1); }
    ULONG vRelease() const;

    ULONG referenceCount() const { return static_cast<ULONG>(m_lRefCount.load(std::memory_order_relaxed)); }

    /// The most-derived wrapper, with no reference added; null for a class that no wrapper serves.
    virtual IDispatch* pInterface();
    /// Each interface is answered by the wrapper of that level, `IUnknown` and `IDispatch` by the most-derived one.
    virtual HRESULT vQueryInterface(const IID& iid, void** object);
    /// `IDispatch::Invoke` on the most-derived interface.
    virtual HRESULT vInvoke(LONG member, const IID& iid, DWORD locale, WORD flags, DISPPARAMS* arguments,
                            VARIANT* result, EXCEPINFO* exception, UINT* faultyArgument);

    /// The identity that automation clients see: a number from 1, which the object gets when it is first asked.
    LONG serialNumber() const;

protected:
    explicit QVCounted(LONG initialCount = 1);
    QVCounted(const QVCounted&);
    QVCounted& operator=(const QVCounted&) { return *this; }
    virtual ~QVCounted();

    /// `IDispatch::GetIDsOfNames` on the most-derived interface.
    virtual HRESULT vGetIDsOfName(const IID& iid, const char16_t* const* names, UINT count, DWORD locale, LONG* ids);
    /// `S_OK` for the interface of one of its wrappers, else `S_FALSE`.
    virtual HRESULT interfaceSupportsErrorInfo(const IID& iid);

private:
    friend class AutomationWrapper;
    friend class WeakLink;

    /// What few objects need, made on first use.
    struct Extras;
    Extras& extras() const;
    void clearWeakLinks() const;
    /// The head of the chain of the wrappers made so far.
    std::unique_ptr<AutomationWrapper>& firstWrapper();

    mutable std::unique_ptr<Extras> m_pExtras;
    mutable std::atomic<LONG> m_lRefCount;
};

/// A link to a counted object that the object breaks when it dies. Use it as `WeakRef`.
class WeakLink {
public:
    WeakLink() = default;
    WeakLink(const WeakLink& other) { link(other.m_pTarget); }
    WeakLink& operator=(const WeakLink& other);
    ~WeakLink() { link(nullptr); }

    void link(const QVCounted* target);
    bool isLinked() const { return m_pTarget != nullptr; }

private:
    const QVCounted* m_pTarget = nullptr;
    WeakLink* m_pPrevious = nullptr;
    WeakLink* m_pNext = nullptr;
};

} // namespace qv
