#pragma once

#include "platform/String.h"
#include "toolkit/graph/QVFactory.h"

namespace qv {

class QVECommand;
class QVEConnector;
class QVEConnectorView;
class QVEEdge;
class QVEEdgeView;
class QVEExtensionFactoryManager;
class QVEFontHolder;
class QVEGraph;
class QVEGraphManager;
class QVEGraphView;
class QVELabel;
class QVELabelView;
class QVEModelFile;
class QVENode;
class QVENodeView;
class QVEResourceHolder;
class QVEResourceKey;
class QVEResourceManager;
class QVEResourceMgrMgr;
class QVETool;
struct LOGFONTW;

/// Makes everything that a document consists of, and holds what its objects share: the default views, the fonts and
/// pictures, and the extension factories. A host starts with
///
///     const auto factory = makeRef<QVEFactory>();
///     const Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::Hierarchical);
///
/// Graphs and their members keep their factory alive; views and resources may outlive it.
class QVEFactory : public QVFactory {
public:
    QVEFactory();
    QVEFactory(const QVEFactory&) = delete;
    QVEFactory& operator=(const QVEFactory&) = delete;
    ~QVEFactory() override;

    // The editor's classes for the drawing graph's. Only a graph gets a view at once; members get theirs as they enter.

    /// With a main graph in this style.
    Ref<QVEGraphManager> newGraphManager(QVELayoutStyle style);
    Ref<QVDGraphManager> newGraphManager() override;
    Ref<QVDGraph> newGraph() override;
    Ref<QVDNode> newNode() override;
    Ref<QVDEdge> newEdge() override;
    Ref<QVPEdge> newPEdge() override;
    Ref<QVConnector> newConnector() override;
    Ref<QVGraphLabel> newGraphLabel() override;
    Ref<QVNodeLabel> newNodeLabel() override;
    Ref<QVEdgeLabel> newEdgeLabel() override;
    std::unique_ptr<QVDGraphFile> newGraphFile() override;
    std::unique_ptr<QVDGrammar> newGrammar() override;
    virtual std::unique_ptr<QVEModelFile> newModelFile();

    // Objects from description strings: see `QVEExtensionFactoryManager`. Each answers null for what nobody can make. A
    // view replaces that of the owner, if one is given.

    Ref<QVEGraphView> newGraphView(StringView description, QVEGraph* owner = nullptr);
    Ref<QVENodeView> newNodeView(StringView description, QVENode* owner = nullptr);
    Ref<QVEEdgeView> newEdgeView(StringView description, QVEEdge* owner = nullptr);
    Ref<QVELabelView> newLabelView(StringView description, QVELabel* owner = nullptr);
    Ref<QVEConnectorView> newConnectorView(StringView description, QVEConnector* owner = nullptr);
    Ref<QVETool> newTool(StringView description);
    Ref<QVECommand> newCommand(StringView description);
    /// The factory keeps the manager, and answers the same one from then on.
    QVEResourceManager* newResourceManager(StringView kind);

    QVEExtensionFactoryManager& extensionFactoryManager() { return *m_pExtensionFactories; }

    // Shared resources.

    QVEResourceMgrMgr& resourceMgrMgr() { return *m_pResourceManagers; }
    /// Null when the kind is unknown, or the key is not of that kind.
    Ref<QVEResourceHolder> acquireResource(StringView kind, QVEResourceKey& key);
    Ref<QVEFontHolder> acquireFont(const LOGFONTW& font);
    /// The font itself when it is null or this factory's, else an equal one that is. Only those are saved.
    Ref<QVEFontHolder> shareFont(QVEFontHolder* font);

    /// Whether the user is told of the pictures that a graph file names and that cannot be found.
    bool showPictureErrors() const { return m_showPictureErrors; }
    void showPictureErrors(bool on) { m_showPictureErrors = on; }

    // The views of which objects get copies. None is ever null: the setters ignore that.

    QVEGraphView* defaultGraphView() const { return m_pDefaultGraphView; }
    void defaultGraphView(QVEGraphView* view);
    QVENodeView* defaultNodeView() const { return m_pDefaultNodeView; }
    void defaultNodeView(QVENodeView* view);
    QVENodeView* defaultExpandedNodeView() const { return m_pDefaultExpandedNodeView; }
    void defaultExpandedNodeView(QVENodeView* view);
    QVEEdgeView* defaultEdgeView() const { return m_pDefaultEdgeView; }
    void defaultEdgeView(QVEEdgeView* view);
    QVELabelView* defaultLabelView() const { return m_pDefaultLabelView; }
    void defaultLabelView(QVELabelView* view);
    QVEConnectorView* defaultConnectorView() const { return m_pDefaultConnectorView; }
    void defaultConnectorView(QVEConnectorView* view);

private:
    // The views need the resources, and the resources the extension factories.
    std::unique_ptr<QVEExtensionFactoryManager> m_pExtensionFactories;
    std::unique_ptr<QVEResourceMgrMgr> m_pResourceManagers;
    bool m_showPictureErrors = true;
    Ref<QVEGraphView> m_pDefaultGraphView;
    Ref<QVENodeView> m_pDefaultNodeView;
    Ref<QVENodeView> m_pDefaultExpandedNodeView;
    Ref<QVEEdgeView> m_pDefaultEdgeView;
    Ref<QVELabelView> m_pDefaultLabelView;
    Ref<QVEConnectorView> m_pDefaultConnectorView;
};

/// Null for null, and for a factory that is not the editor's.
inline QVEFactory* editorPart(QVFactory* factory) {
    return dynamic_cast<QVEFactory*>(factory);
}

} // namespace qv
