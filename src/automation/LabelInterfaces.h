#pragma once

// The interfaces of the editor's three kinds of label. They differ only in the level of the drawing graph's label that
// they begin with.

#include "automation/CommonRows.h"

namespace qv {

// clang-format off
#define QV_ROWS_QVNodeLabel(ROW) \
    QV_ROWS_MemberLevel(ROW, QVELabelView, labelView)
QV_INTERFACE(QVNodeLabel, QVDNodeLabel);

#define QV_ROWS_QVEdgeLabel(ROW) \
    QV_ROWS_MemberLevel(ROW, QVELabelView, labelView)
QV_INTERFACE(QVEdgeLabel, QVDEdgeLabel);

#define QV_ROWS_QVGraphLabel(ROW) \
    QV_ROWS_MemberLevel(ROW, QVELabelView, labelView)
QV_INTERFACE(QVGraphLabel, QVDGraphLabel);
// clang-format on

} // namespace qv
