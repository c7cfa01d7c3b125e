#pragma once

// The string that interfaces pass.

#include "platform/String.h"
#include "platform/Types.h"

#include <utility>

namespace qv {

using OLECHAR = char16_t;

/// A null-terminated text that also knows its length; null stands for the empty text. The caller keeps one that it
/// passes in, and frees one that it receives.
using BSTR = OLECHAR*;

BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(const OLECHAR* text);

/// A new string, never null.
BSTR toBstr(StringView text);
/// The text up to its first null character.
String fromBstr(const OLECHAR* text);

/// Owns a `BSTR`.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(StringView text) : m_text(toBstr(text)) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(m_text); }

    operator BSTR() const { return m_text; }
    String text() const { return fromBstr(m_text); }

    /// Becomes null and offers its place as an out argument.
    BSTR* put() {
        SysFreeString(std::exchange(m_text, nullptr));
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

} // namespace qv
