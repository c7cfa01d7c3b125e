#include "display/tooltips/QVEToolTip.h"

#include "display/tooltips/Balloon.h"
#include "display/tooltips/QVEToolTipData.h"
#include "platform/CDC.h"
#include "platform/Desktop.h"

#include <cstdlib>

namespace qv {
namespace {

/// Between the body and the pointer, and between the body and the monitor's edges.
constexpr int kDistance = 40;
constexpr int kMargin = 5;
constexpr int kRowGap = 4;
constexpr int kSlack = 15;

struct Span {
    LONG start;
    LONG end;
};

/// Where the body lies on one axis: on the side of the point that has more room, and no longer than that room.
Span spanBeside(LONG point, Span monitor, LONG length) {
    const bool goesBefore = point - monitor.start > monitor.end - point;
    const LONG room = (goesBefore ? point - monitor.start : monitor.end - point) - 2 * kDistance;
    length = std::clamp(length, 0, std::max(room, 0));
    return goesBefore ? Span{point - kDistance - length, point - kDistance}
                      : Span{point + kDistance, point + kDistance + length};
}

COLORREF resolved(COLORREF color, SystemColor fallback) {
    return color == QVEToolTipData::kSystemColor ? Desktop::current().systemColor(fallback) : color;
}

} // namespace

QVEToolTip::QVEToolTip(DWORD style, POINT hoverPoint, const QVEToolTipData& content)
    : m_style(content.appliedTo(style)), m_hoverPoint(hoverPoint), m_content(content), m_textFont(content.textFont()),
      m_titleFont(content.titleFont()) {}

bool QVEToolTip::create(CWnd& owner) {
    const POINT point = owner.clientToScreen(m_hoverPoint);
    const RECT monitor = Desktop::current().monitorRect(point);
    const SIZE size = measureContent();
    const Span x = spanBeside(point.x, {monitor.left, monitor.right}, size.cx);
    const Span y = spanBeside(point.y, {monitor.top, monitor.bottom}, size.cy);
    m_body = keptOnMonitor({x.start, y.start, x.end, y.end}, monitor, kDistance);

    const LONG fontHeight = saturate(std::abs(std::int64_t{m_content.textFont().lfHeight}));
    const LONG rounding = hasStyle(SquareToolTip) ? 0 : fontHeight;
    const Balloon balloon{m_body.inflated(rounding / 2 + kMargin).intersected(monitor), rounding,
                          hasStyle(StemlessToolTip) ? std::nullopt : std::optional(point),
                          resolved(m_content.textColor, SystemColor::InfoText),
                          resolved(m_content.backgroundColor, SystemColor::InfoBackground)};
    m_pPopup = balloon.show(owner, [&](CDC& dc) { drawContent(dc, balloon.frameColor); });
    return m_pPopup != nullptr;
}

SIZE QVEToolTip::measureContent() {
    m_letter = m_textFont.textExtent(u"A");
    int valueWidth = 0;
    for (const QVETipArrayItem& item : m_content.items()) {
        m_nameWidth = std::max(m_nameWidth, m_textFont.textExtent(item.name).cx);
        valueWidth = std::max(valueWidth, m_textFont.textExtent(item.value).cx);
    }
    return {std::max(m_letter.cx + m_nameWidth + valueWidth, m_titleFont.textExtent(m_content.title).cx + kSlack),
            (m_content.itemCount() + 1) * (m_letter.cy + kRowGap) + kSlack};
}

void QVEToolTip::drawContent(CDC& dc, COLORREF color) const {
    const auto drawCell = [&](StringView text, LONG left, LONG top) {
        dc.drawText(text, RECT{left, top, m_body.right, top + m_letter.cy}.intersected(m_body), DT_END_ELLIPSIS);
    };
    const ScopedFont font(dc, m_titleFont, color);
    drawCell(m_content.title, m_body.left, m_body.top);

    dc.font(m_textFont);
    LONG top = m_body.top + kSlack;
    for (const QVETipArrayItem& item : m_content.items()) {
        top += m_letter.cy + kRowGap;
        drawCell(item.name + u':', m_body.left, top);
        drawCell(item.value, m_body.left + m_nameWidth + m_letter.cx, top);
    }
}

} // namespace qv
