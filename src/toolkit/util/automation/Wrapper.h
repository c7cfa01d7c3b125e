#pragma once

#include "platform/com/TypeInfo.h"
#include "toolkit/util/automation/AutomationWrapper.h"

namespace qv {

/// The `IUnknown` and `IDispatch` of a wrapper, which it leaves to its owner.
template <class Interface>
class Wrapper : public Interface, public AutomationWrapper {
public:
    HRESULT QueryInterface(const IID& iid, void** object) final { return queryOwner(iid, object); }
    ULONG AddRef() final { return AutomationWrapper::owner().vAddRef(); }
    ULONG Release() final { return AutomationWrapper::owner().vRelease(); }

    HRESULT GetTypeInfoCount(UINT* count) final { return answerTypeInfoCount(count); }
    /// Describes this wrapper's interface, although late binding reaches the owner's most-derived one.
    HRESULT GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** typeInfo) final {
        return ownTypeInfo(index, typeInfo);
    }
    HRESULT GetIDsOfNames(const IID& iid, const OLECHAR* const* names, UINT count, LCID locale, DISPID* ids) final {
        return ownerIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT Invoke(DISPID member, const IID& iid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                   EXCEPINFO* exception, UINT* faultyArgument) final {
        return AutomationWrapper::owner().vInvoke(member, iid, locale, flags, arguments, result, exception,
                                                  faultyArgument);
    }

    IDispatch& dispatch() final { return *this; }
};

/// The wrapper of an object for an interface that its class has.
template <class Interface>
Interface& wrapperOf(QVCounted& owner) {
    return static_cast<Interface&>(AutomationWrapper::of(owner, kIID<Interface>)->dispatch());
}

} // namespace qv
