#pragma once

// Windows metafiles of the older kind for the tests, written record by record.

#include "platform/Bytes.h"
#include "platform/metafile/WmfFormat.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

/// Writes a placeable Windows metafile, record by record.
class WinMetafileWriter {
public:
    WinMetafileWriter(RECT bounds, WORD unitsPerInch) {
        ByteWriter out(m_bytes);
        out.put(wmf::kPlaceableKey);
        out.put(WORD{0});
        for (const LONG side : {bounds.left, bounds.top, bounds.right, bounds.bottom})
            out.put(static_cast<std::int16_t>(side));
        out.put(unitsPerInch);
        out.put(DWORD{0});
        out.put(WORD{0}); // the checksum, which readers pass over
        out.put(WORD{1});
        out.put(WORD{9});
        out.put(WORD{0x300});
        out.put(DWORD{0});
        out.put(WORD{4}); // objects
        out.put(DWORD{0});
        out.put(WORD{0});
    }

    /// A record of 16-bit parameters.
    WinMetafileWriter& add(WORD function, std::initializer_list<int> words) {
        return add(function, std::vector<int>(words));
    }
    WinMetafileWriter& add(WORD function, const std::vector<int>& words) {
        ByteWriter out(m_bytes);
        out.put(static_cast<DWORD>(3 + words.size()));
        out.put(function);
        for (const int word : words)
            out.put(static_cast<std::uint16_t>(word));
        return *this;
    }
    /// Colours are two words, low one first.
    static std::pair<int, int> words(COLORREF color) { return {color & 0xFFFF, color >> 16}; }
    WinMetafileWriter& text(POINT at, std::string_view line) {
        std::vector<int> words{static_cast<int>(line.size())};
        for (std::size_t i = 0; i < line.size(); i += 2)
            words.push_back(static_cast<unsigned char>(line[i]) |
                            (i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) << 8 : 0));
        words.push_back(at.y);
        words.push_back(at.x);
        return add(wmf::META_TEXTOUT, words);
    }
    std::string close() { return add(wmf::META_EOF, {}).m_bytes; }

private:
    std::string m_bytes;
};

} // namespace qv
