/*
 * Wraps the system's dynamic loader: the constructor opens a library and the owning pointer closes
 * it, while static helpers turn library names into file names and addresses into paths.
 */
#include "platform/Module.h"

#include <dlfcn.h>

namespace qv {

Module::Module(const std::filesystem::path& file)
    : m_pHandle(file.empty() ? nullptr : ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {}

std::filesystem::path Module::fileNameOf(StringView libraryName) {
    std::filesystem::path file = toPath(libraryName);
    if (equalsIgnoringCase(fromPath(file.extension()), u".dll"))
        return file.replace_extension(".so");
    // `libz.so.1` has the extension `.1`, so the extension test alone would make it
    // `libz.so.1.so`.
    const bool isVersioned = file.filename().native().find(".so.") != std::string::npos;
    if (!file.empty() && file.extension() != ".so" && !isVersioned)
        file += ".so";
    return file;
}

std::filesystem::path Module::fileContaining(const void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    // With an error code `canonical` does not throw but returns an empty path on failure.
    std::error_code error;
    return std::filesystem::canonical(info.dli_fname, error);
}

void Module::Unloader::operator()(void* handle) const {
    ::dlclose(handle);
}

void* Module::symbol(const char* name) const {
    return m_pHandle ? ::dlsym(m_pHandle.get(), name) : nullptr;
}

} // namespace qv
