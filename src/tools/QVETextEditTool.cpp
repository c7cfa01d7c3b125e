/*
 * Edits an object's text in place, in an edit window laid over the display. Installing the tool
 * marks the object as being edited, measures the text, and creates and focuses the window. A click
 * elsewhere, a cancel or the tool's removal each apply the text, and removal also destroys the
 * window. Applying and removing are separate steps, and flags make a repeated call harmless, since
 * focus changes and host callbacks can re-enter the tool. The box is kept in device coordinates
 * and is worked out again after each scroll.
 */
#include "tools/QVETextEditTool.h"

#include "display/QVEDisplayPreferences.h"
#include "display/QVEGraphDisplay.h"
#include "model/QVEGraphManager.h"
#include "model/objects/QVEGraphObject.h"
#include "platform/Desktop.h"
#include "tools/QVEInPlaceEdit.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

/// How much larger than the text the box is.
constexpr RECT kBoxPadding{2, 2, 2, 3};
// The height is measured with the word wrapping of a multiline edit control, so that it fits what
// the window will show.
constexpr UINT kMeasureFormat = DT_WORDBREAK | DT_CENTER | DT_EDITCONTROL;

/// Every line feed that follows no carriage return gets one.
String withCarriageReturns(StringView text) {
    String result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            result += u'\r';
        result += text[i];
    }
    return result;
}

bool endsWithLineBreak(StringView text) {
    // Looks at the last character but one: in "ab\r\n", with 4 characters, that is index 2, the
    // carriage return of the final pair. Shorter texts than a pair give false.
    return text.size() > 1 && text[text.size() - 2] == u'\r';
}

bool isGrowing(QVEGrowMode mode) {
    // Relies on the order of the enumerators: a mode placed between these two counts as growing.
    return mode >= QVEGrowMode::FromCenter && mode <= QVEGrowMode::FromRight;
}

} // namespace

QVETextEditTool::QVETextEditTool(QVEGraphObject* object, const QVEMouseEvent* event)
    : QVETool(true), m_pObject(object) {
    userData(kUserData);
    // A tool without an object is allowed; onInstall then goes straight back to the parent.
    if (!object)
        return;
    m_objectBounds = object->viewBounds();
    object->inPlaceEditInfo(event ? event->display : nullptr, m_editInfo);
}

QVETextEditTool::~QVETextEditTool() {
    // The window holds a pointer to this tool and must not call it any more.
    if (m_pEditWindow)
        m_pEditWindow->detach();
    // Only a tool that suspended the tool tips resumes them, and only while the display still
    // exists.
    if (const Ref<QVEGraphDisplay> display = m_pDisplay.get(); display && m_suspendsToolTips)
        display->suspendToolTips(false);
}

QVEGraphDisplay* QVETextEditTool::pGraphDisplay() const {
    // Once installed, the tool keeps to the display it began on, even if the base class would name
    // another. The result is null when that display has gone.
    return m_remembersDisplay ? m_pDisplay.get() : QVETool::pGraphDisplay();
}

RECT QVETextEditTool::deviceRectOf(const QVRect& worldRect) const {
    const QVEGraphDisplay* const display = pGraphDisplay();
    return display ? display->transform().transformSize(worldRect) : RECT{};
}

void QVETextEditTool::markEditing(bool on) const {
    if (QVEGraphObject* const edited = object())
        edited->isEditing(on);
}

void QVETextEditTool::redrawObject(bool updateNow) const {
    // Uses the bounds taken at construction, so the place where the object stood before the edit
    // is the one redrawn.
    if (const Ref<QVEGraphDisplay> display = pGraphDisplay())
        display->invalidateWorldRect(m_objectBounds, updateNow);
}

