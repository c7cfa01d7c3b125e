#pragma once

#include "platform/Desktop.h"
#include "platform/LogFont.h"
#include "toolkit/util/QVRect.h"

namespace qv {

/// How an edit window follows its text: which part of it stays on the name's rectangle. Other values act as `Fixed`.
enum class QVEGrowMode : LONG { Fixed = 0, FromCenter = 1, FromTop = 2, FromBottom = 3, FromLeft = 4, FromRight = 5 };

/// Describes the editing of one name in place. The object's view fills it in for the text edit tool.
struct QVEInPlaceEditInfo {
    String text;
    /// Where the name is drawn.
    QVRect rect{-20, 20, 20, -20};
    /// The name's font at zoom 1.
    LOGFONTW logFont = pointFont(100, u"Arial");
    COLORREF textColor = Desktop::current().systemColor(SystemColor::WindowText);
    COLORREF backgroundColor = Desktop::current().systemColor(SystemColor::Window);
    /// Whether Shift+Enter and Ctrl+Enter insert a line break.
    bool multiLine = true;
    bool centered = true;
    QVEGrowMode growMode = QVEGrowMode::FromCenter;
    /// In pixels; longer lines wrap.
    LONG maxWidth = 1000;
    /// The keyboard layout to activate while editing; empty for none.
    String keyboardLayoutName;
};

} // namespace qv
