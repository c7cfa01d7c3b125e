#pragma once

// The interfaces of the display and of its drawing layers. Their lists begin here with what the model objects' rows
// need of them, an identity that leads back to the object; their own rows follow at their ends.

#include "automation/InterfaceNames.h"

namespace qv {

// clang-format off
#define QV_ROWS_QVGraphDisplay(ROW)
QV_INTERFACE(QVGraphDisplay, IDispatch);

#define QV_ROWS_QVDrawingLayerInfo(ROW)
QV_INTERFACE(QVDrawingLayerInfo, IDispatch);
// clang-format on

} // namespace qv
