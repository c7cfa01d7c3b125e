/*
 * Holds a label's appearance and sizes its box to its text. Setters store a changed value and then
 * redraw the owner, refitting it as well where the value affects the size. A refit goes through
 * updateLayoutConstraints and nameChanged to fitToName, which measures the text, adds the border
 * and sets the size that the fit mode asks for. An owner is optional: without one, values are
 * stored and nothing is fitted.
 */
#include "views/QVELabelView.h"

#include "model/QVEFactory.h"
#include "model/objects/QVELabel.h"
#include "model/resources/QVEFontHolder.h"
#include "toolkit/graph/QVDGraph.h"
#include "views/NameText.h"
#include "views/ViewSupport.h"

namespace qv {

namespace {

const LOGFONTW& initialFont() {
    static const LOGFONTW font = pointFont(80, u"Arial");
    return font;
}

QVTuple grown(QVTuple size, LONG amount) {
    return {saturatedSum(size.width, amount), saturatedSum(size.height, amount)};
}

/// The smallest size that holds the text and has the proportions of the box; that of the text when the box has none.
QVTuple proportionalFit(QVTuple text, QVTuple box) {
    if (box.width <= 0 || box.height <= 0)
        return text;
    // The cross products compare the two ratios without dividing, in 64 bits because a product of
    // two LONGs can overflow. A text of 60 by 40 in a box of 100 by 50 gives 3000 against 4000, so
    // the height decides and the result is 80 by 40.
    const std::int64_t byWidth = std::int64_t{text.width} * box.height;
    const std::int64_t byHeight = std::int64_t{text.height} * box.width;
    return byWidth > byHeight ? QVTuple{text.width, saturate(byWidth / box.width)}
                              : QVTuple{saturate(byHeight / box.height), text.height};
}

} // namespace

QVELabelView::QVELabelView(QVEFactory* factory)
    : m_pNameFont(sharedFont(initialFont(), factory)), m_pFactory(factory) {}

QVELabelView::~QVELabelView() = default;

QVELabelView& QVELabelView::operator=(const QVELabelView& other) {
    if (this == &other)
        return *this;
    // Shares the font through this view's own factory, not the other view's.
    nameFont(sharedFont(other.m_pNameFont, m_pFactory));
    nameColor(other.m_nameColor);
    backgroundColor(other.m_backgroundColor);
    borderColor(other.m_borderColor);
    borderWidth(other.m_borderWidth);
    maxWidth(other.m_maxWidth);
    fitToNameMode(other.m_fitMode);
    horizontalJustification(other.m_justification);
    // Last, because a new fit mode sets some of the flags.
    QVEObjectView::operator=(other);
    return *this;
}

Ref<QVELabelView> QVELabelView::clone(QVEFactory* factory, QVELabel* owner) const {
    return completeClone(makeRef<QVELabelView>(factory), *this, owner);
}

// Null exactly when there is no owner, so a check of m_pOwner is enough before using the result.
QVLabel* QVELabelView::ownerLabel() const {
    return m_pOwner ? &m_pOwner->drawingLabel() : nullptr;
}

QVEGraphLabel* QVELabelView::ownerGraphLabel() const {
    return dynamic_cast<QVEGraphLabel*>(m_pOwner);
}

QVENodeLabel* QVELabelView::ownerNodeLabel() const {
    return dynamic_cast<QVENodeLabel*>(m_pOwner);
}

QVEEdgeLabel* QVELabelView::ownerEdgeLabel() const {
    return dynamic_cast<QVEEdgeLabel*>(m_pOwner);
}

void QVELabelView::redrawOwner() const {
    if (m_pOwner)
        ownerLabel()->invalidate();
}

/// The box may shrink, so the one before is redrawn as well.
void QVELabelView::refitAndRedraw() {
    redrawOwner();
    // Ends in nameChanged, so a label outside a graph or in a suppressed one keeps its size.
    updateLayoutConstraints();
    redrawOwner();
}

void QVELabelView::nameFont(QVEFontHolder* font) {
    if (assignIfChanged(m_pNameFont, font))
        refitAndRedraw();
}

void QVELabelView::nameFont(const LOGFONTW& font, QVEFactory* factory) {
    if (const Ref<QVEFontHolder> holder = sharedFont(font, factory, ownerLabel()))
        nameFont(holder);
}

void QVELabelView::nameColor(COLORREF color) {
    // Colours and justification do not affect the size, so they need no refit.
    assignAndRedraw(m_nameColor, color, ownerLabel());
}

void QVELabelView::backgroundColor(COLORREF color) {
    assignAndRedraw(m_backgroundColor, color, ownerLabel());
}

void QVELabelView::borderColor(COLORREF color) {
    assignAndRedraw(m_borderColor, color, ownerLabel());
}

void QVELabelView::horizontalJustification(LONG justification) {
    assignAndRedraw(m_justification, justification, ownerLabel());
}

void QVELabelView::borderWidth(LONG width) {
    if (assignIfChanged(m_borderWidth, width))
        refitAndRedraw();
}

void QVELabelView::maxWidth(LONG width) {
    if (assignIfChanged(m_maxWidth, width))
        refitAndRedraw();
}

void QVELabelView::fitToNameMode(QVCOM::QVNameFitModeEnum mode) {
    if (!assignIfChanged(m_fitMode, mode))
        return;
    constexpr std::uint32_t all = kResizable | kEditHeightOnly | kEditWidthOnly;
    struct Flags {
        std::uint32_t on;
        std::uint32_t off;
    };
    // In the order of the modes.
    constexpr Flags flagsOfMode[] = {{all, 0}, {0, kResizable}, {all, kEditWidthOnly}, {all, kEditHeightOnly},
                                     {0, all}, {all, 0}};
    // A negative mode becomes a huge DWORD, so it fails the range check like other unknown modes
    // and leaves the flags as they were.
    if (const auto index = static_cast<DWORD>(mode); index < std::size(flagsOfMode)) {
        // On comes before off: TightWidth switches all three flags on and then width editing off,
        // which leaves a resizable label with height editing alone. The other order would leave
        // all three on.
        flag(flagsOfMode[index].on, true);
        flag(flagsOfMode[index].off, false);
    }
    redrawOwner();
    // Called directly, so a new mode, unlike a new name, fits the label even while its graph is
    // suppressed.
    fitToName();
    redrawOwner();
}

void QVELabelView::markResourcesUsed() {
    if (m_pNameFont)
        m_pNameFont->markUsed();
}

void QVELabelView::nameChanged() {
    const QVDGraph* graph = m_pOwner ? ownerLabel()->ownerGraph() : nullptr;
    if (graph && graph->state() != QVGraphState::Suppressed)
        fitToName();
}

// Needs an owner; fitToName checks for one first.
QVTuple QVELabelView::textSize() const {
    const String& text = ownerLabel()->name();
    if (text.empty())
        return {0, CFont().lineHeight()};
    // Measured at zoom 1, so the size does not depend on the zoom of a display.
    const SIZE size = nameFontAt(m_pNameFont, 1).measureText(text, m_maxWidth, kNameFormat);
    return {size.cx, size.cy};
}

void QVELabelView::fitToName() {
    QVLabel* label = ownerLabel();
    if (!label)
        return;
    const QVTuple box = label->size();
    switch (m_fitMode) {
    case QVCOM::QVNameFitModeEnum::TightFit: return label->setSize(grown(textSize(), m_borderWidth));
    case QVCOM::QVNameFitModeEnum::TightWidth:
        return label->setSize({grown(textSize(), m_borderWidth).width, box.height});
    case QVCOM::QVNameFitModeEnum::TightHeight:
        return label->setSize({box.width, grown(textSize(), m_borderWidth).height});
    // The border comes off before the proportions are taken and goes back on afterwards. With a
    // border of 4 and a text of 60 by 40, a box of 104 by 54 becomes 100 by 50, then 80 by 40,
    // then 84 by 44, and a second fit gives the same.
    case QVCOM::QVNameFitModeEnum::TightFitPreserveAspect:
        return label->setSize(
            grown(proportionalFit(textSize(), grown(box, saturatedDifference(0, m_borderWidth))), m_borderWidth));
    default: return;
    }
}

QVRect QVELabelView::bounds(QVSpace space) const {
    return m_pOwner ? ownerLabel()->textRect(space).inflated(1) : QVRect{};
}

bool QVELabelView::hitTest(const QVPoint& point, const QVEDrawingLayerInfo*) const {
    return m_pOwner && ownerLabel()->textRect().contains(point);
}

bool QVELabelView::intersects(const QVRect& rect, const QVEDrawingLayerInfo*) const {
    return m_pOwner && ownerLabel()->textRect().intersects(rect);
}

} // namespace qv
