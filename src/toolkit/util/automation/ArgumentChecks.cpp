/*
 * Words each complaint about an argument as one sentence and hands it, through rejectArgument, to
 * QVErrorInfoScope::setError; the specific checks leave the status at its default, E_INVALIDARG.
 */
#include "toolkit/util/automation/ArgumentChecks.h"

namespace qv {

void rejectArgument(StringView name, StringView complaint, HRESULT status) {
    QVErrorInfoScope::setError(u"Argument " + String(name) + u' ' + String(complaint), status);
}

void rejectMissingArgument(StringView name) {
    rejectArgument(name, u"must not be Nothing.");
}

void rejectArgumentType(StringView name) {
    rejectArgument(name, u"is not of the required type");
}

bool requireArgument(const void* object, StringView name) {
    if (!object)
        rejectMissingArgument(name);
    return object != nullptr;
}

} // namespace qv
