#pragma once

// Describing and calling the slots of an interface table. All of it follows from the types of their parameters.

#include "platform/com/TypeInfo.h"

#include <cstddef>
#include <utility>

namespace qv {

/// A type that slots pass: its description, and its place in a variant.
template <class T>
struct SlotType;

template <VARTYPE vt, class T, T VARIANT::*field>
struct PlainSlotType {
    static constexpr ValueType kType{vt};
    static T in(VARIANT& variant) { return variant.*field; }
    static T* placeIn(VARIANT& variant) { return &(variant.*field); }
};

// clang-format off
template <> struct SlotType<std::int16_t> : PlainSlotType<VT_I2, std::int16_t, &VARIANT::iVal> {};
template <> struct SlotType<LONG> : PlainSlotType<VT_I4, LONG, &VARIANT::lVal> {};
template <> struct SlotType<double> : PlainSlotType<VT_R8, double, &VARIANT::dblVal> {};
template <> struct SlotType<CY> : PlainSlotType<VT_CY, CY, &VARIANT::cyVal> {};
template <> struct SlotType<VARIANT_BOOL> : PlainSlotType<VT_BOOL, VARIANT_BOOL, &VARIANT::boolVal> {};
template <> struct SlotType<BSTR> : PlainSlotType<VT_BSTR, BSTR, &VARIANT::bstrVal> {};
// clang-format on

template <class T>
concept ComInterface = kInterfaceName<T>
!= nullptr;

/// An interface begins with `IUnknown`, so its pointer passes without its definition being known.
template <ComInterface Interface>
struct SlotType<Interface*> {
    static constexpr ValueType kType{std::is_same_v<Interface, IUnknown> ? VT_UNKNOWN : VT_DISPATCH,
                                     kInterfaceName<Interface>};
    static Interface* in(VARIANT& variant) { return static_cast<Interface*>(variant.byref); }
    static Interface** placeIn(VARIANT& variant) { return reinterpret_cast<Interface**>(&variant.byref); }
};

/// A by-reference parameter, or the place for a result.
template <class T>
struct SlotType<T*> {
    static constexpr ValueType kType{SlotType<T>::kType.vt, SlotType<T>::kType.interfaceName, true};
    static T* in(VARIANT& variant) { return SlotType<T>::placeIn(variant); }
};

/// What the slots with the same parameters share.
struct SlotSignature {
    const ValueType* types;
    std::size_t count;
    /// Calls a `Slot` with one variant of the right type for each parameter.
    HRESULT (*call)(IDispatch& instance, const void* slot, VARIANT* arguments);
};

/// A slot of some interface derived from `IDispatch`.
template <class... Parameters>
struct Slot {
    using Function = HRESULT (IDispatch::*)(Parameters...);

    template <std::size_t... index>
    static constexpr auto callerFor(std::index_sequence<index...>) {
        return &call<index...>;
    }
    template <std::size_t... index>
    static HRESULT call(IDispatch& instance, const void* slot, [[maybe_unused]] VARIANT* arguments) {
        return (instance.*static_cast<const Slot*>(slot)->function)(SlotType<Parameters>::in(arguments[index])...);
    }

    /// One more than there are parameters, as no array is empty.
    static constexpr ValueType kTypes[] = {SlotType<Parameters>::kType..., {}};
    static const SlotSignature kSignature;

    Function function;
};

template <class... Parameters>
constinit const SlotSignature Slot<Parameters...>::kSignature{kTypes, sizeof...(Parameters),
                                                              callerFor(std::index_sequence_for<Parameters...>())};

template <class Interface, class... Parameters>
Slot<Parameters...> slotTypeOf(HRESULT (Interface::*member)(Parameters...));

/// The slot of a member function of an interface.
template <auto member, class Type = decltype(slotTypeOf(member))>
static constexpr Type kSlot{static_cast<typename Type::Function>(member)};

/// One row as its interface states it: constant data, from which a `MemberInfo` is made when it is first needed.
struct RowDescription {
    MemberKind kind = MemberKind::Reserved;
    /// The name of the slot, with "get_" or "put_".
    const char* name = "";
    /// The parameter list as it is written in C++, without the result; only the names are read.
    const char* parameters = "";
    const SlotSignature* signature = nullptr;
    /// A `Slot` of that signature.
    const void* slot = nullptr;
    /// A bit for each parameter that refuses Nothing.
    DWORD requiredParameters = 0;
    /// For a second name, the earlier slot that answers; then only `name` is given besides.
    const char* firstName = nullptr;
    /// For each parameter as it is written in C++, and then for the result, the enumeration that it stands for, or
    /// null.
    const std::type_info* const* enumerations = nullptr;
};

template <class... Parameters>
constexpr RowDescription describeRow(MemberKind kind, const char* name, const char* parameters,
                                     const Slot<Parameters...>& slot, DWORD requiredParameters = 0,
                                     const std::type_info* const* enumerations = nullptr) {
    return {.kind = kind,
            .name = name,
            .parameters = parameters,
            .signature = &slot.kSignature,
            .slot = &slot,
            .requiredParameters = requiredParameters,
            .enumerations = enumerations};
}

/// The names in a parameter list such as "(const Point& point, LONG x)".
std::vector<String> parameterNames(std::string_view list);

} // namespace qv
