/*
 * Converts between UTF-16 and UTF-8 and offers small text helpers. Both directions share `recode`,
 * which repeatedly takes one code point off the front of the input and puts it at the end of the
 * output; the overloads of `takeCodePoint` and `put` for each encoding are picked by the argument
 * types. Malformed input never fails: it turns into U+FFFD and decoding goes on.
 */
#include "platform/String.h"

#include <algorithm>
#include <charconv>

namespace qv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementaryPlanes = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isSurrogate(char32_t c) {
    return c >= kHighSurrogates && c < kSurrogatesEnd;
}

/// Takes the first code point off a text that is not empty.
char32_t takeCodePoint(StringView& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!isSurrogate(first))
        return first;
    // Only the first unit has been taken here, so whatever follows a lone half is decoded in its
    // own right.
    if (first >= kLowSurrogates || text.empty() || !isSurrogate(text.front()) || text.front() < kLowSurrogates)
        return kReplacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return kSupplementaryPlanes + ((first - kHighSurrogates) << 10) + (second - kLowSurrogates);
}

// Takes the first code point off bytes that are not empty. On failure only the lead byte is gone,
// so the bytes after it are each looked at again.
char32_t takeCodePoint(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const std::size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead >= 0xF8 || bytes.size() < trailing)
        return kReplacement;
    // Keeps the payload bits of the lead byte: five, four or three for one, two or three trailing
    // bytes. E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    char32_t c = lead & (0x3F >> trailing);
    for (const char byte : bytes.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        c = c << 6 | (byte & 0x3F);
    }
    constexpr char32_t smallestOfLength[] = {0, 0x80, 0x800, kSupplementaryPlanes};
    // Rejects a value written in more bytes than it needs, such as C0 80 for 0, as well as
    // surrogates and values past the last code point.
    if (c < smallestOfLength[trailing] || c > kLastCodePoint || isSurrogate(c))
        return kReplacement;
    bytes.remove_prefix(trailing);
    return c;
}

/// Each writes a code point at `out` and returns where the next one goes.
char* put(char* out, char32_t c) {
    constexpr unsigned leadOfLength[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC has two trailing bytes: the lead is E0 | 2 = E2, then 82 and AC follow.
    int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < kSupplementaryPlanes ? 2 : 3;
    *out++ = static_cast<char>(leadOfLength[trailing] | c >> 6 * trailing);
    while (trailing-- > 0)
        *out++ = static_cast<char>(0x80 | (c >> 6 * trailing & 0x3F));
    return out;
}

char16_t* put(char16_t* out, char32_t c) {
    if (c < kSupplementaryPlanes) {
        *out++ = static_cast<char16_t>(c);
        return out;
    }
    *out++ = static_cast<char16_t>(kHighSurrogates + ((c - kSupplementaryPlanes) >> 10));
    *out++ = static_cast<char16_t>(kLowSurrogates + (c & 0x3FF));
    return out;
}

/// A code unit of UTF-16 takes at most three bytes of UTF-8, and a byte of UTF-8 at most one unit of UTF-16.
constexpr std::size_t kMostBytesPerUnit = 3;

/// Writes into room made once, since a text may be megabytes long.
template <class To, class From>
To recode(From text, std::size_t mostUnitsPerUnit) {
    // `put` does no bounds checks, so this size must cover the worst case. The bounds also hold
    // for malformed input: a lone surrogate becomes three bytes, a bad byte one unit.
    To result(text.size() * mostUnitsPerUnit, {});
    auto* const start = result.data();
    auto* end = start;
    while (!text.empty())
        end = put(end, takeCodePoint(text));
    result.resize(static_cast<std::size_t>(end - start));
    return result;
}

} // namespace

std::string toUtf8(StringView text) {
    return recode<std::string>(text, kMostBytesPerUnit);
}

String fromUtf8(std::string_view bytes) {
    return recode<String>(bytes, 1);
}

std::filesystem::path toPath(StringView text) {
    return toUtf8(text);
}

String fromPath(const std::filesystem::path& path) {
    return fromUtf8(path.string());
}

String toString(std::int64_t number) {
    return fromUtf8(std::to_string(number));
}

std::optional<std::int64_t> parseInteger(StringView text) {
    const std::string digits = toUtf8(text);
    const char* const end = digits.data() + digits.size();
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Overflow and empty text set `error`, while "12 " stops before `end`; each gives nothing. A
    // leading '-' is accepted, a leading '+' or blank is not.
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

String toLower(StringView text) {
    String lower(text);
    for (char16_t& c : lower)
        c = toLower(c);
    return lower;
}

std::size_t HashIgnoringCase::operator()(StringView text) const noexcept {
    std::size_t hash = 0;
    // Folds with the same `toLower` as `equalsIgnoringCase`, as texts that compare equal must hash
    // alike.
    for (const char16_t c : text)
        hash = hash * 31 + toLower(c);
    return hash;
}

StringView trimmed(StringView text) {
    constexpr StringView blanks = u" \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For a text of blanks alone nothing is left by now; the search returns `npos`, and adding 1
    // wraps it to 0.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

String replaceAll(StringView text, StringView from, StringView to) {
    String result;
    for (std::size_t at = text.find(from); at != StringView::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // Goes on behind the match, so `to` is never searched itself: "a" to "aa" ends. An empty
        // `from` would match at 0 without end.
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace qv
