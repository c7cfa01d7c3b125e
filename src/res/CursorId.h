#pragma once

#include "platform/Types.h"

namespace qv {

/// The library's cursor resources. Tools keep cursors as plain numbers, because hosts may name their own.
enum QVEToolCursorId : UINT {
    PanCursor = 3000,
    PanDownCursor = 3001,
    PasteCursor = 3002,
    PasteDownCursor = 3003,
    MouseZoomDownCursor = 3004,
    MouseZoomCursor = 3005,
    AddNodeCursor = 3006,
    AddEdgeCursor = 3007,
    AddNodeDownCursor = 3008,
    MarqueeZoomCursor = 3009,
    CrosshairCursor = 3010,
    TransferCursor = 3013,
    TransferDownCursor = 3014,
    AddBendCursor = 3015,
    ReconnectCursor = 3016,
    EdgeNavigationCursor = 3017,
    HorizontalSegmentCursor = 3018,
    VerticalSegmentCursor = 3019,
    PasteRefusedCursor = 3031,
    ConnectorCursor = 3034,
};

} // namespace qv
