#pragma once

#include "platform/String.h"

#include <type_traits>
#include <utility>

namespace qv {

/// The cursors that the system supplies.
enum class SystemCursor {
    /// The four arrows shown over something that can be dragged.
    TrackFourWay = 30987,
    Arrow = 32512,
    Wait = 32514,
    SizeNWSE = 32642,
    SizeNESW = 32643,
    SizeWE = 32644,
    SizeNS = 32645,
    SizeAll = 32646,
};

/// Names a pointer shape: by the id of a system or library cursor, or by a picture file.
struct Cursor {
    int id = static_cast<int>(SystemCursor::Arrow);
    /// Used when the id is not positive.
    String fileName;

    Cursor() = default;
    /// From an id, or from any enumeration of ids.
    template <class Id>
    requires std::is_enum_v<Id> || std::is_integral_v<Id> Cursor(Id cursorId) : id(static_cast<int>(cursorId)) {}
    explicit Cursor(String file) : id(0), fileName(std::move(file)) {}

    bool operator==(const Cursor&) const = default;
};

} // namespace qv
