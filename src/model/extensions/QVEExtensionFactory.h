#pragma once

#include "platform/String.h"
#include "platform/com/Components.h"
#include "platform/com/Dispatch.h"
#include "toolkit/util/Ref.h"

#include <memory>

namespace qv {

class QVECommand;
class QVEConnectorView;
class QVEEdgeView;
class QVEFactory;
class QVEGraphView;
class QVELabelView;
class QVENodeView;
class QVEResourceManager;
class QVETool;

/// Makes the classes of one extension library by their names. Each creator answers null for a name that it does not
/// know, as all of this base's do. `factory` is the one for which the object is made.
class QVEExtensionFactory {
public:
    virtual ~QVEExtensionFactory() = default;

    /// The ProgID under which the factory is found. Its views and resource managers answer the same.
    virtual StringView extensionFactoryID() const = 0;

    virtual Ref<QVEGraphView> createGraphView(StringView className, QVEFactory* factory);
    virtual Ref<QVENodeView> createNodeView(StringView className, QVEFactory* factory);
    virtual Ref<QVEEdgeView> createEdgeView(StringView className, QVEFactory* factory);
    virtual Ref<QVELabelView> createLabelView(StringView className, QVEFactory* factory);
    virtual Ref<QVEConnectorView> createConnectorView(StringView className, QVEFactory* factory);
    virtual std::unique_ptr<QVEResourceManager> createResourceManager(StringView className, QVEFactory* factory);
    virtual Ref<QVETool> createTool(StringView className);
    virtual Ref<QVECommand> createCommand(StringView className);
};

namespace QVCOM {

/// The component through which an extension library hands out its factory.
struct QVEExtensionFactoryInterface : IDispatch {
    /// The factory stays valid while the component is held.
    virtual HRESULT extensionFactory(QVEExtensionFactory** factory) = 0;

protected:
    ~QVEExtensionFactoryInterface() = default;
};

} // namespace QVCOM

template <>
inline constexpr const char* kInterfaceName<QVCOM::QVEExtensionFactoryInterface> = "QVEExtensionFactoryInterface";

/// What an extension library that is not registered exports under the name "getExtensionFactory". The class object that
/// it writes is never released.
using GetExtensionFactoryFunction = void(IClassFactory** classObject);

} // namespace qv
