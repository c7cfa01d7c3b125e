#include "automation/PrintHelperInterface.h"

#include "automation/EditorErrorSource.h"
#include "display/print/QVEPrintHelper.h"
#include "model/resources/AutomationFonts.h"

#include <cmath>

namespace qv {
namespace {

// The helper keeps the heights of its fonts in tenths of a point, and automation fonts have their sizes in points.

constexpr std::int64_t kSizeUnitsPerTenth = CY::kOne / 10;

ComPtr<IFontDisp> fontDispInPoints(const LOGFONTW& font) {
    ComPtr<IFontDisp> result = fontDispFromLogFont(font);
    result->put_Size({std::abs(std::int64_t{font.lfHeight}) * kSizeUnitsPerTenth});
    return result;
}

LOGFONTW fontInTenthsOfAPoint(IFontDisp* font) {
    LOGFONTW result = logFontFromFontDisp(font);
    const FONTDESC description = describeAutomationFont(font);
    result.lfHeight =
        saturate(std::llround(std::abs(static_cast<double>(description.size.int64)) / kSizeUnitsPerTenth));
    return result;
}

void readMargins(const QVEPrintHelper& helper, LONG& left, LONG& top, LONG& right, LONG& bottom) {
    const RECT margins = helper.margins();
    left = margins.left;
    top = margins.top;
    right = margins.right;
    bottom = margins.bottom;
}

} // namespace

QV_WRAPPER(AWQVEPrintHelper, QVPrintHelper, kEditorErrorSource);

} // namespace qv
