/*
 * Declares three lamp classes and describes their automation interfaces as tables of rows. A row
 * names its kind, its type and its name, and where needed the parameters and an expression that
 * works on `self`. The rows of a base interface are not repeated in a derived one, which names its
 * base in `QV_INTERFACE` instead.
 */
#pragma once

// Three small classes with every kind of row, for the tests of the automation mechanism and of the script host.

#include "platform/com/Font.h"
#include "toolkit/util/automation/UtilityInterfaces.h"

namespace qv {

inline constexpr const char16_t* kSampleErrorSource = u"lamps";

enum class LampSocket { Screw = 1, Bayonet = 2 };

class Lamp : public QVObject {
public:
    // The getter and the setter share a name, as the `PutGet` row below uses one name for both.
    LONG watts() const { return m_watts; }
    void watts(LONG watts) { m_watts = watts; }

    String name;
    bool isOn = false;
    COLORREF color = 0;
    double voltage = 230;
    LampSocket socket = LampSocket::Screw;
    QVPoint place;
    Ref<Lamp> spare;
    ComPtr<IUnknown> userObject;
    FONTDESC font;

private:
    LONG m_watts = 60;
};

class DeskLamp : public Lamp {
public:
    std::int16_t tilt = 0;
};

/// Its interface is a sister of the desk lamp's.
class ClampLamp : public DeskLamp {};

using LampList = QVTypedDList<Lamp>;
using AnyLampList = OneOf<QVDList, LampList, QVTypedDList<DeskLamp>>;

QV_DECLARE_INTERFACE(SampleLamp, Lamp);
QV_DECLARE_INTERFACE(SampleDeskLamp, DeskLamp);
QV_DECLARE_INTERFACE(SampleClampLamp, ClampLamp);

// clang-format off
#define QV_ROWS_Copying(ROW, Class) \
    ROW(Function, Class*, copy, (), makeRef<Class>(self))

// Several rows differ from the plain field on purpose: `lit` exposes `isOn` under another name,
// and `font` is converted on the way out and back in. `press` leaves `handled` as the caller
// passed it unless `hard` is set, and `countOf` answers 0 without a list.
#define QV_ROWS_SampleLamp(ROW) \
    ROW(PutGet, LONG, watts) \
    ROW(Reserved, 4, 5) \
    ROW(Field, String, name) \
    ROW(Field, bool, lit, isOn) \
    ROW(Field, COLORREF, color) \
    ROW(Field, double, voltage) \
    ROW(Field, LampSocket, socket) \
    ROW(Field, QVPoint, place) \
    ROW(Field, Lamp*, spare) \
    ROW(Field, IUnknown*, userObject) \
    ROW(Get, IFontDisp*, font, createAutomationFont(self.font)) \
    ROW(PutNamed, font, (IFontDisp* font), self.font = describeAutomationFont(font)) \
    ROW(Get, DeskLamp*, spareDeskLamp, self.spare) \
    ROW(Function, LONG, wire, (Lamp& from, LampList* others, const QVPoint& at), wire(self, from, others, at)) \
    ROW(Method, getPlace, (LONG& x, LONG& y), x = self.place.x, y = self.place.y) \
    ROW(Method, press, (bool hard, VARIANT_BOOL& handled), handled = hard ? VARIANT_TRUE : handled) \
    ROW(Function, bool, isDeskLamp, (IfFits<DeskLamp> lamp), lamp != nullptr) \
    ROW(Function, LONG, countOf, (AnyLampList lamps), lamps ? lamps.object->count() : 0) \
    ROW(Function, LampList, withSpare, (), LampList{&self, self.spare}) \
    ROW(SecondName, get_power, get_watts, 1)
QV_INTERFACE(SampleLamp, QVObject);

// `getFoot` is a second name for `getPlace`, which stands in the rows of the base interface.
// `copy` makes a new lamp with the copy constructor.
#define QV_ROWS_SampleDeskLamp(ROW) \
    ROW(Field, std::int16_t, tilt) \
    ROW(SecondName, getFoot, getPlace, 2) \
    QV_ROWS_Copying(ROW, DeskLamp)
QV_INTERFACE(SampleDeskLamp, SampleLamp);

// Without rows of its own. The C++ class derives from `DeskLamp`, but the interface derives from
// `SampleLamp`, so `tilt`, `getFoot` and `copy` are not in its rows.
#define QV_ROWS_SampleClampLamp(ROW)
QV_INTERFACE(SampleClampLamp, SampleLamp);
// clang-format on

} // namespace qv
