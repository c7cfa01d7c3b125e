#pragma once

// The interface of the printing options of a graph manager.

#include "platform/com/Font.h"
#include "toolkit/util/automation/UtilityInterfaces.h"

namespace qv {

QV_DECLARE_INTERFACE(QVPrintHelper, QVEPrintHelper);

namespace QVCOM {
enum class QVPrintCaptionPositionEnum : LONG;
enum class QVPrintScaleByEnum : LONG;
} // namespace QVCOM

// clang-format off
#define QV_ROWS_QVPrintHelper(ROW) \
    ROW(GetPut, double, borderCaptionSpacing) \
    ROW(GetPut, COLORREF, borderColor) \
    ROW(GetPut, double, borderPageNumberSpacing) \
    ROW(GetPut, double, borderWidth) \
    ROW(PutGet, String, caption) \
    ROW(GetPut, COLORREF, captionColor) \
    ROW(Get, IFontDisp*, captionFont, fontDispInPoints(self.captionFont())) \
    ROW(PutNamed, captionFont, (IFontDisp* font), self.captionFont(fontInTenthsOfAPoint(font))) \
    ROW(GetPut, QVCOM::QVPrintCaptionPositionEnum, captionPosition) \
    ROW(GetPut, COLORREF, cropMarkColor) \
    ROW(GetPut, double, cropMarkLength) \
    ROW(GetPut, double, cropMarkWidth) \
    ROW(GetPut, LONG, numberOfPageColumns) \
    ROW(GetPut, LONG, numberOfPageRows) \
    ROW(Method, setMargins, (LONG left, LONG top, LONG right, LONG bottom), self.margins(left, top, right, bottom)) \
    ROW(Method, getMargins, (LONG& left, LONG& top, LONG& right, LONG& bottom), \
        readMargins(self, left, top, right, bottom)) \
    ROW(GetPut, COLORREF, pageNumberColor) \
    ROW(GetPut, bool, printBackground) \
    ROW(GetPut, bool, printGrid) \
    ROW(GetPut, bool, printBorder) \
    ROW(GetPut, bool, printCaption) \
    ROW(GetPut, bool, printCropMarks) \
    ROW(GetPut, bool, printCurrentWindow) \
    ROW(GetPut, bool, printPageNumbers) \
    ROW(GetPut, QVCOM::QVPrintScaleByEnum, scaleBy) \
    ROW(Method, printDefaultArea, (), self.clearLogicalPrintRect()) \
    ROW(Method, printLogicalRect, (const QVRect& logicalPrintRect), self.logicalPrintRect(logicalPrintRect)) \
    ROW(Get, IFontDisp*, pageNumberFont, fontDispInPoints(self.pageNumberFont())) \
    ROW(PutNamed, pageNumberFont, (IFontDisp* font), self.pageNumberFont(fontInTenthsOfAPoint(font))) \
    ROW(GetPut, bool, printSelected) \
    ROW(GetPut, bool, printPorts) \
    ROW(GetPut, bool, printConnectors)
QV_INTERFACE(QVPrintHelper, QVObject);
// clang-format on

} // namespace qv
