#include "platform/com/DualTypeInfo.h"

#include "platform/com/ErrorInfo.h"
#include "platform/com/TypeLibrary.h"

#include <algorithm>
#include <cassert>

namespace qv {
namespace {

String memberName(MemberKind kind, std::string_view slotName) {
    constexpr std::string_view kPropertyPrefix = "get_";
    return fromUtf8(kind == MemberKind::Method ? slotName : slotName.substr(kPropertyPrefix.size()));
}

void describeValues(const RowDescription& row, MemberInfo& member) {
    const SlotSignature& signature = *row.signature;
    for (String& name : parameterNames(row.parameters)) {
        const std::size_t index = member.parameters.size();
        member.parameters.push_back({std::move(name), signature.types[index]});
        member.parameters.back().type.required = (row.requiredParameters >> index & 1) != 0;
        member.parameters.back().type.enumeration = row.enumerations ? row.enumerations[index] : nullptr;
    }
    if (member.parameters.size() < signature.count) {
        member.result = signature.types[signature.count - 1];
        member.result->byReference = false;
        member.result->enumeration = row.enumerations ? row.enumerations[member.parameters.size()] : nullptr;
    }
}

/// The arguments of one call, converted for the slot and in its order.
class CallFrame {
public:
    CallFrame(const MemberInfo& member, const DISPPARAMS& given)
        : m_member(member), m_given(given), m_sources(member.parameters.size()), m_values(m_sources.size() + 1) {
        if (member.result)
            m_values.back().vt = member.result->vt;
    }

    HRESULT convertArguments(UINT* faultyArgument) {
        if (m_given.cArgs != m_sources.size())
            return DISP_E_BADPARAMCOUNT;
        for (UINT index = m_given.cArgs; index-- > 0;) {
            const HRESULT status = convertArgument(index);
            if (FAILED(status) && faultyArgument)
                *faultyArgument = index;
            if (FAILED(status))
                return status;
        }
        return S_OK;
    }

    VARIANT* values() { return m_values.data(); }

    void handBack(VARIANT* result) {
        for (std::size_t position = 0; position < m_sources.size(); ++position) {
            if (m_member.parameters[position].type.byReference)
                writeThrough(*m_sources[position], m_values[position]);
        }
        if (result)
            *result = m_values.back().detach();
    }

private:
    std::size_t positionOf(UINT index) const {
        if (index >= m_given.cNamedArgs)
            return m_given.cArgs - 1 - index;
        const DISPID name = m_given.rgdispidNamedArgs[index];
        const bool isNewValue = name == DISPID_PROPERTYPUT && m_member.kind == MemberKind::PropertyPut;
        return isNewValue ? m_sources.size() - 1 : static_cast<std::size_t>(name);
    }

    HRESULT convertArgument(UINT index) {
        const std::size_t position = positionOf(index);
        if (position >= m_sources.size() || m_sources[position])
            return DISP_E_PARAMNOTFOUND;
        const VARIANT& source = m_given.rgvarg[index];
        const ValueType& type = m_member.parameters[position].type;
        const bool canWriteBack = source.vt == (VT_BYREF | type.vt) || source.vt == (VT_BYREF | VT_VARIANT);
        if (type.byReference && (source.vt & VT_BYREF) && !canWriteBack)
            return DISP_E_TYPEMISMATCH;
        m_sources[position] = &source;
        return VariantChangeType(&m_values[position], &source, type.vt);
    }

    /// What the member wrote to an argument that came by value is dropped.
    static void writeThrough(const VARIANT& reference, const VARIANT& value) {
        switch (reference.vt) {
        case VT_BYREF | VT_VARIANT: VariantCopy(static_cast<VARIANT*>(reference.byref), &value); break;
        case VT_BYREF | VT_I2: *static_cast<std::int16_t*>(reference.byref) = value.iVal; break;
        case VT_BYREF | VT_I4: *static_cast<LONG*>(reference.byref) = value.lVal; break;
        case VT_BYREF | VT_R8: *static_cast<double*>(reference.byref) = value.dblVal; break;
        case VT_BYREF | VT_BOOL: *static_cast<VARIANT_BOOL*>(reference.byref) = value.boolVal; break;
        default: break;
        }
    }

