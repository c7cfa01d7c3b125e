#include "display/print/QVEPrintHelper.h"
#include "model/files/QVEGraphFile.h"

#include <vector>

namespace qv {
namespace {

using Lines = std::initializer_list<StringView>;

constexpr StringView kSections[] = {u"resourcemanager", u"view", u"alternateView", u"printingOptions"};

/// Adds to the definition of each of the kinds.
void declare(QVGrammar& grammar, Lines kinds, Lines body) {
    for (const StringView kind : kinds) {
        const String head = u"O " + String(kind);
        std::vector<StringView> lines{head, u"{"};
        lines.insert(lines.end(), body);
        lines.emplace_back(u"}");
        grammar.addDefinitionTable(lines);
    }
}

} // namespace

QVEGrammar::QVEGrammar() {
    const Lines members = {u"node", u"edge", u"graphLabel", u"nodeLabel", u"edgeLabel", u"connector"};
    const Lines common = {u"S view",       u"{", u"F viewDescriptionString S", u"}", u"F toolTipText S", u"F url S",
                          u"F userField I"};

    addSectionTable(kSections);
    declare(*this, {u"graphmanager", u"graph"}, {u"S PrintingOptions", u"{", u"T printHelper", u"}"});
    declare(*this, {u"graph"}, common);
    declare(*this, members, common);
    declare(*this, members, {u"R associatedGraph graph", u"F visible I", u"F qveVisible I"});
    declare(*this, {u"node"}, {u"S alternateView", u"{", u"F viewDescriptionString S", u"}", u"F primaryview I"});
    declare(*this, {u"connector"}, {u"F connector_visible I"});
    QVEPrintHelper::registerGrammar(*this);
}

QVEGrammar::QVEGrammar(NameTable objTypes, NameTable sections, EnumTable enums, NameTable definitions) : QVEGrammar() {
    addObjTypeTable(objTypes);
    addSectionTable(sections);
    addEnumTable(enums);
    addDefinitionTable(definitions);
}

} // namespace qv
