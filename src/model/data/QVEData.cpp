/*
 * Reads, prints and compares a value whose type is the index of the variant's alternative. The
 * getters ask for the alternative they need and fall back to 0, empty or null, so `text` and the
 * comparison can call them without checks of their own.
 */
#include "model/data/QVEData.h"

#include "res/StringTable.h"

#include <array>
#include <charconv>
#include <limits>

namespace qv {
namespace {

/// Independent of the locale.
template <class Number, class... Format>
String formatted(Number number, Format... format) {
    // Room for the longest fixed output: a sign, 309 digits, the point and three decimals make 314
    // characters, and the array has 324.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 16> digits{};
    return String(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number, format...).ptr);
}

String faceNameOf(const QVEFontHolder* font) {
    return font ? String(font->logFont().faceName()) : String();
}

} // namespace

LONG QVEData::integerValue() const {
    if (const auto* value = valueIf<bool>())
        return *value ? 1 : 0;
    // The cast in `colorValue` turns this number back into the same colour.
    if (const auto* color = valueIf<COLORREF>())
        return static_cast<LONG>(*color);
    const auto* value = valueIf<LONG>();
    return value ? *value : 0;
}

// Does not convert: an Integer item of 5 reads as 0 here.
double QVEData::realValue() const {
    const auto* value = valueIf<double>();
    return value ? *value : 0;
}

// The view points into the item, and ends with the next setter call or with the item itself.
StringView QVEData::stringValue() const {
    const auto* value = valueIf<String>();
    return value ? StringView(*value) : StringView();
}

QVEFontHolder* QVEData::fontValue() const {
    const auto* font = valueIf<Ref<QVEFontHolder>>();
    return font ? font->get() : nullptr;
}

// Gives no reference away; a caller that keeps the holder longer than the item's value must take
// its own.
QVEFontHolder* QVEData::fontDataHolder() const {
    const auto* data = valueIf<QVEFontData>();
    return data ? data->holder.get() : nullptr;
}

COLORREF QVEData::fontDataColor() const {
    const auto* data = valueIf<QVEFontData>();
    return data ? data->color : 0;
}

String QVEData::text() const {
    switch (dataType()) {
    case QVCOM::QVDataTypeEnum::Integer: return toString(integerValue());
    // Always three decimals: 12.5 becomes "12.500".
    case QVCOM::QVDataTypeEnum::Real: return formatted(realValue(), std::chars_format::fixed, 3);
    case QVCOM::QVDataTypeEnum::Text: return String(stringValue());
    case QVCOM::QVDataTypeEnum::Boolean:
        return String(loadString(boolValue() ? StringId::TrueValue : StringId::FalseValue));
    case QVCOM::QVDataTypeEnum::FontAndColor: return faceNameOf(fontDataHolder());
    // Base 16 gives lowercase digits without leading zeros, so 255 becomes "0xff".
    case QVCOM::QVDataTypeEnum::Color: return u"0x" + formatted(colorValue(), 16);
    case QVCOM::QVDataTypeEnum::Font: return faceNameOf(fontValue());
    case QVCOM::QVDataTypeEnum::None: break;
    }
    return {};
}

bool QVEData::operator==(const QVEData& other) const {
    // The type must be compared first, because an Integer 1 and a Boolean true both read as 1.
    // Font holders are compared by address below, so two holders of the same face differ.
    if (dataType() != other.dataType() || dataType() == QVCOM::QVDataTypeEnum::None)
        return false;
    // Of these getters, those for other types answer the same for both items.
    return integerValue() == other.integerValue() && realValue() == other.realValue() &&
           stringValue() == other.stringValue() && fontValue() == other.fontValue() &&
           fontDataHolder() == other.fontDataHolder();
}

} // namespace qv
