// The entry points of the extension library: the factory for hosts that load it by name, the class object for the
// registry, and the registration itself.

#include "PictureExtension.h"

#include "model/extensions/QVEExtensionClassObject.h"
#include "model/extensions/QVEExtensionDLL.h"
#include "platform/ModuleInstance.h"

namespace qv::example {
namespace {

/// The class id and the ProgIDs under which the library registers its factory.
constexpr CLSID kClassID = guidFromName("Quorvane example extension factory");
constexpr GUID kTypeLibraryID = guidFromName("Quorvane example extension types");
constexpr StringView kFriendlyName = u"Quorvane example extension factory";
constexpr StringView kRegisteredProgID = u"Quorvane.ExampleExtFactory.Unicode";
constexpr StringView kVersionedProgID = u"Quorvane.ExampleExtFactory.1.Unicode";

QVXExampleExtFactory theFactory;
QVEExtensionClassObject theClassObject(theFactory);
ModuleInstance theInstance;
QVEExtensionDLL theLibrary;

/// Attaches when the library is loaded and detaches when it is unloaded.
struct Attachment {
    Attachment() { theLibrary.processAttach(theInstance); }
    ~Attachment() { theLibrary.processDetach(); }
} theAttachment;

} // namespace
} // namespace qv::example

using namespace qv;
using namespace qv::example;

extern "C" __attribute__((visibility("default"))) void getExtensionFactory(IClassFactory** classObject) {
    if (classObject)
        *classObject = &theClassObject;
}

extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(const CLSID& classID, const IID& iid,
                                                                            void** classObject) {
    if (!classObject)
        return E_POINTER;
    *classObject = nullptr;
    return classID == kClassID ? theClassObject.QueryInterface(iid, classObject) : CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" __attribute__((visibility("default"))) HRESULT DllRegisterServer() {
    return theLibrary.registerServer(kClassID, kFriendlyName, kRegisteredProgID, kVersionedProgID, kTypeLibraryID);
}

extern "C" __attribute__((visibility("default"))) HRESULT DllUnregisterServer() {
    return QVEExtensionDLL::unregisterServer(kClassID, kRegisteredProgID, kVersionedProgID);
}
