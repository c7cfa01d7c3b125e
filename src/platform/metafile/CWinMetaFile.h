#pragma once

#include "platform/metafile/CEnhMetaFile.h"

#include <memory>
#include <string>

namespace qv {

class CWinMetaFile;

/// A shared Windows metafile; a value that no one changes.
using HMETAFILE = std::shared_ptr<const CWinMetaFile>;

/// A metafile of the older, 16-bit kind, as picture files and resources hold it: a placeable header that tells the
/// picture's bounds and units, then the metafile's own header and its records. Only bytes that pass a check of every
/// record's frame become one, so playing never reads outside them.
///
/// The player knows the records that draw shapes, lines and text and those that make, select and delete the pens,
/// brushes and fonts they use; it passes over any other. What it draws, it also turns into an enhanced metafile.
class CWinMetaFile {
public:
    /// Null for bytes that are no whole placeable metafile: a wrong key or header, a record that leaves the bytes or is
    /// too small to be one, no final record.
    static HMETAFILE fromBytes(std::string_view bytes);

    const std::string& bytes() const { return m_bytes; }
    /// The picture's rectangle in the metafile's own units; its right and bottom edges lie outside.
    const RECT& bounds() const { return m_bounds; }
    /// The metafile's units in an inch.
    WORD unitsPerInch() const { return m_unitsPerInch; }
    /// The picture's size on the screen, from its bounds and units.
    SIZE size() const;

    /// Draws the records stretched from their window (at first the bounds) onto `target`.
    void play(CDC& dc, const RECT& target) const;
    /// The same drawing as an enhanced metafile of `size` pixels.
    HENHMETAFILE toEnhMetaFile(SIZE size) const;

private:
    CWinMetaFile(std::string bytes, const RECT& bounds, WORD unitsPerInch)
        : m_bytes(std::move(bytes)), m_bounds(bounds), m_unitsPerInch(unitsPerInch) {}

    std::string m_bytes;
    RECT m_bounds;
    WORD m_unitsPerInch;
};

} // namespace qv
