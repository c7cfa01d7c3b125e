#pragma once

#include "platform/Cursor.h"

namespace qv {

/// The pictures of the cursors that `QVEToolCursorId` names.
const CursorResources& editorCursors();

} // namespace qv