    const MemberInfo& m_member;
    const DISPPARAMS& m_given;
    std::vector<const VARIANT*> m_sources;
    /// The result comes last.
    std::vector<Variant> m_values;
};

bool isWellFormed(const DISPPARAMS& given) {
    return given.cNamedArgs <= given.cArgs && (given.rgvarg || given.cArgs == 0) &&
           (given.rgdispidNamedArgs || given.cNamedArgs == 0);
}

/// The error information stays with the thread, for callers that look there.
EXCEPINFO describeFailure(HRESULT status) {
    EXCEPINFO exception{nullptr, nullptr, status};
    ComPtr<IErrorInfo> errorInfo;
    if (GetErrorInfo(0, errorInfo.put()) == S_OK) {
        errorInfo->GetSource(&exception.bstrSource);
        errorInfo->GetDescription(&exception.bstrDescription);
        SetErrorInfo(0, errorInfo);
    }
    return exception;
}

} // namespace

std::vector<String> parameterNames(std::string_view list) {
    std::vector<String> names;
    for (std::size_t end = 0; (end = list.find_first_of(",)", end + 1)) != std::string_view::npos;) {
        const std::size_t last = list.find_last_not_of(' ', end - 1);
        const std::size_t before = list.find_last_of(" *&>(", last);
        if (before != last)
            names.push_back(fromUtf8(list.substr(before + 1, last - before)));
    }
    return names;
}

HRESULT answerTypeInfoCount(UINT* count) {
    if (!count)
        return E_FAIL;
    *count = 1;
    return S_OK;
}

HRESULT answerTypeInfo(ITypeInfo& own, UINT index, ITypeInfo** typeInfo) {
    if (!typeInfo)
        return E_POINTER;
    *typeInfo = index == 0 ? ComPtr(&own).detach() : nullptr;
    return *typeInfo ? S_OK : DISP_E_BADINDEX;
}

DualTypeInfo::DualTypeInfo(const InterfaceEntry& entry)
    : m_name(fromUtf8(entry.name())), m_iid(entry.iid()), m_pBase(entry.base() ? &entry.base()->typeInfo() : nullptr) {
    addRows(entry);
}

void DualTypeInfo::addRows(const InterfaceEntry& level) {
    if (const InterfaceEntry* const base = level.base())
        addRows(*base);
    for (const RowDescription& row : level.rows())
        addRow(row);
}

void DualTypeInfo::addRow(const RowDescription& row) {
    const RowDescription& answering = row.firstName ? rowNamed(row.firstName) : row;
    MemberInfo member;
    member.row = static_cast<LONG>(m_members.size()) + 1;
    member.kind = answering.kind;
    if (member.kind != MemberKind::Reserved) {
        member.name = memberName(member.kind, row.name);
        member.firstName = row.firstName ? memberName(member.kind, row.firstName) : String();
        member.id = m_ids.try_emplace(member.name, member.row).first->second;
        describeValues(answering, member);
        assert(!findMember(member.id, static_cast<WORD>(member.kind)) && "two rows of an interface have one name");
    }
    m_members.push_back(std::move(member));
    m_rows.push_back(&answering);
}

const RowDescription& DualTypeInfo::rowNamed(std::string_view slotName) const {
    const auto found =
        std::find_if(m_rows.begin(), m_rows.end(), [&](const auto* row) { return row->name == slotName; });
    assert(found != m_rows.end());
    return **found;
}

const MemberInfo* DualTypeInfo::findMember(DISPID member, WORD flags) const {
    if (flags & DISPATCH_PROPERTYPUTREF)
        flags |= DISPATCH_PROPERTYPUT;
    // An id is the first row that bears the name.
    for (LONG row = std::max(member, 1); row <= static_cast<LONG>(m_members.size()); ++row) {
        const MemberInfo& candidate = m_members[row - 1];
        if (candidate.id == member && (static_cast<WORD>(candidate.kind) & flags))
            return &candidate;
    }
    return nullptr;
}

DISPID DualTypeInfo::findParameter(DISPID member, StringView name) const {
    if (const MemberInfo* const method = findMember(member, DISPATCH_METHOD)) {
        for (std::size_t position = 0; position < method->parameters.size(); ++position) {
            if (equalsIgnoringCase(method->parameters[position].name, name))
                return static_cast<DISPID>(position);
        }
    }
    return DISPID_UNKNOWN;
}

HRESULT DualTypeInfo::GetIDsOfNames(const OLECHAR* const* names, UINT count, DISPID* ids) {
    if (!names || !ids)
        return E_POINTER;
    if (count == 0)
        return E_INVALIDARG;
    const auto found = m_ids.find(fromBstr(names[0]));
    ids[0] = found == m_ids.end() ? DISPID_UNKNOWN : found->second;
    for (UINT index = 1; index < count; ++index)
        ids[index] = findParameter(ids[0], fromBstr(names[index]));
    return std::count(ids, ids + count, DISPID_UNKNOWN) == 0 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT DualTypeInfo::Invoke(IDispatch* instance, DISPID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                             EXCEPINFO* exception, UINT* faultyArgument) {
    if (!instance || !arguments || !isWellFormed(*arguments))
        return E_INVALIDARG;
    const MemberInfo* const found = findMember(member, flags);
    if (!found)
        return DISP_E_MEMBERNOTFOUND;

    CallFrame frame(*found, *arguments);
    if (const HRESULT status = frame.convertArguments(faultyArgument); FAILED(status))
        return status;
    const RowDescription& row = *m_rows[found->row - 1];
    if (const HRESULT status = row.signature->call(*instance, row.slot, frame.values()); FAILED(status)) {
        if (exception)
            *exception = describeFailure(status);
        return DISP_E_EXCEPTION;
    }
    frame.handBack(result);
    return S_OK;
}

} // namespace qv
