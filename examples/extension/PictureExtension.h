#pragma once

// An extension library: a node view that shows a picture, a tool that places such nodes and a command that gives
// selected nodes a picture. Hosts find it under `kProgID`: through the registry once `DllRegisterServer` has run, or
// as "Quorvane.ExampleExtFactory.so" in the extension folder that they set.

#include "model/QVEGraphManager.h"
#include "model/commands/QVECommand.h"
#include "model/extensions/QVEExtensionFactory.h"
#include "model/resources/QVEPictureHolder.h"
#include "model/resources/QVEPictureKey.h"
#include "tools/QVETool.h"
#include "views/QVENodeView.h"

namespace qv::example {

constexpr StringView kProgID = u"Quorvane.ExampleExtFactory";

/// A node's box and name with a picture inside. The picture is a shared resource, so a graph file holds each one once.
class QVXPictureNodeView : public QVENodeView {
public:
    explicit QVXPictureNodeView(QVEFactory* factory);

    QVXPictureNodeView& operator=(const QVXPictureNodeView& other);
    Ref<QVENodeView> clone(QVEFactory* factory, QVENode* owner) const override;

    /// Null when the view shows no picture.
    QVEPictureHolder* picture() const { return m_pPicture; }
    /// Loads a picture file of the factory; an empty name shows none.
    void picture(StringView fileName, COLORREF transparentColor = QVEPictureKey::kNoTransparentColor);

    StringView extensionFactoryID() const override { return kProgID; }
    void draw(QVEDrawInfo& drawInfo) override;
    void readProperty(const QVEData& data) override;
    void writeProperties(QVEDataManager& manager) const override;
    void markResourcesUsed() override;

private:
    WeakRef<QVEFactory> m_pFactory;
    Ref<QVEPictureHolder> m_pPicture;
};

/// Gives the selected nodes of the current graph a picture view. Undo gives them their earlier views back.
class QVXPictureCmd : public QVECommand {
public:
    QVXPictureCmd() = default;
    void init(QVEGraphManager* manager, StringView fileName);

    String name() const override { return u"Show a picture"; }
    QVEUndoKind undoKind() const override { return QVEUndoKind::Record; }

protected:
    QVEEventPtr doIt() override;
    QVEEventPtr undoIt() override;
    QVEEventPtr redoIt() override;

private:
    struct Change {
        Ref<QVENode> node;
        Ref<QVENodeView> before;
        Ref<QVENodeView> after;
    };

    QVEEventPtr show(Ref<QVENodeView> Change::*view);

    WeakRef<QVEGraphManager> m_pManager;
    String m_fileName;
    std::vector<Change> m_changes;
};

/// A click places a node with the tool's picture at the pointer, and the tool stays.
class QVXStampTool : public QVETool {
public:
    explicit QVXStampTool(bool autoRelease = true) : QVETool(autoRelease) {}

    const String& fileName() const { return m_fileName; }
    void fileName(StringView name) { m_fileName = name; }

    void onLButtonDown(const QVEMouseEvent& event) override;

private:
    String m_fileName;
};

/// Makes the three classes above by their names, which ignore case.
class QVXExampleExtFactory final : public QVEExtensionFactory {
public:
    StringView extensionFactoryID() const override { return kProgID; }
    Ref<QVENodeView> createNodeView(StringView className, QVEFactory* factory) override;
    Ref<QVETool> createTool(StringView className) override;
    Ref<QVECommand> createCommand(StringView className) override;
};

} // namespace qv::example
