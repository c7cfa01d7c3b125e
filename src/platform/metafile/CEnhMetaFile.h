#pragma once

#include "platform/String.h"
#include "platform/Types.h"

#include <memory>
#include <string>

namespace qv {

class CDC;
class CEnhMetaFile;

/// A shared metafile; a value that no one changes.
using HENHMETAFILE = std::shared_ptr<const CEnhMetaFile>;

/// An enhanced metafile in memory: a picture as the drawing operations that made it, in the published record format,
/// which other programs read too. Only bytes that pass a check of every record's frame become one, so playing never
/// reads outside them. Make one with a `MetafileDC`, or from the bytes of a file.
class CEnhMetaFile {
public:
    /// Null for bytes that are no whole metafile: a wrong header, a record that leaves the bytes, no final record.
    static HENHMETAFILE fromBytes(std::string bytes) { return takeBytes(bytes); }
    /// The same without a copy: it takes the bytes over when they hold a metafile, and leaves them alone otherwise.
    static HENHMETAFILE takeBytes(std::string& bytes);

    const std::string& bytes() const { return m_bytes; }
    /// The rectangle in device pixels that the records draw in; its right and bottom edges lie outside.
    const RECT& bounds() const { return m_bounds; }
    /// The records, the header and the final one included.
    DWORD recordCount() const { return m_recordCount; }
    /// The description as stored: the application's name, a NUL, the picture's title, a NUL. Empty when it has none.
    String description() const;

    /// Draws the records stretched from `bounds` onto `target`. Records that this player does not know, and those
    /// whose contents make no sense, are passed over.
    void play(CDC& dc, const RECT& target) const;

private:
    CEnhMetaFile(std::string bytes, const RECT& bounds, DWORD recordCount)
        : m_bytes(std::move(bytes)), m_bounds(bounds), m_recordCount(recordCount) {}

    std::string m_bytes;
    RECT m_bounds;
    DWORD m_recordCount;
};

} // namespace qv
