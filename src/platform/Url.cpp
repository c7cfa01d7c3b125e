#include "platform/Url.h"

#include <algorithm>
#include <array>

namespace qv {
namespace {

/// Spaces and the C0 control characters, which a browser trims from the ends of a URL.
constexpr bool isTrimmedAtEnds(char16_t c) {
    return c <= u' ';
}

/// Tabs and line breaks, which a browser drops wherever they are.
constexpr bool isDroppedAnywhere(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
}

/// Control characters that a browser may drop or read in ways of its own, so that a URL holding one is not followed.
constexpr bool isControl(char16_t c) {
    constexpr char16_t kDelete = 0x7F;
    return c < u' ' || c == kDelete;
}

constexpr bool isAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

constexpr bool isSchemeCharacter(char16_t c) {
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

constexpr std::array<StringView, 4> kWebOrMailSchemes{u"http", u"https", u"ftp", u"mailto"};

} // namespace

String normalizedUrl(StringView url) {
    const auto first = std::find_if_not(url.begin(), url.end(), isTrimmedAtEnds);
    const auto last = std::find_if_not(url.rbegin(), std::make_reverse_iterator(first), isTrimmedAtEnds).base();
    String normalized;
    std::copy_if(first, last, std::back_inserter(normalized), [](char16_t c) { return !isDroppedAnywhere(c); });
    return normalized;
}

String urlScheme(StringView url) {
    const String normalized = normalizedUrl(url);
    const std::size_t colon = normalized.find(u':');
    if (colon == String::npos || colon == 0 || !isAsciiLetter(normalized.front()))
        return {};
    const StringView scheme = StringView(normalized).substr(0, colon);
    if (!std::all_of(scheme.begin(), scheme.end(), isSchemeCharacter))
        return {};
    return toLower(scheme);
}

bool isWebOrMailScheme(StringView scheme) {
    return std::any_of(kWebOrMailSchemes.begin(), kWebOrMailSchemes.end(),
                       [scheme](StringView known) { return equalsIgnoringCase(scheme, known); });
}

String completedUrl(StringView url) {
    const std::size_t colon = url.find(u':');
    const bool namesScheme = colon != StringView::npos && colon < url.find(u'.');
    return namesScheme ? String(url) : u"http://" + String(url);
}

bool isFollowableUrl(StringView url) {
    const String normalized = normalizedUrl(url);
    if (std::any_of(normalized.begin(), normalized.end(), isControl))
        return false;
    const String scheme = urlScheme(normalized);
    return scheme.empty() || isWebOrMailScheme(scheme);
}

} // namespace qv
