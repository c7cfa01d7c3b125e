#pragma once

// The interface of the print helper. Its list begins here with what the graph manager needs of it, an identity
// that leads back to the object; its own rows follow at its end.

#include "automation/InterfaceNames.h"

namespace qv {

QV_DECLARE_INTERFACE(QVPrintHelper, QVEPrintHelper);

// clang-format off
#define QV_ROWS_QVPrintHelper(ROW)
QV_INTERFACE(QVPrintHelper, QVObject);
// clang-format on

} // namespace qv