void QVETextEditTool::onInstall() {
    const Ref<QVEGraphDisplay> display = QVETool::pGraphDisplay();
    const Ref<QVEGraphObject> edited = object();
    // One tool serves one edit: with a window open, or the text already applied, a further install
    // does nothing.
    if (m_pEditWindow || m_applied)
        return;
    if (!display || !edited)
        return returnToParent();
    m_deviceRect = deviceRectOf(m_editInfo.rect);
    // Set before the redraw below, so that the object is drawn in its editing state and its name
    // does not show under the window.
    edited->isEditing(true);
    m_pDisplay = display.get();
    m_remembersDisplay = true;
    display->invalidateWorldRect(m_editInfo.rect, true);
    m_editInfo.text = withCarriageReturns(m_editInfo.text);
    // Must come before the box is computed, because textExtent measures with this font.
    createFont();

    RECT box = m_deviceRect;
    resizeEditControl(box, m_editInfo.text);
    redrawObject(true);
    if (!createEditWindow(box)) {
        // Without a window there is nothing to edit: the name shows again.
        markEditing(false);
        redrawObject(false);
        return returnToParent();
    }
    if (!m_editInfo.keyboardLayoutName.empty())
        m_keyboardLayout = Desktop::current().activateKeyboardLayout(m_editInfo.keyboardLayoutName);

    // Taking the focus cancels the display's gesture, which is none as long as `editing` is clear.
    m_pEditWindow->control()->setFocus();
    // The change of focus may have ended the tool, and the rest would then set up an edit that is
    // already over.
    if (!isCurrent())
        return;
    hideFeedback(nullptr, true);
    // From here on onCancel takes effect; before this it returns false.
    m_editing = true;
    // Suspends at most once per tool, to match the single resume in the destructor.
    if (!std::exchange(m_suspendsToolTips, true))
        display->suspendToolTips(true);
}

/// The name's height in the graph's own coordinates is the same as in the world's, which differ by a shift alone.
void QVETextEditTool::createFont() {
    const QVEGraphDisplay& display = *pGraphDisplay();
    const QVEDisplayPreferences& preferences = *display.preferences();
    // The inner maximum keeps the upper limit from falling below the lower one, which std::clamp
    // does not allow. With limits 0.5 and 2, a zoom of 0.25 counts as 0.5, and a height of -12
    // becomes -6; with limits 2 and 1, the zoom is 2.
    const double zoom =
        std::clamp(display.zoomLevel(), preferences.minInPlaceTextEditZoomLevel(),
                   std::max(preferences.minInPlaceTextEditZoomLevel(), preferences.maxInPlaceTextEditZoomLevel()));
    LOGFONTW description = m_editInfo.logFont;
    description.lfHeight = truncateToLong(description.lfHeight * zoom);
    m_font = CFont(description);
}

bool QVETextEditTool::createEditWindow(RECT box) {
    // Stays local until creation succeeds, so that after a failure the member is still null and
    // the other methods see no window.
    auto window = std::make_unique<QVEInPlaceEdit>(this, m_editInfo.backgroundColor, m_editInfo.textColor);
    if (!window->create(pGraphDisplay()->hostWindow(), box, m_editInfo.centered))
        return false;
    m_pEditWindow = std::move(window);
    EditControl& control = *m_pEditWindow->control();
    control.font(m_font.logFont());
    control.text(m_editInfo.text);
    // The whole text starts out selected, so typing replaces it.
    control.select(0, static_cast<int>(m_editInfo.text.size()));
    control.scrollCaret();
    int right = 0;
    int left = 0;
    if (!isGrowing(m_editInfo.growMode) && editMargins(right, left)) {
        box.left -= right;
        box.right += left;
        control.move(box);
    }
    return true;
}

