#pragma once

#include "platform/com/Dispatch.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/TypeInfo.h"
#include "toolkit/util/QVCounted.h"

#include <memory>

namespace qv {

class WrapperClass;

/// What every automation wrapper has besides its dual interface. A wrapper gives one interface to one object, its
/// owner, which keeps it and answers for its identity and its count.
class AutomationWrapper : public ISupportErrorInfo {
public:
    AutomationWrapper(const AutomationWrapper&) = delete;
    AutomationWrapper& operator=(const AutomationWrapper&) = delete;
    virtual ~AutomationWrapper() = default;

    /// These make the wrapper on first use, and answer null when the owner's class has none such.
    static AutomationWrapper* of(QVCounted& owner, const IID& iid);
    static AutomationWrapper* mostDerivedOf(QVCounted& owner);
    /// Whether a wrapper of the owner's class answers the interface, made or not.
    static bool isAnswered(QVCounted& owner, const IID& iid);

    /// The object behind any of its interfaces; null for null, and for a component of another kind.
    static QVCounted* ownerBehind(IUnknown* object);

    virtual IDispatch& dispatch() = 0;
    const WrapperClass& wrapperClass() const { return *m_pClass; }
    QVCounted& owner() const { return *m_pOwner; }
    /// The owner, as the class that the wrapper's class serves.
    void* servedObject() const { return m_pServedObject; }

    HRESULT InterfaceSupportsErrorInfo(const IID& iid) final { return m_pOwner->interfaceSupportsErrorInfo(iid); }

    /// Late binding on this wrapper's own interface.
    HRESULT internalGetIDsOfNames(const IID& iid, const OLECHAR* const* names, UINT count, LCID locale, DISPID* ids);
    HRESULT internalInvoke(DISPID member, const IID& iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                           VARIANT* result, EXCEPINFO* exception, UINT* faultyArgument);

protected:
    AutomationWrapper() = default;

    HRESULT queryOwner(const IID& iid, void** object);
    HRESULT ownerIDsOfNames(const IID& iid, const OLECHAR* const* names, UINT count, LCID locale, DISPID* ids);
    HRESULT ownTypeInfo(UINT index, ITypeInfo** typeInfo) const;

private:
    static AutomationWrapper& attach(QVCounted& owner, const WrapperClass& wrapperClass);

    const WrapperClass* m_pClass = nullptr;
    QVCounted* m_pOwner = nullptr;
    void* m_pServedObject = nullptr;
    /// The class's type information, on which each wrapper holds a reference of its own: one that outlives the class's
    /// enrolment, as the last objects of a closing program may, can still describe itself.
    ComPtr<ITypeInfo> m_pTypeInfo;
    /// The owner's next wrapper.
    std::unique_ptr<AutomationWrapper> m_pNext;
};

/// The object behind an interface, as a `T`; null for null, and for an object of another class. No count changes.
template <class T>
T* fromInterface(IUnknown* object) {
    return dynamic_cast<T*>(AutomationWrapper::ownerBehind(object));
}

} // namespace qv
