#pragma once

#include "model/extensions/QVEExtensionFactory.h"

namespace qv {

/// The extension factory of the library's own tools, commands and resource managers; it makes no views. Names ignore
/// case, and tools and commands also answer to their name without the E of QVE.
class QVEInternalExtFactory final : public QVEExtensionFactory {
public:
    static constexpr StringView QVE_EXTENSION_FACTORY_ID = u"Quorvane.InternalExtFactory";

    static QVEInternalExtFactory& instance();

    StringView extensionFactoryID() const override { return QVE_EXTENSION_FACTORY_ID; }
    std::unique_ptr<QVEResourceManager> createResourceManager(StringView className, QVEFactory* factory) override;
    Ref<QVETool> createTool(StringView className) override;
    Ref<QVECommand> createCommand(StringView className) override;

private:
    QVEInternalExtFactory() = default;
};

} // namespace qv
