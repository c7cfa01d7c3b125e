#pragma once

#include "platform/Cursor.h"

namespace qv {

/// The numbers by which automation clients name the cursors of a library or program, where a tool keeps a pointer to
/// them that does not fit in a long. A set of cursors gets its number the first time one is asked for; 0 stands for
/// none.
///
/// A client may set any number, without a test that it names anything. A number that no set was given names an empty
/// set of its own, so that it reads back as it was set, and a tool finds no cursor in it and looks further.
class ToolCursorHandles {
public:
    /// The same number each time for the same set; 0 for null.
    static LONG handleOf(const CursorResources* resources);
    /// Null for 0.
    static const CursorResources* resourcesOf(LONG handle);
};

} // namespace qv
