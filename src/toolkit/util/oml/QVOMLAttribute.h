#pragma once

#include "platform/String.h"
#include "platform/Types.h"

namespace qv {

class QVOMLObject;

enum class QVOMLValueType { Integer = 0, Real = 1, String = 2, Reference = 3 };

/// One field of an object in a grammar-driven file, as it was read. It is valid during the call that receives it.
class QVOMLAttribute {
public:
    const String& name() const { return m_name; }
    /// The innermost section of the object that holds the field; empty for a field of the object itself.
    StringView sectionName() const { return m_sectionName; }
    /// Names are compared without case.
    bool isNamed(StringView name) const { return equalsIgnoringCase(m_name, name); }
    bool isInSection(StringView name) const { return equalsIgnoringCase(m_sectionName, name); }

    QVOMLValueType valueType() const { return m_valueType; }
    /// A real loses its fraction, and 0xFFFFFFFF is -1. 0 for what is no number.
    LONG intValue() const { return m_valueType == QVOMLValueType::Real ? truncateToLong(m_real) : m_integer; }
    /// 0 for what is no number.
    double doubleValue() const { return m_real; }
    /// Empty for what is no string.
    const String& stringValue() const { return m_string; }
    /// Null for what is no reference, and when the object was not written or was passed over.
    QVOMLObject* object() const { return m_pObject; }

private:
    friend class QVOMLLine;
    friend class QVOMLReader;

    String m_name;
    StringView m_sectionName;
    QVOMLValueType m_valueType = QVOMLValueType::Integer;
    LONG m_integer = 0;
    double m_real = 0;
    String m_string;
    QVOMLObject* m_pObject = nullptr;
};

/// The place of an object that is about to be read: what its holder knows when it is asked to make it.
class QVOMLSection {
public:
    /// The holder's section in which the object stands; empty when it stands in the holder itself.
    StringView name() const { return m_name; }
    StringView objectKind() const { return m_objectKind; }
    bool isNamed(StringView name) const { return equalsIgnoringCase(m_name, name); }
    bool holds(StringView objectKind) const { return equalsIgnoringCase(m_objectKind, objectKind); }

    /// Looks ahead for a field among those with which the object begins.
    std::optional<QVOMLAttribute> attribute(StringView name) const;

private:
    friend class QVOMLReader;
    QVOMLSection(StringView name, StringView objectKind, std::string_view body)
        : m_name(name), m_objectKind(objectKind), m_body(body) {}

    StringView m_name;
    StringView m_objectKind;
    std::string_view m_body;
};

} // namespace qv
