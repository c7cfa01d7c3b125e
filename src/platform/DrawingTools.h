#pragma once

#include "platform/Types.h"

namespace qv {

constexpr COLORREF blackColor = 0x000000;
constexpr COLORREF whiteColor = 0xFFFFFF;

enum class PenStyle { Solid, Dot, Null };
enum class PenCap { Round, Square, Flat };
enum class PenJoin { Round, Bevel };

/// How lines and outlines are drawn. A width below 1 draws one pixel wide.
/// Cap and join shape wide lines only; dots show on thin straight lines only.
struct CPen {
    COLORREF color = blackColor;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenCap cap = PenCap::Round;
    PenJoin join = PenJoin::Round;

    /// The pixels of a dot, and of the gap after it.
    static constexpr int dotLength = 3;

    /// The pen that draws nothing.
    static constexpr CPen null() { return {.style = PenStyle::Null}; }

    constexpr bool isNull() const { return style == PenStyle::Null; }
    constexpr bool isWide() const { return width > 1; }
    bool operator==(const CPen&) const = default;
};

enum class BrushStyle { Solid, Null };

/// How the inside of a shape is filled.
struct CBrush {
    COLORREF color = whiteColor;
    BrushStyle style = BrushStyle::Solid;

    /// The brush that leaves the inside as it is.
    static constexpr CBrush null() { return {.style = BrushStyle::Null}; }

    constexpr bool isNull() const { return style == BrushStyle::Null; }
    bool operator==(const CBrush&) const = default;
};

} // namespace qv
