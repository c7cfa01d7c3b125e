/*
 * Cuts a text into lines and sorts each into a kind, leaving its name, value and object number in
 * the line object. `take` trims a line off the text; `parse` then works through `m_rest`, from
 * which the helpers remove what they recognise, and any leftover makes the line malformed. Numbers
 * are told from words here, but a word gets its meaning from the caller. A section looks ahead
 * through its body with the same parser.
 */
#include "toolkit/util/oml/QVOMLLine.h"

#include "toolkit/util/oml/QVOMLSyntax.h"

#include <charconv>

namespace qv {
namespace {

// A carriage return counts as a blank, so lines that end in \r\n parse like those that end in \n.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

void skipBlanks(std::string_view& text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
}

/// Takes as much off the text as is a number.
template <class Number, class... Base>
bool takeNumber(std::string_view& text, Number& number, Base... base) {
    // On a mismatch `stop` stays at the start and nothing is taken; a number beyond the type's
    // range is taken off, yet the answer is false.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
    return error == std::errc{};
}

template <class Number, class... Base>
bool isNumber(std::string_view text, Number& number, Base... base) {
    return takeNumber(text, number, base...) && text.empty();
}

/// How the whole text reads as a number of the type: as one (no error), as one beyond the type's range, or not.
template <class Number>
std::errc readWhole(std::string_view text, Number& number) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A number followed by more text counts as no number: 12abc stops at the a, and as an integer
    // 1.5 stops at the point.
    return stop == end ? error : std::errc::invalid_argument;
}

bool isAscii(char c) {
    return (c & 0x80) == 0;
}

bool endsQuotedPiece(char c) {
    return c == '"' || c == '\\';
}

/// Plain loops over the bytes, since a string may be megabytes long.
void appendUtf8(String& text, std::string_view bytes) {
    const std::size_t start = text.size();
    text.resize(start + bytes.size());
    char16_t* unit = text.data() + start;
    for (const char byte : bytes) {
        // The first byte beyond ASCII undoes the widening so far and sends the whole piece through
        // `fromUtf8`. Pieces end at a quote or a backslash, which never occur inside a UTF-8
        // sequence, so no character is cut in two.
        if (!isAscii(byte)) {
            text.resize(start);
            text += fromUtf8(bytes);
            return;
        }
        *unit++ = static_cast<char16_t>(byte);
    }
}

const char* quotedPieceEnd(std::string_view text) {
    const char* end = text.data();
    for (const char* const last = end + text.size(); end != last && !endsQuotedPiece(*end);)
        ++end;
    return end;
}

} // namespace

