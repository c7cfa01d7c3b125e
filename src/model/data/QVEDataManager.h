#pragma once

#include "platform/String.h"
#include "platform/Types.h"
#include "res/StringTable.h"
#include "toolkit/util/QVCounted.h"

#include <functional>
#include <optional>
#include <span>

namespace qv {

class CDC;
class QVEFontHolder;

/// Where a view writes its properties: a graph file, or a host's property inspector. Each operation takes the name
/// under which `readProperty` gets the value back, the value, and the label that an inspector shows. An inspector
/// overrides the operations that it can show; the others ignore their property.
class QVEDataManager : public QVCounted {
public:
    using Choices = std::span<const StringId>;
    /// Draws one entry of a drawn choice into a device rectangle.
    using DrawChoice = void (*)(CDC& dc, const RECT& rect, int index);
    /// Lets the user edit a text in a dialog of the view's own; answers nothing when the user cancels.
    using EditCustomString = std::function<std::optional<String>(StringView current)>;

    /// For `writeFontAndColor`: the font has no colour.
    static constexpr COLORREF kNoColor = 0xFFFFFFFF;

    virtual void writeLong(StringView name, LONG value, StringId label, LONG minimum, LONG maximum) = 0;
    virtual void writeDouble(StringView name, double value, StringId label, double minimum, double maximum) = 0;
    virtual void writeString(StringView name, StringView value, StringId label, bool multiLine) = 0;
    virtual void writeCustomString(StringView name, StringView value, StringId label, int kind,
                                   const EditCustomString& edit);
    virtual void writeBool(StringView name, bool value, StringId label);
    virtual void writeColor(StringView name, COLORREF color, StringId label);
    virtual void writeFont(StringView name, QVEFontHolder* font, StringId label);
    virtual void writeFontAndColor(StringView name, QVEFontHolder* font, COLORREF color, StringId label);
    virtual void writeChoice(StringView name, int index, StringId label, Choices choices);
    virtual void writeDrawnChoice(StringView name, LONG index, StringId label, int count, DrawChoice draw);

    virtual void writeReadOnlyLong(StringView name, LONG value, StringId label);
    virtual void writeReadOnlyDouble(StringView name, double value, StringId label);
    virtual void writeReadOnlyString(StringView name, StringView value, StringId label);
    virtual void writeReadOnlyBool(StringView name, bool value, StringId label);
    virtual void writeReadOnlyColor(StringView name, COLORREF color, StringId label);
    virtual void writeReadOnlyFontAndColor(StringView name, QVEFontHolder* font, COLORREF color, StringId label);
    virtual void writeReadOnlyChoice(StringView name, int index, StringId label, Choices choices);
    virtual void writeReadOnlyDrawnChoice(StringView name, LONG index, StringId label, int count, DrawChoice draw);

    /// Views ask these to leave out the properties that are meant for only one of the two.
    virtual bool isWritingFile() const { return false; }
    virtual bool isWritingInspector() const { return false; }
    /// A question that a host's views may put to the host's inspector; the library gives it no meaning.
    virtual bool queryFlag(LONG /*flag*/) const { return false; }
};

} // namespace qv
