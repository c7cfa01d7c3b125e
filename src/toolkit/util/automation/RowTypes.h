#pragma once

// How the C++ types in which rows are written cross an automation interface.
//
//   in a row                     in the table     as a parameter                as a result
//   ---------------------------  ---------------  ----------------------------  --------------------------------------
//   bool                         VARIANT_BOOL     all but 0 is true
//   VARIANT_BOOL, short, double  the same
//   other integers, enums        LONG
//   String, StringView           BSTR             null is empty                 a new string
//   std::optional<String>        BSTR             -                             null when absent
//   LONG&, VARIANT_BOOL& ...     a pointer        the caller's variable         -
//   EnumeratedPlace<E>           LONG*            the caller's variable, as     -
//                                                 LONG&, holding a value of E
//   T&, const T&                 T's interface    refuses Nothing, other class  -
//   T*, const T*                 T's interface    refuses another class         the object; null if none, or no T
//   T (point, rectangle, list)   T's interface    as const T&                   a new object with that value
//   IfFits<T>                    T's interface    another class gives null      -
//   OneOf<T, A, B>               T's interface    as T*, and must be A or B     -
//   Given<T*>, Given<T&>         T's interface    as T* or T&, but the class    -
//                                                 is the body's to check
//   IUnknown*, IFontDisp*        the same         may be Nothing                a reference is added

#include "platform/com/Slots.h"
#include "toolkit/util/Ref.h"
#include "toolkit/util/automation/AutomationWrapper.h"

#include <optional>
#include <type_traits>

namespace qv {

/// The `Interface` as which a C++ class crosses, and the class of the `Object` that is behind it then.
template <class T>
struct PassedAs;

template <class InterfaceType, class ObjectType>
struct Passing {
    using Interface = InterfaceType;
    using Object = ObjectType;
};

/// A parameter for which an object of another class is as good as Nothing.
template <class T>
struct IfFits {
    operator T*() const { return object; }
    T* object;
};

/// A parameter that is Nothing, or a `T` of one of the `Accepted` classes.
template <class T, class... Accepted>
struct OneOf {
    operator T*() const { return object; }
    T* object;
};

/// A parameter whose class the body of its row checks itself, where its own order of checks puts it; a `T&` still
/// refuses Nothing first. An object of another class arrives as given but without an object, and `argumentAs`
/// refuses it.
template <class T>
struct Given;

template <class T>
struct Given<T*> {
    explicit operator bool() const { return given; }

    T* object = nullptr;
    /// Whether the client passed anything but Nothing.
    bool given = false;
};

template <class T>
struct Given<T&> : Given<T*> {};

/// What is checked of an argument before the body of its row runs.
struct ArgumentRule {
    enum class Null { Allowed, IsNothing, IsBadPointer };

    Null null = Null::Allowed;
    /// Judges an object that is not null.
    bool (*fits)(IUnknown* object) = nullptr;
};

namespace detail {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <class T>
concept NativeScalar = std::is_same_v<T, LONG> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, double> ||
    std::is_same_v<T, VARIANT_BOOL>;

template <class T>
using ScalarInTable = std::conditional_t<NativeScalar<T>, T, LONG>;

/// Every interface begins with `IUnknown`, whether or not its definition is known here.
inline IUnknown* asUnknown(const void* object) {
    return static_cast<IUnknown*>(const_cast<void*>(object));
}

template <class... Accepted>
bool isObjectOf(IUnknown* object) {
    return (... || (fromInterface<Accepted>(object) != nullptr));
}

template <class Interface>
bool hasInterface(IUnknown* object) {
    return queryInterface<Interface>(object) != nullptr;
}

template <class T>
struct ObjectArgument {
    using Passed = PassedAs<std::remove_const_t<T>>;
    using InTable = typename Passed::Interface*;
    static T* find(InTable object) { return fromInterface<typename Passed::Object>(asUnknown(object)); }
};

/// The object that a body answers with, held until it is handed out.
class ObjectResult {
public:
    explicit ObjectResult(std::nullptr_t) {}
    template <class T>
    explicit ObjectResult(T* object) : m_pObject(object ? &countedPart(*object) : nullptr) {}
    template <class T>
    explicit ObjectResult(const Ref<T>& object) : ObjectResult(object.get()) {}
    template <class T>
    explicit ObjectResult(const WeakRef<T>& object) : ObjectResult(object.get()) {}

