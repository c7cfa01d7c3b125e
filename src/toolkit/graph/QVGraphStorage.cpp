// How graphs and their manager are written to a graph file, and read from one.

#include "toolkit/graph/QVDGraphFile.h"
#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVGraphFields.h"
#include "toolkit/graph/QVGraphReading.h"

namespace qv {
namespace {

// Raise this when a reader of the present format could no longer follow what is written: reading
// accepts its own number and lower ones, and rejects the file above that.
constexpr LONG kFormatVersion = 1;

// A style of value 3 gives 1 << 2 = 4. Values must start at 1, as a shift by a negative count is
// undefined, and renumbering the styles would change the meaning of saved masks.
constexpr LONG bitOf(QVELayoutStyle style) {
    return 1 << (static_cast<LONG>(style) - 1);
}

// The edge comes back unjoined, since the nodes that it names may not have been read yet; the
// reading joins it later.
Ref<QVOMLObject> readEdge(const QVGraphObject& holder, QVOMLFile& file) {
    QVGraphReading* const reading = QVGraphReading::of(file);
    return reading ? reading->newEdge(holder.ownerFactory()) : nullptr;
}

// The factory may supply its own kind of file; without a factory, or when it makes none, a plain
// one serves, so the answer is never null.
std::unique_ptr<QVDGraphFile> fileFor(const QVDGraphManager& manager) {
    std::unique_ptr<QVDGraphFile> file = manager.ownerFactory() ? manager.ownerFactory()->newGraphFile() : nullptr;
    return file ? std::move(file) : std::make_unique<QVDGraphFile>();
}

// The error is optional for the caller, and is filled in on success too.
QVFileResult resultOf(const QVFile& file, QVFileError* error) {
    if (error)
        *error = file.error();
    return file.result();
}

} // namespace

// Graphs.

bool QVDGraph::isWritable() const {
    return isOwned() && !isOwnerOf();
}

// Covers hidden nodes and edges as well, because `write` puts them out too.
void QVDGraph::beginWrite(QVOMLFile& file) {
    for (QVDNode* node : QVGraphStructure::allNodesOf(*this))
        node->beginWrite(file);
    for (QVDEdge* edge : QVGraphStructure::allEdgesOf(*this))
        edge->beginWrite(file);
    fields::beginWriting(file, labels());
}

void QVDGraph::write(QVOMLFile& file) {
    writeAttributes(file);
    // The labels come first: the first one measures the graph, which is cheap while that is empty.
    fields::writeAll(file, labels());
    fields::writeAll(file, nodes());
    // A hide graph stays once it has been made, even when empty, so its existence alone does not
    // call for a section.
    if (m_pHideGraph && !m_pHideGraph->nodes().isEmpty()) {
        file.beginSection(u"hidden");
        fields::writeAll(file, m_pHideGraph->nodes());
        file.endSection();
    }
    // Hidden edges need no section of their own: where an edge belongs follows from its nodes and
    // from whether it was hidden by request.
    for (QVDEdge* edge : QVGraphStructure::allEdgesOf(*this))
        file.writeHeldObject(*edge);
}

void QVDGraph::writeAttributes(QVOMLFile& file) {
    QVGraphObject::writeAttributes(file);
    file.writeString(u"name", m_name);
    file.writeInt(u"layoutStyle", static_cast<LONG>(m_layoutStyle));
    file.writeInt(u"multiEdgeSpacing", m_multiEdgeSpacing);
    // Two points stand for the four margins, left and top, then right and bottom; `readAttribute`
    // unpacks them in the same order.
    fields::writePoints(file, u"margins",
                        std::array<QVPoint, 2>{{{m_margins.left, m_margins.top}, {m_margins.right, m_margins.bottom}}});
    if (m_backgroundPair != QVTuple{})
        fields::writeSize(file, u"backgroundPair", m_backgroundPair);
    if (QVGraphStructure::parentOf(*this))
        fields::writePoint(file, u"origin", m_origin);
    // Tells which tailors exist: those of styles 1 and 3 give 1 | 4 = 5. It precedes the tailors'
    // own fields, so that reading in file order calls `tailor` for each before `readTailor` gets
    // its values.
    LONG tailors = 0;
    for (const QVELayoutStyle style : QVTailorSet::kStyles)
        tailors |= m_tailors.find(style) ? bitOf(style) : 0;
    file.writeInt(u"tailors", tailors);
    fields::writeTailors(file, m_tailors);
}

bool QVDGraph::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) {
    // Must come before the names are compared, or a tailor's field that shares a name with one of
    // the graph's would be taken for the graph's.
    if (!attribute.sectionName().empty())
        return fields::readTailor(attribute, m_tailors, *this);
    if (attribute.isNamed(u"name")) {
        m_name = attribute.stringValue();
    } else if (attribute.isNamed(u"layoutStyle")) {
        layoutStyle(static_cast<QVELayoutStyle>(attribute.intValue()));
    } else if (attribute.isNamed(u"multiEdgeSpacing")) {
        multiEdgeSpacing(attribute.intValue());
    } else if (attribute.isNamed(u"margins")) {
        const auto [topLeft, bottomRight] = fields::readPointPair(attribute, file);
        margins({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    } else if (attribute.isNamed(u"backgroundPair")) {
        m_backgroundPair = fields::readSize(attribute, file);
    } else if (attribute.isNamed(u"origin")) {
        m_origin = fields::readPoint(attribute, file);
    } else if (attribute.isNamed(u"tailors")) {
        // Goes through the known styles rather than the bits, so a bit that belongs to none of
        // them is ignored.
        for (const QVELayoutStyle style : QVTailorSet::kStyles) {
            if ((attribute.intValue() & bitOf(style)) != 0)
                tailor(style);
        }
    } else {
        return QVGraphObject::readAttribute(attribute, file);
    }
    return true;
}

Ref<QVOMLObject> QVDGraph::readSection(const QVOMLSection& section, QVOMLFile& file) {
    if (section.holds(u"edge"))
        return readEdge(*this, file);
    if (section.holds(u"graphLabel"))
        return newLabel({});
    QVDNode* const node = section.holds(u"node") ? newNode() : nullptr;
    // `moveToGraph` takes the node out of its present graph first, so the node must already be in
    // one. No offset is given, so its box stays as it is.
    if (node && section.isNamed(u"hidden"))
        QVGraphStructure::moveToGraph(*node, QVGraphStructure::hideGraphOf(*this));
    return node;
}

// The manager.

QVFileResult QVDGraphManager::writeFile(StringView path, QVFileError* error) {
    const std::unique_ptr<QVDGraphFile> file = fileFor(*this);
    file->writeFile(path, *this);
    return resultOf(*file, error);
}

QVFileResult QVDGraphManager::readFile(StringView path, const QVGrammar& grammar, QVFileError* error) {
    const std::unique_ptr<QVDGraphFile> file = fileFor(*this);
    // The old graphs go before the file is opened, so a failed reading leaves the manager empty
    // rather than as it was.
    removeAllGraphs();
    isBusy(true);
    if (file->readFile(path, *this, grammar) != QVFileResult::Ok)
        removeAllGraphs();
    isBusy(false);
    return resultOf(*file, error);
}

void QVDGraphManager::beginWrite(QVOMLFile& file) {
    fields::beginWriting(file, graphs());
    if (m_pIntergraphGraph)
        fields::beginWriting(file, m_pIntergraphGraph->edges());
}

void QVDGraphManager::write(QVOMLFile& file) {
    writeAttributes(file);
    fields::writeAll(file, graphs());
    if (m_pIntergraphGraph)
        fields::writeAll(file, m_pIntergraphGraph->edges());
}

void QVDGraphManager::writeAttributes(QVOMLFile& file) {
    // Must stay the first field: reading it resets the pending `QVGraphReading`, which would wipe
    // a `lastId` read before it.
    file.writeInt(u"formatVersion", kFormatVersion);
    QVGraphObject::writeAttributes(file);
    file.writeInt(u"lastId", m_lastId);
    file.writeInt(u"autoRouting", m_autoRouting ? 1 : 0);
    if (m_pCurrentGraph)
        file.writeObject(u"currentGraph", *m_pCurrentGraph);
}

bool QVDGraphManager::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) {
    QVGraphReading* const reading = QVGraphReading::of(file);
    if (!attribute.sectionName().empty() || !reading)
        return false;
    if (attribute.isNamed(u"formatVersion")) {
        // The first field: what an earlier reading with this file object has left behind goes.
        *reading = {};
        if (attribute.intValue() > kFormatVersion)
            file.reject(u"The file was written by a later version of the library.");
    } else if (attribute.isNamed(u"lastId")) {
        reading->sawId(attribute.intValue());
    } else if (attribute.isNamed(u"autoRouting")) {
        m_autoRouting = attribute.intValue() != 0;
    } else if (attribute.isNamed(u"currentGraph")) {
        // A reference that is null or names something other than a graph leaves the current graph
        // unchanged.
        if (auto* const graph = dynamic_cast<QVDGraph*>(attribute.object()))
            setCurrentGraph(graph);
    } else {
        return QVGraphObject::readAttribute(attribute, file);
    }
    return true;
}

Ref<QVOMLObject> QVDGraphManager::readSection(const QVOMLSection& section, QVOMLFile& file) {
    if (section.holds(u"edge"))
        return readEdge(*this, file);
    QVDGraph* const graph = section.holds(u"graph") ? QVDGraphManager::newGraph() : nullptr;
    // Keeps the graph from following each object as it is read; `QVGraphReading::release` lets the
    // graphs catch up afterwards.
    if (graph)
        graph->suppress(true);
    return graph;
}

void QVDGraphManager::endRead(QVOMLFile& file) {
    QVGraphReading* const pending = QVGraphReading::of(file);
    if (!pending) {
        file.reject(u"A graph manager is read by a graph file only.");
        return;
    }
    // Leaves an empty reading in the file object, so that the references to edges and nodes end
    // with this call. The move keeps the deque's elements in place, so the pointers in
    // `m_edgeLinks` stay valid.
    QVGraphReading reading = std::exchange(*pending, {});
    // Comes before the ids are given, since those are handed out by walking the graphs, and an
    // edge not yet joined is in none of them.
    reading.finish(*this, file);
    // A file without ids leaves its objects the ones that they were made with.
    QVGraphStructure::giveMissingIds(*this, reading.lastId());
    for (QVDGraph* graph : graphs())
        graph->needsLayout(false);
    setState(0);
}

} // namespace qv
