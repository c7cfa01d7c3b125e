/*
 * Writes a tree of objects to a file or a string and reads it back under a grammar. During a
 * write, `m_pWriter` and `m_pTopObject` are set and the objects call back into the field and block
 * functions, which pass everything to that writer and so must not be called at other times.
 * Reading a file ends in `readText`, which runs the reader on the bytes.
 */
#include "toolkit/util/oml/QVOMLFile.h"

#include "platform/Files.h"
#include "toolkit/util/QVDList.h"
#include "toolkit/util/ScopedValue.h"
#include "toolkit/util/oml/QVOMLObject.h"
#include "toolkit/util/oml/QVOMLReader.h"
#include "toolkit/util/oml/QVOMLWriter.h"

namespace qv {

QVOMLFile::QVOMLFile() = default;

QVOMLFile::~QVOMLFile() = default;

QVFileResult QVOMLFile::writeFile(StringView path, QVOMLObject& top) {
    restart();
    FileReplacement target(toPath(path));
    if (!target.error()) {
        QVOMLWriter writer([&](std::string_view bytes) { target.write(bytes); });
        write(writer, top);
    }
    // A failed write, such as one nested too deeply, never reaches `commit` and keeps its own
    // message.
    if (!hasFailed() && !target.commit())
        fail(QVFileResult::WriteFailed, fromUtf8(target.error().message() + "."));
    return result();
}

std::string QVOMLFile::writeText(QVOMLObject& top) {
    restart();
    std::string text;
    QVOMLWriter writer([&](std::string_view bytes) { text += bytes; });
    write(writer, top);
    return text;
}

QVFileResult QVOMLFile::readFile(StringView path, QVOMLObject& top, const QVGrammar& grammar) {
    const std::optional<std::string> bytes = readWholeFile(toPath(path));
    if (bytes && !bytes->empty())
        return readText(*bytes, top, grammar);
    // `readText` restarts by itself, so this serves only the two failures here.
    restart();
    fail(QVFileResult::CannotOpen, bytes ? u"The file is empty." : u"The file cannot be opened.");
    return result();
}

QVFileResult QVOMLFile::readText(std::string_view bytes, QVOMLObject& top, const QVGrammar& grammar) {
    restart();
    const ScopedValue reading(m_pTopObject, &top);
    QVOMLReader(*this, grammar, bytes).read(top);
    return result();
}

void QVOMLFile::writeString(StringView name, StringView value) {
    m_pWriter->stringField(name, value);
}

void QVOMLFile::writeLong(StringView name, std::int64_t value) {
    m_pWriter->integerField(name, value);
}

void QVOMLFile::writeDouble(StringView name, double value) {
    m_pWriter->realField(name, value);
}

void QVOMLFile::writeObject(StringView name, const QVOMLObject& object) {
    m_pWriter->referenceField(name, object);
}

void QVOMLFile::beginSection(StringView name) {
    m_pWriter->openBlock(name, nullptr);
    // The block is open even when it is too deep, so `endSection` must still follow.
    checkDepth();
}

void QVOMLFile::endSection() {
    m_pWriter->closeBlock();
}

void QVOMLFile::beginObject(StringView kind, const QVOMLObject& object) {
    m_pWriter->openBlock(kind, &object);
    checkDepth();
}

void QVOMLFile::endObject() {
    m_pWriter->closeBlock();
}

void QVOMLFile::writeHeldObject(QVOMLObject& object) {
    beginObject(object.objectKind(), object);
    // The depth check in `beginObject` may just have failed. Stopping here ends the recursion even
    // when objects hold each other in a circle, while `endObject` still closes the open block.
    if (!hasFailed())
        object.write(*this);
    endObject();
}

bool QVOMLFile::readAttribute(const QVOMLAttribute& attribute, QVOMLObject& object) {
    return object.readAttribute(attribute, *this);
}

void QVOMLFile::write(QVOMLWriter& writer, QVOMLObject& top) {
    const ScopedValue topObject(m_pTopObject, &top);
    const ScopedValue writing(m_pWriter, &writer);
    top.beginWrite(*this);
    writeHeader();
    writeHeldObject(top);
    writer.flush();

    QVTypedDList<QVOMLObject> finishing{&top};
    // Runs after a failed write too. Each object receives the list itself, and `next` is asked
    // only after the call, so objects appended meanwhile get their turn.
    for (const QVDListCell* cell = finishing.firstCell(); cell; cell = cell->next())
        static_cast<QVOMLObject*>(cell->object())->endWrite(finishing);
}

void QVOMLFile::checkDepth() {
    if (m_pWriter->depth() > kMaxDepth)
        fail(QVFileResult::WriteFailed, u"The objects are nested too deeply.");
}

} // namespace qv
