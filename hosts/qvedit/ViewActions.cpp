/*
 * Fills the View menu with the zoom commands, the grid switch and one switch for each drawing
 * layer. The actions keep references to the window or its display and look up the graph or the
 * layer settings when they are used, so they act on the current document, and the window must
 * outlive them.
 */
#include "qvedit/Actions.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEDrawingLayerInfo.h"
#include "qvedit/MainWindow.h"
#include "views/QVEGraphView.h"

#include <QMenuBar>

namespace qv {
namespace {

// Zoom In multiplies by this and Zoom Out divides by it: from 1, a step in asks for 1.25 and a
// step out for 0.8.
constexpr double kZoomStep = 1.25;

struct Layer {
    const char* text;
    void (QVEDrawingLayerInfo::*show)(bool);
};

constexpr Layer kLayers[] = {
    {"&Nodes", &QVEDrawingLayerInfo::showNodes},
    {"&Edges", &QVEDrawingLayerInfo::showEdges},
    {"Edges &Between Graphs", &QVEDrawingLayerInfo::showIntergraphEdges},
    {"&Connectors", &QVEDrawingLayerInfo::showConnectors},
    {"N&ode Labels", &QVEDrawingLayerInfo::showNodeLabels},
    {"E&dge Labels", &QVEDrawingLayerInfo::showEdgeLabels},
    {"&Labels Between Graphs", &QVEDrawingLayerInfo::showIntergraphEdgeLabels},
    {"&Graph Labels", &QVEDrawingLayerInfo::showGraphLabels},
    {"C&ues", &QVEDrawingLayerInfo::showVisualCues},
    {"B&ackground", &QVEDrawingLayerInfo::showBackground},
};

QAction* addSwitch(QMenu& menu, const QString& text, bool on, const std::function<void(bool)>& change) {
    QAction* const action = menu.addAction(text);
    action->setCheckable(true);
    action->setChecked(on);
    // `triggered` comes from the user's choice and not from `setChecked`, so code can correct a
    // check mark without running `change`. The grid switch relies on this.
    QObject::connect(action, &QAction::triggered, change);
    return action;
}

void addZoomActions(QMenu& menu, QVEGraphDisplay& display) {
    menu.addAction("Zoom &In", [&] { display.zoomLevel(display.zoomLevel() * kZoomStep); })
        ->setShortcuts({QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Equal});
    menu.addAction("Zoom &Out", QKeySequence::ZoomOut, [&] { display.zoomLevel(display.zoomLevel() / kZoomStep); });
    menu.addAction("&Actual Size", Qt::CTRL | Qt::Key_1, [&] { display.zoomLevel(1); });
    menu.addAction("&Fit in Window", Qt::CTRL | Qt::Key_0, [&] { display.fitInWindow(); });
    addSwitch(menu, "&Keep Fitted", false, [&](bool on) { display.preferences()->autoFitInWindow(on); });
}

/// The grid belongs to the graph, so the switch follows the document.
void addGridAction(QMenu& menu, MainWindow& window) {
    // The new check state is ignored and the graph's own setting is inverted, because the shortcut
    // works without opening the menu, when the mark may still belong to an earlier document.
    QAction* const grid = addSwitch(menu, "&Grid", false, [&window](bool) {
        QVEGraphView& view = *window.graph().graphView();
        view.showGrid(!view.showGrid());
        window.manager().invalidate();
    });
    grid->setShortcut(Qt::CTRL | Qt::Key_Apostrophe);
    QObject::connect(&menu, &QMenu::aboutToShow,
                     [grid, &window] { grid->setChecked(window.graph().graphView()->showGrid()); });
}

} // namespace

void addViewActions(MainWindow& window) {
    QMenu& menu = *window.menuBar()->addMenu("&View");
    addZoomActions(menu, window.display());
    menu.addSeparator();
    addGridAction(menu, window);
    QMenu& layers = *menu.addMenu("&Layers");
    // `layer` is captured by reference, which holds only because `kLayers` is static. The switches
    // start checked without asking the display.
    for (const Layer& layer : kLayers)
        addSwitch(layers, layer.text, true, [&](bool on) { (window.display().drawingLayerInfo()->*layer.show)(on); });
}

} // namespace qv
