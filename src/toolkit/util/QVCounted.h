#pragma once

#include "platform/Types.h"

#include <atomic>
#include <memory>

namespace qv {

class WeakLink;

/// The base of every shared object: its one reference count.
///
/// An object starts with one reference, its creator's, and destroys itself when the last one goes; hold it in a `Ref`.
/// An object that nobody keeps may also live on the stack or as a member. A copy has a count of its own.
class QVCounted {
public:
    /// Both answer the new count, and may be called on any thread.
    ULONG vAddRef() const { return static_cast<ULONG>(m_count.fetch_add(1, std::memory_order_relaxed) + 1); }
    ULONG vRelease() const;

    ULONG referenceCount() const { return static_cast<ULONG>(m_count.load(std::memory_order_relaxed)); }

protected:
    explicit QVCounted(LONG initialCount = 1);
    QVCounted(const QVCounted&);
    QVCounted& operator=(const QVCounted&) { return *this; }
    virtual ~QVCounted();

private:
    friend class WeakLink;

    /// What few objects need, made on first use.
    struct Extras;
    Extras& extras() const;
    void clearWeakLinks() const;

    mutable std::unique_ptr<Extras> m_pExtras;
    mutable std::atomic<LONG> m_count;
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
