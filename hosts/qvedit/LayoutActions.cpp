#include "commands/QVEEdgeLayoutCmd.h"
#include "commands/QVELabelLayoutCmd.h"
#include "commands/QVELayoutCmd.h"
#include "qvedit/Actions.h"
#include "qvedit/MainWindow.h"

#include <QMenuBar>

namespace qv {
namespace {

struct StyleEntry {
    const char* text;
    QVELayoutStyle style;
};

constexpr StyleEntry kStyles[] = {
    {"&Hierarchical", QVELayoutStyle::Hierarchical}, {"&Circular", QVELayoutStyle::Circular},
    {"&Symmetric", QVELayoutStyle::Symmetric},       {"&Tree", QVELayoutStyle::Tree},
    {"&Orthogonal", QVELayoutStyle::Orthogonal},
};

struct RoutingEntry {
    const char* text;
    QVEEdgeRoutingMode mode;
};

constexpr RoutingEntry kRoutings[] = {
    {"In Their Own &Style", QVEEdgeRoutingMode::OwnStyle},
    {"&Straight", QVEEdgeRoutingMode::Straight},
    {"&Polyline", QVEEdgeRoutingMode::Polyline},
    {"&Orthogonal", QVEEdgeRoutingMode::Orthogonal},
};

} // namespace

void addLayoutActions(MainWindow& window) {
    QMenu& menu = *window.menuBar()->addMenu(QObject::tr("&Layout"));
    for (const StyleEntry& entry : kStyles) {
        menu.addAction(QObject::tr(entry.text), [&window, style = entry.style] {
            window.run<QVELayoutCmd>(&window.graph(), style, true, false, false);
        });
    }
    menu.addAction(QObject::tr("&Again, Keeping the Arrangement"), Qt::CTRL | Qt::Key_L, [&window] {
        window.run<QVELayoutCmd>(&window.graph(), QVELayoutStyle::Current, true, true, false);
    });
    menu.addAction(QObject::tr("&Random Placement"), [&window] {
        window.run<QVELayoutCmd>(&window.graph(), QVELayoutStyle::Current, true, false, true);
    });
    menu.addSeparator();
    QMenu& routing = *menu.addMenu(QObject::tr("Route Selected &Edges"));
    for (const RoutingEntry& entry : kRoutings) {
        routing.addAction(QObject::tr(entry.text),
                          [&window, mode = entry.mode] { window.run<QVEEdgeLayoutCmd>(&window.graph(), mode); });
    }
    menu.addAction(QObject::tr("Place &Labels"),
                   [&window] { window.run<QVELabelLayoutCmd>(&window.graph(), LONG{kLayOutAllLabels}, true); });
}

} // namespace qv
