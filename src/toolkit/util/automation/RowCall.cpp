/*
 * Checks a row's arguments before its body runs, and turns the object it answers with into an
 * interface pointer for the caller.
 */
#include "toolkit/util/automation/RowCall.h"

#include "toolkit/util/automation/ArgumentChecks.h"
#include "toolkit/util/automation/WrapperClass.h"

namespace qv::detail {

void* ObjectResult::handOut(const IID& iid) {
    if (!m_pObject)
        return nullptr;
    auto& object = const_cast<QVCounted&>(*m_pObject);
    for (const WrapperClass* wrapperClass : WrapperClass::serving(object)) {
        // The wrapper is that of the class's own interface, which may derive from the one asked
        // for.
        if (wrapperClass->extends(iid))
            return ComPtr(&AutomationWrapper::of(object, wrapperClass->iid())->dispatch()).detach();
    }
    return nullptr;
}

RowScope::RowScope(const AutomationWrapper& wrapper, const char* parameters)
    : QVErrorInfoScope(wrapper.wrapperClass().errorSource()), m_pParameters(parameters) {}

// No pass returns early, since only the first error is kept: with Nothing at 0 and a null result
// place at 1, `E_POINTER` is reported.
bool RowScope::admits(const ArgumentRule* rules, const void* const* pointers, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
        if (!pointers[i] && rules[i].null == ArgumentRule::Null::IsBadPointer)
            rejectArgument(nameAt(i), u"must not be a null pointer.", E_POINTER);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!pointers[i] && rules[i].null == ArgumentRule::Null::IsNothing)
            rejectMissingArgument(nameAt(i));
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (pointers[i] && rules[i].fits && !rules[i].fits(asUnknown(pointers[i])))
            rejectArgumentType(nameAt(i));
    }
    return succeeded();
}

String RowScope::nameAt(std::size_t position) const {
    const std::vector<String> names = parameterNames(m_pParameters);
    // The result comes after the parameters: with two of them it is position 2.
    return position < names.size() ? names[position] : u"result";
}

} // namespace qv::detail