    /// The most-derived wrapper that has the interface, with a reference for the caller; null when there is none.
    void* handOut(const IID& iid);

private:
    Ref<const QVCounted> m_pObject;
};

} // namespace detail

/// A parameter type: what stands for it `InTable`, the `rule` for that, and the value made `from` it.
template <class T>
struct RowArgument : RowArgument<const T&> {};

/// How a property row takes its new value: a string by reference, anything else as it is.
template <class T>
using PropertyInput = std::conditional_t<std::is_same_v<T, String>, const String&, T>;

template <detail::Scalar T>
struct RowArgument<T> {
    using InTable = detail::ScalarInTable<T>;
    static constexpr ArgumentRule rule() { return {}; }
    static T from(InTable value) { return static_cast<T>(value); }
};

template <>
struct RowArgument<bool> {
    using InTable = VARIANT_BOOL;
    static constexpr ArgumentRule rule() { return {}; }
    static bool from(VARIANT_BOOL flag) { return variantBoolToBool(flag); }
};

template <>
struct RowArgument<const String&> {
    using InTable = BSTR;
    static constexpr ArgumentRule rule() { return {}; }
    static String from(BSTR text) { return fromBstr(text); }
};

template <>
struct RowArgument<StringView> : RowArgument<const String&> {};

template <class T>
struct RowArgument<T&> : detail::ObjectArgument<T> {
    static constexpr ArgumentRule rule() { return {ArgumentRule::Null::IsNothing, RowArgument<T*>::rule().fits}; }
    static T& from(typename RowArgument::InTable object) { return *RowArgument::find(object); }
};

template <detail::NativeScalar T>
struct RowArgument<T&> {
    using InTable = T*;
    static constexpr ArgumentRule rule() { return {ArgumentRule::Null::IsBadPointer}; }
    static T& from(T* place) { return *place; }
};

/// A place that the body fills with a value of the enumeration `E`, as a `LONG&`; the type information names `E`.
template <class E>
class EnumeratedPlace {
public:
    using Enumerated = E;
    explicit EnumeratedPlace(LONG& place) : m_place(place) {}
    // NOLINTNEXTLINE(google-explicit-constructor): the body takes it as the number that it is
    operator LONG&() const { return m_place; }

private:
    LONG& m_place;
};

template <class T>
inline constexpr bool kIsEnumeratedPlace = false;
template <class E>
inline constexpr bool kIsEnumeratedPlace<EnumeratedPlace<E>> = true;

template <class E>
struct RowArgument<EnumeratedPlace<E>> {
    using InTable = LONG*;
    static constexpr ArgumentRule rule() { return {ArgumentRule::Null::IsBadPointer}; }
    static EnumeratedPlace<E> from(LONG* place) { return EnumeratedPlace<E>(*place); }
};

template <class T>
struct RowArgument<T*> : detail::ObjectArgument<T> {
    static constexpr ArgumentRule rule() {
        return {ArgumentRule::Null::Allowed, &detail::isObjectOf<typename RowArgument::Passed::Object>};
    }
    static T* from(typename RowArgument::InTable object) { return RowArgument::find(object); }
};

template <ComInterface Interface>
struct RowArgument<Interface*> {
    using InTable = Interface*;
    static constexpr ArgumentRule rule() { return {ArgumentRule::Null::Allowed, &detail::hasInterface<Interface>}; }
    static ComPtr<Interface> from(Interface* object) { return queryInterface<Interface>(object); }
};

template <>
struct RowArgument<IUnknown*> {
    using InTable = IUnknown*;
    static constexpr ArgumentRule rule() { return {}; }
    static IUnknown* from(IUnknown* object) { return object; }
};

template <class T>
struct RowArgument<IfFits<T>> : detail::ObjectArgument<T> {
    static constexpr ArgumentRule rule() { return {}; }
    static IfFits<T> from(typename RowArgument::InTable object) { return {RowArgument::find(object)}; }
};

template <class T, class... Accepted>
struct RowArgument<OneOf<T, Accepted...>> : detail::ObjectArgument<T> {
    static constexpr ArgumentRule rule() { return {ArgumentRule::Null::Allowed, &detail::isObjectOf<Accepted...>}; }
    static OneOf<T, Accepted...> from(typename RowArgument::InTable object) { return {RowArgument::find(object)}; }
};

template <class T>
struct RowArgument<Given<T*>> : detail::ObjectArgument<T> {
    static constexpr ArgumentRule rule() { return {}; }
    static Given<T*> from(typename RowArgument::InTable object) {
        return {RowArgument::find(object), object != nullptr};
    }
};

template <class T>
struct RowArgument<Given<T&>> : detail::ObjectArgument<T> {
    static constexpr ArgumentRule rule() { return {ArgumentRule::Null::IsNothing}; }
    static Given<T&> from(typename RowArgument::InTable object) { return {{RowArgument::find(object), true}}; }
};

/// A result type: the `Value` that the body gives, what stands for it `InTable`, and the way from one to the other.
template <class T>
struct RowResult {
    using Value = T;
    using InTable = typename PassedAs<T>::Interface*;
    static InTable handOut(T& value) {
        detail::ObjectResult object(makeRef<typename PassedAs<T>::Object>(std::move(value)));
        return RowResult<T*>::handOut(object);
    }
};

template <class T>
struct RowResult<T*> {
    using Value = detail::ObjectResult;
    using Interface = typename PassedAs<std::remove_const_t<T>>::Interface;
    using InTable = Interface*;
    static InTable handOut(Value& object) { return static_cast<InTable>(object.handOut(kIID<Interface>)); }
};

template <ComInterface Interface>
struct RowResult<Interface*> {
    using Value = ComPtr<Interface>;
    using InTable = Interface*;
    static InTable handOut(Value& object) { return object.detach(); }
};

template <detail::Scalar T>
struct RowResult<T> {
    using Value = T;
    using InTable = detail::ScalarInTable<T>;
    static InTable handOut(T value) { return static_cast<InTable>(value); }
};

template <>
struct RowResult<bool> {
    using Value = bool;
    using InTable = VARIANT_BOOL;
    static VARIANT_BOOL handOut(bool flag) { return boolToVariantBool(flag); }
};

template <>
struct RowResult<String> {
    using Value = String;
    using InTable = BSTR;
    static BSTR handOut(const String& text) { return toBstr(text); }
};

template <>
struct RowResult<StringView> : RowResult<String> {};

template <>
struct RowResult<std::optional<String>> {
    using Value = std::optional<String>;
    using InTable = BSTR;
    static BSTR handOut(const Value& text) { return text ? toBstr(*text) : nullptr; }
};

template <>
struct RowResult<void> {
    using Value = void;
};

} // namespace qv
