#pragma once

// Small functions that several parts of the editor share.

#include "platform/String.h"
#include "platform/Types.h"
#include "toolkit/util/QVRect.h"

namespace qv {

class CWnd;
class QVEGraphDisplay;

/// Splits a text at the first `separator`. Without one it answers false and leaves both outputs as they are.
bool split(StringView text, char16_t separator, String& before, String& after);

/// Lines end in CR LF; an empty text has one line.
int lineCount(StringView text);
/// The line with this index, counted from 0; empty when there is none.
StringView nthLine(StringView text, int index);
/// How many characters are CR or LF.
int lineBreakCharCount(StringView text);

/// Whether a point is within `tolerance` of a segment. A segment of no length is never hit.
bool hitTestSegment(QVPoint point, QVPoint from, QVPoint to, double tolerance);
/// Whether a rectangle meets a segment that is `halfWidth` thick on either side.
bool segmentIntersectsRect(const QVRect& rect, QVPoint from, QVPoint to, double halfWidth);
double distance(POINT a, POINT b);
/// From `point` to the endless line through `a` and `b`, or to `a` when the two coincide.
double distanceToLine(POINT point, POINT a, POINT b);

/// Any of these bits marks a colour as transparent; the colour under them is kept for when it turns opaque again.
constexpr COLORREF kTransparentBits = 0xFF000000;

constexpr bool isTransparent(COLORREF color) {
    return (color & kTransparentBits) != 0;
}
constexpr void makeTransparent(COLORREF& color) {
    color |= kTransparentBits;
}
constexpr void makeOpaque(COLORREF& color) {
    color &= ~kTransparentBits;
}

/// The MK_ flags of the buttons and modifier keys that are down now, with swapped mouse buttons taken into account.
UINT mouseButtonState();
/// The pointer's position in the client coordinates of a window.
POINT cursorPosition(const CWnd& window);
/// The pointer's position in the world coordinates of a display.
QVPoint logicalCursorPosition(const QVEGraphDisplay& display);

/// The code of the system's family and version, from 1 to 6; 0 for a system that has none.
int windowsVersion();
bool isPrinterAvailable();

} // namespace qv
