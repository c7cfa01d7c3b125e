#pragma once

#include "platform/String.h"

#include <memory>

namespace qv {

/// A shared library that is loaded for as long as this object lives.
class Module {
public:
    /// Loads a library as the system does: by its path, or by searching for a bare name.
    explicit Module(const std::filesystem::path& file);

    /// The file name that a library name stands for here: ".dll" becomes ".so", and a name without that ending gets it.
    static std::filesystem::path fileNameOf(StringView libraryName);
    /// The full path of the library or program that holds an address; empty when it lies in none.
    static std::filesystem::path fileContaining(const void* address);

    bool isLoaded() const { return m_pHandle != nullptr; }

    /// The exported function of that name, or null.
    template <class Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(symbol(name));
    }

    /// Keeps the library loaded until the process ends.
    void pin() { static_cast<void>(m_pHandle.release()); }

private:
    struct Unloader {
        void operator()(void* handle) const;
    };

    void* symbol(const char* name) const;

    std::unique_ptr<void, Unloader> m_pHandle;
};

} // namespace qv
