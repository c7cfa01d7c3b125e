#include "model/QVEFactory.h"

#include "model/QVEGraphManager.h"
#include "model/extensions/QVEExtensionFactoryManager.h"
#include "model/files/QVEGraphFile.h"
#include "model/files/QVEModelFile.h"
#include "model/objects/QVEPEdge.h"
#include "model/resources/QVEFontHolder.h"
#include "model/resources/QVEFontKey.h"
#include "model/resources/QVEFontManager.h"
#include "model/resources/QVEResourceMgrMgr.h"
#include "res/StringTable.h"
#include "tools/QVETool.h"
#include "views/QVEConnectorView.h"
#include "views/QVEEdgeView.h"
#include "views/QVEGraphView.h"
#include "views/QVELabelView.h"
#include "views/QVENodeView.h"

namespace qv {
namespace {

constexpr QVMargins kGraphMargins{8, 8, 8, 8};

template <class View, class Owner>
Ref<View> attached(Ref<View> view, Owner* owner) {
    if (owner) {
        owner->view(view);
        owner->updateLayoutConstraints();
    }
    return view;
}

template <class View>
void replaceUnlessNull(Ref<View>& slot, View* view) {
    if (view)
        slot = view;
}

} // namespace

QVEFactory::QVEFactory()
    : m_pExtensionFactories(std::make_unique<QVEExtensionFactoryManager>()),
      m_pResourceManagers(std::make_unique<QVEResourceMgrMgr>(*this)), m_pDefaultGraphView(makeRef<QVEGraphView>(this)),
      m_pDefaultNodeView(makeRef<QVENodeView>(this)), m_pDefaultExpandedNodeView(makeRef<QVENodeView>(this)),
      m_pDefaultEdgeView(makeRef<QVEEdgeView>(this)), m_pDefaultLabelView(makeRef<QVELabelView>(this)),
      m_pDefaultConnectorView(makeRef<QVEConnectorView>(this)) {}

QVEFactory::~QVEFactory() = default;

Ref<QVEGraphManager> QVEFactory::newGraphManager(QVELayoutStyle style) {
    return makeRef<QVEGraphManager>(this, style);
}

Ref<QVDGraphManager> QVEFactory::newGraphManager() {
    return makeRef<QVEGraphManager>(this);
}

Ref<QVDGraph> QVEFactory::newGraph() {
    const auto graph = makeRef<QVEGraph>(this);
    graph->name(loadString(StringId::Untitled));
    graph->margins(kGraphMargins);
    graph->assignDefaultView();
    return graph;
}

Ref<QVDNode> QVEFactory::newNode() {
    return makeRef<QVENode>(this);
}

Ref<QVDEdge> QVEFactory::newEdge() {
    return makeRef<QVEEdge>(this);
}

Ref<QVPEdge> QVEFactory::newPEdge() {
    return makeRef<QVEPEdge>(this);
}

Ref<QVConnector> QVEFactory::newConnector() {
    return makeRef<QVEConnector>(this);
}

Ref<QVGraphLabel> QVEFactory::newGraphLabel() {
    return makeRef<QVEGraphLabel>(this);
}

Ref<QVNodeLabel> QVEFactory::newNodeLabel() {
    return makeRef<QVENodeLabel>(this);
}

Ref<QVEdgeLabel> QVEFactory::newEdgeLabel() {
    return makeRef<QVEEdgeLabel>(this);
}

std::unique_ptr<QVDGraphFile> QVEFactory::newGraphFile() {
    return std::make_unique<QVEGraphFile>();
}

std::unique_ptr<QVDGrammar> QVEFactory::newGrammar() {
    return std::make_unique<QVEGrammar>();
}

std::unique_ptr<QVEModelFile> QVEFactory::newModelFile() {
    return std::make_unique<QVEModelFile>();
}

Ref<QVEGraphView> QVEFactory::newGraphView(StringView description, QVEGraph* owner) {
    return attached(m_pExtensionFactories->createGraphView(description, this), owner);
}

Ref<QVENodeView> QVEFactory::newNodeView(StringView description, QVENode* owner) {
    return attached(m_pExtensionFactories->createNodeView(description, this), owner);
}

Ref<QVEEdgeView> QVEFactory::newEdgeView(StringView description, QVEEdge* owner) {
    return attached(m_pExtensionFactories->createEdgeView(description, this), owner);
}

Ref<QVELabelView> QVEFactory::newLabelView(StringView description, QVELabel* owner) {
    return attached(m_pExtensionFactories->createLabelView(description, this), owner);
}

Ref<QVEConnectorView> QVEFactory::newConnectorView(StringView description, QVEConnector* owner) {
    return attached(m_pExtensionFactories->createConnectorView(description, this), owner);
}

Ref<QVETool> QVEFactory::newTool(StringView description) {
    return m_pExtensionFactories->createTool(description);
}

Ref<QVECommand> QVEFactory::newCommand(StringView description) {
    return m_pExtensionFactories->createCommand(description);
}

QVEResourceManager* QVEFactory::newResourceManager(StringView kind) {
    if (QVEResourceManager* const known = m_pResourceManagers->find(kind))
        return known;
    std::unique_ptr<QVEResourceManager> made = m_pExtensionFactories->createResourceManager(kind, this);
    return made ? &m_pResourceManagers->add(kind, std::move(made)) : nullptr;
}

Ref<QVEResourceHolder> QVEFactory::acquireResource(StringView kind, QVEResourceKey& key) {
    return m_pResourceManagers->acquire(kind, key);
}

Ref<QVEFontHolder> QVEFactory::acquireFont(const LOGFONTW& font) {
    return refCast<QVEFontHolder>(acquireResource(QVEFontManager::kKind, *makeRef<QVEFontKey>(this, font)));
}

Ref<QVEFontHolder> QVEFactory::shareFont(QVEFontHolder* font) {
    return font && font->factory() != this ? acquireFont(font->logFont()) : Ref(font);
}

void QVEFactory::defaultGraphView(QVEGraphView* view) {
    replaceUnlessNull(m_pDefaultGraphView, view);
}

void QVEFactory::defaultNodeView(QVENodeView* view) {
    replaceUnlessNull(m_pDefaultNodeView, view);
}

void QVEFactory::defaultExpandedNodeView(QVENodeView* view) {
    replaceUnlessNull(m_pDefaultExpandedNodeView, view);
}

void QVEFactory::defaultEdgeView(QVEEdgeView* view) {
    replaceUnlessNull(m_pDefaultEdgeView, view);
}

void QVEFactory::defaultLabelView(QVELabelView* view) {
    replaceUnlessNull(m_pDefaultLabelView, view);
}

void QVEFactory::defaultConnectorView(QVEConnectorView* view) {
    replaceUnlessNull(m_pDefaultConnectorView, view);
}

} // namespace qv
