// An extension library whose "getExtensionFactory" hands out nothing.

namespace qv {
struct IClassFactory;
}

extern "C" __attribute__((visibility("default"))) void getExtensionFactory(qv::IClassFactory** classObject) {
    *classObject = nullptr;
}
