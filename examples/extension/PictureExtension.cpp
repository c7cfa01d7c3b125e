/*
 * Draws a picture inside a node's box, and gives nodes such a view by command or by click. The
 * command and the tool work alike: they make a view with the node's own factory, load the picture
 * by file name through that factory's shared resources, and then hand the view to the node. The
 * command also keeps the earlier views, so that undo and redo only swap views and load nothing
 * again. The extension factory at the end creates the view, the tool and the command by class
 * name.
 */
#include "PictureExtension.h"

#include "display/QVEDrawInfo.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEFactory.h"
#include "model/data/QVEData.h"
#include "model/data/QVEFileDataManager.h"
#include "model/objects/EditorObjects.h"
#include "model/resources/QVEPictureManager.h"

namespace qv::example {
namespace {

// Reading and writing share this name, so changing it leaves the pictures in graphs already saved
// unread.
constexpr StringView kPictureProperty = u"picture";
constexpr QVTuple kStampSize{80, 60};
/// Between the node's outline and its picture, in screen pixels.
constexpr LONG kPictureMargin = 6;
constexpr LONG kCenteredName = 1;

// Null without a factory or a file name, which callers take as no picture. The transparent colour
// is part of the key, as is the factory's setting for showing picture errors.
Ref<QVEPictureHolder> acquirePicture(QVEFactory* factory, StringView fileName, COLORREF transparentColor) {
    if (!factory || fileName.empty())
        return nullptr;
    const auto key = makeRef<QVEPictureKey>(factory, fileName, transparentColor, factory->showPictureErrors());
    return refCast<QVEPictureHolder>(factory->acquireResource(QVEPictureManager::kKind, *key));
}

} // namespace

QVXPictureNodeView::QVXPictureNodeView(QVEFactory* factory) : QVENodeView(factory), m_pFactory(factory) {}

// Leaves m_pFactory as it is: clone constructs the copy with the target factory first, and the
// assignment must not replace that. The holder itself is shared, not loaded again.
QVXPictureNodeView& QVXPictureNodeView::operator=(const QVXPictureNodeView& other) {
    QVENodeView::operator=(other);
    m_pPicture = other.m_pPicture;
    return *this;
}

Ref<QVENodeView> QVXPictureNodeView::clone(QVEFactory* factory, QVENode* owner) const {
    const auto copy = makeRef<QVXPictureNodeView>(factory);
    *copy = *this;
    if (owner)
        owner->view(copy.get());
    return copy;
}

void QVXPictureNodeView::picture(StringView fileName, COLORREF transparentColor) {
    m_pPicture = acquirePicture(m_pFactory.get(), fileName, transparentColor);
    if (ownerNode())
        ownerNode()->invalidate();
}

void QVXPictureNodeView::draw(QVEDrawInfo& drawInfo) {
    QVENodeView::draw(drawInfo);
    if (!m_pPicture || !ownerNode() || ownerNode()->isExpanded())
        return;
    // The margin comes off after the transform, so it stays 6 pixels at any zoom. At one pixel per
    // unit an 80 by 60 node leaves 68 by 48 for the picture; zoomed out to 10 pixels wide it
    // leaves nothing, and the picture is skipped.
    const RECT box = drawInfo.transform().transformSize(ownerNode()->box()).inflated(-kPictureMargin);
    if (box.isEmpty())
        return;
    // The name and the handles stay on top.
    m_pPicture->draw(drawInfo, box);
    // The base class has drawn the whole node by now, so what the picture may have covered is
    // drawn a second time.
    drawName(drawInfo, kCenteredName);
    drawSelectionHandles(drawInfo);
}

void QVXPictureNodeView::readProperty(const QVEData& data) {
    if (!data.nameIs(kPictureProperty))
        return QVENodeView::readProperty(data);
    // A graph file names the resource; an inspector shows the file's name.
    if (const Ref<QVEResourceHolder> resource = QVEFileDataManager::resourceOf(data.stringValue(), m_pFactory.get()))
        m_pPicture = refCast<QVEPictureHolder>(resource);
    else
        picture(data.stringValue());
}

void QVXPictureNodeView::writeProperties(QVEDataManager& manager) const {
    QVENodeView::writeProperties(manager);
    if (auto* const file = dynamic_cast<QVEFileDataManager*>(&manager))
        file->writeResource(kPictureProperty, m_pPicture);
    else
        manager.writeString(kPictureProperty, m_pPicture ? m_pPicture->pictureKey().fileName() : String(),
                            StringId::None, false);
}

void QVXPictureNodeView::markResourcesUsed() {
    QVENodeView::markResourcesUsed();
    if (m_pPicture)
        m_pPicture->markUsed();
}

void QVXPictureCmd::init(QVEGraphManager* manager, StringView fileName) {
    m_pManager = manager;
    m_fileName = fileName;
    // Undo must not reach nodes changed before this call.
    m_changes.clear();
}

QVEEventPtr QVXPictureCmd::doIt() {
    QVEGraph* const graph = m_pManager ? m_pManager->currentGraph() : nullptr;
    if (!graph)
        return nullptr;
    for (QVENode* node : graph->selectedNodes().as<QVENode>()) {
        const auto view = makeRef<QVXPictureNodeView>(node->factory());
        view->picture(m_fileName);
        // Holds references to the node and both views, and takes the earlier view before show
        // replaces it.
        m_changes.push_back({node, node->nodeView(), view});
    }
    return show(&Change::after);
}

QVEEventPtr QVXPictureCmd::undoIt() {
    return show(&Change::before);
}

QVEEventPtr QVXPictureCmd::redoIt() {
    return show(&Change::after);
}

// The member pointer picks the side of each change to put in place, so do, undo and redo share
// this loop.
QVEEventPtr QVXPictureCmd::show(Ref<QVENodeView> Change::*view) {
    for (const Change& change : m_changes) {
        if (const Ref<QVENodeView> shown = change.*view)
            change.node->view(shown.get());
    }
    return std::make_unique<QVERedrawRectEvent>(this);
}

void QVXStampTool::onLButtonDown(const QVEMouseEvent& event) {
    QVEGraphDisplay* const display = event.display;
    QVEGraph* const graph = display ? display->graph() : nullptr;
    if (!graph)
        return QVETool::onLButtonDown(event);
    // Keeps the graph alive until the click is handled, whatever newNode sets off.
    const Ref<QVEGraph> held = graph;
    QVENode* const node = graph->newNode(event.logicalPoint(), kStampSize);
    if (!node)
        return;
    const auto view = makeRef<QVXPictureNodeView>(node->factory());
    view->picture(m_fileName);
    node->view(view.get());
}

// Null for a name that is not this library's; createTool and createCommand answer the same way.
Ref<QVENodeView> QVXExampleExtFactory::createNodeView(StringView className, QVEFactory* factory) {
    return equalsIgnoringCase(className, u"QVXPictureNodeView") ? makeRef<QVXPictureNodeView>(factory) : nullptr;
}

Ref<QVETool> QVXExampleExtFactory::createTool(StringView className) {
    return equalsIgnoringCase(className, u"QVXStampTool") ? makeRef<QVXStampTool>() : nullptr;
}

Ref<QVECommand> QVXExampleExtFactory::createCommand(StringView className) {
    return equalsIgnoringCase(className, u"QVXPictureCmd") ? makeRef<QVXPictureCmd>() : nullptr;
}

} // namespace qv::example
