#include "model/extensions/QVEExtensionClassObject.h"

#include "platform/com/ComObject.h"

namespace qv {
namespace {

/// Its one method passes a C++ pointer, so it has nothing to offer to late binding.
class ExtensionComponent final : public ComObject<QVCOM::QVEExtensionFactoryInterface, IDispatch> {
public:
    explicit ExtensionComponent(QVEExtensionFactory& factory) : m_factory(factory) {}

    HRESULT extensionFactory(QVEExtensionFactory** factory) override { return answer(factory, &m_factory); }

    HRESULT GetTypeInfoCount(UINT* count) override { return answer(count, UINT{0}); }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
    HRESULT GetIDsOfNames(const IID&, const OLECHAR* const*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID, const IID&, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    template <class T>
    static HRESULT answer(T* out, T value) {
        if (!out)
            return E_POINTER;
        *out = value;
        return S_OK;
    }

    QVEExtensionFactory& m_factory;
};

} // namespace

HRESULT QVEExtensionClassObject::QueryInterface(const IID& iid, void** object) {
    if (!object)
        return E_POINTER;
    *object = iid == IID_IUnknown || iid == kIID<IClassFactory> ? static_cast<IClassFactory*>(this) : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT QVEExtensionClassObject::CreateInstance(IUnknown* outer, const IID& iid, void** object) {
    return outer ? CLASS_E_NOAGGREGATION : makeComObject<ExtensionComponent>(m_factory)->QueryInterface(iid, object);
}

} // namespace qv
