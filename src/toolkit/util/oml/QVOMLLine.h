#pragma once

#include "toolkit/util/oml/QVOMLAttribute.h"

namespace qv {

/// One parsed line of a grammar-driven file. Parsing the next line reuses its storage.
class QVOMLLine {
public:
    enum class Kind {
        Blank,
        Field,     ///< name: value
        WordField, ///< name: word, with the word as the string value
        Section,   ///< name {
        Object,    ///< name #number {
        End,       ///< }
        Malformed,
        OutOfRange, ///< name: a number that no field holds, such as 4294967296 or 1e999
    };

    /// Takes the first line off a text.
    static std::string_view take(std::string_view& text);

    Kind parse(std::string_view line);

    /// The name of a field, a section or an object's kind, and the value of a field.
    QVOMLAttribute& attribute() { return m_attribute; }
    /// The number of an object, or of the one that a field refers to.
    DWORD objectNumber() const { return m_objectNumber; }

private:
    Kind parseValue();
    Kind parseBlockOpening();
    /// Whether the rest of the line is a number, and one that a field can hold.
    enum class Number { None, InRange, OutOfRange };
    Number parseNumber();
    bool takeWord(String& word);
    bool takeQuoted(String& text);
    bool takeEscape(String& text);
    bool takeObjectNumber();
    bool takeCharacter(char c);

    std::string_view m_rest;
    QVOMLAttribute m_attribute;
    DWORD m_objectNumber = 0;
};

} // namespace qv
