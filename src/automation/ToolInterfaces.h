#pragma once

// The interface that every tool shares. Its list begins here with what the factory and the graph manager need of it, an
// identity that leads back to the object; its own rows follow at its end.

#include "automation/InterfaceNames.h"

namespace qv {

QV_DECLARE_INTERFACE(QVTool, QVETool);

// clang-format off
#define QV_ROWS_QVTool(ROW)
QV_INTERFACE(QVTool, IDispatch);
// clang-format on

} // namespace qv
