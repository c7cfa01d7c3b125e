#pragma once

// Conversions between the fonts of automation clients, sized in points, and font descriptions, sized in screen pixels.

#include "platform/LogFont.h"
#include "platform/com/Font.h"

namespace qv {

/// Null stands for the default automation font.
LOGFONTW logFontFromFontDisp(IFontDisp* font);
ComPtr<IFontDisp> fontDispFromLogFont(const LOGFONTW& font);

} // namespace qv
