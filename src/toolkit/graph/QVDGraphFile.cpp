/*
 * Declares what each kind of object in a graph file may contain, as text tables that the grammar's
 * constructor registers with its base class. The tables of single kinds go in first; bodies that
 * several kinds share follow, wrapped under each kind's heading. A kind such as "graph" is
 * therefore declared in several pieces, which relies on definitions of one name being merged.
 */
#include "toolkit/graph/QVDGraphFile.h"

#include "toolkit/graph/QVDGraphManager.h"
#include "toolkit/graph/QVGraphReading.h"

namespace qv {
namespace {

// clang-format off
constexpr StringView kManager[] = {
    u"O graphmanager", u"{",
        u"F formatVersion I", u"F lastId I", u"F autoRouting I", u"R currentGraph graph", u"T graph", u"T edge",
    u"}"};

// The hidden section lists nodes only: a hidden edge stays among the graph's edges and is told
// apart by the edge's own "hidden" field.
constexpr StringView kGraph[] = {
    u"O graph", u"{",
        u"F name S", u"F layoutStyle I", u"F tailors I", u"F multiEdgeSpacing I", u"F margins S", u"F origin S",
        u"F backgroundPair S", u"F undirected I", u"F disableIntergraphEdgeConnection I", u"F disableNeedsSaving I",
        u"F disableNeedsLayout I", u"T node", u"T edge", u"T graphLabel",
        u"S hidden", u"{", u"T node", u"}",
    u"}"};

// The child, collapsed and fold graphs are references, not nested objects, because graphs are
// members of the manager alone.
constexpr StringView kNode[] = {
    u"O node", u"{",
        u"F name S", u"F center S", u"F size S", u"F shape I", u"F polygon S", u"F forceClipping I",
        u"R childGraph graph", u"R collapsedGraph graph", u"R foldGraph graph", u"F collapsedSize S",
        u"T connector", u"T nodeLabel",
    u"}",
    u"O connector", u"{",
        u"F name S", u"F perMilPosition S", u"F size S", u"F shown I", u"F movable I",
    u"}"};

constexpr StringView kEdge[] = {
    u"O edge", u"{",
        u"F name S", u"R source node", u"R target node", u"R sourceConnector connector", u"R targetConnector connector",
        u"F routingStyle I", u"F hidden I", u"F sourceUnclipped I", u"F targetUnclipped I", u"F curved I",
        u"S route", u"{", u"F bends S", u"F aims S", u"F spread I", u"F loopRank I", u"}",
        u"S ownRoute", u"{", u"F bends S", u"F aims S", u"F spread I", u"F loopRank I", u"}",
        u"T edgeLabel",
    u"}"};

// Has no heading or braces, since `addToKinds` supplies them.
constexpr StringView kLabelBody[] = {
    u"F name S", u"F size S", u"F region I", u"F orientation I", u"F location I", u"F association I", u"F perMil S",
    u"F offset S", u"F repositioned I"};

constexpr StringView kCommonBody[] = {u"F id I", u"F userField I"};

/// Their fields are the options of the tailors.
constexpr StringView kTailorBody[] = {
    u"S hTailor", u"{", u"}", u"S cTailor", u"{", u"}", u"S sTailor", u"{", u"}", u"S tTailor", u"{", u"}",
    u"S oTailor", u"{", u"}"};
// clang-format on

void addToKinds(QVGrammar& grammar, std::initializer_list<StringView> kindLines, QVGrammar::NameTable body) {
    // With `kCommonBody`, the kind line "O node" gives a table of five lines: the heading, "{",
    // the two fields and "}".
    for (const StringView kindLine : kindLines) {
        std::vector<StringView> lines{kindLine, u"{"};
        lines.insert(lines.end(), body.begin(), body.end());
        lines.emplace_back(u"}");
        grammar.addDefinitionTable(lines);
    }
}

} // namespace

QVDGrammar::QVDGrammar() {
    for (const NameTable table : std::initializer_list<NameTable>{kManager, kGraph, kNode, kEdge})
        addDefinitionTable(table);
    // The label kinds have no table of their own above, so their fields come from here.
    addToKinds(*this, {u"O graphLabel", u"O nodeLabel", u"O edgeLabel"}, kLabelBody);
    addToKinds(*this, {u"O graph", u"O node", u"O edge"}, kTailorBody);
    // A kind left out of this list would have neither "id" nor "userField".
    addToKinds(*this,
               {u"O graphmanager", u"O graph", u"O node", u"O edge", u"O connector", u"O graphLabel", u"O nodeLabel",
                u"O edgeLabel"},
               kCommonBody);
}

// Delegating first puts the library's declarations in place before the caller's are added.
QVDGrammar::QVDGrammar(NameTable objTypes, NameTable sections, EnumTable enums, NameTable definitions) : QVDGrammar() {
    addObjTypeTable(objTypes);
    addSectionTable(sections);
    addEnumTable(enums);
    addDefinitionTable(definitions);
}

QVDGraphFile::QVDGraphFile() : m_pReading(std::make_unique<QVGraphReading>()) {}

// Defined here because the header only forward-declares `QVGraphReading`, and the `unique_ptr`
// needs the complete type to delete it.
QVDGraphFile::~QVDGraphFile() = default;

// The cast also answers null for a top object of another type.
QVDGraphManager* QVDGraphFile::graphManager() const {
    return dynamic_cast<QVDGraphManager*>(topObject());
}

} // namespace qv
