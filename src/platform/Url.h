#pragma once

// What a URL names, read as a browser reads it, and which URLs are safe to follow from a document.

#include "platform/String.h"

namespace qv {

/// The URL that a browser follows for this text: without the spaces and control characters at its ends, and without
/// its tabs and line breaks wherever they are.
String normalizedUrl(StringView url);

/// The scheme that a URL names, in small letters, as a browser reads it after `normalizedUrl`: a letter, then letters,
/// digits, '+', '-' and '.', up to the first colon. Empty for a relative URL, which names none.
String urlScheme(StringView url);

/// http, https, ftp and mailto: the schemes that show a page, fetch a file from a server or start a mail, and run
/// nothing on the reader's machine.
bool isWebOrMailScheme(StringView scheme);

/// With "http://" in front when the URL names no scheme by the document's rule: it has no colon, or its first colon
/// follows its first dot (a host with a port).
String completedUrl(StringView url);

/// Whether a URL from a document may be followed: it names a web or mail scheme, or none (a relative URL), and holds
/// no control character once normalized.
bool isFollowableUrl(StringView url);

} // namespace qv
