#pragma once

// The record layout of enhanced-metafile files, as far as this library writes and plays them. All numbers are
// little-endian; every record starts with its type and its size in bytes, a multiple of 4.

#include "platform/Types.h"

namespace qv::emf {

/// Record types.
enum RecordType : DWORD {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_EXTSELECTCLIPRGN = 75,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    EMR_EXTCREATEPEN = 95,
    EMR_TRANSPARENTBLT = 116,
};

constexpr DWORD kSignature = 0x464D4520; ///< " EMF"
constexpr DWORD kVersion = 0x10000;
/// The header with both of its extensions; the description follows it.
constexpr DWORD kHeaderSize = 108;
/// The header without extensions, the least that a reader must find.
constexpr DWORD kMinimalHeaderSize = 88;

/// Objects that need not be made: the high bit marks them.
enum StockObject : DWORD { NULL_BRUSH = 0x80000005, NULL_PEN = 0x80000008 };

enum PenStyleBits : DWORD {
    PS_SOLID = 0,
    PS_DOT = 2,
    PS_NULL = 5,
    PS_STYLE_MASK = 0xF,
    PS_ENDCAP_ROUND = 0,
    PS_ENDCAP_SQUARE = 0x100,
    PS_ENDCAP_FLAT = 0x200,
    PS_ENDCAP_MASK = 0xF00,
    PS_JOIN_ROUND = 0,
    PS_JOIN_BEVEL = 0x1000,
    PS_JOIN_MASK = 0xF000,
    PS_GEOMETRIC = 0x10000,
};

enum BrushStyleCode : DWORD { BS_SOLID = 0, BS_NULL = 1 };
constexpr DWORD TRANSPARENT = 1;
constexpr DWORD MM_TEXT = 1;
constexpr DWORD TA_TOP_LEFT = 0;
constexpr DWORD RGN_COPY = 5;
constexpr DWORD RDH_RECTANGLES = 1;
constexpr DWORD GM_COMPATIBLE = 1;
constexpr DWORD ETO_OPAQUE = 2;
constexpr DWORD DIB_RGB_COLORS = 0;
constexpr DWORD SRCCOPY = 0x00CC0020;
/// The size of a `LOGFONTW` in a file.
constexpr DWORD kLogFontSize = 92;
/// The size of a `BITMAPINFOHEADER`.
constexpr DWORD kBitmapInfoHeaderSize = 40;

} // namespace qv::emf
