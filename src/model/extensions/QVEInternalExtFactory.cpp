#include "model/extensions/QVEInternalExtFactory.h"

#include "commands/QVEAddBendCmd.h"
#include "commands/QVEAddChildGraphCmd.h"
#include "commands/QVEAddConnectorCmd.h"
#include "commands/QVEAddEdgeCmd.h"
#include "commands/QVEAddLabelCmd.h"
#include "commands/QVEAddNodeCmd.h"
#include "commands/QVEClearAllCmd.h"
#include "commands/QVECollapseCmd.h"
#include "commands/QVECopyCmd.h"
#include "commands/QVECutCmd.h"
#include "commands/QVEDeleteChildGraphCmd.h"
#include "commands/QVEDeleteConnectorCmd.h"
#include "commands/QVEDeleteObjectsCmd.h"
#include "commands/QVEDuplicateCmd.h"
#include "commands/QVEEdgeLayoutCmd.h"
#include "commands/QVEExpandCmd.h"
#include "commands/QVEFoldCmd.h"
#include "commands/QVEHideCmd.h"
#include "commands/QVELabelLayoutCmd.h"
#include "commands/QVELayoutCmd.h"
#include "commands/QVEMoveCmd.h"
#include "commands/QVEMoveSelectedCmd.h"
#include "commands/QVEPasteCmd.h"
#include "commands/QVEReconnectEdgeCmd.h"
#include "commands/QVEResizeCmd.h"
#include "commands/QVESnapToGridCmd.h"
#include "commands/QVEUnfoldCmd.h"
#include "commands/QVEUnhideCmd.h"
#include "model/commands/QVECommand.h"
#include "model/resources/QVEFontManager.h"
#include "model/resources/QVEPictureManager.h"
#include "platform/ClassName.h"
#include "tools/QVEAddEdgeTool.h"
#include "tools/QVEAddNodeTool.h"
#include "tools/QVEDragTool.h"
#include "tools/QVEDrawMarqueeTool.h"
#include "tools/QVEEdgeNavigationTool.h"
#include "tools/QVEMarqueeZoomTool.h"
#include "tools/QVEMouseZoomTool.h"
#include "tools/QVEPanningTool.h"
#include "tools/QVEPasteTool.h"
#include "tools/QVESelectTool.h"
#include "tools/QVETool.h"
#include "tools/QVETransferTool.h"

#include <vector>

namespace qv {
namespace {

template <class Base>
struct Row {
    String className;
    Ref<Base> (*make)();
};

/// A tool that is made with `autoRelease` set, followed by `arguments`.
template <class Tool, auto... arguments>
Row<QVETool> tool(StringView className = plainClassName(typeid(Tool))) {
    return {String(className), []() -> Ref<QVETool> { return makeRef<Tool>(true, arguments...); }};
}

template <class Command>
Row<QVECommand> command() {
    return {String(plainClassName(typeid(Command))), []() -> Ref<QVECommand> { return makeRef<Command>(); }};
}

const std::vector<Row<QVETool>>& tools() {
    static const std::vector<Row<QVETool>> rows = {
        tool<QVEAddEdgeTool>(),
        tool<QVEAddNodeTool>(),
        tool<QVEPasteTool>(),
        tool<QVEDragTool, QVEDragTool::kDefaultMoveFlag>(),
        tool<QVETransferTool>(),
        tool<QVEDrawMarqueeTool>(),
        tool<QVEMouseZoomTool>(),
        tool<QVEPanningTool>(),
        tool<QVESelectTool, false, false, false>(),
        tool<QVEMarqueeZoomTool>(),
        tool<QVEEdgeNavigationTool, 1>(),
        tool<QVETool>(),
        tool<QVETool>(u"QVENoTool"),
    };
    return rows;
}

const std::vector<Row<QVECommand>>& commands() {
    static const std::vector<Row<QVECommand>> rows = {
        command<QVEAddBendCmd>(),
        command<QVEAddChildGraphCmd>(),
        command<QVEAddConnectorCmd>(),
        command<QVEAddEdgeCmd>(),
        command<QVEAddLabelCmd>(),
        command<QVEAddNodeCmd>(),
        command<QVEClearAllCmd>(),
        command<QVECollapseCmd>(),
        command<QVECopyCmd>(),
        command<QVECutCmd>(),
        command<QVEDeleteChildGraphCmd>(),
        command<QVEDeleteConnectorCmd>(),
        command<QVEDeleteObjectsCmd>(),
        command<QVEDuplicateCmd>(),
        command<QVEEdgeLayoutCmd>(),
        command<QVEExpandCmd>(),
        command<QVEFoldCmd>(),
        command<QVEHideCmd>(),
        command<QVELabelLayoutCmd>(),
        command<QVELayoutCmd>(),
        command<QVEMoveCmd>(),
        command<QVEMoveSelectedCmd>(),
        command<QVEPasteCmd>(),
        command<QVEReconnectEdgeCmd>(),
        command<QVEResizeCmd>(),
        command<QVESnapToGridCmd>(),
        command<QVEUnfoldCmd>(),
        command<QVEUnhideCmd>(),
    };
    return rows;
}

template <class Base>
Ref<Base> create(const std::vector<Row<Base>>& rows, StringView name) {
    constexpr StringView prefix = u"QVE";
    for (const Row<Base>& row : rows) {
        const String shortName = u"QV" + row.className.substr(prefix.size());
        if (equalsIgnoringCase(name, row.className) || equalsIgnoringCase(name, shortName))
            return row.make();
    }
    return nullptr;
}

template <class Manager>
bool namesManager(StringView name) {
    return equalsIgnoringCase(name, Manager::kKind) || equalsIgnoringCase(name, plainClassName(typeid(Manager)));
}

} // namespace

QVEInternalExtFactory& QVEInternalExtFactory::instance() {
    static QVEInternalExtFactory factory;
    return factory;
}

std::unique_ptr<QVEResourceManager> QVEInternalExtFactory::createResourceManager(StringView className,
                                                                                 QVEFactory* factory) {
    if (namesManager<QVEFontManager>(className))
        return std::make_unique<QVEFontManager>(factory);
    if (namesManager<QVEPictureManager>(className))
        return std::make_unique<QVEPictureManager>(factory);
    return nullptr;
}

Ref<QVETool> QVEInternalExtFactory::createTool(StringView className) {
    return create(tools(), className);
}

Ref<QVECommand> QVEInternalExtFactory::createCommand(StringView className) {
    return create(commands(), className);
}

} // namespace qv
