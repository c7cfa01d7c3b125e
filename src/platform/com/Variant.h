#pragma once

// The value of any type that late-bound calls pass.

#include "platform/com/Bstr.h"
#include "platform/com/Unknown.h"

namespace qv {

struct IDispatch;

constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000A);

/// A 16-bit flag. Clients pass other values than these two, and all but 0 count as true.
enum VARIANT_BOOL : std::int16_t { VARIANT_FALSE = 0, VARIANT_TRUE = -1 };

constexpr bool variantBoolToBool(VARIANT_BOOL flag) {
    return flag != VARIANT_FALSE;
}
constexpr VARIANT_BOOL boolToVariantBool(bool flag) {
    return flag ? VARIANT_TRUE : VARIANT_FALSE;
}

/// A fixed-point number.
struct CY {
    static constexpr std::int64_t kOne = 10000;

    /// In ten-thousandths.
    std::int64_t int64;

    friend constexpr bool operator==(CY, CY) = default;
};

using VARTYPE = WORD;
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_R8 = 5;
constexpr VARTYPE VT_CY = 6;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_DISPATCH = 9;
constexpr VARTYPE VT_BOOL = 11;
/// Only together with `VT_BYREF`.
constexpr VARTYPE VT_VARIANT = 12;
constexpr VARTYPE VT_UNKNOWN = 13;
constexpr VARTYPE VT_UI4 = 19;
/// Added to a type: `byref` points to a value of that type, which the variant does not own.
constexpr VARTYPE VT_BYREF = 0x4000;

/// A tagged value. It owns its string or its reference until `VariantClear`; `Variant` sees to that.
struct VARIANT {
    VARTYPE vt = VT_EMPTY;
    union {
        CY cyVal = {0};
        std::int16_t iVal;
        LONG lVal;
        ULONG ulVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        void* byref;
    };
};

/// Frees what the variant owns, and leaves it empty.
void VariantClear(VARIANT* variant);
void VariantCopy(VARIANT* target, const VARIANT* source);

/// Converts the source, or the value that it refers to; the target may be the source, and is untouched on a failure.
///
/// Numbers, flags and strings convert to each other, fractions rounding to even. `VT_UI4` and `VT_I4` convert by
/// keeping their bits, as colours need. Empty converts to 0, the empty string or no object, and no object to the empty
/// string.
HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, VARTYPE type);

/// A `VARIANT` that copies and clears itself. It adds no data, so an array of them is an array of arguments.
class Variant : public VARIANT {
public:
    Variant() = default;
    Variant(bool value);
    Variant(std::int16_t value);
    Variant(LONG value);
    Variant(ULONG value);
    Variant(double value);
    Variant(CY value);
    Variant(StringView text);
    Variant(const OLECHAR* text) : Variant(StringView(text)) {}
    /// These add a reference. Null is "Nothing".
    Variant(IUnknown* object);
    Variant(IDispatch* object);
    Variant(std::nullptr_t) : Variant(static_cast<IDispatch*>(nullptr)) {}
    /// No other pointer may pass for a flag.
    Variant(const void*) = delete;

    // VariantCopy fills an empty variant.
    Variant(const Variant& other) : VARIANT() { VariantCopy(this, &other); } // NOLINT(bugprone-copy-constructor-init)
    Variant(Variant&& other) noexcept : VARIANT(other.detach()) {}
    Variant& operator=(Variant other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }
    ~Variant() { VariantClear(this); }

    /// An argument through which a call can change `target`.
    static Variant referenceTo(VARIANT& target);

    /// Hands what it owns to the caller, and becomes empty.
    [[nodiscard]] VARIANT detach() { return std::exchange<VARIANT>(*this, {}); }
};

} // namespace qv
