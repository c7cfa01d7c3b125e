#include "automation/TailorInterfaces.h"

namespace qv {
namespace {

/// A tailor is an object of the drawing graph, which hands it out.
constexpr const char16_t* kTailorErrorSource = u"qvlumxu6dg55.dll";

} // namespace

QV_WRAPPER(AWQVTailor, QVTailor, kTailorErrorSource);
QV_WRAPPER(AWQVGraphTailor, QVGraphTailor, kTailorErrorSource);
QV_WRAPPER(AWQVNodeTailor, QVNodeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVEdgeTailor, QVEdgeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVHGraphTailor, QVHGraphTailor, kTailorErrorSource);
QV_WRAPPER(AWQVCGraphTailor, QVCGraphTailor, kTailorErrorSource);
QV_WRAPPER(AWQVSGraphTailor, QVSGraphTailor, kTailorErrorSource);
QV_WRAPPER(AWQVTGraphTailor, QVTGraphTailor, kTailorErrorSource);
QV_WRAPPER(AWQVOGraphTailor, QVOGraphTailor, kTailorErrorSource);
QV_WRAPPER(AWQVHNodeTailor, QVHNodeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVCNodeTailor, QVCNodeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVSNodeTailor, QVSNodeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVTNodeTailor, QVTNodeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVONodeTailor, QVONodeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVHEdgeTailor, QVHEdgeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVCEdgeTailor, QVCEdgeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVSEdgeTailor, QVSEdgeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVTEdgeTailor, QVTEdgeTailor, kTailorErrorSource);
QV_WRAPPER(AWQVOEdgeTailor, QVOEdgeTailor, kTailorErrorSource);

} // namespace qv
