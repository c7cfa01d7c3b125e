/*
 * Drives a reading: a parsed line opens a block, closes one or brings a field for the object of
 * the innermost block, checked against the grammar first. `m_objects` holds a counted reference to
 * each numbered object, so the plain pointers in the block stack and the other lists stay valid
 * during the reading. References to objects not yet met wait for `finish`, which delivers them and
 * then makes the `endRead` calls. A failure is noted in the file, and the loops stop at it.
 */
#include "toolkit/util/oml/QVOMLReader.h"

#include "toolkit/util/oml/QVOMLFile.h"
#include "toolkit/util/oml/QVOMLSyntax.h"

namespace qv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestQuotedName = 60;

bool isNumeric(QVOMLValueType type) {
    return type == QVOMLValueType::Integer || type == QVOMLValueType::Real;
}

} // namespace

QVOMLReader::QVOMLReader(QVOMLFile& file, const QVGrammar& grammar, std::string_view text)
    : m_file(file), m_grammar(grammar), m_rest(text) {}

void QVOMLReader::read(QVOMLObject& top) {
    // Stays set until the first object opens, so that a text without one, or with a second one
    // beside it, is refused.
    m_pUnreadTop = &top;
    if (!readFirstLine())
        m_file.reject(u"The file is not in this format.");
    while (!m_rest.empty() && !m_file.hasFailed())
        readLine();
    if (m_pUnreadTop || !m_blocks.empty())
        m_file.reject(u"The file ends too early.");
    finish();
}

bool QVOMLReader::readFirstLine() {
    if (m_rest.starts_with(kByteOrderMark))
        m_rest.remove_prefix(kByteOrderMark.size());
    m_file.lineNumber(1);
    return QVOMLLine::take(m_rest) == oml::kFirstLine;
}

void QVOMLReader::readLine() {
    m_file.lineNumber(m_file.lineNumber() + 1);
    switch (m_line.parse(QVOMLLine::take(m_rest))) {
    case QVOMLLine::Kind::Blank: return;
    case QVOMLLine::Kind::Field: return readField();
    case QVOMLLine::Kind::WordField: return readWordField();
    case QVOMLLine::Kind::Section: return openSection();
    case QVOMLLine::Kind::Object: return m_blocks.empty() ? openTopObject() : openHeldObject();
    case QVOMLLine::Kind::End: return closeBlock();
    case QVOMLLine::Kind::Malformed: return m_file.reject(u"The line cannot be understood.");
    case QVOMLLine::Kind::OutOfRange: return rejectAbout(m_line.attribute().name(), u"has a number out of range.");
    }
}

void QVOMLReader::readWordField() {
    if (!m_blocks.empty() && !m_blocks.back().object)
        return;
    QVOMLAttribute& attribute = m_line.attribute();
    const std::optional<LONG> value = m_grammar.enumValue(attribute.m_string);
    if (!value)
        return rejectAbout(attribute.m_string, u"is not a value.");
    attribute.m_valueType = QVOMLValueType::Integer;
    attribute.m_real = attribute.m_integer = *value;
    attribute.m_string.clear();
    readField();
}

void QVOMLReader::readField() {
    if (m_blocks.empty() || !m_blocks.back().object)
        return;
    const Block& block = m_blocks.back();
    QVOMLAttribute& attribute = m_line.attribute();
    attribute.m_sectionName = block.sectionName;

    const auto declared = block.body->fields.find(attribute.name());
    const QVGrammar::Field* const declaration = declared == block.body->fields.end() ? nullptr : &declared->second;
    if (declaration && !conformsTo(*declaration))
        return rejectAbout(attribute.name(), u"has a value of the wrong type.");
    if (attribute.valueType() != QVOMLValueType::Reference) {
        m_file.readAttribute(attribute, *block.object);
        return;
    }

    // The attribute is copied, since the next line overwrites `m_line`. An object is entered in
    // `m_objects` before its body is read, so a reference to itself or to an object around it is
    // resolved at once.
    Reference reference{attribute, block.object, declaration, m_line.objectNumber(), m_file.lineNumber()};
    if (m_objects.contains(reference.number))
        resolve(reference);
    else
        m_forwardReferences.push_back(std::move(reference));
}

/// Numbers of either kind serve for each other, and a declared real arrives as one.
bool QVOMLReader::conformsTo(const QVGrammar::Field& declaration) {
    // For a declared real, `scale: 1` is relabelled Real; the parser has already set `m_real` to
    // 1.0. For a declared integer, 1.5 passes and stays Real.
    QVOMLValueType& type = m_line.attribute().m_valueType;
    if (declaration.type == QVOMLValueType::Real && isNumeric(type))
        type = QVOMLValueType::Real;
    return type == declaration.type || (isNumeric(type) && isNumeric(declaration.type));
}

