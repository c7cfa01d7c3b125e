/*
 * Gives a counted object its automation faces: one wrapper for each WrapperClass asked of it, made
 * on the first request and kept in a chain that starts at the owner. A lookup goes from the
 * interface to the class that answers it, then to the wrapper. The wrapper passes interface
 * queries on to its owner, while its internal dispatch calls work from the type information of its
 * own class.
 */
#include "toolkit/util/automation/AutomationWrapper.h"

#include "toolkit/util/automation/WrapperClass.h"

#include <algorithm>

namespace qv {
namespace {

/// Asks a wrapper for its owner. The answer carries no reference, so that looking at an object whose count is still 0
/// does not destroy it.
constexpr IID kOwnerQuery = guidFromName("QVCounted");

/// The most derived of the owner's classes that answers the interface; null when none does.
const WrapperClass* classAnswering(QVCounted& owner, const IID& iid) {
    const auto classes = WrapperClass::serving(owner);
    const auto found =
        std::find_if(classes.begin(), classes.end(), [&](const WrapperClass* each) { return each->answers(iid); });
    return found == classes.end() ? nullptr : *found;
}

} // namespace

AutomationWrapper* AutomationWrapper::of(QVCounted& owner, const IID& iid) {
    const WrapperClass* const wrapperClass = classAnswering(owner, iid);
    // An interface that no class answers leaves the owner's chain as it was.
    return wrapperClass ? &attach(owner, *wrapperClass) : nullptr;
}

AutomationWrapper* AutomationWrapper::mostDerivedOf(QVCounted& owner) {
    const auto classes = WrapperClass::serving(owner);
    return classes.empty() ? nullptr : &attach(owner, *classes.front());
}

bool AutomationWrapper::isAnswered(QVCounted& owner, const IID& iid) {
    return classAnswering(owner, iid) != nullptr;
}

AutomationWrapper& AutomationWrapper::attach(QVCounted& owner, const WrapperClass& wrapperClass) {
    // Walks the owning pointers themselves, so that the loop stops either at the wrapper of this
    // class or at the empty end of the chain, where the new one is stored.
    std::unique_ptr<AutomationWrapper>* link = &owner.firstWrapper();
    while (*link && (*link)->m_pClass != &wrapperClass)
        link = &(*link)->m_pNext;
    if (!*link) {
        *link = wrapperClass.makeWrapper();
        (*link)->m_pClass = &wrapperClass;
        (*link)->m_pOwner = &owner;
        (*link)->m_pServedObject = wrapperClass.servedPartOf(owner);
        (*link)->m_pTypeInfo = &wrapperClass.typeInfo();
    }
    return **link;
}

// The result is borrowed, so the caller must not release it. An object that refuses the private
// query yields null, as does null itself.
QVCounted* AutomationWrapper::ownerBehind(IUnknown* object) {
    void* owner = nullptr;
    return object && SUCCEEDED(object->QueryInterface(kOwnerQuery, &owner)) ? static_cast<QVCounted*>(owner) : nullptr;
}

HRESULT AutomationWrapper::queryOwner(const IID& iid, void** object) {
    if (iid != kOwnerQuery || !object)
        return m_pOwner->vQueryInterface(iid, object);
    *object = m_pOwner;
    return S_OK;
}

// Leaves the names to the owner, where internalGetIDsOfNames looks only in the type information of
// this wrapper's class.
HRESULT AutomationWrapper::ownerIDsOfNames(const IID& iid, const OLECHAR* const* names, UINT count, LCID locale,
                                           DISPID* ids) {
    return m_pOwner->vGetIDsOfName(iid, names, count, locale, ids);
}

HRESULT AutomationWrapper::ownTypeInfo(UINT index, ITypeInfo** typeInfo) const {
    return answerTypeInfo(*m_pTypeInfo, index, typeInfo);
}

HRESULT AutomationWrapper::internalGetIDsOfNames(const IID& iid, const OLECHAR* const* names, UINT count,
                                                 LCID /*locale*/, DISPID* ids) {
    return iid == IID_NULL ? m_pTypeInfo->GetIDsOfNames(names, count, ids) : DISP_E_UNKNOWNINTERFACE;
}

HRESULT AutomationWrapper::internalInvoke(DISPID member, const IID& iid, LCID /*locale*/, WORD flags,
                                          DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* exception,
                                          UINT* faultyArgument) {
    if (iid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    // Drops the error object that an earlier call may have left on this thread, so that it cannot
    // pass for this call's.
    SetErrorInfo(0, nullptr);
    return m_pTypeInfo->Invoke(&dispatch(), member, flags, arguments, result, exception, faultyArgument);
}

} // namespace qv
