#include "model/extensions/QVEExtensionFactoryManager.h"

#include "model/commands/QVECommand.h"
#include "model/extensions/DescriptionString.h"
#include "model/extensions/QVEInternalExtFactory.h"
#include "model/resources/QVEResourceManager.h"
#include "platform/Module.h"
#include "toolkit/util/oml/QVOMLFile.h"
#include "tools/QVETool.h"
#include "views/QVEConnectorView.h"
#include "views/QVEEdgeView.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

namespace qv {
namespace {

constexpr StringView kBuiltInFactoryID = QVEInternalExtFactory::QVE_EXTENSION_FACTORY_ID;
constexpr StringView kDefaultFactoryVersion = u".5.5.1.228.VS6";
constexpr StringView kDefaultFactoryLibrary = u"qvlumxu6ex55.dll";
constexpr StringView kRegistrySuffix = u".Unicode";

constexpr IID kComponentIID = kIID<QVCOM::QVEExtensionFactoryInterface>;

/// Whether a description is "QVE" or "QV" followed by `kind`.
bool namesBuiltInView(StringView description, StringView kind) {
    if (!description.ends_with(kind))
        return false;
    description.remove_suffix(kind.size());
    return description == u"QVE" || description == u"QV";
}

bool isBareName(StringView name) {
    constexpr StringView separators(u"/\\\0", 3);
    return !name.empty() && name.find_first_of(separators) == StringView::npos;
}

} // namespace

template <class View>
Ref<View> QVEExtensionFactoryManager::createView(StringView description, StringView kind, ViewCreator<View> creator,
                                                 QVEFactory* owner) {
    if (namesBuiltInView(description, kind))
        return makeRef<View>(owner);
    const auto parts = DescriptionString::parse(description);
    QVEExtensionFactory* const maker = factory(parts.hasProgID ? parts.progID : kDefaultFactoryID);
    return maker ? (maker->*creator)(parts.className, owner) : nullptr;
}

template <class Product>
Ref<Product> QVEExtensionFactoryManager::createByName(StringView description,
                                                      Ref<Product> (QVEExtensionFactory::*creator)(StringView),
                                                      Ref<Product> (QVEExtensionFactoryManager::*again)(StringView)) {
    const auto parts = DescriptionString::parse(description);
    if (parts.hasProgID) {
        QVEExtensionFactory* const maker = factory(parts.progID);
        return maker ? (maker->*creator)(parts.className) : nullptr;
    }
    // A bare name is asked for again in full, so that a derived manager sees the ProgID that answers it.
    for (const StringView progID : {kBuiltInFactoryID, kDefaultFactoryID}) {
        if (Ref<Product> product = (this->*again)(DescriptionString{progID, parts.className}.text()))
            return product;
    }
    return nullptr;
}

Ref<QVEGraphView> QVEExtensionFactoryManager::createGraphView(StringView description, QVEFactory* factory) {
    return createView(description, u"GraphView", &QVEExtensionFactory::createGraphView, factory);
}

Ref<QVENodeView> QVEExtensionFactoryManager::createNodeView(StringView description, QVEFactory* factory) {
    return createView(description, u"NodeView", &QVEExtensionFactory::createNodeView, factory);
}

Ref<QVEEdgeView> QVEExtensionFactoryManager::createEdgeView(StringView description, QVEFactory* factory) {
    return createView(description, u"EdgeView", &QVEExtensionFactory::createEdgeView, factory);
}

Ref<QVELabelView> QVEExtensionFactoryManager::createLabelView(StringView description, QVEFactory* factory) {
    return createView(description, u"LabelView", &QVEExtensionFactory::createLabelView, factory);
}

Ref<QVEConnectorView> QVEExtensionFactoryManager::createConnectorView(StringView description, QVEFactory* factory) {
    return createView(description, u"ConnectorView", &QVEExtensionFactory::createConnectorView, factory);
}

std::unique_ptr<QVEResourceManager> QVEExtensionFactoryManager::createResourceManager(StringView description,
                                                                                      QVEFactory* factory) {
    const auto parts = DescriptionString::parse(description);
    QVEExtensionFactory* const maker = this->factory(parts.hasProgID ? parts.progID : kBuiltInFactoryID);
    return maker ? maker->createResourceManager(parts.className, factory) : nullptr;
}

Ref<QVETool> QVEExtensionFactoryManager::createTool(StringView description) {
    return createByName(description, &QVEExtensionFactory::createTool, &QVEExtensionFactoryManager::createTool);
}

Ref<QVECommand> QVEExtensionFactoryManager::createCommand(StringView description) {
    return createByName(description, &QVEExtensionFactory::createCommand, &QVEExtensionFactoryManager::createCommand);
}

QVEExtensionFactory* QVEExtensionFactoryManager::factory(StringView progID) {
    if (progID == kBuiltInFactoryID)
        return &QVEInternalExtFactory::instance();
    QVEExtensionFactory* result = nullptr;
    if (QVCOM::QVEExtensionFactoryInterface* const component = factoryInterface(progID))
        component->extensionFactory(&result);
    return result;
}

QVCOM::QVEExtensionFactoryInterface* QVEExtensionFactoryManager::factoryInterface(StringView progID) {
    for (const CacheEntry& entry : m_cache) {
        if (entry.progID == progID)
            return entry.component;
    }
    Component component = createRegistered(progID);
    if (!component)
        component = createFromLibrary(progID);
    if (component)
        m_cache.insert(m_cache.begin(), {String(progID), component});
    return component;
}

bool QVEExtensionFactoryManager::isFactoryLoadable(StringView description) {
    const auto parts = DescriptionString::parse(description);
    return parts.hasProgID && factory(parts.progID);
}

void QVEExtensionFactoryManager::extensionFolder(const std::filesystem::path& folder) {
    // Fixed now, so that it does not follow the working directory.
    std::error_code error;
    m_extensionFolder = folder.empty() ? folder : std::filesystem::absolute(folder, error);
}

void QVEExtensionFactoryManager::writeExtensions(QVOMLFile& file) const {
    for (const CacheEntry& entry : m_cache)
        file.writeString(u"comment", entry.progID);
}

QVEExtensionFactoryManager::Component QVEExtensionFactoryManager::createRegistered(StringView progID) {
    String name(progID);
    if (progID == kDefaultFactoryID)
        name += kDefaultFactoryVersion;
    const std::optional<CLSID> classID = CLSIDFromProgID(name.append(kRegistrySuffix));
    void* component = nullptr;
    if (!classID || FAILED(CoCreateInstance(*classID, kComponentIID, &component)))
        return {};
    return Component::adopt(static_cast<QVCOM::QVEExtensionFactoryInterface*>(component));
}

QVEExtensionFactoryManager::Component QVEExtensionFactoryManager::createFromLibrary(StringView progID) const {
    const StringView name = progID == kDefaultFactoryID ? kDefaultFactoryLibrary : progID;
    const std::filesystem::path file = Module::fileNameOf(name);
    Component component;
    if (!m_extensionFolder.empty() && isBareName(name))
        component = loadExtensionLibrary(m_extensionFolder / file);
    if (!component && m_descriptionsAreTrusted)
        component = loadExtensionLibrary(file);
    return component;
}

QVEExtensionFactoryManager::Component
QVEExtensionFactoryManager::loadExtensionLibrary(const std::filesystem::path& file) {
    Module library(file);
    IClassFactory* classObject = nullptr;
    if (auto* const getExtensionFactory = library.function<GetExtensionFactoryFunction>("getExtensionFactory"))
        getExtensionFactory(&classObject);
    void* component = nullptr;
    if (!classObject || FAILED(classObject->CreateInstance(nullptr, kComponentIID, &component)) || !component)
        return {};
    library.pin();
    return Component::adopt(static_cast<QVCOM::QVEExtensionFactoryInterface*>(component));
}

} // namespace qv
