#pragma once

// What the reader and the writer of grammar-driven files agree on.

#include <string_view>

namespace qv::oml {

constexpr std::string_view kFirstLine = "QVOML 1";

/// The characters that follow a backslash in a string, and those that they stand for. Any other UTF-16 unit may be
/// written as a backslash, a "u" and four hexadecimal digits.
constexpr std::string_view kEscapes = "\"\\nrt";
constexpr std::u16string_view kEscaped = u"\"\\\n\r\t";
constexpr std::size_t kHexEscapeDigits = 4;

/// A name made of these alone needs no quotes.
constexpr bool isWordCharacter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace qv::oml
