#pragma once

#include "platform/CFont.h"
#include "platform/CWnd.h"

namespace qv {

class CDC;
class QVEToolTipData;

/// The hover tooltip: a balloon with a title and rows of values, whose stem points at the pointer. It shows from
/// `create` until it is destroyed.
class QVEToolTip {
public:
    /// `hoverPoint` is in the client coordinates of the owner. The content must last until `create` returns.
    QVEToolTip(DWORD style, POINT hoverPoint, const QVEToolTipData& content);

    /// False when no window could be shown.
    bool create(CWnd& owner);

    /// The room of the text, on the screen.
    const RECT& body() const { return m_body; }

private:
    bool hasStyle(DWORD bit) const { return (m_style & (bit | bit << 16)) != 0; }
    SIZE measureContent();
    void drawContent(CDC& dc, COLORREF color) const;

    DWORD m_style;
    POINT m_hoverPoint;
    const QVEToolTipData& m_content;
    CFont m_textFont;
    CFont m_titleFont;
    SIZE m_letter;
    int m_nameWidth = 0;
    RECT m_body;
    std::unique_ptr<Popup> m_pPopup;
};

} // namespace qv
