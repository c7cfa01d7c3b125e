#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "model/objects/QVEGraph.h"
#include "qvscript/Interpreter.h"
#include "qvscript/Provisions.h"
#include "support/LuaCommands.h"
#include "support/NestText.h"
#include "support/TemporaryFolder.h"
#include "toolkit/graph/QVGraphStructure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

/// The message of the script's uncaught error, if any.
std::string runProvided(const std::string& script) {
    Interpreter interpreter;
    provide(interpreter);
    return interpreter.runText(script).value_or("");
}

TEST(ScriptHost, ProvidesAFactoryAManagerADisplayAClipboardAListAndAFont) {
    EXPECT_EQ(runProvided(R"(
        local rect = factory:newRect(1, 10, 5, 2)
        assert(rect.left == 1 and rect.top == 10 and rect.right == 5 and rect.bottom == 2)
        local points = factory:newPointList()
        points:append(factory:newPoint(3, 4))
        assert(points.count == 1 and points:item(1).y == 4 and points:item(2) == nil)
        assert(connectorList.count == 0 and font.name ~= "")
        assert(graphManager.currentGraph:onLeftClick(display, false) == false)
        assert(graphManager:save(nil) ~= 0)
        local graph = graphManager.currentGraph
        local add = factory:newCommand("QVAddNodeCmd")
        add:init(graph, 0, 0, false)
        graphManager:execute(add)
        local nodes = factory:newNodeList()
        nodes:append(add.createdNode)
        local copy = factory:newCommand("QVCopyCmd")
        copy:init(graph, clipboard, nodes, nil, nil, nil, nil)
        graphManager:execute(copy)
        local paste = factory:newCommand("QVPasteCmd")
        paste:init(100, 100, graph, clipboard, false, false)
        graphManager:execute(paste)
        assert(graph.nodeList.count == 2)
        factory:newTool("QVPasteTool"):init(clipboard)
        factory, graphManager = nil, nil
        collectgarbage())"),
              "");
}

TEST(ScriptHost, GivesTheDisplaysToolsExportPreferencesAndRangeModelAndAClipboardForCommands) {
    const TemporaryFolder folder;
    const std::string script = std::string(kLuaRunCommand) + R"(
        local folder = ...
        local graph = graphManager.currentGraph
        local node = run("QVAddNodeCmd", graph, 0, 0, false).createdNode
        node.name = "original"
        local nodes = factory:newNodeList()
        nodes:append(node)
        run("QVCopyCmd", graph, clipboard, nodes, nil, nil, nil, nil)
        run("QVPasteCmd", 100, 0, graph, clipboard, false, false)
        assert(graph.nodeList.count == 2)

        preferences.blinkInterval = 250
        assert(preferences.blinkInterval == 250 and preferences.drawingLayerInfo.showNodes)
        rangeModel.xPageMax = 500
        assert(rangeModel.xPageMax == 500)

        local adder = factory:newTool("QVEAddNodeTool")
        host.setCurrentTool(adder)
        assert(rawequal(host.currentTool(), adder))
        local ok, failure = pcall(host.setCurrentTool, node)
        assert(not ok and failure.description == "Argument 1 must be a tool.", tostring(failure))

        assert(host.saveAsBitmap(folder .. "/d.bmp", 40, 30, false, 8) == 0)
        assert(host.saveAsJPEG(folder .. "/d.jpg") == 0)
        assert(host.saveAsEnhMetafile(folder .. "/d.emf", 0, 0, false, "two nodes") == 0)
        assert(host.saveAsBitmap(folder .. "/none.bmp", 0, 0, true) == 3)
        for _, export in ipairs{host.saveAsBitmap, host.saveAsJPEG, host.saveAsEnhMetafile, host.saveImageMap} do
            for _, size in ipairs{4294967301, -4294967291, math.mininteger} do
                local ok, failure = pcall(export, folder .. "/wide.bmp", size, size)
                assert(not ok and tostring(failure):find("out of range"), tostring(failure))
            end
        end
        node.url = "example.com"
        local result, html = host.saveImageMap(folder .. "/d.jpg")
        assert(result == 0 and html:find('href="http://example.com"', 1, true), html)
        display = nil
        collectgarbage()
        assert(host.saveAsJPEG(folder .. "/after.jpg", 20, 20) == 0))";
    Interpreter interpreter;
    provide(interpreter);
    const std::string path = folder.path().string();
    EXPECT_EQ(interpreter.runFile(toUtf8(folder.write("host.lua", script)), std::span(&path, 1)).value_or(""), "");
}

