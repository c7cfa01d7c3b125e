#pragma once

#include "platform/ModuleInstance.h"
#include "platform/com/Components.h"

namespace qv {

/// For the authors of extension libraries, each of which keeps one as a static object: it starts and ends the library
/// as a module, and writes the registry entries through which the editor finds the library's factory.
class QVEExtensionDLL {
public:
    /// Puts the library's resources on the resource chain. `instance` is a static object of the library.
    bool processAttach(ModuleInstance& instance);
    bool processDetach();
    bool threadAttach() { return true; }
    bool threadDetach() { return true; }

    /// Null while the library is not attached.
    ModuleInstance* hModule() const { return m_pModule; }

    /// Registers this library as the server of a class. The editor looks a factory up under its ProgID followed by
    /// ".Unicode", so one of the two ProgIDs given here should end in that. Answers the first failure: `E_FAIL` before
    /// `processAttach`, `E_INVALIDARG` for an empty ProgID, or `REGDB_E_WRITEREGDB`.
    HRESULT registerServer(const CLSID& classID, StringView friendlyName, StringView versionIndependentProgID,
                           StringView progID, const GUID& typeLibraryID) const;
    /// Removes the three keys with all that is below them. Keys that do not exist are no failure.
    static HRESULT unregisterServer(const CLSID& classID, StringView versionIndependentProgID, StringView progID);

    /// Records where a type library is, which must be next to this library's own file.
    HRESULT registerTypeLib(const GUID& typeLibraryID, StringView fileName) const;
    /// Keeps the first 127 characters of the description.
    static HRESULT createComponentCategory(const GUID& categoryID, StringView description);
    static HRESULT registerCLSIDInCategory(const CLSID& classID, const GUID& categoryID);

private:
    std::filesystem::path moduleFile() const;

    ModuleInstance* m_pModule = nullptr;
};

} // namespace qv
