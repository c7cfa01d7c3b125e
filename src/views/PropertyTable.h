#pragma once

// What the built-in views describe their properties with.

#include "model/data/QVEData.h"
#include "model/data/QVEDataManager.h"
#include "toolkit/graph/QVGraphTypes.h"

#include <limits>

namespace qv {

class QVEObject;
class QVTailor;

/// The values that an inspector lets the user enter.
struct ValueRange {
    LONG minimum = std::numeric_limits<LONG>::min();
    LONG maximum = std::numeric_limits<LONG>::max();
};

constexpr ValueRange kCoordinateRange{-999999, 999999};

/// A row of the table by which a view reads its properties into a `Target`: itself, or its owner.
template <class Target>
struct PropertyReader {
    StringView name;
    void (*apply)(Target& target, const QVEData& data);
    /// The one type of value that the row takes; `None` takes any.
    QVCOM::QVDataTypeEnum type = QVCOM::QVDataTypeEnum::None;
};

/// Applies the first row that takes the value; false when none does, or there is no target.
template <class Target, std::size_t count>
bool readByTable(const PropertyReader<Target> (&table)[count], Target* target, const QVEData& data) {
    for (const PropertyReader<Target>& row : table) {
        if (target && data.nameIs(row.name) &&
            (row.type == QVCOM::QVDataTypeEnum::None || row.type == data.dataType())) {
            row.apply(*target, data);
            return true;
        }
    }
    return false;
}

/// Takes a font, a colour, or both, for the name of a node or label view.
template <class View>
void readNameFont(View& view, const QVEData& data) {
    if (data.dataType() == QVCOM::QVDataTypeEnum::FontAndColor) {
        view.nameFont(data.fontDataHolder());
        view.nameColor(data.fontDataColor());
    } else if (data.dataType() == QVCOM::QVDataTypeEnum::Font) {
        view.nameFont(data.fontValue());
    } else if (data.dataType() == QVCOM::QVDataTypeEnum::Color) {
        view.nameColor(data.colorValue());
    }
}

// What every kind of object shows in an inspector.

void writeLong(QVEDataManager& manager, StringView name, LONG value, StringId label, ValueRange range = {});
void writeTrueOrFalse(QVEDataManager& manager, StringView name, bool value, StringId label);
void writeName(QVEDataManager& manager, StringView name);
void writeToolTipAndUrl(QVEDataManager& manager, const QVEObject& object, StringView urlKey = u"url");
/// False for a value of any other name, and for a null object.
bool readToolTipOrUrl(QVEObject* object, const QVEData& data);

/// "width", "height", "x" and "y" of a node or a label. The view's flags say which sides can be edited.
void writeBox(QVEDataManager& manager, const QVRect& box, bool widthEditable, bool heightEditable);
template <class View>
void writeBox(QVEDataManager& manager, const QVRect& box, const View& view) {
    const bool oneSideOnly = view.editWidthOnly() != view.editHeightOnly();
    writeBox(manager, box, oneSideOnly ? view.editWidthOnly() : view.resizable(),
             oneSideOnly ? view.editHeightOnly() : view.resizable());
}

/// A sample of a line for a drawn choice.
void drawLineSample(CDC& dc, const RECT& rect, int width);

// Layout options.

/// A row of a view's table of layout options. Its name is that of the option in the tailor.
struct LayoutOption {
    enum class Kind { Number, ReadOnlyNumber, Switch, ReadOnlySwitch, Choice, PortStyle };

    QVELayoutStyle style;
    StringView name;
    StringId label;
    Kind kind;
    ValueRange range = {};
    QVEDataManager::Choices choices = {};

    void write(QVEDataManager& manager, const QVTailor& tailor) const;
    void read(QVTailor& tailor, const QVEData& data) const;
    bool isReadOnly() const { return kind == Kind::ReadOnlyNumber || kind == Kind::ReadOnlySwitch; }
};

/// Writes the options of one style of a node or an edge.
template <class Owner>
void writeLayoutOptions(QVEDataManager& manager, std::span<const LayoutOption> options, Owner& owner,
                        QVELayoutStyle style) {
    for (const LayoutOption& option : options) {
        if (option.style == style)
            option.write(manager, *owner.tailor(style));
    }
}

/// The option that a value can be read into; null when there is none.
const LayoutOption* findLayoutOption(std::span<const LayoutOption> options, const QVEData& data);

} // namespace qv
