#pragma once

#include "model/data/QVEDataManager.h"
#include "toolkit/util/Ref.h"

namespace qv {

class QVEData;
class QVEFactory;
class QVEResourceHolder;
class QVOMLAttribute;
class QVOMLFile;

/// Writes properties as fields of a graph file. A file knows only integers, reals and strings, so the names of bools,
/// colours and fonts get the suffixes "__b", "__c" and "__r". Labels, limits and callbacks are not written, and
/// read-only properties are written like the others.
class QVEFileDataManager : public QVEDataManager {
public:
    /// `factory` is the one whose resources the file lists; a font of another is written as none.
    QVEFileDataManager(QVOMLFile& file, const QVEFactory* factory) : m_pFile(&file), m_pFactory(factory) {}

    /// The value that a field written by this class stands for. Null for a reference, and for a font that the file has
    /// not declared.
    static Ref<QVEData> dataOf(const QVOMLAttribute& attribute, QVEFactory* factory);

    /// Lets go of the file: a host that keeps the manager writes nothing from now on.
    void close() { m_pFile = nullptr; }

    void writeLong(StringView name, LONG value, StringId label, LONG minimum, LONG maximum) override;
    void writeDouble(StringView name, double value, StringId label, double minimum, double maximum) override;
    void writeString(StringView name, StringView value, StringId label, bool multiLine) override;
    void writeCustomString(StringView name, StringView value, StringId label, int kind,
                           const EditCustomString& edit) override;
    void writeBool(StringView name, bool value, StringId label) override;
    void writeColor(StringView name, COLORREF color, StringId label) override;
    void writeFont(StringView name, QVEFontHolder* font, StringId label) override;
    void writeFontAndColor(StringView name, QVEFontHolder* font, COLORREF color, StringId label) override;
    void writeChoice(StringView name, int index, StringId label, Choices choices) override;
    void writeDrawnChoice(StringView name, LONG index, StringId label, int count, DrawChoice draw) override;

    void writeReadOnlyLong(StringView name, LONG value, StringId label) override;
    void writeReadOnlyDouble(StringView name, double value, StringId label) override;
    void writeReadOnlyString(StringView name, StringView value, StringId label) override;
    void writeReadOnlyBool(StringView name, bool value, StringId label) override;
    void writeReadOnlyColor(StringView name, COLORREF color, StringId label) override;
    void writeReadOnlyFontAndColor(StringView name, QVEFontHolder* font, COLORREF color, StringId label) override;
    void writeReadOnlyChoice(StringView name, int index, StringId label, Choices choices) override;
    void writeReadOnlyDrawnChoice(StringView name, LONG index, StringId label, int count, DrawChoice draw) override;

    bool isWritingFile() const override { return true; }

    /// Writes a reference to a resource of any kind, as `writeFont` does for a font. A view reads it back from a string
    /// property with `resourceOf`.
    void writeResource(StringView name, const QVEResourceHolder* resource);
    /// The resource that such a reference names in the file that is being read, or null.
    static Ref<QVEResourceHolder> resourceOf(StringView reference, QVEFactory* factory);

private:
    void writeInteger(StringView name, std::int64_t value);
    String referenceTo(const QVEResourceHolder* resource) const;
    StringView suffixed(StringView name, StringView suffix);

    QVOMLFile* m_pFile;
    const QVEFactory* m_pFactory;
    String m_nameBuffer;
};

} // namespace qv
