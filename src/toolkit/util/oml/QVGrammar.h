#pragma once

#include "platform/String.h"
#include "platform/Types.h"
#include "toolkit/util/oml/QVOMLAttribute.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace qv {

/// What a grammar-driven file may hold. Names ignore case, and repeated definitions of one kind merge.
///
/// A definition table is a list of lines, in which "{" and "}" enclose the body of the line before them:
///
///     O kind          an object kind, and in its body what such objects carry
///     S name          a section, with a body of its own
///     F name I|R|S    a field that is an integer, a real or a string
///     R name kind     a reference to an object of that kind
///     T kind          objects of that kind stand here
///
/// The reader passes over sections and objects that the grammar does not know, and hands on undeclared fields with the
/// type of their literal. It refuses a value of the wrong type, and a known object in the wrong place.
class QVGrammar {
public:
    /// A word that may stand for an integer.
    struct EnumValue {
        StringView name;
        LONG value;
    };
    using NameTable = std::span<const StringView>;
    using EnumTable = std::span<const EnumValue>;

    template <class T>
    using NameMap = std::unordered_map<String, T, HashIgnoringCase, EqualIgnoringCase>;
    using NameSet = std::unordered_set<String, HashIgnoringCase, EqualIgnoringCase>;

    struct Field {
        QVOMLValueType type = QVOMLValueType::Integer;
        NameSet referencedKinds;
    };

    /// The declarations of an object kind or of a section.
    struct Body {
        String name;
        NameMap<Field> fields;
        NameMap<std::unique_ptr<Body>> sections;
        NameSet heldKinds;
    };

    QVGrammar() = default;
    QVGrammar(NameTable objTypes, NameTable sections, EnumTable enums, NameTable definitions);
    virtual ~QVGrammar() = default;

    void addObjTypeTable(NameTable kinds);
    /// Sections that any object may have, even one whose definition lacks them.
    void addSectionTable(NameTable names);
    void addEnumTable(EnumTable values);
    /// False at the first line that breaks the notation; the lines before it count.
    bool addDefinitionTable(NameTable lines);

    /// Each answers null, or nothing, for what is not declared.
    const Body* objectKind(StringView kind) const;
    const Body* section(const Body& holder, StringView name) const;
    std::optional<LONG> enumValue(StringView name) const;

private:
    Body m_objectKinds; ///< Each kind is one of its sections.
    Body m_freeSections;
    NameMap<LONG> m_enumValues;
};

} // namespace qv
