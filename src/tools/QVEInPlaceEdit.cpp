#include "tools/QVEInPlaceEdit.h"

#include "display/QVEInPlaceEditInfo.h"
#include "platform/CWnd.h"
#include "platform/Desktop.h"
#include "platform/Input.h"
#include "tools/QVETextEditTool.h"

namespace qv {

QVEInPlaceEdit::QVEInPlaceEdit(QVETextEditTool* tool, COLORREF backgroundColor, COLORREF textColor)
    : m_pTool(tool), m_backgroundColor(backgroundColor), m_textColor(textColor) {}

QVEInPlaceEdit::~QVEInPlaceEdit() {
    destroyWindow();
}

bool QVEInPlaceEdit::create(CWnd& parent, const RECT& rect, bool centered) {
    m_pParent = &parent;
    m_pControl = parent.createEditControl(rect, {m_backgroundColor, m_textColor, centered}, *this);
    return m_pControl != nullptr;
}

void QVEInPlaceEdit::destroyWindow() {
    m_pControl.reset();
}

bool QVEInPlaceEdit::takesKeyFirst(UINT virtualKey) const {
    switch (virtualKey) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DELETE:
    case VK_TAB: return false;
    default: return true;
    }
}

void QVEInPlaceEdit::onKillFocus() {
    if (const Ref<QVETextEditTool> tool = m_pTool)
        tool->applyText(true);
}

bool QVEInPlaceEdit::breaksLine(char16_t character) const {
    return character == EditCharacter::LineFeed ||
           (character == EditCharacter::Enter && Desktop::current().isKeyDown(VK_SHIFT));
}

/// Reporting may destroy this object: nothing here touches a member after it.
void QVEInPlaceEdit::onChar(char16_t character) {
    if (breaksLine(character)) {
        if (m_pTool && !m_pTool->editInfo().multiLine)
            return;
    } else if (character == EditCharacter::Enter) {
        if (const Ref<QVETextEditTool> tool = std::exchange(m_pTool, nullptr))
            tool->applyText(true);
        return;
    } else if (character == EditCharacter::Escape) {
        if (const Ref<QVETextEditTool> tool = m_pTool)
            tool->removeEditControl(true);
        return;
    }
    insertAndFit(character);
}

void QVEInPlaceEdit::insertAndFit(char16_t character) {
    if (!m_pControl)
        return;
    EditControl& control = *m_pControl;
    const QVEGrowMode growMode = m_pTool ? m_pTool->editInfo().growMode : QVEGrowMode::Fixed;
    if (growMode < QVEGrowMode::FromCenter || growMode > QVEGrowMode::FromRight) {
        control.insertCharacter(character);
        return;
    }
    const RECT before = control.rect();
    control.setRedraw(false);
    control.insertCharacter(character);
    control.setRedraw(true);
    RECT box = m_pTool->deviceRect();
    m_pTool->resizeEditControl(box, control.text());
    control.move(RECT::at(box.topLeft(), {std::abs(box.width()), std::abs(box.height())}));
    // A box that shrinks or moves leaves nothing behind.
    if (m_pParent) {
        m_pParent->invalidateRect(before);
        m_pParent->updateWindow();
    }
}

} // namespace qv