void QVOMLReader::resolve(Reference& reference) {
    if (isDropped(*reference.holder))
        return;
    const auto found = m_objects.find(reference.number);
    // An unknown number, an object passed over and a dropped one all leave the pointer null, and
    // the holder still gets the attribute.
    if (found != m_objects.end() && found->second.object && !isDropped(*found->second.object)) {
        if (reference.declaration && !reference.declaration->referencedKinds.contains(found->second.kind->name))
            return rejectAbout(reference.attribute.name(), u"refers to an object of the wrong kind.");
        reference.attribute.m_pObject = found->second.object;
    }
    m_file.readAttribute(reference.attribute, *reference.holder);
}

void QVOMLReader::openSection() {
    const String& name = m_line.attribute().name();
    if (m_blocks.empty())
        return rejectAbout(name, u"stands outside every object.");
    const Block& holder = m_blocks.back();
    const QVGrammar::Body* const body = holder.object ? m_grammar.section(*holder.body, name) : nullptr;
    // The name comes from the grammar, because `name` lies in `m_line` and is overwritten by the
    // next line while the block is still open. A section unknown to the grammar gets an empty
    // block, which keeps the braces matched while its contents are skipped.
    openBlock(body ? Block{holder.object, body, body->name, true} : Block{});
}

void QVOMLReader::openTopObject() {
    const String& name = m_line.attribute().name();
    QVOMLObject* const top = std::exchange(m_pUnreadTop, nullptr);
    const QVGrammar::Body* const kind = m_grammar.objectKind(name);
    if (!top || !kind || !equalsIgnoringCase(name, top->objectKind()))
        return rejectAbout(name, u"is not the object that the file should hold.");
    openObject(top, kind);
}

void QVOMLReader::openHeldObject() {
    const String& name = m_line.attribute().name();
    const Block& holder = m_blocks.back();
    const QVGrammar::Body* const kind = holder.object ? m_grammar.objectKind(name) : nullptr;
    // Even an object that is passed over is entered under its number, so references to it come as
    // null and its number cannot be used twice.
    if (!kind)
        return openObject(nullptr, nullptr);
    if (!holder.body->heldKinds.contains(name))
        return rejectAbout(name, u"may not stand here.");
    // `m_rest` already begins after the opening line, so the section can look ahead into the
    // object's body.
    openObject(holder.object->readSection(QVOMLSection(holder.sectionName, kind->name, m_rest), m_file), kind);
}

void QVOMLReader::openObject(Ref<QVOMLObject> object, const QVGrammar::Body* kind) {
    // The block takes its plain pointer before the reference is moved away in the next statement.
    const Block block{object, kind, {}, false};
    if (!m_objects.try_emplace(m_line.objectNumber(), NumberedObject{std::move(object), kind}).second)
        return m_file.reject(u"Two objects have the same number.");
    openBlock(block);
}

void QVOMLReader::openBlock(const Block& block) {
    m_blocks.push_back(block);
    // The thousandth open block is accepted; the next one fails.
    if (m_blocks.size() > QVOMLFile::kMaxDepth)
        m_file.reject(u"The objects are nested too deeply.");
}

void QVOMLReader::closeBlock() {
    if (m_blocks.empty())
        return m_file.reject(u"There is nothing to close.");
    const Block block = m_blocks.back();
    m_blocks.pop_back();
    if (block.object && !block.isSection) {
        // Inner objects close first, which puts holders after what they hold and the top object
        // last.
        m_finished.push_back({block.object, m_file.lineNumber()});
        block.object->vPostRead(m_file);
    }
}

void QVOMLReader::finish() {
    for (Reference& reference : m_forwardReferences) {
        if (m_file.hasFailed())
            return;
        m_file.lineNumber(reference.line);
        resolve(reference);
    }
    for (const FinishedObject& finished : m_finished) {
        if (m_file.hasFailed())
            return;
        // Asked for each object just before its call, since an earlier `endRead` may have dropped
        // it.
        if (isDropped(*finished.object))
            continue;
        m_file.lineNumber(finished.line);
        finished.object->endRead(m_file);
    }
}

/// Only the file holds an object that its holder has let go of, or never kept.
bool QVOMLReader::isDropped(const QVOMLObject& object) const {
    // The one reference is that in `m_objects`. Blocks and the lists must therefore keep plain
    // pointers to objects: a counted one there would make a dropped object look held.
    return &object != m_file.topObject() && object.referenceCount() == 1;
}

void QVOMLReader::rejectAbout(StringView name, StringView complaint) {
    m_file.reject(String(u"\"").append(name.substr(0, kLongestQuotedName)).append(u"\" ").append(complaint));
}

} // namespace qv
