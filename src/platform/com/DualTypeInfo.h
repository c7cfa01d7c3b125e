#pragma once

#include "platform/com/ComObject.h"
#include "platform/com/Slots.h"

#include <unordered_map>

namespace qv {

class InterfaceEntry;

/// The type information of an entry of the type library.
class DualTypeInfo final : public ComObject<ITypeInfo> {
public:
    explicit DualTypeInfo(const InterfaceEntry& entry);

    StringView name() const override { return m_name; }
    IID iid() const override { return m_iid; }
    ITypeInfo* base() const override { return m_pBase; }
    std::span<const MemberInfo> members() const override { return m_members; }
    const MemberInfo* findMember(DISPID member, WORD flags) const override;

    HRESULT GetIDsOfNames(const OLECHAR* const* names, UINT count, DISPID* ids) override;
    HRESULT Invoke(IDispatch* instance, DISPID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                   EXCEPINFO* exception, UINT* faultyArgument) override;

private:
    void addRows(const InterfaceEntry& level);
    void addRow(const RowDescription& row);
    const RowDescription& rowNamed(std::string_view slotName) const;
    DISPID findParameter(DISPID member, StringView name) const;

    String m_name;
    IID m_iid;
    ComPtr<ITypeInfo> m_pBase;
    std::vector<MemberInfo> m_members;
    /// For each member, the row that answers it.
    std::vector<const RowDescription*> m_rows;
    std::unordered_map<String, DISPID, HashIgnoringCase, EqualIgnoringCase> m_ids;
};

} // namespace qv