TEST(ScriptHost, ScriptsHearTheDisplaysEventsWithTheObjectsAndCanCancelThem) {
    EXPECT_EQ(runProvided(R"(
        local graph = graphManager.currentGraph
        local function add(x)
            local command = factory:newCommand("QVAddNodeCmd")
            command:init(graph, x, 0, false)
            graphManager:execute(command)
            return command.createdNode
        end
        local added, deleting = {}, nil
        host.listen{
            afterAdd = function(object) added[#added + 1] = object end,
            beforeDelete = function(object) deleting = object return true end,
        }
        local first = add(0)
        assert(#added == 1 and rawequal(added[1], first), #added)
        local deleter = factory:newCommand("QVDeleteObjectsCmd")
        local nodes = factory:newNodeList()
        nodes:append(first)
        deleter:init(graph, nodes, nil, nil, nil, nil, nil)
        graphManager:execute(deleter)
        assert(rawequal(deleting, first) and graph.nodeList.count == 1, "the deletion was not cancelled")

        host.listen{afterAdd = function() error("refused") end}
        local ok, failure = pcall(add, 100)
        assert(not ok and tostring(failure):find("refused"), tostring(failure))
        -- A handler may stop the listening that called it.
        host.listen{afterAdd = function() host.listen(nil) end}
        add(150)
        add(200)
        assert(graph.nodeList.count == 4))"),
              "");
}

TEST(ScriptHost, ReportsTheSourceAndDescriptionOfAFailedCall) {
    EXPECT_THAT(
        runProvided("factory:newCommand('Quorvane.NoSuchFactory#QVAddNodeCmd')"),
        testing::StartsWith("script:1: qvlumxu6ed55.dll: Unable to load the extension factory referenced in the string "
                            "\"Quorvane.NoSuchFactory#QVAddNodeCmd\"."));
}

TEST(ScriptHost, RunsAScriptThatFindsAGraphsMembersByName) {
    const TemporaryFolder folder;
    const String diagram = folder.file("diagram.qvg");
    {
        const auto factory = makeRef<QVEFactory>();
        const Ref<QVEGraphManager> manager = factory->newGraphManager(QVELayoutStyle::Hierarchical);
        QVEGraph& graph = *manager->currentGraph();
        QVENode* const start = graph.newNode({-60, 0}, {40, 40});
        QVENode* const end = graph.newNode({60, 0}, {40, 40});
        start->name(u"start");
        end->name(u"end");
        graph.newEdge(start, end);
        ASSERT_EQ(manager->save(diagram), QVFileResult::Ok);
    }
    const std::string script = toUtf8(folder.write("rename.lua", R"(
        local path = ...
        assert(graphManager:load(path) == 0)
        local graph = graphManager.currentGraph
        local nodes = {}
        for index = 1, graph.nodeList.count do
            local node = graph.nodeList:item(index)
            nodes[node.name] = node
        end
        local edge = graph.edgeList:item(1)
        assert(rawequal(edge.fromNode, nodes.start) and rawequal(edge.toNode, nodes["end"]))
        edge.name = "link"
        nodes.start.selected = true
        local bounds = graph:findSelectedBounds(false, false, false)
        assert(bounds.left < bounds.right and bounds.right < 0, bounds.left .. " " .. bounds.right)
        graph:selectAll(false, true, false, false, false, false)
        local edges = factory:newEdgeList()
        graph:appendSelectedObjects(nil, edges, nil, nil, nil, nil)
        assert(edges.count == 1 and edges:item(1).name == "link")
        assert(graphManager:save(path) == 0))"));

    Interpreter interpreter;
    provide(interpreter);
    const std::string path = toUtf8(diagram);
    EXPECT_EQ(interpreter.runFile(std::string(script), std::span(&path, 1)).value_or(""), "");

    const auto factory = makeRef<QVEFactory>();
    const Ref<QVEGraphManager> reader = factory->newGraphManager(QVELayoutStyle::Hierarchical);
    ASSERT_EQ(reader->load(diagram), QVFileResult::Ok);
    EXPECT_EQ(reader->currentGraph()->edges().first()->name(), u"link");
}

TEST(ScriptHost, ScriptNestsNoDeeperThanTheLimitAndTheFileDeeperIsRefused) {
    const TemporaryFolder folder;
    const std::string deep = toUtf8(folder.write("deep.qvg", nestText(QVGraphStructure::kMaxNestingLevels)));
    const std::string script = toUtf8(folder.write("deeper.lua", R"(
        local path = ...
        assert(graphManager:load(path) == 0)
        local node = graphManager.currentGraph.nodeList:item(1)
        while node.nestedGraph do
            node = node.nestedGraph.nodeList:item(1)
        end
        local add = factory:newCommand("QVAddChildGraphCmd")
        add:init(node, 0)
        graphManager:execute(add)
        assert(add.createdGraph)
        local expand = factory:newCommand("QVExpandCmd")
        expand:init(node, false)
        assert(not pcall(function() graphManager:execute(expand) end))
        assert(node.nestedGraph == nil, "the innermost node shows one level more")
        assert(graphManager:load(path .. ".deeper") ~= 0))"));
    folder.write("deep.qvg.deeper", nestText(QVGraphStructure::kMaxNestingLevels + 1));

    Interpreter interpreter;
    provide(interpreter);
    EXPECT_EQ(interpreter.runFile(script, std::span(&deep, 1)).value_or(""), "");
}

TEST(ScriptHost, CommandThatWouldNestDeeperThanTheLimitRaisesAnErrorThatNamesIt) {
    struct Case {
        const char* way;
        const char* script;
        bool refused;
    };
    // Each script starts with the nest loaded: `outer` is the node of its outermost graph, `inner` that of its
    // innermost; `listOf` makes a list of one node, and `run` makes a command, inits it and runs it.
    const Case cases[] = {
        {"expand", R"(
            run("QVAddChildGraphCmd", inner, 0)
            run("QVExpandCmd", inner, false))",
         true},
        {"fold", R"(run("QVFoldCmd", listOf(inner), false, "", nil, nil))", true},
        {"paste", R"(
            run("QVCopyCmd", graphManager.currentGraph, clipboard, listOf(outer), nil, nil, nil, nil)
            run("QVPasteCmd", 0, 0, outer.nestedGraph, clipboard, false, false))",
         true},
        {"expand of a node that shows its graph already", R"(run("QVExpandCmd", outer, false))", false},
        {"fold of no node", R"(run("QVFoldCmd", factory:newNodeList(), false, "", nil, nil))", false},
    };
    const TemporaryFolder folder;
    const std::string deep = toUtf8(folder.write("deep.qvg", nestText(QVGraphStructure::kMaxNestingLevels)));
    for (const Case& c : cases) {
        const std::string script = toUtf8(folder.write("case.lua", std::string(R"(
            local path = ...
            assert(graphManager:load(path) == 0)
            outer = graphManager.currentGraph.nodeList:item(1)
            inner = outer
            while inner.nestedGraph do
                inner = inner.nestedGraph.nodeList:item(1)
            end
            local function listOf(node)
                local nodes = factory:newNodeList()
                nodes:append(node)
                return nodes
            end
            )") + std::string(kLuaRunCommand) + c.script));
        Interpreter interpreter;
        provide(interpreter);
        const std::string error = interpreter.runFile(script, std::span(&deep, 1)).value_or("");
        if (c.refused)
            EXPECT_THAT(error, testing::HasSubstr("Graphs are nested more than 1000 levels deep.")) << c.way;
        else
            EXPECT_EQ(error, "") << c.way;
    }
}

} // namespace
} // namespace qv
