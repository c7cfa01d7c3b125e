#include "platform/com/Components.h"

#include "platform/Module.h"
#include "platform/Registry.h"

namespace qv {
namespace {

constexpr StringView kGuidPattern = u"{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
constexpr StringView kHexDigits = u"0123456789ABCDEF";
constexpr int kDigitBits = 4;
constexpr int kTopDigitShift = 64 - kDigitBits;

/// Shifts a digit in at the low end, and answers the one that drops out at the high end.
std::size_t shiftIn(GUID& guid, std::size_t digit) {
    const std::size_t dropped = guid.high >> kTopDigitShift;
    guid.high = guid.high << kDigitBits | guid.low >> kTopDigitShift;
    guid.low = guid.low << kDigitBits | digit;
    return dropped;
}

} // namespace

String toString(const GUID& guid) {
    GUID rest = guid;
    String text(kGuidPattern);
    for (char16_t& c : text) {
        if (c == u'x')
            c = kHexDigits[shiftIn(rest, 0)];
    }
    return text;
}

std::optional<GUID> parseGuid(StringView text) {
    const String digits = toLower(kHexDigits);
    GUID guid;
    for (const char16_t c : text) {
        if (const std::size_t digit = digits.find(toLower(c)); digit != String::npos)
            shiftIn(guid, digit);
    }
    return equalsIgnoringCase(toString(guid), text) ? std::optional(guid) : std::nullopt;
}

std::optional<CLSID> CLSIDFromProgID(StringView progID) {
    const std::optional<String> text = Registry::value({progID, kClassIDKey});
    return text ? parseGuid(*text) : std::nullopt;
}

HRESULT CoCreateInstance(const CLSID& classID, const IID& iid, void** object) {
    *object = nullptr;
    const std::optional<String> server = Registry::value({kClassIDKey, toString(classID), kInprocServerKey});
    if (!server)
        return REGDB_E_CLASSNOTREG;
    Module library(toPath(*server));
    auto* const getClassObject = library.function<GetClassObjectFunction>("DllGetClassObject");
    if (!getClassObject)
        return CO_E_DLLNOTFOUND;

    void* found = nullptr;
    if (const HRESULT status = getClassObject(classID, kIID<IClassFactory>, &found); FAILED(status) || !found)
        return FAILED(status) ? status : E_FAIL;
    const auto classObject = ComPtr<IClassFactory>::adopt(static_cast<IClassFactory*>(found));
    const HRESULT status = classObject->CreateInstance(nullptr, iid, object);
    if (SUCCEEDED(status))
        library.pin();
    return status;
}

} // namespace qv