SIZE QVETextEditTool::textExtent(StringView text) const {
    // An empty text is measured as a space, so that the box keeps the height of a line.
    const StringView measured = text.empty() ? StringView(u" ") : text;
    LONG width = 0;
    // Takes the widest line, each with one spare character. The condition includes the end itself,
    // so that a final break yields an empty last line: "ab\r\n" gives "ab" at 0, then an empty
    // line at 4, and stops at 6.
    for (std::size_t start = 0; start <= measured.size();) {
        const std::size_t end = std::min(measured.find(u"\r\n", start), measured.size());
        width = std::max(width, m_font.textExtent(String(measured.substr(start, end - start)) + u"X").cx);
        start = end + 2;
    }
    // Capped before the height is measured, so that a line too long for the limit wraps and adds
    // to the height.
    width = std::min(width, m_editInfo.maxWidth);
    // Puts a character on the empty line after a final break, so that this line counts in the
    // height.
    const String heightText = endsWithLineBreak(measured) ? String(measured) + u"A" : String(measured);
    return {width, m_font.measureText(heightText, width, kMeasureFormat).cy};
}

bool QVETextEditTool::editMargins(int& right, int& left) const {
    // Before the window exists there are no margins. The outputs are then left untouched, so
    // callers set them to 0 first.
    if (!m_pEditWindow || !m_pEditWindow->control())
        return false;
    const std::optional<EditControl::Margins> margins = m_pEditWindow->control()->margins();
    if (!margins)
        return false;
    right = margins->right;
    left = margins->left;
    return true;
}

void QVETextEditTool::resizeEditControl(RECT& box, StringView text) const {
    const QVEGrowMode mode = m_editInfo.growMode;
    // A growing mode replaces all four sides of the box; any other mode keeps those passed in. The
    // padding comes on top in both cases, so callers must start from the unpadded device
    // rectangle, or it would add up with each call.
    if (isGrowing(mode)) {
        SIZE size = textExtent(text);
        if (int right = 0, left = 0; editMargins(right, left))
            size.cx += left + right;
        // An object far out at a small zoom lies near the limits of device coordinates: the sums are saturated.
        const RECT& b = m_deviceRect;
        const std::int64_t left = b.left, top = b.top, right = b.right, bottom = b.bottom;
        // With sides at 100 and 200 and a text 60 wide, the left side is 100 + 50 - 30 = 120. The
        // right side then becomes 180, and the padding of 2 widens this to 118 and 182.
        const LONG centeredLeft = saturate(left + (right - left) / 2 - size.cx / 2);
        const LONG centeredTop = saturate(std::abs(top + std::abs(bottom - top) / 2 - size.cy / 2));
        switch (mode) {
        case QVEGrowMode::FromCenter: box.left = centeredLeft, box.top = centeredTop; break;
        case QVEGrowMode::FromTop: box.left = centeredLeft, box.top = b.top; break;
        case QVEGrowMode::FromBottom: box.left = centeredLeft, box.top = saturatedDifference(b.bottom, size.cy); break;
        case QVEGrowMode::FromLeft: box.left = b.left, box.top = centeredTop; break;
        // FromRight, the one growing mode left: the right side stays and the box extends to the
        // left.
        default: box.left = saturatedDifference(b.right, size.cx), box.top = centeredTop; break;
        }
        box.right = saturatedSum(box.left, size.cx);
        box.bottom = saturatedSum(box.top, size.cy);
    }
    box = {saturatedDifference(box.left, kBoxPadding.left), saturatedDifference(box.top, kBoxPadding.top),
           saturatedSum(box.right, kBoxPadding.right), saturatedSum(box.bottom, kBoxPadding.bottom)};
}

QVRect QVETextEditTool::editArea(StringView text) const {
    RECT box = m_deviceRect;
    resizeEditControl(box, text);
    const QVEGraphDisplay* const display = pGraphDisplay();
    const QVRect area = display ? display->transform().transformRectLong(box) : QVRect{};
    // The box can reach beyond the object or lie within it, so both are covered.
    return area.united(m_objectBounds);
}

