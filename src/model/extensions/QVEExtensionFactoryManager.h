#pragma once

#include "model/extensions/QVEExtensionFactory.h"
#include "toolkit/util/ScopedValue.h"

#include <vector>

namespace qv {

class QVOMLFile;

/// Makes views, resource managers, tools and commands from description strings ("ProgID#ClassName"), and finds, loads
/// and keeps the extension factories that the ProgIDs name. Every failure answers null.
///
/// A ProgID is looked up in the registry, with ".Unicode" appended, and then taken as the name of a library. A library
/// that has handed out its factory stays loaded until the process ends, as its objects may outlive this manager.
class QVEExtensionFactoryManager {
public:
    /// Asked for whatever has no ProgID and is not built in. It need not exist.
    static constexpr StringView kDefaultFactoryID = u"Quorvane.DefaultExtFactory";

    QVEExtensionFactoryManager() = default;
    QVEExtensionFactoryManager(const QVEExtensionFactoryManager&) = delete;
    QVEExtensionFactoryManager& operator=(const QVEExtensionFactoryManager&) = delete;
    virtual ~QVEExtensionFactoryManager() = default;

    /// The built-in views answer to their class name, with or without the E of QVE; here case counts.
    virtual Ref<QVEGraphView> createGraphView(StringView description, QVEFactory* factory);
    virtual Ref<QVENodeView> createNodeView(StringView description, QVEFactory* factory);
    virtual Ref<QVEEdgeView> createEdgeView(StringView description, QVEFactory* factory);
    virtual Ref<QVELabelView> createLabelView(StringView description, QVEFactory* factory);
    virtual Ref<QVEConnectorView> createConnectorView(StringView description, QVEFactory* factory);
    virtual std::unique_ptr<QVEResourceManager> createResourceManager(StringView description, QVEFactory* factory);
    /// A name without a ProgID is asked for again, through these, as the built-in factory's and then the default one's.
    virtual Ref<QVETool> createTool(StringView description);
    virtual Ref<QVECommand> createCommand(StringView description);

    QVEExtensionFactory* factory(StringView progID);
    /// The component of a factory; the built-in factory has none. The manager holds the reference.
    QVCOM::QVEExtensionFactoryInterface* factoryInterface(StringView progID);
    /// Whether the description has a ProgID whose factory can be had.
    bool isFactoryLoadable(StringView description);
    void releaseFactories() { m_cache.clear(); }

    /// A folder of extension libraries that the host trusts, and that files may therefore name. There is none at first.
    const std::filesystem::path& extensionFolder() const { return m_extensionFolder; }
    void extensionFolder(const std::filesystem::path& folder);

    /// Hold the result while handing this manager text that comes from a file. Opening a diagram must not run code of
    /// its author's choosing, so such text reaches only factories that are loaded already, registered, or libraries
    /// directly in the extension folder.
    ScopedValue<bool> distrustDescriptions() { return {m_descriptionsAreTrusted, false}; }

    /// One header comment for each factory that has been loaded, the newest first.
    void writeExtensions(QVOMLFile& file) const;

private:
    using Component = ComPtr<QVCOM::QVEExtensionFactoryInterface>;

    struct CacheEntry {
        String progID;
        Component component;
    };

    template <class View>
    using ViewCreator = Ref<View> (QVEExtensionFactory::*)(StringView, QVEFactory*);

    template <class View>
    Ref<View> createView(StringView description, StringView kind, ViewCreator<View> creator, QVEFactory* owner);
    template <class Product>
    Ref<Product> createByName(StringView description, Ref<Product> (QVEExtensionFactory::*creator)(StringView),
                              Ref<Product> (QVEExtensionFactoryManager::*again)(StringView));

    static Component createRegistered(StringView progID);
    Component createFromLibrary(StringView progID) const;
    static Component loadExtensionLibrary(const std::filesystem::path& file);

    std::vector<CacheEntry> m_cache;
    std::filesystem::path m_extensionFolder;
    bool m_descriptionsAreTrusted = true;
};

} // namespace qv
