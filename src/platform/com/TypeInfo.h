#pragma once

// What an interface consists of, for callers that learn it at run time.

#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"

#include <optional>
#include <span>
#include <typeinfo>
#include <vector>

namespace qv {

enum class MemberKind : WORD {
    /// A row that only holds its place: it answers `E_NOTIMPL`, and late binding does not see it.
    Reserved = 0,
    Method = DISPATCH_METHOD,
    PropertyGet = DISPATCH_PROPERTYGET,
    PropertyPut = DISPATCH_PROPERTYPUT,
};

/// The type of a parameter or a result.
struct ValueType {
    VARTYPE vt = VT_EMPTY;
    /// For objects.
    const char* interfaceName = nullptr;
    /// Whether the member may change the caller's value.
    bool byReference = false;
    /// Whether the member refuses Nothing.
    bool required = false;
    /// For a whole number that stands for the named values of an enumeration: that enumeration's C++ type.
    const std::type_info* enumeration = nullptr;
};

struct ParameterInfo {
    String name;
    ValueType type;
};

/// One row of an interface: one slot of its table.
struct MemberInfo {
    /// The position in the table, from 1 after the slots of `IDispatch`.
    LONG row = 0;
    /// Shared by the get and the put of a property.
    DISPID id = DISPID_UNKNOWN;
    MemberKind kind = MemberKind::Reserved;
    /// For a property, without "get_" or "put_".
    String name;
    /// For a second name, the member that answers; else empty.
    String firstName;
    std::vector<ParameterInfo> parameters;
    /// In the table, this is written through one more parameter.
    std::optional<ValueType> result;
};

/// Describes one dual interface, and serves late-bound calls to it.
struct ITypeInfo : IUnknown {
    virtual StringView name() const = 0;
    virtual IID iid() const = 0;
    /// Null when the base is `IDispatch`. No reference is added.
    virtual ITypeInfo* base() const = 0;
    /// Every row in its order, the inherited ones first.
    virtual std::span<const MemberInfo> members() const = 0;
    /// The member that `Invoke` calls for an id and `DISPATCH_` flags, or null.
    virtual const MemberInfo* findMember(DISPID member, WORD flags) const = 0;

    /// The first name is a member's, any others are of its parameters. Case is ignored.
    virtual HRESULT GetIDsOfNames(const OLECHAR* const* names, UINT count, DISPID* ids) = 0;

    /// Calls a slot of `instance`, which must be this interface. The last three may be null.
    ///
    /// Arguments are converted with `VariantChangeType`; `faultyArgument` receives the index of one that does not fit.
    /// An object is passed on whatever interfaces it has, and the member judges it. A failure of the member is
    /// `DISP_E_EXCEPTION`, and changes neither the result nor a by-reference argument.
    virtual HRESULT Invoke(IDispatch* instance, DISPID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                           EXCEPINFO* exception, UINT* faultyArgument) = 0;

protected:
    ~ITypeInfo() = default;
};

template <>
inline constexpr const char* kInterfaceName<ITypeInfo> = "ITypeInfo";

/// `IDispatch::GetTypeInfoCount` and `IDispatch::GetTypeInfo` of an object that has type information.
HRESULT answerTypeInfoCount(UINT* count);
HRESULT answerTypeInfo(ITypeInfo& own, UINT index, ITypeInfo** typeInfo);

} // namespace qv
