-- Builds a small nested diagram with the editor's commands, styles it, lays it out, folds part of its group, then
-- saves it and exports a picture of it:  qvscript diagram.lua [DIAGRAM.qvg [PICTURE.bmp]]
local diagramFile, pictureFile = ...
diagramFile = diagramFile or "diagram.qvg"
pictureFile = pictureFile or "diagram.bmp"

local hierarchical = 1
local graph = graphManager.currentGraph

-- Every change goes through a command, which the graph manager runs.
local function run(name, ...)
    local command = factory:newCommand(name)
    command:init(...)
    graphManager:execute(command)
    return command
end

local function addNode(inGraph, x, y, name)
    local node = run("QVAddNodeCmd", inGraph, x, y, false).createdNode
    node.name = name
    return node
end

local function connect(from, to)
    return run("QVAddEdgeCmd", from, to, nil, nil, false).createdEdge
end

local order = addNode(graph, 0, 0, "order")
local shipping = addNode(graph, 200, 0, "shipping")
local billing = addNode(graph, 0, 200, "billing")
connect(order, billing)
connect(order, shipping)

-- The billing node holds a graph of its own: a group of three steps.
local steps = run("QVAddChildGraphCmd", billing, 0).createdGraph
local invoice = addNode(steps, 0, 0, "invoice")
local payment = addNode(steps, 150, 0, "payment")
local receipt = addNode(steps, 300, 0, "receipt")
connect(invoice, payment)
connect(payment, receipt)

-- Style: warm nodes, the group in blue, thicker edges.
for index = 1, graph.nodeList.count do
    graph.nodeList:item(index).view.backgroundColor = 0x80C0FF
end
billing.view.backgroundColor = 0xFFC080
for index = 1, graph.edgeList.count do
    graph.edgeList:item(index).view.width = 2
end

run("QVLayoutCmd", steps, hierarchical, true, false, false)
run("QVLayoutCmd", graph, hierarchical, true, false, false)

-- Fold two of the steps into one folder node, named "settlement", with the factory's default views.
local settled = factory:newNodeList()
settled:append(payment)
settled:append(receipt)
local folder = run("QVFoldCmd", settled, true, "settlement", nil, nil).createdFolderNodeList:item(1)
assert(folder.name == "settlement")

assert(graphManager:save(diagramFile) == 0, "the diagram was not saved")
assert(host.saveAsBitmap(pictureFile) == 0, "the picture was not exported")
print(("%d nodes, %d edges; saved %s and %s"):format(graph.nodeList.count, graph.edgeList.count, diagramFile,
                                                     pictureFile))
