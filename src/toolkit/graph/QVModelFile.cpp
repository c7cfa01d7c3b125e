/*
 * Builds the nodes, edges and labels of a graph from text lines in one pass. `readLines` is the
 * loop: comment lines go to `readComment`, which chooses the current object, and other lines go
 * through `readDataLine` to the reader for that object's kind. That reader goes by the latest
 * comment and the line's place under it. Nodes and labels are made as soon as they are announced,
 * but an edge is inserted when the next object begins or the lines end, since its ends are known
 * only then.
 */
#include "toolkit/graph/QVModelFile.h"

#include "toolkit/graph/QVDEdge.h"
#include "toolkit/graph/QVDGraph.h"
#include "toolkit/graph/QVDNode.h"
#include "toolkit/graph/QVEditBatch.h"
#include "toolkit/graph/QVFactory.h"
#include "toolkit/graph/QVLabel.h"

namespace qv {
namespace {

constexpr StringView kGraphComment = u"// Graph";
constexpr StringView kNameComment = u"// name";
constexpr StringView kCenterComment = u"// center";
constexpr StringView kSizeComment = u"// size";

QVTuple asSize(QVPoint pair) {
    return {pair.x, pair.y};
}

} // namespace

QVModelFile::QVModelFile() = default;

QVModelFile::~QVModelFile() = default;

String QVModelFile::deriveName(StringView path) {
    // "plan" becomes "plan.qvm", while "plan.txt" stays as it is.
    return toPath(path).has_extension() ? String(path) : String(path) + u".qvm";
}

bool QVModelFile::openModel(StringView path) {
    // For "plan" this tries "plan.qvm" first, and "plan" itself if that does not open.
    if (!path.empty())
        return open(deriveName(path)) || open(path);
    restart();
    fail(QVFileResult::NoPath, u"No file was named.");
    return false;
}

QVFileResult QVModelFile::read(StringView path, QVDGraph& graph) {
    return openModel(path) ? readLines(graph) : result();
}

QVFileResult QVModelFile::readText(std::string bytes, QVDGraph& graph) {
    openText(std::move(bytes));
    return readLines(graph);
}

QVFileResult QVModelFile::readLines(QVDGraph& graph) {
    // Lives until the return, so that all changes to the graph, including those made in
    // `finishRead`, fall into one batch.
    const QVEditBatch batch;
    std::optional<String> line = readLine();
    if (!line)
        fail(QVFileResult::CannotOpen, u"The file is empty.");
    else if (*line != kGraphComment || !graph.ownerFactory())
        reject(u"This is no model file.");

    m_pGraph = &graph;
    beginRead();
    for (; line && !hasFailed(); line = readLine()) {
        if (line->starts_with(u"//"))
            readComment(*line);
        else
            readDataLine(*line);
    }
    // Ends an edge that is still open at the last line. This must come before the test for
    // failure, because an edge without both ends is refused here.
    beginObject(nullptr);
    if (!hasFailed())
        finishRead();

    // The reader gives up its references to the graph's objects. Clearing the names also lets the
    // next text use the same ones again without a clash.
    m_pLabelOwner.reset();
    m_nodesByName.clear();
    close();
    return result();
}

void QVModelFile::readComment(const String& comment) {
    m_comment = comment;
    m_lineInBlock = 0;
    if (comment == kGraphComment) {
        beginObject(m_pGraph);
        // Labels that follow belong to the graph itself, until a node or an edge begins.
        m_pLabelOwner.reset();
    } else if (comment == u"// Node") {
        beginObject(m_pGraph->newNode());
        m_pLabelOwner = m_pObject;
    } else if (comment == u"// Edge") {
        beginObject(m_pGraph->ownerFactory()->newEdge());
        m_pLabelOwner = m_pObject;
    } else if (comment == u"// Label") {
        // The pending edge has to be in the graph before it gets a label. `newLabel` runs before
        // the `beginObject` that takes its result, so a single call would make the label first.
        beginObject(nullptr);
        beginObject(newLabel());
    }
}

void QVModelFile::beginObject(QVGraphObject* object) {
    if (m_pObject && m_pObject->kind() == QVObjectKind::Edge)
        endEdge(static_cast<QVDEdge&>(*m_pObject));
    m_pObject = object;
}

void QVModelFile::endEdge(QVDEdge& edge) {
    // Insertion comes before the bends are set. `nodeNamed` leaves a null end for an unknown name,
    // which is refused here like a missing one.
    if (!m_pSource || !m_pTarget || !m_pGraph->insertEdge(&edge, m_pSource, m_pTarget))
        reject(u"An edge lacks its source or its target.");
    else if (!m_bends.empty())
        edge.setBends(m_bends);
    // Cleared after a failure too, so that no end or bend passes to the next edge.
    m_pSource = m_pTarget = nullptr;
    m_bends.clear();
}

QVLabel* QVModelFile::newLabel() {
    if (!m_pLabelOwner)
        return m_pGraph->newLabel({});
    if (m_pLabelOwner->kind() == QVObjectKind::Node)
        return static_cast<QVDNode&>(*m_pLabelOwner).newLabel({});
    return static_cast<QVDEdge&>(*m_pLabelOwner).newLabel({});
}

void QVModelFile::readDataLine(StringView line) {
    m_lineInBlock = saturatedSum(m_lineInBlock, 1);
    if (!m_pObject)
        return;
    switch (m_pObject->kind()) {
    case QVObjectKind::Graph: readGraphLine(line, *m_pGraph); break;
    case QVObjectKind::Node: readNodeLine(line, static_cast<QVDNode&>(*m_pObject)); break;
    case QVObjectKind::Edge: readEdgeLine(line, static_cast<QVDEdge&>(*m_pObject)); break;
    // `beginObject` is given just graphs, nodes, edges and labels, so a label is what remains.
    default: readLabelLine(line, static_cast<QVLabel&>(*m_pObject));
    }
}

bool QVModelFile::readGraphLine(StringView line, QVDGraph& graph) {
    if (isFirstLineOf(kNameComment))
        graph.name(line);
    // The caller has chosen the layout style.
    return isFirstLineOf(kNameComment) || isFirstLineOf(kLayoutStyleComment);
}

bool QVModelFile::readNodeLine(StringView line, QVDNode& node) {
    if (isFirstLineOf(kNameComment))
        nameNode(node, line);
    else if (isFirstLineOf(kCenterComment))
        node.center(numberPair(line));
    else if (isFirstLineOf(kSizeComment))
        node.size(asSize(numberPair(line)));
    else
        return false;
    return true;
}

// Name, source and target take the first line of their block. Under "// bends" each line that is
// not blank adds one bend, in order from the source, and blank lines are left out before
// `numberPair` could refuse them.
bool QVModelFile::readEdgeLine(StringView line, QVDEdge& edge) {
    if (isFirstLineOf(kNameComment))
        edge.name(line);
    else if (isFirstLineOf(u"// source"))
        m_pSource = nodeNamed(line);
    else if (isFirstLineOf(u"// target"))
        m_pTarget = nodeNamed(line);
    else if (m_comment == u"// bends" && !trimmed(line).empty())
        m_bends.push_back(numberPair(line));
    else
        return false;
    return true;
}

bool QVModelFile::readLabelLine(StringView line, QVLabel& label) {
    if (isFirstLineOf(kNameComment))
        label.name(line);
    else if (isFirstLineOf(kCenterComment))
        label.moveCenter(numberPair(line));
    else if (isFirstLineOf(kSizeComment))
        label.setSize(asSize(numberPair(line)));
    else
        return false;
    return true;
}

void QVModelFile::nameNode(QVDNode& node, StringView name) {
    node.name(name);
    // `emplace` keeps the earlier entry when the name is taken. An edge could not tell two such
    // nodes apart, so the whole text is refused.
    if (!m_nodesByName.emplace(name, &node).second)
        reject(u"Two nodes have the same name.");
}

QVDNode* QVModelFile::nodeNamed(StringView name) {
    const auto entry = m_nodesByName.find(String(name));
    if (entry != m_nodesByName.end())
        return entry->second;
    reject(u"No node of this name comes before the edge.");
    return nullptr;
}

QVPoint QVModelFile::numberPair(StringView line) {
    line = trimmed(line);
    // Without a blank, `find_first_of` gives `npos`, and the minimum turns that into the length,
    // so that `substr` stays in range. For "12  40" the blank is at 2, which leaves "12" and, once
    // trimmed, "40".
    const std::size_t blank = std::min(line.find_first_of(u" \t"), line.size());
    const std::optional<std::int64_t> first = parseInteger(line.substr(0, blank));
    const std::optional<std::int64_t> second = parseInteger(trimmed(line.substr(blank)));
    if (first && second)
        return {saturate(*first), saturate(*second)};
    reject(u"Two whole numbers are expected.");
    return {};
}

} // namespace qv
