// Reads any bytes as a grammar-driven file. The reader must refuse what it cannot read, with a line and a reason, and
// never crash or hang; what it accepts must be written so that it can be read again.

#include "toolkit/util/oml/QVGrammar.h"
#include "toolkit/util/oml/QVOMLAttribute.h"
#include "toolkit/util/oml/QVOMLFile.h"
#include "toolkit/util/oml/QVOMLObject.h"

#include <cstdint>
#include <cstdlib>
#include <variant>
#include <vector>

namespace qv {
namespace {

/// Keeps what it is given: the objects inside it, and its fields with their sections. A box that holds the field
/// "drop" takes itself out of its holder once it has been read, and one that holds "pass" is never kept.
class Keeper : public QVOMLObject {
public:
    explicit Keeper(StringView kind, Keeper* holder = nullptr) : m_kind(kind), m_pHolder(holder) {}

    StringView objectKind() const override { return m_kind; }

    void write(QVOMLFile& file) override {
        for (const Field& field : m_fields) {
            if (!field.section.empty())
                file.beginSection(field.section);
            std::visit([&](const auto& value) { writeValue(file, field.name, value); }, field.value);
            if (!field.section.empty())
                file.endSection();
        }
        for (Keeper* held : m_held)
            file.writeHeldObject(*held);
    }

    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile&) override {
        m_drops = m_drops || attribute.isNamed(u"drop");
        m_fields.push_back({String(attribute.sectionName()), attribute.name(), valueOf(attribute)});
        return true;
    }

    Ref<QVOMLObject> readSection(const QVOMLSection& section, QVOMLFile&) override {
        const Ref<Keeper> held = makeRef<Keeper>(section.objectKind(), this);
        if (!section.attribute(u"pass"))
            m_held.push_back(held);
        return held;
    }

    void vPostRead(QVOMLFile&) override {
        if (m_drops && m_pHolder)
            std::erase(m_pHolder->m_held, this);
    }

private:
    using Value = std::variant<std::int64_t, double, String, WeakRef<QVOMLObject>>;

    struct Field {
        String section;
        String name;
        Value value;
    };

    static Value valueOf(const QVOMLAttribute& attribute) {
        switch (attribute.valueType()) {
        case QVOMLValueType::Integer: return std::int64_t{attribute.intValue()};
        case QVOMLValueType::Real: return attribute.doubleValue();
        case QVOMLValueType::String: return attribute.stringValue();
        case QVOMLValueType::Reference: return WeakRef<QVOMLObject>(attribute.object());
        }
        return {};
    }

    static void writeValue(QVOMLFile& file, StringView name, std::int64_t value) { file.writeLong(name, value); }
    static void writeValue(QVOMLFile& file, StringView name, double value) { file.writeDouble(name, value); }
    static void writeValue(QVOMLFile& file, StringView name, const String& value) { file.writeString(name, value); }
    static void writeValue(QVOMLFile& file, StringView name, const WeakRef<QVOMLObject>& value) {
        if (value)
            file.writeObject(name, *value);
    }

    String m_kind;
    Keeper* m_pHolder;
    bool m_drops = false;
    std::vector<Field> m_fields;
    std::vector<Ref<Keeper>> m_held;
};

/// Boxes and lids, with typed fields, references, sections and words.
struct Grammar : QVGrammar {
    Grammar() {
        constexpr StringView definitions[] = {u"O box",     u"{",
                                              u"F scale R", u"F count I",
                                              u"F name S",  u"R partner box",
                                              u"R top lid", u"T box",
                                              u"T lid",     u"S view",
                                              u"{",         u"F viewDescriptionString S",
                                              u"}",         u"S alternateView",
                                              u"{",         u"T lid",
                                              u"}",         u"}",
                                              u"O lid",     u"{",
                                              u"F count I", u"T box",
                                              u"}"};
        constexpr StringView sections[] = {u"view", u"comment"};
        constexpr EnumValue words[] = {{u"none", 0}, {u"all", -1}};
        addDefinitionTable(definitions);
        addSectionTable(sections);
        addEnumTable(words);
    }
};

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace
} // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    QVOMLFile file;
    const Ref<Keeper> top = makeRef<Keeper>(u"box");
    static const Grammar grammar;
    if (file.readText(bytes, *top, grammar) != QVFileResult::Ok) {
        check(file.error().line >= 1 && !file.error().reason.empty());
        return 0;
    }
    const std::string written = file.writeText(*top);
    if (file.hasFailed())
        return 0; // Nested more deeply than a file may be written.
    const Ref<Keeper> again = makeRef<Keeper>(u"box");
    check(file.readText(written, *again, grammar) == QVFileResult::Ok);
    return 0;
}
