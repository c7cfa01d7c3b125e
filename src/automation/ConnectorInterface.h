#pragma once

// The interface of the editor's connector.

#include "automation/CommonRows.h"

namespace qv {

// clang-format off
#define QV_ROWS_QVConnector(ROW) \
    QV_ROWS_MemberLevel(ROW, QVEConnectorView, connectorView)
QV_INTERFACE(QVConnector, QVDConnector);
// clang-format on

} // namespace qv
