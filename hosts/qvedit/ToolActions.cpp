#include "qvedit/Actions.h"

#include "platform/ClassName.h"
#include "qvedit/MainWindow.h"
#include "tools/QVEDrawMarqueeTool.h"
#include "tools/QVEPasteTool.h"
#include "tools/QVETool.h"
#include "tools/QVEToolManager.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace qv {
namespace {

struct ToolEntry {
    const char* text;
    Qt::Key key;
    const char* hint;
    /// The name by which the factory makes the tool.
    const char16_t* className;
};

/// The first is the default tool, to which a tool that has done its work returns.
constexpr ToolEntry kTools[] = {
    {"&Select", Qt::Key_V, "Click to select, drag to move, drag over empty space to select what the band touches",
     u"QVESelectTool"},
    {"&Move", Qt::Key_M, "Drag to move the selection", u"QVEDragTool"},
    {"&Transfer", Qt::Key_T, "Drag the selection into another node's graph, or a label onto another object",
     u"QVETransferTool"},
    {"Add &Node", Qt::Key_N, "Click to place a node", u"QVEAddNodeTool"},
    {"Add &Edge", Qt::Key_E, "Drag from one node to another to connect them; click on the way to bend",
     u"QVEAddEdgeTool"},
    {"Pa&ste", Qt::Key_P, "Click to paste what was cut or copied", u"QVEPasteTool"},
    {"&Walk Along Edges", Qt::Key_W, "Click an edge to travel to the node at its far end", u"QVEEdgeNavigationTool"},
    {"&Draw Rectangle", Qt::Key_R, "Drag a rectangle", u"QVEDrawMarqueeTool"},
    {"Zoom to &Area", Qt::Key_A, "Drag a rectangle to zoom to it", u"QVEMarqueeZoomTool"},
    {"&Pan", Qt::Key_H, "Drag to move the view", u"QVEPanningTool"},
    {"&Zoom", Qt::Key_Z, "Drag down to zoom in, and up to zoom out", u"QVEMouseZoomTool"},
};

/// Draws a rectangle, and tells in the status bar where it lies.
class RectangleTool final : public QVEDrawMarqueeTool {
public:
    explicit RectangleTool(QStatusBar& status) : m_pStatus(&status) {}

protected:
    void onMarqueeFinished(bool cancelled, UINT keyFlags) override {
        // The tool may end itself in there.
        const QVRect band = worldBand();
        const QPointer<QStatusBar> status = m_pStatus;
        QVEDrawMarqueeTool::onMarqueeFinished(cancelled, keyFlags);
        if (status && !cancelled)
            status->showMessage(QObject::tr("A rectangle from %1, %2 to %3, %4")
                                    .arg(band.left)
                                    .arg(band.top)
                                    .arg(band.right)
                                    .arg(band.bottom));
    }

private:
    QPointer<QStatusBar> m_pStatus;
};

/// A tool of the factory, ready for use: the paste tool pastes what the window's clipboard holds, and the rectangle
/// that the user draws is reported.
Ref<QVETool> newTool(MainWindow& window, StringView className) {
    if (className == plainClassName(typeid(QVEDrawMarqueeTool)))
        return makeRef<RectangleTool>(*window.statusBar());
    Ref<QVETool> tool = window.factory().newTool(className);
    if (auto* const paste = dynamic_cast<QVEPasteTool*>(tool.get()))
        paste->init(&window.clipboard());
    return tool;
}

/// The tool at the bottom of the manager's chain.
const QVETool* rootTool(const QVEToolManager& tools) {
    const QVETool* tool = tools.pCurrentTool();
    while (tool && tool->parentTool())
        tool = tool->parentTool();
    return tool;
}

/// Checks the default tool's action again once a tool has returned to it by itself.
class DefaultToolFollower : public QObject {
public:
    DefaultToolFollower(QObject* parent, QVEToolManager& tools, QAction& defaultAction)
        : QObject(parent), m_tools(tools), m_defaultAction(defaultAction) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonRelease || type == QEvent::KeyPress || type == QEvent::FocusOut)
            QTimer::singleShot(0, this, [this] {
                if (rootTool(m_tools) == m_tools.defaultTool())
                    m_defaultAction.setChecked(true);
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QVEToolManager& m_tools;
    QAction& m_defaultAction;
};

} // namespace

void addToolActions(MainWindow& window) {
    QVEToolManager& tools = *window.display().toolManager();
    QVEFactory& factory = window.factory();
    QMenu& menu = *window.menuBar()->addMenu("&Tools");
    auto* const group = new QActionGroup(&window);
    for (const ToolEntry& entry : kTools) {
        const StringView name = entry.className;
        QAction* const action = menu.addAction(
            entry.text, entry.key, [&tools, &window, name] { tools.setCurrentTool(newTool(window, name)); });
        action->setCheckable(true);
        action->setStatusTip(entry.hint);
        // The tools that this build lacks stay in their place, out of use.
        action->setEnabled(factory.newTool(name) != nullptr);
        window.toolBar().addAction(group->addAction(action));
    }
    tools.setDefaultTool(factory.newTool(kTools[0].className));
    tools.switchToDefaultTool();
    QAction& defaultAction = *group->actions().first();
    defaultAction.setChecked(true);
    // The keys reach the widget, and the mouse its viewport.
    auto* const follower = new DefaultToolFollower(&window, tools, defaultAction);
    window.graphWidget().installEventFilter(follower);
    window.graphWidget().viewport()->installEventFilter(follower);
}

} // namespace qv
