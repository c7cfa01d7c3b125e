#pragma once

#include "model/resources/QVEFontHolder.h"
#include "platform/String.h"
#include "platform/Types.h"
#include "toolkit/util/QVCounted.h"
#include "toolkit/util/Ref.h"

#include <variant>

namespace qv {

namespace QVCOM {
enum class QVDataTypeEnum {
    None = 0,
    Integer = 1,
    Real = 2,
    Text = 3,
    Boolean = 4,
    FontAndColor = 5,
    Color = 6,
    Font = 7
};
} // namespace QVCOM

/// The value of a font-and-colour item.
struct QVEFontData {
    Ref<QVEFontHolder> holder;
    COLORREF color = 0;
};

/// One named value on its way into a view's `readProperty`, from a graph file or a property inspector.
class QVEData : public QVCounted {
public:
    explicit QVEData(StringView name = {}) : m_name(name) {}
    QVEData(StringView name, LONG value) : m_name(name), m_value(value) {}
    QVEData(StringView name, double value) : m_name(name), m_value(value) {}
    QVEData(StringView name, StringView value) : m_name(name), m_value(String(value)) {}
    QVEData(StringView name, const char16_t* value) : QVEData(name, value ? StringView(value) : StringView()) {}
    QVEData(StringView name, bool value) : m_name(name), m_value(value) {}
    QVEData(StringView name, COLORREF color) : m_name(name), m_value(color) {}
    QVEData(StringView name, QVEFontHolder* font) : m_name(name) { fontValue(font); }
    QVEData(StringView name, QVEFontHolder* font, COLORREF color) : m_name(name) { fontData(font, color); }

    const String& name() const { return m_name; }
    /// Compares without regard to case.
    bool nameIs(StringView name) const { return equalsIgnoringCase(m_name, name); }
    QVCOM::QVDataTypeEnum dataType() const { return static_cast<QVCOM::QVDataTypeEnum>(m_value.index()); }

    /// Integer, bool and colour items read as one another. Otherwise a getter answers 0, empty or null for an item of
    /// another type.
    LONG integerValue() const;
    bool boolValue() const { return integerValue() != 0; }
    COLORREF colorValue() const { return static_cast<COLORREF>(integerValue()); }
    double realValue() const;
    StringView stringValue() const;
    QVEFontHolder* fontValue() const;
    QVEFontHolder* fontDataHolder() const;
    COLORREF fontDataColor() const;

    /// Each setter also changes the item's type.
    void integerValue(LONG value) { m_value = value; }
    void boolValue(bool value) { m_value = value; }
    void colorValue(COLORREF color) { m_value = color; }
    void realValue(double value) { m_value = value; }
    void stringValue(StringView value) { m_value = String(value); }
    void fontValue(QVEFontHolder* font) { m_value = Ref<QVEFontHolder>(font); }
    void fontData(QVEFontHolder* font, COLORREF color) { m_value = QVEFontData{Ref<QVEFontHolder>(font), color}; }

    /// The value as an inspector would show it.
    String text() const;

    /// Compares type and value, not the names. Items without a value are never equal, and the colour of a
    /// font-and-colour item does not count.
    bool operator==(const QVEData& other) const;

private:
    /// The alternatives stand in the order of `QVCOM::QVDataTypeEnum`.
    using Value = std::variant<std::monostate, LONG, double, String, bool, QVEFontData, COLORREF, Ref<QVEFontHolder>>;

    template <class T>
    const T* valueIf() const {
        return std::get_if<T>(&m_value);
    }

    String m_name;
    Value m_value;
};

} // namespace qv
