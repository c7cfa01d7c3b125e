/*
 * Keeps two registries, one of interfaces and one of enumerations, and answers lookups in them.
 * Entry objects add their own address on construction and remove it on destruction, so the lists
 * own nothing. Lookups see whatever is registered at that moment, and an interface's type
 * information is built only when it is asked for.
 */
#include "platform/com/TypeLibrary.h"

#include "platform/com/DualTypeInfo.h"

#include <algorithm>
#include <cassert>

namespace qv {
namespace {

// A static inside the function exists from the first call, so static entries in other source files
// can register in whatever order they are initialised. It is also complete before the first entry
// is, and so is destroyed after it.
std::vector<const InterfaceEntry*>& entries() {
    static std::vector<const InterfaceEntry*> list;
    return list;
}

const InterfaceEntry* findEntry(const IID& iid) {
    const auto found =
        std::find_if(entries().begin(), entries().end(), [&](const auto* entry) { return entry->iid() == iid; });
    return found == entries().end() ? nullptr : *found;
}

std::vector<const EnumerationEntry*>& enumerations() {
    static std::vector<const EnumerationEntry*> list;
    return list;
}

} // namespace

EnumerationEntry::EnumerationEntry(const char* name, const std::type_info& type, const char* usedBy,
                                   std::span<const EnumeratorInfo> values)
    : m_pName(name), m_type(type), m_pUsedBy(usedBy), m_values(values) {
    enumerations().push_back(this);
}

EnumerationEntry::~EnumerationEntry() {
    std::erase(enumerations(), this);
}

std::vector<const EnumerationEntry*> typeLibraryEnumerations() {
    std::vector<const EnumerationEntry*> list = enumerations();
    std::sort(list.begin(), list.end(),
              [](const auto* a, const auto* b) { return std::string_view(a->name()) < b->name(); });
    return list;
}

const EnumerationEntry* enumerationOfType(const std::type_info& type) {
    // Compares with the operator of type_info, not by address, since one type may have several
    // type_info objects.
    const auto found = std::find_if(enumerations().begin(), enumerations().end(),
                                    [&](const EnumerationEntry* entry) { return entry->type() == type; });
    return found == enumerations().end() ? nullptr : *found;
}

InterfaceEntry::InterfaceEntry(const char* name, const char* base, std::span<const RowDescription> rows)
    : m_pName(name), m_iid(guidFromName(name)), m_baseIID(guidFromName(base)), m_rows(rows) {
    // The identifier is computed from the name alone, so a second entry of the same name would be
    // hidden behind the first in findEntry.
    assert(!findEntry(m_iid));
    entries().push_back(this);
}

InterfaceEntry::~InterfaceEntry() {
    std::erase(entries(), this);
}

// Looked up on each call and not in the constructor, as the base may register later than the
// interface derived from it.
const InterfaceEntry* InterfaceEntry::base() const {
    const InterfaceEntry* const entry = findEntry(m_baseIID);
    assert(entry || m_baseIID == IID_IDispatch);
    return entry;
}

ITypeInfo& InterfaceEntry::typeInfo() const {
    // Threads that ask at the same time wait for one construction and share its object.
    std::call_once(m_typeInfoMade, [this] { m_pClassTypeInfo = makeComObject<DualTypeInfo>(*this); });
    return *m_pClassTypeInfo;
}

std::vector<ComPtr<ITypeInfo>> typeLibraryInterfaces() {
    std::vector<ComPtr<ITypeInfo>> interfaces;
    for (const InterfaceEntry* entry : entries())
        interfaces.emplace_back(&entry->typeInfo());
    std::sort(interfaces.begin(), interfaces.end(), [](const auto& a, const auto& b) { return a->name() < b->name(); });
    return interfaces;
}

ComPtr<ITypeInfo> typeInfoOfGuid(const IID& iid) {
    const InterfaceEntry* const entry = findEntry(iid);
    return entry ? &entry->typeInfo() : nullptr;
}

} // namespace qv
