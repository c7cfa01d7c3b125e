/*
 * Keeps the roll of enrolled wrapper classes and works out which of them serve an object.
 * Enrolling or leaving changes the roll and drops the remembered answers, which `serving` fills in
 * again for each dynamic type it meets.
 */
#include "toolkit/util/automation/WrapperClass.h"

#include <algorithm>
#include <map>
#include <typeinfo>

namespace qv {
namespace {

/// The address alone could come to mean another class once an extension library has been unloaded.
using TypeKey = std::pair<std::size_t, const void*>;

struct Roll {
    std::vector<const WrapperClass*> classes;
    std::map<TypeKey, std::vector<const WrapperClass*>> servingByType;
};

// Built on first use, because static wrapper classes in other source files may enrol before the
// statics of this one exist.
Roll& roll() {
    static Roll instance;
    return instance;
}

} // namespace

WrapperClass::WrapperClass(const char* name, const char* base, std::span<const RowDescription> rows,
                           const Operations& operations, const char16_t* errorSource, std::optional<IID> secondIID)
    : InterfaceEntry(name, base, rows), m_operations(operations), m_pErrorSource(errorSource), m_secondIID(secondIID) {
    roll().classes.push_back(this);
    // A remembered answer could lack the new class. Clearing also ends the spans that `serving`
    // has handed out, so none may be kept across an enrolment.
    roll().servingByType.clear();
}

WrapperClass::~WrapperClass() {
    std::erase(roll().classes, this);
    roll().servingByType.clear();
}

std::span<const WrapperClass* const> WrapperClass::serving(QVCounted& owner) {
    const std::type_info& type = typeid(owner);
    const auto [place, isNew] = roll().servingByType.try_emplace({type.hash_code(), &type});
    if (isNew)
        place->second = findServing(owner);
    return place->second;
}

std::vector<const WrapperClass*> WrapperClass::findServing(QVCounted& owner) {
    std::vector<const WrapperClass*> found;
    for (const WrapperClass* candidate : roll().classes) {
        // The candidate goes before the first class that it is more derived than, or to the end
        // when there is none.
        const auto isLessDerived = [&](const WrapperClass* other) { return candidate->isMoreDerivedThan(*other); };
        if (candidate->servedPartOf(owner))
            found.insert(std::find_if(found.begin(), found.end(), isLessDerived), candidate);
    }
    return found;
}

bool WrapperClass::extends(const IID& asked) const {
    const ITypeInfo* level = &typeInfo();
    while (level && level->iid() != asked)
        level = level->base();
    return level != nullptr;
}

bool WrapperClass::isMoreDerivedThan(const WrapperClass& other) const {
    // Two levels may serve the same class, where a catch would say yes both ways, so the type
    // information decides first.
    if (extends(other.iid()) || other.extends(iid()))
        return extends(other.iid());
    // Sister interfaces, as two commands have when one derives from the other.
    return other.m_operations.catchesServedPointer(m_operations.throwServedPointer);
}

} // namespace qv
