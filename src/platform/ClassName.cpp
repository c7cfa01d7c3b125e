/*
 * Turns a type's runtime name into its plain class name and keeps the result in a map for each
 * thread.
 */
#include "platform/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>

namespace qv {
namespace {

std::string demangled(const char* name) {
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                           &std::free);
    return text ? text.get() : name;
}

std::string_view withoutScopes(std::string_view name) {
    // The search starts at the first '<', so scopes within template arguments are left alone:
    // "qv::Box<qv::Item>" becomes "Box<qv::Item>".
    const std::size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string_view::npos ? name : name.substr(scopeEnd + 2);
}

} // namespace

StringView plainClassName(const std::type_info& type) {
    // Saving asks once for every object.
    thread_local std::map<std::string, String, std::less<>> names;
    auto entry = names.find(std::string_view(type.name()));
    if (entry == names.end())
        entry = names.emplace(type.name(), fromUtf8(withoutScopes(demangled(type.name())))).first;
    // Map entries stay in place when others are added, so views handed out earlier remain valid.
    return entry->second;
}

} // namespace qv
