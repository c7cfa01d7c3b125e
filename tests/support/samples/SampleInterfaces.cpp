#include "support/samples/SampleInterfaces.h"

namespace qv {
namespace {

/// Answers the watts of all the lamps.
LONG wire(Lamp& lamp, const Lamp& from, const LampList* others, const QVPoint& at) {
    if (&lamp == &from) {
        QVErrorInfoScope::setError(u"A lamp cannot feed itself.", E_FAIL);
        return 0;
    }
    lamp.place = at;
    LONG watts = lamp.watts() + from.watts();
    for (const Lamp* other : others ? *others : LampList())
        watts += other->watts();
    return watts;
}

} // namespace

// The order of enrolment must not matter.
QV_WRAPPER(AWDeskLamp, SampleDeskLamp, kSampleErrorSource);
QV_WRAPPER(AWClampLamp, SampleClampLamp, kSampleErrorSource, guidFromName("SampleClipLamp"));
QV_WRAPPER(AWLamp, SampleLamp, kSampleErrorSource);

} // namespace qv
