#pragma once

#include "platform/String.h"

namespace qv {

/// Names a class that a factory can make: "ProgID#ClassName", or the bare class name. It only views its texts.
struct DescriptionString {
    static constexpr char16_t kSeparator = u'#';

    /// Splits at the first separator.
    static constexpr DescriptionString parse(StringView text) {
        const std::size_t separator = text.find(kSeparator);
        if (separator == StringView::npos)
            return {{}, text, false};
        return {text.substr(0, separator), text.substr(separator + 1), true};
    }

    String text() const { return hasProgID ? String(progID) + kSeparator + String(className) : String(className); }

    StringView progID;
    StringView className;
    bool hasProgID = !progID.empty();
};

} // namespace qv
