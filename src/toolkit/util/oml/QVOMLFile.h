#pragma once

#include "platform/Types.h"
#include "toolkit/util/QVFile.h"

#include <memory>

namespace qv {

class QVGrammar;
class QVOMLAttribute;
class QVOMLObject;
class QVOMLWriter;

/// A grammar-driven file: header fields, then one top object that holds all others.
///
///     QVOML 1
///     comment: "a header field"
///     graph #1 {
///         name: "a string"
///         scale: 1.0
///         root: #2
///         view {
///             color: 255
///         }
///         node #2 {
///         }
///     }
///
/// The same objects always give the same bytes. See `QVOMLObject` for what the objects are asked, and when.
class QVOMLFile : public QVFile {
public:
    /// Blocks nest no deeper than this, in writing as in reading.
    static constexpr std::size_t kMaxDepth = 1000;

    QVOMLFile();
    ~QVOMLFile() override;

    /// Replaces the file at the path only when all has been written.
    QVFileResult writeFile(StringView path, QVOMLObject& top);
    /// The bytes that `writeFile` would write.
    std::string writeText(QVOMLObject& top);

    /// Reads the file into the top object, which after a failure holds whatever had been read.
    QVFileResult readFile(StringView path, QVOMLObject& top, const QVGrammar& grammar);
    QVFileResult readText(std::string_view bytes, QVOMLObject& top, const QVGrammar& grammar);

    /// Null unless the file is being read or written.
    QVOMLObject* topObject() const { return m_pTopObject; }

    // For the objects, while they are being written. Any text may be a name.

    void writeString(StringView name, StringView value);
    void writeInt(StringView name, LONG value) { writeLong(name, value); }
    /// Takes any 32-bit value, signed or unsigned.
    void writeLong(StringView name, std::int64_t value);
    void writeDouble(StringView name, double value);
    /// A reference to an object, which may be written before or after it.
    void writeObject(StringView name, const QVOMLObject& object);

    void beginSection(StringView name);
    void endSection();
    void beginObject(StringView kind, const QVOMLObject& object);
    void endObject();
    /// Writes an object inside the present one: its kind, and its body through `QVOMLObject::write`.
    void writeHeldObject(QVOMLObject& object);

protected:
    /// Writes the fields in front of the top object. They are for people and for line-by-line scans, which find the
    /// value of a "comment" between the first ten characters of its line and the last one.
    virtual void writeHeader() {}
    /// Every attribute passes here on its way to its object. Answers whether it was used.
    virtual bool readAttribute(const QVOMLAttribute& attribute, QVOMLObject& object);

private:
    friend class QVOMLReader;

    void write(QVOMLWriter& writer, QVOMLObject& top);
    void checkDepth();

    QVOMLObject* m_pTopObject = nullptr;
    QVOMLWriter* m_pWriter = nullptr;
};

} // namespace qv
