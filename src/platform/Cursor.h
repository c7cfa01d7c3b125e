#pragma once

#include "platform/String.h"
#include "platform/Types.h"

#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

/// The cursors that the system supplies.
enum class SystemCursor {
    /// The tracker's cursors for dragging a corner or a side.
    TrackNWSE = 30983,
    TrackNESW = 30984,
    TrackNS = 30985,
    TrackWE = 30986,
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

/// A black-and-white pointer shape of at most 32 by 32 pixels.
struct CursorPicture {
    POINT hotSpot;
    /// From the top: '#' is black, '.' is white, and anything else lets the screen show.
    std::vector<std::string> rows;
};

/// The cursors that one library or program brings, by id.
using CursorResources = std::map<int, CursorPicture>;

/// Names a pointer shape: by the id of a system or library cursor, or by a picture file.
struct Cursor {
    int id = static_cast<int>(SystemCursor::Arrow);
    /// Used when the id is not positive.
    String fileName;
    /// Where the id is looked up first, before the system's and the editor's own cursors.
    const CursorResources* resources = nullptr;

    Cursor() = default;
    /// From an id, or from any enumeration of ids.
    template <class Id>
    requires std::is_enum_v<Id> || std::is_integral_v<Id> Cursor(Id cursorId) : id(static_cast<int>(cursorId)) {}
    explicit Cursor(String file) : id(0), fileName(std::move(file)) {}

    bool operator==(const Cursor&) const = default;
};

} // namespace qv
