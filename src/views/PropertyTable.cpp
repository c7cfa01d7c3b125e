/*
 * Moves properties between the objects and the data manager of an inspector or a file. The writers
 * emit a name, a value and a label; the readers look the name up in a table and apply the row that
 * fits. Layout options go through the tailor, where a value is addressed by the place of its name
 * among the tailor's options. What write converts for a port style or a switch, read has to
 * convert back.
 */
#include "views/PropertyTable.h"

#include "model/objects/QVEObject.h"
#include "platform/CDC.h"
#include "toolkit/graph/QVGraphObject.h"
#include "toolkit/graph/QVTailors.h"

#include <cassert>

namespace qv {

namespace {

// A side can't be entered as zero or less.
constexpr ValueRange kSideRange{1, 99999};
/// How far the codes of the port styles, but for "none", lie beyond their places in the list of choices.
constexpr LONG kPortStyleShift = 2;

void writeSide(QVEDataManager& manager, StringView name, LONG length, StringId label, bool editable) {
    if (editable)
        writeLong(manager, name, length, label, kSideRange);
    else
        manager.writeReadOnlyLong(name, length, label);
}

// The place found here is the index that the tailor's values are read and set by. The name must be
// one of the tailor's options, in any case of letters.
std::size_t indexIn(const QVTailor& tailor, StringView name) {
    const auto options = tailor.options();
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const auto& option) { return equalsIgnoringCase(option.name, name); });
    assert(found != options.end());
    return static_cast<std::size_t>(found - options.begin());
}

} // namespace

void writeLong(QVEDataManager& manager, StringView name, LONG value, StringId label, ValueRange range) {
    manager.writeLong(name, value, label, range.minimum, range.maximum);
}

void writeTrueOrFalse(QVEDataManager& manager, StringView name, bool value, StringId label) {
    manager.writeReadOnlyString(name, loadString(value ? StringId::TrueValue : StringId::FalseValue), label);
}

void writeName(QVEDataManager& manager, StringView name) {
    manager.writeString(u"name", name, StringId::Name, true);
}

// A view that passes another key for the URL must read that key itself, since readToolTipOrUrl
// knows only "url".
void writeToolTipAndUrl(QVEDataManager& manager, const QVEObject& object, StringView urlKey) {
    manager.writeString(u"toolTipText", object.toolTipText(), StringId::ToolTip, true);
    manager.writeString(urlKey, object.url(), StringId::Url, true);
}

bool readToolTipOrUrl(QVEObject* object, const QVEData& data) {
    // Both rows take text only, so a value of the right name but another type leaves the object as
    // it was and gives false.
    static constexpr PropertyReader<QVEObject> readers[] = {
        {u"toolTipText", [](auto& target, auto& value) { target.toolTipText(value.stringValue()); },
         QVCOM::QVDataTypeEnum::Text},
        {u"url", [](auto& target, auto& value) { target.url(value.stringValue()); }, QVCOM::QVDataTypeEnum::Text},
    };
    if (!readByTable(readers, object, data))
        return false;
    object->drawingObject().invalidate();
    return true;
}

// The position is that of the centre, not of a corner: a box from 10 to 30 across has width 20 and
// x 20.
void writeBox(QVEDataManager& manager, const QVRect& box, bool widthEditable, bool heightEditable) {
    writeSide(manager, u"width", box.width(), StringId::Width, widthEditable);
    writeSide(manager, u"height", box.height(), StringId::Height, heightEditable);
    writeLong(manager, u"x", box.center().x, StringId::XCenter, kCoordinateRange);
    writeLong(manager, u"y", box.center().y, StringId::YCenter, kCoordinateRange);
}

// The sample is placed relative to the corner of the rectangle: with left 100 and top 50 the line
// runs from (103, 58) to (168, 58).
void drawLineSample(CDC& dc, const RECT& rect, int width) {
    constexpr RECT sample{3, 8, 68, 8};
    const RECT placed = sample.translated(rect.left, rect.top);
    const ScopedTools tools(dc, CPen{dc.textColor(), width});
    dc.line(placed.topLeft(), {placed.right, placed.bottom});
}

void LayoutOption::write(QVEDataManager& manager, const QVTailor& tailor) const {
    const LONG value = tailor.value(indexIn(tailor, name));
    switch (kind) {
    case Kind::Number: return writeLong(manager, name, value, label, range);
    case Kind::ReadOnlyNumber: return manager.writeReadOnlyLong(name, value, label);
    case Kind::Switch: return manager.writeBool(name, value != 0, label);
    case Kind::ReadOnlySwitch: return writeTrueOrFalse(manager, name, value != 0, label);
    case Kind::Choice: return manager.writeChoice(name, value, label, choices);
    // A stored 3 is shown as choice 1, while 0 stays 0.
    case Kind::PortStyle: return manager.writeChoice(name, value > 0 ? value - kPortStyleShift : value, label, choices);
    }
}

// The inverse of write: a port style chosen as 1 is stored as 3, and 0 stays 0. The sum saturates,
// so a huge value can't wrap round. Read-only kinds have no case here, because findLayoutOption
// never returns them.
void LayoutOption::read(QVTailor& tailor, const QVEData& data) const {
    LONG value = data.integerValue();
    if (kind == Kind::Switch)
        value = data.boolValue() ? 1 : 0;
    else if (kind == Kind::PortStyle && value > 0)
        value = saturatedSum(value, kPortStyleShift);
    tailor.value(indexIn(tailor, name), value);
}

// A value named after a read-only option finds nothing, just like an unknown name. The pointer
// leads into the caller's table and lasts no longer than that.
const LayoutOption* findLayoutOption(std::span<const LayoutOption> options, const QVEData& data) {
    const auto found = std::find_if(options.begin(), options.end(), [&](const LayoutOption& option) {
        return !option.isReadOnly() && data.nameIs(option.name);
    });
    return found != options.end() ? &*found : nullptr;
}

} // namespace qv
