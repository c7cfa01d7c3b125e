/*
 * Builds a grammar from tables of words and answers look-ups in it. Tables only add to the object
 * kinds, the free sections and the words for integers, so later tables extend earlier ones. A
 * definition table is read line by line with a stack of open bodies, whose top receives the
 * members. Look-ups return pointers to bodies that the grammar owns.
 */
#include "toolkit/util/oml/QVGrammar.h"

#include <utility>
#include <vector>

namespace qv {
namespace {

using Body = QVGrammar::Body;

/// A line of a definition table.
struct Definition {
    StringView letter;
    StringView name;
    StringView detail;

    // Each call shortens `line`, so the words land in the order in which the members are declared,
    // and reordering those would mix them up. Missing words come out empty; those after the third
    // are ignored.
    explicit Definition(StringView line) : letter(takeWord(line)), name(takeWord(line)), detail(takeWord(line)) {}

    static StringView takeWord(StringView& text) {
        text = trimmed(text);
        const StringView word = text.substr(0, text.find(u' '));
        text.remove_prefix(word.size());
        return word;
    }
};

Body& declareBody(Body& holder, StringView name) {
    std::unique_ptr<Body>& body = holder.sections[String(name)];
    if (!body) {
        body = std::make_unique<Body>();
        body->name = name;
    }
    return *body;
}

const Body* findBody(const Body& holder, StringView name) {
    const auto found = holder.sections.find(name);
    return found == holder.sections.end() ? nullptr : found->second.get();
}

/// Declares what has no body of its own. False when the line is none of those.
bool declareMember(Body& body, const Definition& line) {
    if (line.letter == u"T") {
        body.heldKinds.emplace(line.name);
        return true;
    }
    // Further lines for one name add kinds: "R next Node" and "R next Leaf" leave one field with
    // both.
    if (line.letter == u"R" && !line.detail.empty()) {
        QVGrammar::Field& field = body.fields[String(line.name)];
        field.type = QVOMLValueType::Reference;
        field.referencedKinds.emplace(line.detail);
        return true;
    }
    // The position is the enumerator, so "F width R" finds 1, which is Real. The size check is
    // needed because `find` would also accept "IR" or an empty detail.
    constexpr StringView typeLetters = u"IRS"; // In the order of QVOMLValueType.
    if (line.letter != u"F" || line.detail.size() != 1 || typeLetters.find(line.detail) == StringView::npos)
        return false;
    body.fields[String(line.name)].type = static_cast<QVOMLValueType>(typeLetters.find(line.detail));
    return true;
}

} // namespace

QVGrammar::QVGrammar(NameTable objTypes, NameTable sections, EnumTable enums, NameTable definitions) {
    addObjTypeTable(objTypes);
    addSectionTable(sections);
    addEnumTable(enums);
    addDefinitionTable(definitions);
}

void QVGrammar::addObjTypeTable(NameTable kinds) {
    for (const StringView kind : kinds)
        declareBody(m_objectKinds, kind);
}

void QVGrammar::addSectionTable(NameTable names) {
    for (const StringView name : names)
        declareBody(m_freeSections, name);
}

void QVGrammar::addEnumTable(EnumTable values) {
    for (const EnumValue& value : values)
        m_enumValues[String(value.name)] = value.value;
}

bool QVGrammar::addDefinitionTable(NameTable lines) {
    std::vector<Body*> open;
    Body* awaitingBody = nullptr;
    for (const StringView text : lines) {
        const Definition line(text);
        // A declaration waits for one line only: "{" must follow at once, or the body stays as it
        // is.
        Body* const declaredBefore = std::exchange(awaitingBody, nullptr);
        if (line.letter == u"{" && declaredBefore)
            open.push_back(declaredBefore);
        else if (line.letter == u"}" && !open.empty())
            open.pop_back();
        else if (line.letter == (open.empty() ? u"O" : u"S") && !line.name.empty())
            awaitingBody = &declareBody(open.empty() ? m_objectKinds : *open.back(), line.name);
        else if (open.empty() || line.name.empty() || !declareMember(*open.back(), line))
            return false;
    }
    // A body left open is a failure too, though its declarations stay.
    return open.empty();
}

const Body* QVGrammar::objectKind(StringView kind) const {
    return findBody(m_objectKinds, kind);
}

const Body* QVGrammar::section(const Body& holder, StringView name) const {
    // The holder's own section hides a free one of the same name.
    const Body* const declared = findBody(holder, name);
    return declared ? declared : findBody(m_freeSections, name);
}

std::optional<LONG> QVGrammar::enumValue(StringView name) const {
    const auto found = m_enumValues.find(name);
    return found == m_enumValues.end() ? std::nullopt : std::optional(found->second);
}

} // namespace qv
