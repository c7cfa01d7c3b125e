/*
 * Holds the body of the `wire` row, the names of the socket values, and the enrolment of the three
 * lamp wrappers.
 */
#include "support/samples/SampleInterfaces.h"

#include "platform/com/TypeLibrary.h"

namespace qv {
namespace {

/// Answers the watts of all the lamps.
LONG wire(Lamp& lamp, const Lamp& from, const LampList* others, const QVPoint& at) {
    // Refused before anything is changed: the lamp keeps its place, and the answer is 0 with an
    // error set.
    if (&lamp == &from) {
        QVErrorInfoScope::setError(u"A lamp cannot feed itself.", E_FAIL);
        return 0;
    }
    lamp.place = at;
    LONG watts = lamp.watts() + from.watts();
    // No list counts as an empty one. Two lamps of 60 watts and a list of one more give 180.
    for (const Lamp* other : others ? *others : LampList())
        watts += other->watts();
    return watts;
}

constexpr EnumeratorInfo kSockets[] = {{"Screw", static_cast<LONG>(LampSocket::Screw)},
                                       {"Bayonet", static_cast<LONG>(LampSocket::Bayonet)}};
const EnumerationEntry kSocketEntry("LampSocket", typeid(LampSocket), "the `socket` of sample lamps", kSockets);

} // namespace

// The order of enrolment must not matter.
QV_WRAPPER(AWDeskLamp, SampleDeskLamp, kSampleErrorSource);
QV_WRAPPER(AWClampLamp, SampleClampLamp, kSampleErrorSource, guidFromName("SampleClipLamp"));
QV_WRAPPER(AWLamp, SampleLamp, kSampleErrorSource);

} // namespace qv
