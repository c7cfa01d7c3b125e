#include "qvedit/Actions.h"

#include "qvedit/MainWindow.h"
#include "tools/QVEMouseZoomTool.h"
#include "tools/QVEPanningTool.h"
#include "tools/QVETool.h"
#include "tools/QVEToolManager.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QToolBar>

namespace qv {
namespace {

struct ToolEntry {
    const char* text;
    Qt::Key key;
    const char* hint;
    Ref<QVETool> (*make)();
};

template <class Tool>
Ref<QVETool> make() {
    return makeRef<Tool>();
}

/// The first is the default tool. The pointer does nothing yet but let the tooltips show, which the view tools turn
/// off.
constexpr ToolEntry kTools[] = {
    {"P&ointer", Qt::Key_V, "Point at objects to see their tooltips", make<QVETool>},
    {"&Pan", Qt::Key_H, "Drag to move the view", make<QVEPanningTool>},
    {"&Zoom", Qt::Key_Z, "Drag down to zoom in, and up to zoom out", make<QVEMouseZoomTool>},
};

} // namespace

void addToolActions(MainWindow& window) {
    QVEToolManager& tools = *window.display().toolManager();
    QMenu& menu = *window.menuBar()->addMenu("&Tools");
    auto* const group = new QActionGroup(&window);
    for (const ToolEntry& entry : kTools) {
        QAction* const action = menu.addAction(entry.text, entry.key, [&] { tools.setCurrentTool(entry.make()); });
        action->setCheckable(true);
        action->setStatusTip(entry.hint);
        window.toolBar().addAction(group->addAction(action));
    }
    tools.setDefaultTool(kTools[0].make());
    tools.switchToDefaultTool();
    group->actions().first()->setChecked(true);
}

} // namespace qv
