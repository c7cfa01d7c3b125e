#pragma once

// An automation interface is written once, as a list of rows. Its abstract class, its type information and its wrapper
// all follow from that list.
//
//     QV_DECLARE_INTERFACE(QVLamp, QVELamp);                // once, before any row names a QVELamp
//
//     #define QV_ROWS_QVLamp(ROW) ...                       // in a header
//     QV_INTERFACE(QVLamp, QVObject);
//
//     QV_WRAPPER(AWQVELamp, QVLamp, kErrorSource);          // in a source file
//
// A class whose interfaces form a chain of levels crosses as the most derived of them; `QV_DECLARE_LEVEL` declares
// the others.
//
// All of them stand in the namespace `qv`. A row is one of these:
//
//     ROW(Get, Type, name [, expression])                   get_name; by default self.name()
//     ROW(Put, Type, name [, expression])                   put_name; by default self.name(value)
//     ROW(PutNamed, name, (Type parameter), expression)     put_name, where messages name the parameter
//     ROW(GetPut, Type, name [, accessor])                  both, through self.accessor() and self.accessor(value)
//     ROW(PutGet, Type, name [, accessor])                  the same in the other order
//     ROW(Field, Type, name [, field])                      get, then put, of self.field
//     ROW(Method, name, (parameters), expression)           a method without a result
//     ROW(Function, Type, name, (parameters), expression)   a method with one
//     ROW(SecondName, slot, earlierSlot, count)             calls the other slot, which has `count` parameters
//     ROW(Reserved, 24, 25, 26)                             only hold their places, whose numbers the compiler checks
//
// Types are plain C++ types (RowTypes.h), and need only be declared where the list stands. Expressions are compiled in
// the source file, where `self` is the owner; one that needs statements calls a function of that file. To fail, it
// calls `QVErrorInfoScope::setError`. Rows that several interfaces share are a list of their own, named inside the
// others.

#include "toolkit/util/automation/RowCall.h"
#include "toolkit/util/automation/RowExpansion.h"
#include "toolkit/util/automation/Wrapper.h"
#include "toolkit/util/automation/WrapperClass.h"

namespace qv {

/// The class whose objects have an interface.
template <class Interface>
struct ServedBy;

/// Where every chain of interfaces ends.
struct IDispatchRows {
    using Served = void;
    static constexpr int kRowCount = 0;
};
template <class Interface>
using IDispatchPassedOn = Wrapper<Interface>;

} // namespace qv

/// Lets rows pass a further class, which must be declared, as an interface of `QVCOM`.
#define QV_PASS_AS(Class, Name)                                                                                        \
    template <>                                                                                                        \
    struct PassedAs<Class> : Passing<QVCOM::Name, Class> {}

/// Declares `QVCOM::Name` and the class that it serves, so that rows can pass objects of that class.
#define QV_DECLARE_INTERFACE(Name, Class)                                                                              \
    QV_DECLARE_LEVEL(Name, Class);                                                                                     \
    QV_PASS_AS(Class, Name)

/// Declares `QVCOM::Name` as a further level of a class that crosses as another, more derived interface.
#define QV_DECLARE_LEVEL(Name, Class)                                                                                  \
    class Class;                                                                                                       \
    QV_DECLARE_LEVEL_OF(Name, Class)

/// These two do the same for a type that is declared already, such as an instance of a template.
#define QV_DECLARE_INTERFACE_OF(Name, Served)                                                                          \
    QV_DECLARE_LEVEL_OF(Name, Served);                                                                                 \
    QV_PASS_AS(Served, Name)
#define QV_DECLARE_LEVEL_OF(Name, Served)                                                                              \
    namespace QVCOM {                                                                                                  \
    struct Name;                                                                                                       \
    }                                                                                                                  \
    template <>                                                                                                        \
    inline constexpr const char* kInterfaceName<QVCOM::Name> = #Name;                                                  \
    template <>                                                                                                        \
    struct ServedBy<QVCOM::Name> {                                                                                     \
        using Type = Served;                                                                                           \
    }

// clang-format off

/// Defines `QVCOM::Name` from the list `QV_ROWS_Name`. `Base` is another such interface, or `IDispatch`.
///
/// `NameRows` holds the signatures, outside `QVCOM`, where the names of interfaces would hide those of classes.
/// `NamePassedOn` lets the wrapper of a derived interface pass these rows on to the wrapper of this one.
#define QV_INTERFACE(Name, Base) \
    struct Name##Rows : Base##Rows { \
        using BaseRows = Base##Rows; \
        using Served = ServedBy<QVCOM::Name>::Type; \
        template <class Interface> \
        using Inherited = Base##PassedOn<Interface>; \
        static constexpr const char* kBaseName = #Base; \
        enum class Row { LastInherited = BaseRows::kRowCount, QV_ROWS_##Name(QV_AS_POSITION) End }; \
        static constexpr int kRowCount = static_cast<int>(Row::End) - 1; \
        QV_ROWS_##Name(QV_AS_SIGNATURE) \
    }; \
    struct QVCOM::Name : Base { \
        using Rows = Name##Rows; \
        QV_ROWS_##Name(QV_AS_DECLARATION) \
    protected: \
        ~Name() = default; \
    }; \
    template <class Interface> \
    struct Name##PassedOn : Base##PassedOn<Interface> { \
        using Rows = Name##Rows; \
        using Level = QVCOM::Name; \
        QV_ROWS_##Name(QV_AS_PASSING_ON) \
    }

/// Defines the wrapper class of `QVCOM::Name`, and enrols it. The arguments that follow are the source of its errors
/// and, if it has one, a second identifier.
#define QV_WRAPPER(Class, Name, ...) QV_WRAPPER_ON(WrapperBase<QVCOM::Name>, Class, Name, __VA_ARGS__)

/// The same for a wrapper with members of its own. They stand in `Parent`, which derives from `WrapperBase`.
#define QV_WRAPPER_ON(Parent, Class, Name, ...) \
    namespace { \
    struct Class##Bodies { \
        using Level = QVCOM::Name; \
        using Rows = Name##Rows; \
        QV_ROWS_##Name(QV_AS_BODY) \
        static constexpr RowDescription kRows[] = {QV_ROWS_##Name(QV_AS_DESCRIPTION) {}}; \
    }; \
    struct Class final : Parent { \
        using Rows = Name##Rows; \
        using Bodies = Class##Bodies; \
        QV_ROWS_##Name(QV_AS_OVERRIDE) \
    }; \
    const WrapperClass k##Class(#Name, Name##Rows::kBaseName, \
                                {Class##Bodies::kRows, std::size(Class##Bodies::kRows) - 1}, \
                                WrapperClass::OperationsFor<Class, Name##Rows::Served>::kValue, __VA_ARGS__); \
    } \
    static_assert(std::is_convertible_v<Name##Rows::Served*, Name##Rows::BaseRows::Served*>, \
                  "the served class must derive from that of the base interface")

// clang-format on

namespace qv {

/// A wrapper of the interface that lacks only the rows of its last level.
template <class Interface>
using WrapperBase = typename Interface::Rows::template Inherited<Interface>;

} // namespace qv
