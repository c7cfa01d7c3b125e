#pragma once

// The library's text type, and its conversions.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

using String = std::u16string;
using StringView = std::u16string_view;

/// Half of a surrogate pair that stands alone becomes U+FFFD.
std::string toUtf8(StringView text);
/// Each byte that is not part of a well-formed sequence becomes U+FFFD.
String fromUtf8(std::string_view bytes);

std::filesystem::path toPath(StringView text);
String fromPath(const std::filesystem::path& path);

/// The number in decimal digits.
String toString(std::int64_t number);
/// The value of a text that is a decimal number and nothing else.
std::optional<std::int64_t> parseInteger(StringView text);

/// Whether the code unit belongs to the character before it: the second half of a pair, or a combining mark.
constexpr bool continuesCharacter(char16_t unit) {
    return (unit >= 0xDC00 && unit <= 0xDFFF) || (unit >= 0x0300 && unit < 0x0370);
}

/// Folds the letters of ASCII and Latin-1, whatever the locale.
constexpr char16_t toLower(char16_t c) {
    const bool isUpper = (c >= u'A' && c <= u'Z') || (c >= u'À' && c <= u'Þ' && c != u'×');
    return isUpper ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}
String toLower(StringView text);

constexpr bool equalsIgnoringCase(StringView a, StringView b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && toLower(a[i]) != toLower(b[i]))
            return false;
    }
    return true;
}

/// Hash and equality for containers whose keys ignore case. Both take any kind of text, without a copy.
struct HashIgnoringCase {
    using is_transparent = void;
    std::size_t operator()(StringView text) const noexcept;
};
struct EqualIgnoringCase {
    using is_transparent = void;
    bool operator()(StringView a, StringView b) const noexcept { return equalsIgnoringCase(a, b); }
};

/// The text without the blanks, tabs and line breaks at either end.
StringView trimmed(StringView text);
/// The text with every `from`, which must not be empty, turned into `to`.
String replaceAll(StringView text, StringView from, StringView to);

} // namespace qv
