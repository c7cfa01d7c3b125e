#include "platform/com/Bstr.h"

#include <cstring>

namespace qv {
namespace {

/// The length lies in front of the text.
constexpr std::size_t kPrefixLength = sizeof(UINT) / sizeof(OLECHAR);

} // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
    auto* const block = new OLECHAR[kPrefixLength + length + 1]();
    std::memcpy(block, &length, sizeof length);
    if (text)
        std::copy_n(text, length, block + kPrefixLength);
    return block + kPrefixLength;
}

void SysFreeString(BSTR text) {
    if (text)
        delete[](text - kPrefixLength);
}

UINT SysStringLen(const OLECHAR* text) {
    UINT length = 0;
    if (text)
        std::memcpy(&length, text - kPrefixLength, sizeof length);
    return length;
}

BSTR toBstr(StringView text) {
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

String fromBstr(const OLECHAR* text) {
    return text ? String(text) : String();
}

} // namespace qv