void QVETextEditTool::applyText(bool returnToParent) {
    const Ref<QVETextEditTool> keepAlive = this;
    const Ref<QVEGraphObject> edited = object();
    // With the text already applied or no window left, only the object is redrawn, and the host is
    // not asked again.
    if (!m_pEditWindow || !m_pEditWindow->exists() || m_applied) {
        if (edited)
            if (const Ref<QVEGraphManager> manager = edited->graphManager())
                manager->invalidateRect(edited->viewBounds());
        return;
    }
    // Set first: a host that takes the focus while it is asked makes the window report its loss meanwhile.
    m_applied = true;
    String text = m_pEditWindow->control()->text();
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    if (display)
        display->invalidateWorldRect(editArea(text), false);
    markEditing(false);
    // Without a display there is nobody to refuse, so the text counts as accepted.
    const bool refused = display && edited && display->fireAfterEditText(edited.get(), text);
    if (edited)
        edited->commitInPlaceEdit(text, !refused);
    redrawObject(false);
    // The parameter hides the method of the same name, hence the qualified call.
    if (returnToParent)
        QVETool::returnToParent();
}

void QVETextEditTool::removeEditControl(bool returnToParent) {
    const Ref<QVETextEditTool> keepAlive = this;
    if (!m_pEditWindow || !m_pEditWindow->exists())
        return;
    const String text = m_pEditWindow->control()->text();
    // Computed while the member still holds the window, because the margins are read from it.
    const QVRect area = editArea(text);
    // Moved out first, so that a call coming in during the destruction finds no window and
    // returns. Detaching before destroying keeps the window from reporting its end to the tool.
    const std::unique_ptr<QVEInPlaceEdit> window = std::move(m_pEditWindow);
    window->detach();
    window->destroyWindow();
    if (const Ref<QVEGraphDisplay> display = pGraphDisplay())
        display->invalidateWorldRect(area, false);
    markEditing(false);
    // A text that was never applied is handed over as not accepted, so the object still hears that
    // the edit is over.
    if (!m_applied)
        if (const Ref<QVEGraphObject> edited = object())
            edited->commitInPlaceEdit(text, false);
    if (returnToParent)
        QVETool::returnToParent();
}

void QVETextEditTool::onLButtonDown(const QVEMouseEvent& event) {
    const Ref<QVETextEditTool> keepAlive = this;
    // Applies the text while the window still exists, since it is read from the control.
    applyText(false);
    removeEditControl(false);
    // The parent handles the click, which may select what lies under it.
    if (isCurrent())
        returnToParent(event);
}

bool QVETextEditTool::onSetCursor(const QVESetCursorEvent& event) {
    if (const Ref<QVEGraphDisplay> display = pGraphDisplay())
        if (QVEGraphObject* const hit = display->objectAt(display->worldCursorPosition()))
            if (hit->onSetCursor(event))
                return true;
    return QVETool::onSetCursor(event);
}

bool QVETextEditTool::onCancel() {
    if (!m_editing)
        return false;
    const Ref<QVETextEditTool> keepAlive = this;
    // Cleared first, so that a cancel raised while the text is being applied returns at once. The
    // cancel keeps what was typed: it applies the text and does not discard it.
    m_editing = false;
    applyText(true);
    return true;
}

void QVETextEditTool::onRemove() {
    const Ref<QVETextEditTool> keepAlive = this;
    m_editing = false;
    // Does no more than redraw the object when a click or a cancel has applied the text before.
    applyText(false);
    removeEditControl(false);
    m_font = CFont();
    unloadKeyboardLayout();
}

void QVETextEditTool::unloadKeyboardLayout() {
    // Zero stands for no layout, and the exchange makes a second call do nothing.
    if (const UINT layout = std::exchange(m_keyboardLayout, 0))
        Desktop::current().unloadKeyboardLayout(layout);
}

void QVETextEditTool::onPostScroll(int, int) {
    const Ref<QVEGraphDisplay> display = pGraphDisplay();
    if (!m_pEditWindow || !m_pEditWindow->exists() || !display)
        return;
    // The world rectangle is unchanged, but its place on the screen is not, so the device
    // rectangle must be renewed before the box is derived from it.
    m_deviceRect = deviceRectOf(m_editInfo.rect);
    RECT box = m_deviceRect;
    resizeEditControl(box, m_pEditWindow->control()->text());
    m_pEditWindow->control()->move(box);
    display->invalidateAll(true);
}

} // namespace qv
