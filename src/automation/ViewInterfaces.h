#pragma once

// The interfaces of the views. Their lists begin here with what the model objects' rows need of them, an identity that
// leads back to the view; the views' own rows follow at their ends.

#include "automation/InterfaceNames.h"

namespace qv {

// clang-format off
#define QV_ROWS_QVObjectView(ROW)
QV_INTERFACE(QVObjectView, IDispatch);

#define QV_ROWS_QVNodeView(ROW)
QV_INTERFACE(QVNodeView, QVObjectView);

#define QV_ROWS_QVEdgeView(ROW)
QV_INTERFACE(QVEdgeView, QVObjectView);

#define QV_ROWS_QVConnectorView(ROW)
QV_INTERFACE(QVConnectorView, QVObjectView);

#define QV_ROWS_QVLabelView(ROW)
QV_INTERFACE(QVLabelView, QVObjectView);

#define QV_ROWS_QVGraphView(ROW)
QV_INTERFACE(QVGraphView, QVObjectView);
// clang-format on

} // namespace qv
