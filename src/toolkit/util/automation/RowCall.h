#pragma once

// One call of a row: scope, checks, conversions, body. The code is shared by all rows of one signature.

#include "toolkit/util/automation/QVErrorInfoScope.h"
#include "toolkit/util/automation/RowTypes.h"

#include <tuple>

namespace qv::detail {

/// The error scope of a row.
class RowScope : public QVErrorInfoScope {
public:
    /// `parameters` is the row's parameter list as it is written.
    RowScope(const AutomationWrapper& wrapper, const char* parameters);

    /// Checks the places for results, then that no required object is Nothing, then the classes of the objects; each
    /// in the order of the parameters. `pointers` has one entry for each of the `count` rules.
    bool admits(const ArgumentRule* rules, const void* const* pointers, std::size_t count) const;
    bool succeeded() const { return SUCCEEDED(status()); }

private:
    String nameAt(std::size_t position) const;

    const char* m_pParameters;
};

inline const void* pointerIn(const void* pointer) {
    return pointer;
}
template <Scalar T>
const void* pointerIn(T /*value*/) {
    return nullptr;
}

template <class Parameter>
using InTable = typename RowArgument<Parameter>::InTable;

template <class... Parameters>
constexpr DWORD requiredParameters() {
    DWORD bits = 0;
    [[maybe_unused]] int position = 0;
    ((bits |= DWORD{RowArgument<Parameters>::rule().null == ArgumentRule::Null::IsNothing} << position++), ...);
    return bits;
}

/// The enumeration that a row's type stands for, or null. `VARIANT_BOOL` is a flag, though declared as an enumeration.
template <class T>
constexpr const std::type_info* enumerationOf() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_enum_v<Plain> && !NativeScalar<Plain>)
        return &typeid(Plain);
    else if constexpr (kIsEnumeratedPlace<Plain>)
        return &typeid(typename Plain::Enumerated);
    else
        return nullptr;
}

template <class Signature>
struct RowCall;

template <class Result, class... Parameters>
struct RowCall<Result(Parameters...)> {
    using Value = typename RowResult<Result>::Value;
    using Place = typename RowResult<Result>::InTable*;
    using TableTypes = std::tuple<InTable<Parameters>..., Place>;

    static constexpr DWORD required() { return requiredParameters<Parameters...>(); }
    static constexpr const std::type_info* kEnumerations[] = {enumerationOf<Parameters>()..., enumerationOf<Result>()};

    static HRESULT run(const AutomationWrapper& wrapper, const char* parameters, Value (*body)(void*, Parameters...),
                       InTable<Parameters>... arguments, Place result) {
        static constexpr ArgumentRule kRules[] = {RowArgument<Parameters>::rule()...,
                                                  {ArgumentRule::Null::IsBadPointer}};
        const void* const pointers[] = {pointerIn(arguments)..., result};
        const RowScope scope(wrapper, parameters);
        if (scope.admits(kRules, pointers, sizeof...(Parameters) + 1)) {
            Value value = body(wrapper.servedObject(), RowArgument<Parameters>::from(arguments)...);
            if (scope.succeeded())
                *result = RowResult<Result>::handOut(value);
        }
        return scope.status();
    }
};

template <class... Parameters>
struct RowCall<void(Parameters...)> {
    using TableTypes = std::tuple<InTable<Parameters>...>;

    static constexpr DWORD required() { return requiredParameters<Parameters...>(); }
    static constexpr const std::type_info* kEnumerations[] = {enumerationOf<Parameters>()..., nullptr};

    static HRESULT run(const AutomationWrapper& wrapper, const char* parameters, void (*body)(void*, Parameters...),
                       InTable<Parameters>... arguments) {
        // No array is empty.
        static constexpr ArgumentRule kRules[] = {RowArgument<Parameters>::rule()..., {}};
        const void* const pointers[] = {pointerIn(arguments)..., nullptr};
        const RowScope scope(wrapper, parameters);
        if (scope.admits(kRules, pointers, sizeof...(Parameters)))
            body(wrapper.servedObject(), RowArgument<Parameters>::from(arguments)...);
        return scope.status();
    }
};

/// The type of one parameter of a row's slot.
template <class Signature, std::size_t position>
using SlotParameter = std::tuple_element_t<position, typename RowCall<Signature>::TableTypes>;

} // namespace qv::detail