std::string_view QVOMLLine::take(std::string_view& text) {
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    skipBlanks(line);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

QVOMLLine::Kind QVOMLLine::parse(std::string_view line) {
    if (line.empty())
        return Kind::Blank;
    if (line == "}")
        return Kind::End;
    m_rest = line;
    if (!(line.front() == '"' ? takeQuoted(m_attribute.m_name) : takeWord(m_attribute.m_name)))
        return Kind::Malformed;
    const Kind kind = takeCharacter(':') ? parseValue() : parseBlockOpening();
    return m_rest.empty() ? kind : Kind::Malformed;
}

QVOMLLine::Kind QVOMLLine::parseValue() {
    // The attribute is reused from line to line, so a value of the former line would show through
    // without this reset.
    m_attribute.m_integer = 0;
    m_attribute.m_real = 0;
    m_attribute.m_string.clear();
    m_attribute.m_pObject = nullptr;
    if (takeCharacter('#')) {
        m_attribute.m_valueType = QVOMLValueType::Reference;
        return takeObjectNumber() ? Kind::Field : Kind::Malformed;
    }
    m_attribute.m_valueType = QVOMLValueType::String;
    if (m_rest.starts_with('"'))
        return takeQuoted(m_attribute.m_string) ? Kind::Field : Kind::Malformed;
    // Numbers are tried before words, because 12 would pass as a word too. `std::from_chars` also
    // takes inf and nan as reals, so without quotes these do not arrive as words.
    if (const Number number = parseNumber(); number != Number::None) {
        m_rest = {};
        return number == Number::InRange ? Kind::Field : Kind::OutOfRange;
    }
    return takeWord(m_attribute.m_string) ? Kind::WordField : Kind::Malformed;
}

QVOMLLine::Kind QVOMLLine::parseBlockOpening() {
    if (takeCharacter('#'))
        return takeObjectNumber() && takeCharacter('{') ? Kind::Object : Kind::Malformed;
    return takeCharacter('{') ? Kind::Section : Kind::Malformed;
}

/// An integer holds 32 bits, signed or not, so that 4294967295 is read as -1. A real is any that the writer writes,
/// infinities among them; whoever turns it into a whole number saturates.
QVOMLLine::Number QVOMLLine::parseNumber() {
    std::int64_t integer = 0;
    double real = 0;
    if (const std::errc asInteger = readWhole(m_rest, integer); asInteger == std::errc{}) {
        // 4294967295 passes as the largest DWORD and becomes -1 in `m_integer`, while `m_real`
        // keeps 4294967295.0.
        if (integer < std::numeric_limits<LONG>::min() || integer > std::numeric_limits<DWORD>::max())
            return Number::OutOfRange;
        m_attribute.m_valueType = QVOMLValueType::Integer;
        m_attribute.m_integer = static_cast<LONG>(integer);
        m_attribute.m_real = static_cast<double>(integer);
    } else if (asInteger == std::errc::result_out_of_range) {
        // Without this case, an integer too long for 64 bits would go on to be read as a real.
        return Number::OutOfRange;
    } else if (const std::errc asReal = readWhole(m_rest, real); asReal == std::errc{}) {
        m_attribute.m_valueType = QVOMLValueType::Real;
        m_attribute.m_real = real;
    } else {
        return asReal == std::errc::invalid_argument ? Number::None : Number::OutOfRange;
    }
    return Number::InRange;
}

bool QVOMLLine::takeWord(String& word) {
    std::size_t length = 0;
    while (length < m_rest.size() && oml::isWordCharacter(static_cast<unsigned char>(m_rest[length])))
        ++length;
    word.resize(length);
    std::copy_n(m_rest.begin(), length, word.begin());
    m_rest.remove_prefix(length);
    return length > 0;
}

bool QVOMLLine::takeQuoted(String& text) {
    text.clear();
    m_rest.remove_prefix(1);
    // A string holds no more code units than the bytes that spell it.
    text.reserve(m_rest.size());
    while (true) {
        const char* const stop = quotedPieceEnd(m_rest);
        if (stop == m_rest.data() + m_rest.size())
            return false;
        appendUtf8(text, {m_rest.begin(), stop});
        m_rest = {stop + 1, m_rest.end()};
        if (*stop == '"')
            return true;
        if (!takeEscape(text))
            return false;
    }
}

bool QVOMLLine::takeEscape(String& text) {
    if (m_rest.empty())
        return false;
    // The two tables run in parallel: n is at index 2 of `kEscapes`, and the newline at index 2 of
    // `kEscaped`.
    if (const std::size_t index = oml::kEscapes.find(m_rest.front()); index != std::string_view::npos) {
        text += oml::kEscaped[index];
        m_rest.remove_prefix(1);
        return true;
    }
    const std::string_view digits = m_rest.substr(1, oml::kHexEscapeDigits);
    WORD unit = 0;
    if (m_rest.front() != 'u' || digits.size() < oml::kHexEscapeDigits || !isNumber(digits, unit, 16))
        return false;
    // Each escape adds one UTF-16 unit, so a surrogate pair comes back from two escapes in a row.
    text += static_cast<char16_t>(unit);
    m_rest.remove_prefix(1 + digits.size());
    return true;
}

bool QVOMLLine::takeObjectNumber() {
    return takeNumber(m_rest, m_objectNumber);
}

// Blanks are skipped even when the character is not there, so the next attempt starts at a visible
// one.
bool QVOMLLine::takeCharacter(char c) {
    skipBlanks(m_rest);
    if (!m_rest.starts_with(c))
        return false;
    m_rest.remove_prefix(1);
    skipBlanks(m_rest);
    return true;
}

// Searches the fields ahead of the body's first block, closing brace or faulty line; a field after
// a nested block is not found. Word fields are passed over, as there is no grammar here to turn
// them into values. The first of several equal names wins.
std::optional<QVOMLAttribute> QVOMLSection::attribute(StringView name) const {
    QVOMLLine line;
    for (std::string_view rest = m_body; !rest.empty();) {
        const QVOMLLine::Kind kind = line.parse(QVOMLLine::take(rest));
        if (kind == QVOMLLine::Kind::Field && line.attribute().isNamed(name))
            return line.attribute();
        if (kind != QVOMLLine::Kind::Field && kind != QVOMLLine::Kind::WordField && kind != QVOMLLine::Kind::Blank)
            break;
    }
    return std::nullopt;
}

} // namespace qv
