/*
 * Carries the properties of a label view, and of the label that owns it, to and from named data,
 * and takes appearance values from the fields of a model file. Reading looks a name up in tables
 * of small readers: the view's own first, then the label's, then the edge label's, with tool tip,
 * URL and the base class as fallbacks. Writing sends colours, font and fit to whatever the manager
 * writes, but the label's name, box and placement to an inspector only. The names that the writers
 * use must match those in the reader tables, or a written value no longer finds its reader.
 */
#include "model/Utilities.h"
#include "model/objects/QVELabel.h"
#include "platform/LogFont.h"
#include "toolkit/graph/QVLabel.h"
#include "views/PropertyTable.h"
#include "views/QVELabelView.h"
#include "views/ViewSupport.h"

#include <algorithm>
#include <charconv>

namespace qv {

namespace {

constexpr int kBorderWidthChoices = 4;
constexpr StringId kFitModes[] = {StringId::NoFit,
                                  StringId::TightFit,
                                  StringId::TightWidth,
                                  StringId::TightHeight,
                                  StringId::TightFitPreserveAspect,
                                  StringId::PreserveAspectRatio};
constexpr StringId kJustifications[] = {StringId::Left, StringId::Center, StringId::Right};
constexpr StringId kOrientations[] = {StringId::Inside, StringId::Outside};
constexpr StringId kAssociations[] = {StringId::Source, StringId::Center, StringId::Target, StringId::DontCare};
// Center has to stay last: `writePlacement` cuts off the last entry for labels that may not take
// that region.
constexpr StringId kRegions[] = {StringId::Above, StringId::Below,    StringId::Left,
                                 StringId::Right, StringId::DontCare, StringId::Center};

// Reading.

void readTransparent(QVELabelView& view, const QVEData& data) {
    // Transparency is held in the background colour itself, so the colour is fetched, altered and
    // set again; there is no separate flag to keep in step.
    COLORREF color = view.backgroundColor();
    if (data.boolValue())
        makeTransparent(color);
    else
        makeOpaque(color);
    view.backgroundColor(color);
}

// For a node label any number but Inside counts as Outside, while other labels get the number as
// it comes. The region Center does not go with Outside, so a label that ends up with both falls
// back to DontCare and is placed anew.
void readOrientation(QVLabel& label, const QVEData& data) {
    auto orientation = static_cast<QVCOM::QVLabelOrientationEnum>(data.integerValue());
    if (label.kind() == QVObjectKind::NodeLabel && orientation != QVCOM::QVLabelOrientationEnum::Inside)
        orientation = QVCOM::QVLabelOrientationEnum::Outside;
    label.orientation(orientation);
    // Asks the label and not the local value, so that the check rests on what the setter made of
    // it.
    if (label.region() == QVCOM::QVLabelRegionEnum::Center &&
        label.orientation() == QVCOM::QVLabelOrientationEnum::Outside) {
        label.region(QVCOM::QVLabelRegionEnum::DontCare);
        label.updatePosition();
    }
}

/// A region outside the list, negative ones too, changes nothing; the label is placed again all the same.
void readRegion(QVLabel& label, const QVEData& data) {
    label.region(static_cast<QVCOM::QVLabelRegionEnum>(data.integerValue()));
    label.updatePosition();
}

/// A point with one of its coordinates replaced by the value.
template <LONG QVPoint::*axis>
QVPoint with(QVPoint point, const QVEData& data) {
    point.*axis = data.integerValue();
    return point;
}

// The coordinates arrive as separate properties, so each one moves the centre along its own axis
// and keeps the other: a centre of (10, 20) that gets y = 35 goes to (10, 35).
template <LONG QVPoint::*axis>
void readCenter(QVLabel& label, const QVEData& data) {
    label.moveCenter(with<axis>(label.center(QVSpace::Local), data), QVSpace::Local);
}

template <LONG QVPoint::*axis>
void readOffset(QVLabel& label, const QVEData& data) {
    label.setAbsoluteOffset(with<axis>(label.absoluteOffset(), data));
}

// The reader table names the label type along with the axis. A label of another type fails the
// cast and keeps its offset.
template <class Label, LONG QVPoint::*axis>
void readPerMilOffset(QVLabel& label, const QVEData& data) {
    if (auto* boxLabel = dynamic_cast<Label*>(&label))
        boxLabel->setPerMilOffset(with<axis>(boxLabel->perMilOffset(), data));
}

constexpr PropertyReader<QVELabelView> kViewReaders[] = {
    {u"labelFont", readNameFont<QVELabelView>},
    {u"backgroundColor", [](auto& view, auto& data) { view.backgroundColor(data.colorValue()); }},
    {u"borderColor", [](auto& view, auto& data) { view.borderColor(data.colorValue()); }},
    {u"borderWidth", [](auto& view, auto& data) { view.borderWidth(data.integerValue()); }},
    {u"maxWidth", [](auto& view, auto& data) { view.maxWidth(data.integerValue()); }},
    {u"transparent", readTransparent},
    {u"fitToNameMode",
     [](auto& view, auto& data) { view.fitToNameMode(static_cast<QVCOM::QVNameFitModeEnum>(data.integerValue())); }},
    {u"horizontalJustification", [](auto& view, auto& data) { view.horizontalJustification(data.integerValue()); }},
};

/// Through a command, so that the displays hear of it.
void resize(QVLabel& label, QVTuple size) {
    // Negative sides count as zero: {-5, 30} becomes {0, 30}.
    size = {std::max(size.width, 0), std::max(size.height, 0)};
    // The size is set directly only when the label has no editor part or the command reports that
    // it did not resize.
    QVELabel* const editorLabel = editorPart(&label);
    if (!editorLabel || !resizeByCommand(*editorLabel, size))
        label.setSize(size);
}

constexpr PropertyReader<QVLabel> kLabelReaders[] = {
    {u"name", [](auto& label, auto& data) { label.name(data.stringValue()); }},
    {u"width",
     [](auto& label, auto& data) {
         // One side comes at a time, so the other is taken from the label's present size.
         resize(label, {data.integerValue(), label.size().height});
     }},
    {u"height",
     [](auto& label, auto& data) {
         resize(label, {label.size().width, data.integerValue()});
     }},
    {u"x", readCenter<&QVPoint::x>},
    {u"y", readCenter<&QVPoint::y>},
    {u"region", readRegion},
    {u"orientation", readOrientation},
    {u"absoluteOffsetX", readOffset<&QVPoint::x>},
    {u"absoluteOffsetY", readOffset<&QVPoint::y>},
    {u"nodePerMilOffsetX", readPerMilOffset<QVNodeLabel, &QVPoint::x>},
    {u"nodePerMilOffsetY", readPerMilOffset<QVNodeLabel, &QVPoint::y>},
    {u"graphPerMilOffsetX", readPerMilOffset<QVGraphLabel, &QVPoint::x>},
    {u"graphPerMilOffsetY", readPerMilOffset<QVGraphLabel, &QVPoint::y>},
};

// In a table of its own because these setters need a `QVEdgeLabel`; `readProperty` passes the
// result of a cast, which is null for other labels.
constexpr PropertyReader<QVEdgeLabel> kEdgeLabelReaders[] = {
    {u"perMilDistance", [](auto& label, auto& data) { label.setPerMilDistance(data.integerValue()); }},
    {u"association",
     [](auto& label, auto& data) {
         label.association(static_cast<QVCOM::QVLabelAssociationEnum>(data.integerValue()));
     }},
};

// Writing.

void writePoint(QVEDataManager& manager, const String& stem, QVPoint point, StringId xLabel, StringId yLabel) {
    // Stem and axis letter make up the property name: `absoluteOffset` gives `absoluteOffsetX` and
    // `absoluteOffsetY`, as spelled in `kLabelReaders`.
    writeLong(manager, stem + u'X', point.x, xLabel, kCoordinateRange);
    writeLong(manager, stem + u'Y', point.y, yLabel, kCoordinateRange);
}

// Orientation is written for node labels only, association and distance for edge labels only, and
// per mil offsets for every label that is not an edge label.
void writePlacement(QVEDataManager& manager, const QVLabel& label) {
    const bool onNode = label.kind() == QVObjectKind::NodeLabel;
    const auto* edgeLabel = dynamic_cast<const QVEdgeLabel*>(&label);
    if (onNode)
        manager.writeChoice(u"orientation", static_cast<int>(label.orientation()), StringId::Orientation,
                            kOrientations);
    if (edgeLabel)
        manager.writeChoice(u"association", static_cast<int>(edgeLabel->association()), StringId::Association,
                            kAssociations);

    // Center is on offer only to a node label that lies inside, in line with `readOrientation`.
    // For other labels `first` takes 5 of the 6 regions, which drops Center.
    const bool offersCenter = onNode && label.orientation() == QVCOM::QVLabelOrientationEnum::Inside;
    manager.writeChoice(u"region", static_cast<int>(label.region()), StringId::Region,
                        QVEDataManager::Choices(kRegions).first(std::size(kRegions) - (offersCenter ? 0 : 1)));
    writePoint(manager, u"absoluteOffset", label.absoluteOffset(), StringId::XAbsolute, StringId::YAbsolute);
    if (edgeLabel) {
        writeLong(manager, u"perMilDistance", edgeLabel->perMilDistance(), StringId::DistancePerMil, kCoordinateRange);
    } else {
        // The static cast relies on every label that is not an edge label being a `QVBoxLabel`, so
        // a kind that is neither needs a branch of its own. The stem has to suit the label's type,
        // since the readers cast to that type.
        writePoint(manager, onNode ? u"nodePerMilOffset" : u"graphPerMilOffset",
                   static_cast<const QVBoxLabel&>(label).perMilOffset(), StringId::XPerMil, StringId::YPerMil);
    }
    writeTrueOrFalse(manager, u"repositioned", label.repositioned(), StringId::Repositioned);
}

// Model files.

enum ModelFileField { BackgroundColorField = 1, NameColorField = 2, BorderWidthField = 3, FontNumberField = 4 };
// Model files mark "no fill" with another value than the view does; `readModelFileField` turns the
// first into the second.
constexpr COLORREF kNoFillInModelFiles = 0xFE000000;
constexpr COLORREF kNoFill = 0xFFFFFFFF;

/// The number that a field starts with.
template <class Number>
std::optional<Number> leadingNumber(StringView field, int base) {
    field = trimmed(field);
    // `std::from_chars` accepts no 0x prefix, even in base 16.
    if (base == 16 && equalsIgnoringCase(field.substr(0, 2), u"0x"))
        field.remove_prefix(2);
    const std::string digits = toUtf8(field);
    Number number = 0;
    // Text after the digits is ignored, so `12pt` gives 12 in base 10. An empty field, one that
    // does not start with a number, and a number too large for the type all give nothing.
    const bool parses = std::from_chars(digits.data(), digits.data() + digits.size(), number, base).ec == std::errc();
    return parses ? std::optional(number) : std::nullopt;
}

} // namespace

void QVELabelView::readProperty(const QVEData& data) {
    // The chain stops at the first reader that takes the property, so the base class sees only
    // what is left over.
    if (!readByTable(kViewReaders, this, data) && !readByTable(kLabelReaders, ownerLabel(), data) &&
        !readByTable(kEdgeLabelReaders, dynamic_cast<QVEdgeLabel*>(ownerLabel()), data) &&
        !readToolTipOrUrl(m_pOwner, data))
        QVEObjectView::readProperty(data);
}

void QVELabelView::writeProperties(QVEDataManager& manager) const {
    // Stays null unless an inspector is being written, which keeps the label's own data out of
    // every other target.
    const QVLabel* inspected = manager.isWritingInspector() ? ownerLabel() : nullptr;
    if (inspected) {
        writeName(manager, inspected->name());
        writeToolTipAndUrl(manager, *m_pOwner);
    }
    manager.writeFontAndColor(u"labelFont", m_pNameFont, m_nameColor, StringId::Font);
    manager.writeColor(u"backgroundColor", m_backgroundColor, StringId::BackgroundColor);
    // Derived from the background colour, which is written in any case, so only an inspector gets
    // it.
    if (manager.isWritingInspector())
        manager.writeBool(u"transparent", isTransparent(m_backgroundColor), StringId::Transparent);
    manager.writeColor(u"borderColor", m_borderColor, StringId::BorderColor);
    manager.writeDrawnChoice(u"borderWidth", m_borderWidth, StringId::BorderWidth, kBorderWidthChoices,
                             borderWidthPreview);
    if (manager.isWritingFile())
        writeLong(manager, u"maxWidth", m_maxWidth, StringId::MaxTextWidth);
    manager.writeChoice(u"fitToNameMode", static_cast<int>(m_fitMode), StringId::FitToName, kFitModes);
    manager.writeChoice(u"horizontalJustification", m_justification, StringId::TextJustification, kJustifications);
    if (inspected) {
        writeBox(manager, inspected->textRect(QVSpace::Local), *this);
        writePlacement(manager, *inspected);
    }
    QVEObjectView::writeProperties(manager);
}

// Font numbers count from 1: with three fonts, 1 picks `fonts[0]` and 3 picks `fonts[2]`, while 0
// and 4 are ignored.
void QVELabelView::readModelFileField(StringView text, int index, std::span<const LOGFONTW> fonts, QVEModelFile&) {
    // The text is parsed both ways before the index chooses: `10` is 16 as a colour and 10 as a
    // number. A field that does not parse, or whose index is not listed, leaves the view as it
    // was.
    const std::optional<COLORREF> color = leadingNumber<COLORREF>(text, 16);
    const std::optional<LONG> number = leadingNumber<LONG>(text, 10);
    if (index == BackgroundColorField && color)
        backgroundColor(*color == kNoFillInModelFiles ? kNoFill : *color);
    else if (index == NameColorField && color)
        nameColor(*color);
    else if (index == BorderWidthField && number)
        borderWidth(*number);
    else if (index == FontNumberField && number && *number >= 1 && *number <= std::ssize(fonts))
        nameFont(fonts[static_cast<std::size_t>(*number - 1)]);
}

// A width of zero or less draws nothing.
void QVELabelView::borderWidthPreview(CDC& dc, const RECT& rect, int width) {
    if (width > 0)
        drawLineSample(dc, rect, width);
}

} // namespace qv
