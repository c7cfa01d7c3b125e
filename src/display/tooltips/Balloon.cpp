/*
 * Paints a tooltip into a bitmap and has the owner window show it as a popup. The body and the
 * optional stem become polygons, which are filled first in the frame colour, shifted by a pixel
 * each way, and then in the fill colour on top. Around them stays a key colour that differs from
 * both and is handed to the popup with the picture. All drawing uses screen coordinates. Two
 * helpers move points and rectangles back onto a monitor.
 */
#include "display/tooltips/Balloon.h"

#include "platform/RasterDC.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {
namespace {

using Outline = std::vector<POINT>;

constexpr int kStepsPerCorner = 6;
/// Half the stem's base is this part of the body's smaller side.
constexpr double kStemBase = 1.0 / 6;

Outline roundedOutline(const RECT& box, int diameter) {
    // The corner circles never exceed the smaller side: a 100 by 20 box with diameter 30 gets
    // radius 10. With radius 0 the points of a corner coincide, which leaves it square.
    const int radius = std::min({diameter, box.width(), box.height()}) / 2;
    const RECT centers = box.inflated(-radius);
    // The order follows the angle, which grows from right to bottom because y runs downward;
    // another order would make the outline cross itself.
    const POINT corners[] = {{centers.right, centers.bottom},
                             {centers.left, centers.bottom},
                             {centers.left, centers.top},
                             {centers.right, centers.top}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const double angle = (corner + static_cast<double>(step) / kStepsPerCorner) * std::numbers::pi / 2;
            outline.push_back({corners[corner].x + roundToLong(radius * std::cos(angle)),
                               corners[corner].y + roundToLong(radius * std::sin(angle))});
        }
    }
    return outline;
}

// The stem is a triangle whose base runs through the body's centre, at right angles to the line to
// the tip. For a 120 by 60 body centred at (60, 30) and a tip at (60, 130), the base goes from
// (50, 30) to (70, 30).
Outline stemOutline(const RECT& body, POINT tip) {
    const POINT center = body.center();
    // The lower limit avoids a division by zero when the tip is the centre itself.
    const double length = std::max(std::hypot(center.x - tip.x, center.y - tip.y), 1.0);
    const double across = std::min(body.width(), body.height()) * kStemBase / length;
    const POINT half{roundToLong((center.y - tip.y) * across), roundToLong((tip.x - center.x) * across)};
    return {tip, {center.x + half.x, center.y + half.y}, {center.x - half.x, center.y - half.y}};
}

void fill(CDC& dc, const std::vector<Outline>& outlines, POINT offset, COLORREF color) {
    const ScopedTools tools(dc, CPen::null(), CBrush{color});
    // Each outline is copied, so the shift does not carry over to the next fill.
    for (Outline outline : outlines) {
        for (POINT& point : outline)
            point = {point.x + offset.x, point.y + offset.y};
        dc.polygon(outline);
    }
}

/// A colour that no blend of the two is.
COLORREF keyColorBeside(COLORREF first, COLORREF second) {
    // Two colours can rule out at most two candidates, so the loop ends by the third.
    for (COLORREF key = RGB(255, 0, 255);; key += RGB(0, 37, 0)) {
        if (key != first && key != second)
            return key;
    }
}

} // namespace

std::unique_ptr<Popup> Balloon::show(CWnd& owner, const std::function<void(CDC&)>& drawContents) const {
    std::vector<Outline> outlines{roundedOutline(body, rounding)};
    RECT area = body;
    if (stemTip) {
        outlines.push_back(stemOutline(body, *stemTip));
        area = area.united(RECT::at(*stemTip, {1, 1}));
    }
    // Makes room for the frame, which reaches one pixel beyond the shapes.
    area = area.inflated(1);

    CBitmap picture(area.width(), area.height());
    RasterDC dc(picture, area.topLeft());
    const COLORREF key = keyColorBeside(frameColor, fillColor);
    dc.fillSolidRect(area, key);
    // The shapes, shifted each way, leave one frame around both once they are filled in their own place.
    for (const POINT shift : {POINT{-1, 0}, POINT{1, 0}, POINT{0, -1}, POINT{0, 1}})
        fill(dc, outlines, shift, frameColor);
    fill(dc, outlines, {}, fillColor);
    // Keeps the contents off the stem and off the frame around the body.
    dc.clipRect(body);
    drawContents(dc);
    return owner.showPopup(picture, area.topLeft(), key);
}

// The right and bottom edges are exclusive: on a monitor from 0 to 1920, x = 2000 becomes 1919.
POINT keptOnMonitor(POINT point, const RECT& monitor) {
    return {std::max(monitor.left, std::min(point.x, monitor.right - 1)),
            std::max(monitor.top, std::min(point.y, monitor.bottom - 1))};
}

// Bottom and right are corrected first, so for a rectangle larger than the monitor the top left
// corner wins. With a monitor from 0 to 100 and distance 5, a bottom at 110 moves to 95.
RECT keptOnMonitor(RECT rect, const RECT& monitor, int distance) {
    if (rect.bottom > monitor.bottom)
        rect = rect.translated(0, monitor.bottom - distance - rect.bottom);
    if (rect.top < monitor.top)
        rect = rect.translated(0, monitor.top + distance - rect.top);
    if (rect.right > monitor.right)
        rect = rect.translated(monitor.right - distance - rect.right, 0);
    if (rect.left < monitor.left)
        rect = rect.translated(monitor.left + distance - rect.left, 0);
    return rect;
}

} // namespace qv
