#pragma once

#include "platform/RasterDC.h"

#include <string>

namespace qv {

/// How many pixels of the area have the colour.
int countPixels(const CBitmap& bitmap, COLORREF color, const RECT& area);
inline int countPixels(const CBitmap& bitmap, COLORREF color) {
    return countPixels(bitmap, color, bitmap.rect());
}
/// The smallest rectangle around the pixels that differ between two bitmaps of one size; empty when none does.
RECT difference(const CBitmap& a, const CBitmap& b);
/// Writes NAME.png into the folder that QV_TEST_PICTURES names, for a person to look at; nothing without it.
void keepPicture(const CBitmap& bitmap, const std::string& name);

/// A white bitmap to draw on and then inspect.
struct Canvas {
    Canvas(int width, int height) : bitmap(width, height), dc(bitmap) {}

    COLORREF at(int x, int y) const { return bitmap.colorAt(x, y); }
    int count(COLORREF color) const { return countPixels(bitmap, color); }
    int count(COLORREF color, const RECT& area) const { return countPixels(bitmap, color, area); }
    /// The smallest rectangle around the pixels that are not white.
    RECT inkBounds() const { return difference(bitmap, CBitmap(bitmap.width(), bitmap.height())); }
    /// A line of text for each row: '.' for white, '#' for black and 'o' for any other colour.
    std::string sketch() const;
    void clear() { dc.fillSolidRect(bitmap.rect(), whiteColor); }

    CBitmap bitmap;
    RasterDC dc;
};

} // namespace qv
