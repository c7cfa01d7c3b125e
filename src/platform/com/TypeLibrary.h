#pragma once

// The built-in type library. It needs no registration: an interface belongs to it while its module is loaded.

#include "platform/com/Slots.h"

#include <mutex>

namespace qv {

/// Enters one dual interface into the type library. Meant to be a static object.
class InterfaceEntry {
public:
    /// `base` is the name of another interface, and `rows` are those that follow its rows.
    InterfaceEntry(const char* name, const char* base, std::span<const RowDescription> rows);
    InterfaceEntry(const InterfaceEntry&) = delete;
    InterfaceEntry& operator=(const InterfaceEntry&) = delete;
    ~InterfaceEntry();

    const char* name() const { return m_pName; }
    const IID& iid() const { return m_iid; }
    /// Null when the base is `IDispatch`.
    const InterfaceEntry* base() const;
    /// Its own rows.
    std::span<const RowDescription> rows() const { return m_rows; }

    /// Made on first use and kept by the entry. No reference is added.
    ITypeInfo& typeInfo() const;

private:
    const char* m_pName;
    IID m_iid;
    IID m_baseIID;
    std::span<const RowDescription> m_rows;
    mutable std::once_flag m_typeInfoMade;
    mutable ComPtr<ITypeInfo> m_pClassTypeInfo;
};

/// One named value of an enumeration.
struct EnumeratorInfo {
    const char* name;
    LONG value;
};

/// Enters one enumeration, whose values rows pass as whole numbers, into the type library. Meant to be a static
/// object.
class EnumerationEntry {
public:
    /// `type` is the C++ enumeration that rows name, and `usedBy` says in a few words where clients meet the values.
    EnumerationEntry(const char* name, const std::type_info& type, const char* usedBy,
                     std::span<const EnumeratorInfo> values);
    EnumerationEntry(const EnumerationEntry&) = delete;
    EnumerationEntry& operator=(const EnumerationEntry&) = delete;
    ~EnumerationEntry();

    const char* name() const { return m_pName; }
    const std::type_info& type() const { return m_type; }
    const char* usedBy() const { return m_pUsedBy; }
    std::span<const EnumeratorInfo> values() const { return m_values; }

private:
    const char* m_pName;
    const std::type_info& m_type;
    const char* m_pUsedBy;
    std::span<const EnumeratorInfo> m_values;
};

/// Every enumeration of the type library, ordered by name.
std::vector<const EnumerationEntry*> typeLibraryEnumerations();
/// Null for an enumeration that the type library does not list.
const EnumerationEntry* enumerationOfType(const std::type_info& type);

/// Every interface of the type library, ordered by name.
std::vector<ComPtr<ITypeInfo>> typeLibraryInterfaces();
/// Null for an unknown identifier.
ComPtr<ITypeInfo> typeInfoOfGuid(const IID& iid);

} // namespace qv
