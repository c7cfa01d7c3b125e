/*
 * Gathers lines in a buffer and hands them to the sink in large pieces. A field or block opening
 * starts with `beginLine`, which indents by the present depth, and ends with `endLine`. The user
 * must close each opened block and call `flush` after the last line, since `endLine` empties the
 * buffer only once it holds 65536 bytes.
 */
#include "toolkit/util/oml/QVOMLWriter.h"

#include "toolkit/util/oml/QVOMLSyntax.h"

#include <algorithm>
#include <charconv>

namespace qv {
namespace {

constexpr std::size_t kFlushSize = std::size_t{1} << 16;

template <class Number>
void appendNumber(std::string& text, Number number) {
    char digits[32];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

/// The length of the character with which a text begins; 0 when it must be escaped.
std::size_t literalLength(StringView text) {
    // The top six bits mark a surrogate: 0xD83D >> 10 and 0xD800 >> 10 are both 0x36. A lone
    // surrogate has no UTF-8 form, so it is escaped.
    const auto isHighSurrogate = [](char16_t c) { return c >> 10 == 0xD800 >> 10; };
    const auto isLowSurrogate = [](char16_t c) { return c >> 10 == 0xDC00 >> 10; };
    const char16_t first = text.front();
    if (isHighSurrogate(first))
        return text.size() > 1 && isLowSurrogate(text[1]) ? 2 : 0;
    return first < u' ' || first == u'"' || first == u'\\' || isLowSurrogate(first) ? 0 : 1;
}

} // namespace

QVOMLWriter::QVOMLWriter(Sink sink) : m_sink(std::move(sink)), m_buffer(oml::kFirstLine) {
    endLine();
}

void QVOMLWriter::stringField(StringView name, StringView value) {
    beginLine(name, ": ");
    appendQuoted(value);
    endLine();
}

void QVOMLWriter::integerField(StringView name, std::int64_t value) {
    beginLine(name, ": ");
    appendNumber(m_buffer, value);
    endLine();
}

void QVOMLWriter::realField(StringView name, double value) {
    beginLine(name, ": ");
    const std::size_t start = m_buffer.size();
    appendNumber(m_buffer, value);
    // A whole value gets a point, so that it is read back as a real: 4294967297 would be out of
    // range as an integer, 4294967297.0 is not. 1e+30 and inf contain other characters and stay as
    // they are.
    if (m_buffer.find_first_not_of("-0123456789", start) == std::string::npos)
        m_buffer += ".0";
    endLine();
}

void QVOMLWriter::referenceField(StringView name, const QVOMLObject& object) {
    beginLine(name, ": ");
    appendNumberOf(object);
    endLine();
}

void QVOMLWriter::openBlock(StringView name, const QVOMLObject* object) {
    beginLine(name, " ");
    if (object) {
        appendNumberOf(*object);
        m_buffer += ' ';
    }
    m_buffer += '{';
    endLine();
    ++m_depth;
}

void QVOMLWriter::closeBlock() {
    // The depth drops first, so the brace lines up with its opening line; a block must be open.
    m_buffer.append(--m_depth, '\t') += '}';
    endLine();
}

void QVOMLWriter::flush() {
    m_sink(m_buffer);
    m_buffer.clear();
}

void QVOMLWriter::beginLine(StringView name, std::string_view separator) {
    const std::size_t start = m_buffer.size() + m_depth;
    const bool isWord = !name.empty() && std::all_of(name.begin(), name.end(), oml::isWordCharacter);
    // Room for a plain name is filled with tabs, then overwritten: at depth 2, scale adds seven
    // and replaces the last five.
    m_buffer.append(m_depth + (isWord ? name.size() : 0), '\t');
    if (isWord)
        std::transform(name.begin(), name.end(), &m_buffer[start], [](char16_t c) { return static_cast<char>(c); });
    else
        appendQuoted(name);
    m_buffer += separator;
}

void QVOMLWriter::endLine() {
    m_buffer += '\n';
    if (m_buffer.size() >= kFlushSize)
        flush();
}

void QVOMLWriter::appendQuoted(StringView text) {
    m_buffer += '"';
    while (!text.empty()) {
        const std::size_t length = literalLength(text);
        if (length == 0)
            appendEscape(text.front());
        else if (text.front() < 0x80)
            m_buffer += static_cast<char>(text.front());
        else
            m_buffer += toUtf8(text.substr(0, length));
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    m_buffer += '"';
}

void QVOMLWriter::appendEscape(char16_t c) {
    m_buffer += '\\';
    if (const std::size_t index = oml::kEscaped.find(c); index != StringView::npos) {
        m_buffer += oml::kEscapes[index];
        return;
    }
    m_buffer += 'u';
    for (std::size_t digit = oml::kHexEscapeDigits; digit-- > 0;)
        m_buffer += "0123456789ABCDEF"[c >> 4 * digit & 0xF];
}

void QVOMLWriter::appendNumberOf(const QVOMLObject& object) {
    m_buffer += '#';
    // The first mention, as a reference or an opening, gives the next number from 1; later ones
    // find it again. The key is the address, so objects must stay alive while the file is written.
    appendNumber(m_buffer, m_numbers.try_emplace(&object, m_numbers.size() + 1).first->second);
}

} // namespace qv
