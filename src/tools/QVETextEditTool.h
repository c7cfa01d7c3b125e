#pragma once

#include "display/QVEInPlaceEditInfo.h"
#include "platform/CFont.h"
#include "tools/QVETool.h"

namespace qv {

class QVEGraphObject;
class QVEInPlaceEdit;

/// Renames a node or a label where its name is drawn: a sub-tool that a view hands out for a double click on the name.
///
/// While it is current an edit window shows the name in its font at the display's zoom, kept within the preferences'
/// limits. Enter, a click elsewhere and the loss of the focus apply the text, once: the host may change or refuse it
/// (`onAfterEditText`), and the object's view renames the object by a command. Escape closes the window and keeps the
/// name. Either way the tool then returns to its parent. The tool keeps working on the display that it was installed
/// on, and suspends that display's hover tooltips for as long as it lives.
class QVETextEditTool : public QVETool {
public:
    /// The `userData` by which a host knows the tool.
    static constexpr LONG kUserData = -99;

    /// The object's view fills the edit record for the event. A null object gives a tool that edits nothing.
    QVETextEditTool(QVEGraphObject* object, const QVEMouseEvent* event);
    ~QVETextEditTool() override;

    void onLButtonDown(const QVEMouseEvent& event) override;
    void onRButtonDown(const QVEMouseEvent& event) override { onLButtonDown(event); }
    void onLButtonDblClk(const QVEMouseEvent&) override {}
    bool onSetCursor(const QVESetCursorEvent& event) override;
    void onInstall() override;
    bool onCancel() override;
    void onRemove() override;
    void onPostScroll(int dx, int dy) override;
    QVEGraphDisplay* pGraphDisplay() const override;

    /// Hands the window's text to the host and then to the view, once; then, if asked, returns to the parent.
    void applyText(bool returnToParent);
    /// Closes the window; a text that has not been applied is dropped.
    void removeEditControl(bool returnToParent);
    /// Fits a device box to a text, as the record's grow mode says.
    void resizeEditControl(RECT& box, StringView text) const;
    /// The pixels that a text takes in the edit font, at most the record's `maxWidth` wide.
    SIZE textExtent(StringView text) const;
    /// The world rectangle that the box for a text and the object cover.
    QVRect editArea(StringView text) const;
    /// False without a window, or when it cannot tell its margins.
    bool editMargins(int& right, int& left) const;

    QVEInPlaceEditInfo& editInfo() { return m_editInfo; }
    const QVEInPlaceEditInfo& editInfo() const { return m_editInfo; }
    /// The record's rectangle on the display.
    const RECT& deviceRect() const { return m_deviceRect; }
    const CFont& editFont() const { return m_font; }
    bool isEditing() const { return m_editing; }

private:
    QVEGraphObject* object() const { return m_pObject.get(); }
    RECT deviceRectOf(const QVRect& worldRect) const;
    void markEditing(bool on) const;
    void redrawObject(bool updateNow) const;
    void createFont();
    bool createEditWindow(RECT box);
    void unloadKeyboardLayout();

    std::unique_ptr<QVEInPlaceEdit> m_pEditWindow;
    /// Forgotten when the host removes the object, or the display.
    WeakRef<QVEGraphObject> m_pObject;
    WeakRef<QVEGraphDisplay> m_pDisplay;
    QVEInPlaceEditInfo m_editInfo;
    RECT m_deviceRect{-20, 20, 20, -20};
    QVRect m_objectBounds{-20, 20, 20, -20};
    CFont m_font;
    bool m_applied = false;
    bool m_editing = false;
    bool m_remembersDisplay = false;
    bool m_suspendsToolTips = false;
    UINT m_keyboardLayout = 0;
};

} // namespace qv
