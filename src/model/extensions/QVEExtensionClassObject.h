#pragma once

#include "model/extensions/QVEExtensionFactory.h"

namespace qv {

/// The class object of an extension library: it makes the components that hand out the library's factory. The library
/// keeps one as a static object, next to the factory, and answers it from `getExtensionFactory` and
/// `DllGetClassObject`.
class QVEExtensionClassObject final : public IClassFactory {
public:
    explicit QVEExtensionClassObject(QVEExtensionFactory& factory) : m_factory(factory) {}
    virtual ~QVEExtensionClassObject() = default;

    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override;

private:
    QVEExtensionFactory& m_factory;
};

} // namespace qv
