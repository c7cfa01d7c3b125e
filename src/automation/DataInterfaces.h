#pragma once

// The interfaces through which a host reads the extra properties of an object from a graph file, one item at a time,
// and writes properties of its own when the object is written.

#include "toolkit/util/automation/UtilityInterfaces.h"

namespace qv {

QV_DECLARE_INTERFACE(QVData, QVEData);
QV_DECLARE_INTERFACE(QVDataManager, QVEDataManager);

namespace QVCOM {
enum class QVDataTypeEnum;
} // namespace QVCOM
enum class StringId : UINT;

// clang-format off
#define QV_ROWS_QVData(ROW) \
    ROW(Get, QVCOM::QVDataTypeEnum, dataType) \
    ROW(Get, String, name) \
    ROW(Function, bool, nameIs, (StringView name), self.nameIs(name)) \
    ROW(Get, LONG, integerValue) \
    ROW(Get, double, realValue) \
    ROW(Get, String, stringValue) \
    ROW(Get, bool, boolValue) \
    ROW(Get, COLORREF, colorValue)
QV_INTERFACE(QVData, IDispatch);

/// Each property is written once, in its read-only form when `readOnly` is set. The file needs neither labels nor
/// limits, but an inspector may.
#define QV_ROWS_QVDataManager(ROW) \
    ROW(Get, bool, isWritingFile) \
    ROW(Get, bool, isWritingInspector) \
    ROW(Function, bool, relevantProperty, (LONG flag), self.queryFlag(flag)) \
    ROW(Method, integerProperty, \
        (StringView name, LONG value, StringId labelId, LONG min, LONG max, bool readOnly), \
        readOnly ? self.writeReadOnlyLong(name, value, labelId) : self.writeLong(name, value, labelId, min, max)) \
    ROW(Method, realProperty, \
        (StringView name, double value, StringId labelId, double min, double max, bool readOnly), \
        readOnly ? self.writeReadOnlyDouble(name, value, labelId) : self.writeDouble(name, value, labelId, min, max)) \
    ROW(Method, stringProperty, \
        (StringView name, StringView value, StringId labelId, bool multiLine, bool readOnly), \
        readOnly ? self.writeReadOnlyString(name, value, labelId) : self.writeString(name, value, labelId, multiLine)) \
    ROW(Method, boolProperty, (StringView name, bool value, StringId labelId, bool readOnly), \
        readOnly ? self.writeReadOnlyBool(name, value, labelId) : self.writeBool(name, value, labelId)) \
    ROW(Method, colorProperty, (StringView name, COLORREF color, StringId labelId, bool readOnly), \
        readOnly ? self.writeReadOnlyColor(name, color, labelId) : self.writeColor(name, color, labelId))
QV_INTERFACE(QVDataManager, IDispatch);
// clang-format on

} // namespace qv
