/*
 * Copies, frees and converts variants. A conversion first follows a reference to a borrowed value,
 * then builds the new value in a separate Variant, going through double for numbers, and last
 * moves it into the target. VariantClear, VariantCopy and VariantChangeType change their target
 * through replace, which takes over ownership of the value it is given and frees the one that was
 * there.
 */
#include "platform/com/Variant.h"

#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace qv {
namespace {

// A Variant must add no data of its own, so that an array of them can be passed where an array of
// VARIANT is expected, as for the arguments in DISPPARAMS.
static_assert(sizeof(Variant) == sizeof(VARIANT));

constexpr StringView kTrue = u"True";
constexpr StringView kFalse = u"False";

bool holdsObject(const VARIANT& value) {
    return value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH;
}

IUnknown* objectOf(const VARIANT& value) {
    return value.vt == VT_DISPATCH ? value.pdispVal : value.vt == VT_UNKNOWN ? value.punkVal : nullptr;
}

/// The value itself, or the one that it refers to; owning nothing. Absent when a reference leads to no value.
std::optional<VARIANT> dereferenced(const VARIANT& source) {
    // A reference to a variant is followed once, and a typed reference found inside it once more.
    // A second VT_VARIANT reference ends in the default case below and yields no value.
    const bool refersToVariant = source.vt == (VT_BYREF | VT_VARIANT) && source.byref;
    VARIANT value = refersToVariant ? *static_cast<const VARIANT*>(source.byref) : source;
    if (!(value.vt & VT_BYREF))
        return value;
    const void* const place = value.byref;
    if (!place)
        return std::nullopt;
    value.vt &= ~VT_BYREF;
    switch (value.vt) {
    case VT_I2: value.iVal = *static_cast<const std::int16_t*>(place); break;
    case VT_I4: value.lVal = *static_cast<const LONG*>(place); break;
    case VT_UI4: value.ulVal = *static_cast<const ULONG*>(place); break;
    case VT_R8: value.dblVal = *static_cast<const double*>(place); break;
    case VT_CY: value.cyVal = *static_cast<const CY*>(place); break;
    case VT_BOOL: value.boolVal = *static_cast<const VARIANT_BOOL*>(place); break;
    case VT_BSTR: value.bstrVal = *static_cast<const BSTR*>(place); break;
    case VT_UNKNOWN: value.punkVal = *static_cast<IUnknown* const*>(place); break;
    case VT_DISPATCH: value.pdispVal = *static_cast<IDispatch* const*>(place); break;
    default: return std::nullopt;
    }
    return value;
}

// The whole text must be a number: "12" parses, while "12x", an empty text and "inf" do not. The
// form does not depend on the locale. "True" counts as -1, the value of VARIANT_TRUE.
std::optional<double> parseNumber(StringView text) {
    if (equalsIgnoringCase(text, kTrue))
        return VARIANT_TRUE;
    if (equalsIgnoringCase(text, kFalse))
        return VARIANT_FALSE;
    const std::string digits = toUtf8(text);
    const char* const end = digits.data() + digits.size();
    double number = 0;
    const std::from_chars_result parsed = std::from_chars(digits.data(), end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<double> numberOf(const VARIANT& value) {
    switch (value.vt) {
    case VT_EMPTY: return 0;
    case VT_I2: return value.iVal;
    case VT_I4: return value.lVal;
    case VT_UI4: return value.ulVal;
    case VT_R8: return value.dblVal;
    case VT_CY: return static_cast<double>(value.cyVal.int64) / CY::kOne;
    case VT_BOOL: return boolToVariantBool(variantBoolToBool(value.boolVal));
    case VT_BSTR: return parseNumber(trimmed(fromBstr(value.bstrVal)));
    default: return std::nullopt;
    }
}

template <class Integer>
HRESULT roundInto(Integer& target, double number) {
    // Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double whole = std::nearbyint(number);
    // The limit is a power of two and therefore exact as a double, which the largest 64-bit
    // integer is not. For 16 bits it is 32768, so 32767.4 fits and 32767.5, rounded to 32768,
    // overflows.
    const double limit = std::ldexp(1.0, std::numeric_limits<Integer>::digits);
    // Written as a negated range check so that NaN, which fails every comparison, is refused
    // before the cast.
    if (!(whole >= (std::is_signed_v<Integer> ? -limit : 0) && whole < limit))
        return DISP_E_OVERFLOW;
    target = static_cast<Integer>(whole);
    return S_OK;
}

HRESULT convertToNumber(Variant& result, const VARIANT& value, VARTYPE type) {
    std::optional<double> number = numberOf(value);
    if (!number)
        return DISP_E_TYPEMISMATCH;
    // Between the two 32-bit types the bits are kept and not the value: 4294967295 becomes -1 and
    // the reverse, where roundInto would report an overflow.
    if (value.vt == VT_UI4 && type == VT_I4)
        number = static_cast<LONG>(value.ulVal);
    if (value.vt == VT_I4 && type == VT_UI4)
        number = static_cast<ULONG>(value.lVal);

    result.vt = type;
    switch (type) {
    case VT_I2: return roundInto(result.iVal, *number);
    case VT_I4: return roundInto(result.lVal, *number);
    case VT_UI4: return roundInto(result.ulVal, *number);
    case VT_CY: return roundInto(result.cyVal.int64, *number * CY::kOne);
    case VT_R8: result.dblVal = *number; return S_OK;
    case VT_BOOL: result.boolVal = boolToVariantBool(*number != 0); return S_OK;
    default: return DISP_E_TYPEMISMATCH;
    }
}

String formatNumber(double number) {
    // Whole numbers in the range of LONG are written as integers, because to_chars picks the
    // shortest form and would turn 100000 into "1e+05".
    if (const LONG whole = truncateToLong(number); whole == number)
        return toString(whole);
    std::array<char, 32> digits{};
    // The last element is held back so that the zero-filled array stays terminated.
    std::to_chars(digits.begin(), digits.end() - 1, number);
    return fromUtf8(digits.data());
}

HRESULT convertToString(Variant& result, const VARIANT& value) {
    // Empty and a null object both become an empty string; any other object is a type mismatch, as
    // numberOf has no number for it. Booleans are handled before numberOf, which would make "-1"
    // of True.
    if (value.vt == VT_EMPTY || (holdsObject(value) && !objectOf(value)))
        result = StringView();
    else if (value.vt == VT_BOOL)
        result = variantBoolToBool(value.boolVal) ? kTrue : kFalse;
    else if (const std::optional<double> number = numberOf(value))
        result = StringView(formatNumber(*number));
    else
        return DISP_E_TYPEMISMATCH;
    return S_OK;
}

HRESULT convertToObject(Variant& result, const VARIANT& value, VARTYPE type) {
    if (value.vt != VT_EMPTY && !holdsObject(value))
        return DISP_E_TYPEMISMATCH;
    IUnknown* const object = objectOf(value);
    if (type == VT_UNKNOWN)
        result = object;
    else
        result = queryInterface<IDispatch>(object).get();
    // A null result is right when there was no object to begin with, but a mismatch when a real
    // object does not offer IDispatch.
    return object && !objectOf(result) ? DISP_E_TYPEMISMATCH : S_OK;
}

HRESULT convert(Variant& result, const VARIANT& value, VARTYPE type) {
    // Equal types are copied directly. This spares a large currency amount the detour through
    // double, which would lose its last digits.
    if (type == value.vt) {
        VariantCopy(&result, &value);
        return S_OK;
    }
    if (type == VT_UNKNOWN || type == VT_DISPATCH)
        return convertToObject(result, value, type);
    return type == VT_BSTR ? convertToString(result, value) : convertToNumber(result, value, type);
}

/// The old value goes last, since a release can run any code.
void replace(VARIANT& target, const VARIANT& value) {
    const VARIANT old = std::exchange(target, value);
    if (old.vt == VT_BSTR)
        SysFreeString(old.bstrVal);
    else if (IUnknown* const object = objectOf(old))
        object->Release();
}

} // namespace

void VariantClear(VARIANT* variant) {
    replace(*variant, {});
}

void VariantCopy(VARIANT* target, const VARIANT* source) {
    // The copy is complete before the target is touched, so target and source may be the same
    // variant. Text is duplicated by its length, which keeps embedded zeros; a VT_BYREF value is
    // copied as the bare pointer.
    VARIANT copy = *source;
    if (copy.vt == VT_BSTR && copy.bstrVal)
        copy.bstrVal = SysAllocStringLen(copy.bstrVal, SysStringLen(copy.bstrVal));
    else if (IUnknown* const object = objectOf(copy))
        object->AddRef();
    replace(*target, copy);
}

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, VARTYPE type) {
    const std::optional<VARIANT> value = dereferenced(*source);
    Variant result;
    const HRESULT status = value ? convert(result, *value, type) : DISP_E_TYPEMISMATCH;
    // On failure the target keeps its old value. On success detach hands the contents over, so
    // that result does not free them as well; target may be source.
    if (SUCCEEDED(status))
        replace(*target, result.detach());
    return status;
}

Variant::Variant(bool value) {
    vt = VT_BOOL;
    boolVal = boolToVariantBool(value);
}

Variant::Variant(std::int16_t value) {
    vt = VT_I2;
    iVal = value;
}

Variant::Variant(LONG value) {
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(ULONG value) {
    vt = VT_UI4;
    ulVal = value;
}

Variant::Variant(double value) {
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(CY value) {
    vt = VT_CY;
    cyVal = value;
}

Variant::Variant(StringView text) {
    vt = VT_BSTR;
    bstrVal = toBstr(text);
}

// Detaching the temporary ComPtr leaves its reference with the variant, which gives it up again
// when cleared.
Variant::Variant(IUnknown* object) {
    vt = VT_UNKNOWN;
    punkVal = ComPtr(object).detach();
}

Variant::Variant(IDispatch* object) {
    vt = VT_DISPATCH;
    pdispVal = ComPtr(object).detach();
}

// Owns nothing: the target must outlive the reference, and clearing the reference leaves the
// target as it is, since its type matches neither a string nor an object.
Variant Variant::referenceTo(VARIANT& target) {
    Variant reference;
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.byref = &target;
    return reference;
}

} // namespace qv
