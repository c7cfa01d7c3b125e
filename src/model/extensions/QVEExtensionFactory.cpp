#include "model/extensions/QVEExtensionFactory.h"

#include "model/commands/QVECommand.h"
#include "model/resources/QVEResourceManager.h"
#include "tools/QVETool.h"
#include "views/QVEConnectorView.h"
#include "views/QVEEdgeView.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

namespace qv {

Ref<QVEGraphView> QVEExtensionFactory::createGraphView(StringView, QVEFactory*) {
    return nullptr;
}

Ref<QVENodeView> QVEExtensionFactory::createNodeView(StringView, QVEFactory*) {
    return nullptr;
}

Ref<QVEEdgeView> QVEExtensionFactory::createEdgeView(StringView, QVEFactory*) {
    return nullptr;
}

Ref<QVELabelView> QVEExtensionFactory::createLabelView(StringView, QVEFactory*) {
    return nullptr;
}

Ref<QVEConnectorView> QVEExtensionFactory::createConnectorView(StringView, QVEFactory*) {
    return nullptr;
}

std::unique_ptr<QVEResourceManager> QVEExtensionFactory::createResourceManager(StringView, QVEFactory*) {
    return nullptr;
}

Ref<QVETool> QVEExtensionFactory::createTool(StringView) {
    return nullptr;
}

Ref<QVECommand> QVEExtensionFactory::createCommand(StringView) {
    return nullptr;
}

} // namespace qv
