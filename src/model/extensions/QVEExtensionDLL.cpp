#include "model/extensions/QVEExtensionDLL.h"

#include "platform/Registry.h"

#include <algorithm>
#include <utility>

namespace qv {
namespace {

constexpr StringView kTypeLibraryKey = u"TypeLib";
constexpr StringView kEnglishLocale = u"409";
constexpr std::size_t kMaxCategoryDescription = 127;

/// Every change is tried, whatever became of those before it.
HRESULT statusOf(std::initializer_list<bool> changes) {
    return std::find(changes.begin(), changes.end(), false) == changes.end() ? S_OK : REGDB_E_WRITEREGDB;
}

bool setDefault(Registry::Key key, StringView text) {
    return Registry::setValue(key, {}, text);
}

/// Removing the key of all classes would unregister everybody.
bool isUsableProgID(StringView progID) {
    return !progID.empty() && !equalsIgnoringCase(progID, kClassIDKey);
}

} // namespace

bool QVEExtensionDLL::processAttach(ModuleInstance& instance) {
    processDetach();
    m_pModule = &instance;
    instance.joinResourceChain();
    return true;
}

bool QVEExtensionDLL::processDetach() {
    if (m_pModule)
        std::exchange(m_pModule, nullptr)->leaveResourceChain();
    return true;
}

std::filesystem::path QVEExtensionDLL::moduleFile() const {
    return m_pModule ? m_pModule->fileName() : std::filesystem::path();
}

HRESULT QVEExtensionDLL::registerServer(const CLSID& classID, StringView friendlyName,
                                        StringView versionIndependentProgID, StringView progID,
                                        const GUID& typeLibraryID) const {
    const String file = fromPath(moduleFile());
    if (file.empty())
        return E_FAIL;
    if (!isUsableProgID(versionIndependentProgID) || !isUsableProgID(progID))
        return E_INVALIDARG;

    const String id = toString(classID);
    return statusOf({
        setDefault({kClassIDKey, id}, friendlyName),
        setDefault({kClassIDKey, id, kInprocServerKey}, file),
        Registry::setValue({kClassIDKey, id, kInprocServerKey}, u"ThreadingModel", u"Apartment"),
        setDefault({kClassIDKey, id, u"ProgID"}, progID),
        setDefault({kClassIDKey, id, u"VersionIndependentProgID"}, versionIndependentProgID),
        setDefault({kClassIDKey, id, kTypeLibraryKey}, toString(typeLibraryID)),
        setDefault({versionIndependentProgID}, friendlyName),
        setDefault({versionIndependentProgID, kClassIDKey}, id),
        setDefault({versionIndependentProgID, u"CurVer"}, progID),
        setDefault({progID}, friendlyName),
        setDefault({progID, kClassIDKey}, id),
    });
}

HRESULT QVEExtensionDLL::unregisterServer(const CLSID& classID, StringView versionIndependentProgID,
                                          StringView progID) {
    if (!isUsableProgID(versionIndependentProgID) || !isUsableProgID(progID))
        return E_INVALIDARG;
    return statusOf({
        Registry::removeKey({kClassIDKey, toString(classID)}),
        Registry::removeKey({versionIndependentProgID}),
        Registry::removeKey({progID}),
    });
}

HRESULT QVEExtensionDLL::registerTypeLib(const GUID& typeLibraryID, StringView fileName) const {
    std::filesystem::path file = moduleFile();
    if (file.empty())
        return E_FAIL;
    file.replace_filename(toPath(fileName));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return TYPE_E_CANTLOADLIBRARY;
    return statusOf({setDefault({kTypeLibraryKey, toString(typeLibraryID)}, fromPath(file))});
}

HRESULT QVEExtensionDLL::createComponentCategory(const GUID& categoryID, StringView description) {
    return statusOf({Registry::setValue({u"Component Categories", toString(categoryID)}, kEnglishLocale,
                                        description.substr(0, kMaxCategoryDescription))});
}

HRESULT QVEExtensionDLL::registerCLSIDInCategory(const CLSID& classID, const GUID& categoryID) {
    return statusOf(
        {setDefault({kClassIDKey, toString(classID), u"Implemented Categories", toString(categoryID)}, {})});
}

} // namespace qv
