#pragma once

// The argument checks of automation methods. Rows make them unasked; these are for a body that needs another order, or
// that learns only from one argument what it requires of the next. A failed check makes the current call fail.

#include "toolkit/util/automation/QVErrorInfoScope.h"
#include "toolkit/util/automation/RowTypes.h"

namespace qv {

/// Records "Argument NAME " followed by the complaint.
void rejectArgument(StringView name, StringView complaint, HRESULT status = E_INVALIDARG);
void rejectMissingArgument(StringView name);
void rejectArgumentType(StringView name);

/// Whether there is an object.
bool requireArgument(const void* object, StringView name);
template <class T>
bool requireArgument(const Given<T*>& argument, StringView name) {
    return requireArgument(argument.given ? &argument : nullptr, name);
}

/// The object as a `T`. Nothing passes, as null.
template <class T, class Object>
T* argumentAs(Object* object, StringView name) {
    T* const converted = dynamic_cast<T*>(object);
    if (object && !converted)
        rejectArgumentType(name);
    return converted;
}

/// The same for a parameter whose class the body checks: an object of another class than the parameter's is refused
/// as well.
template <class T, class Object>
T* argumentAs(const Given<Object*>& argument, StringView name) {
    T* const converted = dynamic_cast<T*>(argument.object);
    if (argument.given && !converted)
        rejectArgumentType(name);
    return converted;
}

} // namespace qv
