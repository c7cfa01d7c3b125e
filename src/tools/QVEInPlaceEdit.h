#pragma once

#include "platform/EditControl.h"
#include "toolkit/util/Ref.h"

#include <memory>

namespace qv {

class CWnd;
class QVETextEditTool;

/// The edit window in which a name is edited in place, over the place where it is drawn. It tells its text edit tool
/// of Enter, Escape and the loss of the focus, and has the tool fit the box to the text after each character.
///
/// Keys other than the arrows, Delete and Tab reach it before the host's shortcuts. Once the tool is detached, the
/// window reports nothing more, so that closing it after Enter or Escape applies nothing a second time.
class QVEInPlaceEdit final : public EditControlClient {
public:
    QVEInPlaceEdit(QVETextEditTool* tool, COLORREF backgroundColor, COLORREF textColor);
    QVEInPlaceEdit(const QVEInPlaceEdit&) = delete;
    QVEInPlaceEdit& operator=(const QVEInPlaceEdit&) = delete;
    ~QVEInPlaceEdit() override;

    /// Makes the window as a child of `parent`. False when the parent cannot make one.
    bool create(CWnd& parent, const RECT& rect, bool centered);
    /// Destroys the window, if it exists.
    void destroyWindow();

    QVETextEditTool* textEditTool() const { return m_pTool; }
    void detach() { m_pTool = nullptr; }
    /// Null before `create` and after `destroyWindow`.
    EditControl* control() const { return m_pControl.get(); }
    bool exists() const { return m_pControl && m_pControl->exists(); }

    void onChar(char16_t character) override;
    void onKillFocus() override;
    bool takesKeyFirst(UINT virtualKey) const override;

private:
    bool breaksLine(char16_t character) const;
    /// Lets the control take the character, and fits the box to the new text.
    void insertAndFit(char16_t character);

    QVETextEditTool* m_pTool;
    COLORREF m_backgroundColor;
    COLORREF m_textColor;
    CWnd* m_pParent = nullptr;
    std::unique_ptr<EditControl> m_pControl;
};

} // namespace qv
