/*
 * Defines, writes and reads a font as named fields of a graph file. All three work from the same
 * two tables of members, so a row added to a table reaches each of them; the face name is in
 * neither table and is handled apart.
 */
#include "model/resources/LogFontFields.h"

#include "toolkit/util/oml/QVOMLAttribute.h"
#include "toolkit/util/oml/QVOMLFile.h"

namespace qv {
namespace {

constexpr StringView kFaceNameField = u"lfFaceName";

template <class T, std::size_t count>
bool readNumber(const std::array<LogFontField<T>, count>& fields, StringView name, LONG value, LOGFONTW& font) {
    for (const LogFontField<T>& field : fields) {
        if (equalsIgnoringCase(name, field.name)) {
            // A BYTE member keeps only the low eight bits, so 256 becomes 0. Without a matching
            // name the font stays untouched.
            font.*field.member = static_cast<T>(value);
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<String> logFontDefinitions(StringView prefix) {
    // The prefix joins the name without a separator: "label" gives the line "F labellfHeight I".
    const String head = u"F " + String(prefix);
    std::vector<String> lines;
    lines.reserve(std::size(kLogFontLongs) + std::size(kLogFontBytes) + 1);
    for (const auto& field : kLogFontLongs)
        lines.push_back(head + String(field.name) + u" I");
    for (const auto& field : kLogFontBytes)
        lines.push_back(head + String(field.name) + u" I");
    lines.push_back(head + String(kFaceNameField) + u" S");
    return lines;
}

void writeLogFont(QVOMLFile& file, StringView prefix, const LOGFONTW& font) {
    const auto prefixed = [prefix](StringView name) { return String(prefix).append(name); };
    for (const auto& field : kLogFontLongs)
        file.writeLong(prefixed(field.name), font.*field.member);
    for (const auto& field : kLogFontBytes)
        file.writeInt(prefixed(field.name), font.*field.member);
    file.writeString(prefixed(kFaceNameField), font.faceName());
}

bool readLogFont(const QVOMLAttribute& attribute, StringView prefix, LOGFONTW& font) {
    StringView name = attribute.name();
    // A name shorter than the prefix yields a shorter piece and does not match. An empty prefix
    // matches every name.
    if (!equalsIgnoringCase(name.substr(0, prefix.size()), prefix))
        return false;
    name.remove_prefix(prefix.size());
    if (equalsIgnoringCase(name, kFaceNameField)) {
        font.faceName(attribute.stringValue());
        return true;
    }
    // The byte fields are searched only when none of the LONG fields has the name.
    return readNumber(kLogFontLongs, name, attribute.intValue(), font) ||
           readNumber(kLogFontBytes, name, attribute.intValue(), font);
}

} // namespace qv
