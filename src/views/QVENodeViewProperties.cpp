/*
 * Reads and writes the properties of a node view, together with those of the node that owns it.
 * Reading tries a table of setters for the view, then one for the node, then the tooltip and URL,
 * the layout options and last the base class, and stops at the first that takes the value. Writing
 * sends the node's own values to the inspector only, and the view's entry in its set to files
 * only.
 */
#include "model/objects/QVENode.h"
#include "toolkit/graph/QVDGraph.h"
#include "views/PropertyTable.h"
#include "views/QVENodeView.h"
#include "views/ViewSupport.h"

#include <algorithm>

namespace qv {

namespace {

using Kind = LayoutOption::Kind;
using Style = QVELayoutStyle;
using Type = QVCOM::QVDataTypeEnum;

constexpr ValueRange kPortCountRange{0, 100};
constexpr ValueRange kDistanceRange{0, 1000};
constexpr StringId kResizeStyles[] = {StringId::ResizeStretchable, StringId::PreserveAspectRatio};

/// Shown in any style, once the graph has a hierarchical tailor.
constexpr LayoutOption kPortOptions[] = {
    {Style::Hierarchical, u"leftPorts", StringId::LeftPorts, Kind::Number, kPortCountRange},
    {Style::Hierarchical, u"rightPorts", StringId::RightPorts, Kind::Number, kPortCountRange},
    {Style::Hierarchical, u"topPorts", StringId::TopPorts, Kind::Number, kPortCountRange},
    {Style::Hierarchical, u"bottomPorts", StringId::BottomPorts, Kind::Number, kPortCountRange},
};

// readLayoutOption searches these rows without passing a style, so a name must stay unique across
// the styles, and across the port options, which are searched first.
constexpr LayoutOption kStyleOptions[] = {
    {Style::Hierarchical, u"actualLevelNumber", StringId::ActualLevelNumber, Kind::ReadOnlyNumber},
    {Style::Hierarchical, u"invertible", StringId::Invertible, Kind::Switch},
    {Style::Hierarchical, u"stretchable", StringId::Stretchable, Kind::Switch},
    {Style::Hierarchical, u"minStretchableSize", StringId::MinStretchableWidth, Kind::Number, kDistanceRange},
    {Style::Hierarchical, u"sideOffset", StringId::SideOffset, Kind::Number, kDistanceRange},
    {Style::Circular, u"groupID", StringId::GroupId, Kind::Number, kCoordinateRange},
    {Style::Symmetric, u"constrained", StringId::Constrained, Kind::Switch},
    {Style::Tree, u"desiredRootNode", StringId::DesiredRootNode, Kind::Switch},
    {Style::Tree, u"isRootNode", StringId::IsRootNode, Kind::ReadOnlySwitch},
    {Style::Orthogonal, u"resizeStyle", StringId::ResizeStyle, Kind::Choice, {}, kResizeStyles},
};

/// Through a command, so that the displays hear of it and the node keeps its centre.
void resize(QVENode& node, QVTuple size) {
    // A negative length becomes 0: {-5, 40} is stored as {0, 40}.
    size = {std::max(size.width, 0), std::max(size.height, 0)};
    // The command needs a graph manager; a node without one, such as a node in no graph, gets its
    // size directly.
    if (!resizeByCommand(node, size))
        node.size(size);
}

/// Changes one field of the view's entry in its set.
template <class Change>
void writeOwnEntry(QVENodeView& view, Change change) {
    // The change is made on a copy, because writing it back takes the old ID out of the set's
    // index before the new one goes in. An entry changed in place would leave that index stale. A
    // view in no set gets a set of its own here.
    QVENodeViewArrayItem entry = view.itemOfView();
    change(entry);
    view.itemOfView(entry);
}

// The fields of the entry may arrive in either order. If nvIDNumber comes before nvFlags, the ID
// is stored but not indexed until the flags mark it as present; the other way round, the entry
// moves from its old ID to the new one.
constexpr PropertyReader<QVENodeView> kViewReaders[] = {
    {u"nameFont", readNameFont<QVENodeView>},
    {u"backgroundColor", [](auto& view, auto& data) { view.backgroundColor(data.colorValue()); }, Type::Color},
    {u"resizable", [](auto& view, auto& data) { view.resizable(data.boolValue()); }, Type::Boolean},
    {u"nvFlags",
     [](auto& view, auto& data) {
         writeOwnEntry(view, [&](auto& entry) { entry.flags = static_cast<DWORD>(data.integerValue()); });
     },
     Type::Integer},
    {u"nvWidth",
     [](auto& view, auto& data) { writeOwnEntry(view, [&](auto& entry) { entry.width = data.integerValue(); }); },
     Type::Integer},
    {u"nvHeight",
     [](auto& view, auto& data) { writeOwnEntry(view, [&](auto& entry) { entry.height = data.integerValue(); }); },
     Type::Integer},
    {u"nvIDNumber",
     [](auto& view, auto& data) { writeOwnEntry(view, [&](auto& entry) { entry.id = data.integerValue(); }); },
     Type::Integer},
};

// The readers of x, y, width and height set one half of a pair and take the other half from the
// node as it stands, so the values can come one at a time.
constexpr PropertyReader<QVENode> kNodeReaders[] = {
    {u"name", [](auto& node, auto& data) { node.name(data.stringValue()); }, Type::Text},
    {u"x",
     [](auto& node, auto& data) {
         node.center({data.integerValue(), node.center(QVSpace::Local).y}, QVSpace::Local);
     },
     Type::Integer},
    {u"y",
     [](auto& node, auto& data) {
         node.center({node.center(QVSpace::Local).x, data.integerValue()}, QVSpace::Local);
     },
     Type::Integer},
    {u"width",
     [](auto& node, auto& data) {
         resize(node, {data.integerValue(), node.size().height});
     },
     Type::Integer},
    {u"height",
     [](auto& node, auto& data) {
         resize(node, {node.size().width, data.integerValue()});
     },
     Type::Integer},
};

bool readLayoutOption(QVENode* node, const QVEData& data) {
    const LayoutOption* option = findLayoutOption(kPortOptions, data);
    if (!option)
        option = findLayoutOption(kStyleOptions, data);
    if (!node || !option || data.dataType() != (option->kind == Kind::Switch ? Type::Boolean : Type::Integer))
        return false;
    // The value goes to the tailor of the option's own style, whatever style the graph has at the
    // moment.
    option->read(*node->tailor(option->style), data);
    return true;
}

void writeLayoutConstraints(QVEDataManager& manager, QVDNode& node) {
    const QVDGraph* graph = node.ownerGraph();
    if (!graph)
        return;
    if (graph->hasLayoutTailor())
        writeLayoutOptions(manager, kPortOptions, node, Style::Hierarchical);
    writeLayoutOptions(manager, kStyleOptions, node, graph->layoutStyle());
}

} // namespace

void QVENodeView::readProperty(const QVEData& data) {
    if (!readByTable(kViewReaders, this, data) && !readByTable(kNodeReaders, m_pOwner, data) &&
        !readToolTipOrUrl(m_pOwner, data) && !readLayoutOption(m_pOwner, data))
        QVEObjectView::readProperty(data);
}

void QVENodeView::writeProperties(QVEDataManager& manager) const {
    const bool showsNode = manager.isWritingInspector() && m_pOwner;
    if (showsNode) {
        writeName(manager, m_pOwner->name());
        writeToolTipAndUrl(manager, *m_pOwner, u"URL");
    }
    manager.writeFontAndColor(u"nameFont", m_pNameFont, m_nameColor, StringId::Font);
    manager.writeColor(u"backgroundColor", m_backgroundColor, StringId::BackgroundColor);
    if (manager.isWritingFile())
        manager.writeBool(u"resizable", resizable(), StringId::None);
    if (showsNode) {
        writeBox(manager, m_pOwner->box(QVSpace::Local), *this);
        writeLayoutConstraints(manager, *m_pOwner);
    }
    if (manager.isWritingFile())
        writeSetEntry(manager);
    QVEObjectView::writeProperties(manager);
}

void QVENodeView::writeSetEntry(QVEDataManager& manager) const {
    // A view in no set writes nothing here. The entries are read directly, since itemOfView is not
    // const and would create a set just to answer.
    if (items().empty())
        return;
    const QVENodeViewArrayItem& item = items()[static_cast<std::size_t>(viewIndex())];
    writeLong(manager, u"nvFlags", static_cast<LONG>(item.flags), StringId::None);
    // The flags are written in any case, so a reader can tell an absent size from a size of 0.
    if (item.hasSize()) {
        writeLong(manager, u"nvWidth", item.width, StringId::None);
        writeLong(manager, u"nvHeight", item.height, StringId::None);
    }
    if (item.hasID())
        writeLong(manager, u"nvIDNumber", item.id, StringId::None);
}

// Clears the four port counts if the node has such a tailor. activateView calls this after the
// change of view, so counts set under the earlier view do not carry over.
void QVENodeView::updateLayoutConstraints() {
    QVHNodeTailor* tailor = m_pOwner ? m_pOwner->findTailor<QVHNodeTailor>() : nullptr;
    if (!tailor)
        return;
    tailor->topPorts(0);
    tailor->leftPorts(0);
    tailor->bottomPorts(0);
    tailor->rightPorts(0);
}

} // namespace qv
