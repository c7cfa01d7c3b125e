#pragma once

// The library's values as Qt's, and back.

#include "platform/CBitmap.h"
#include "platform/LogFont.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace qv {

inline QString toQt(StringView text) {
    return QStringView(text).toString();
}
inline QPoint toQt(POINT point) {
    return {point.x, point.y};
}
inline QRect toQt(const RECT& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}
inline QColor toQColor(COLORREF color) {
    return {redOf(color), greenOf(color), blueOf(color)};
}

inline String fromQt(const QString& text) {
    return text.toStdU16String();
}
inline POINT fromQt(QPoint point) {
    return {point.x(), point.y()};
}
inline RECT fromQt(const QRect& rect) {
    return RECT::at({rect.x(), rect.y()}, {rect.width(), rect.height()});
}
inline COLORREF fromQt(const QColor& color) {
    return CBitmap::toColor(color.rgb());
}

/// Sized in pixels. The escapement is left to whoever draws with it.
QFont toQt(const LOGFONTW& description);

/// An image that reads the bitmap's own pixels: it is valid only while the bitmap is unchanged in size.
QImage imageView(const CBitmap& bitmap);
/// A copy in which the pixels of one colour are transparent.
QImage withTransparentColor(const CBitmap& bitmap, COLORREF color);
/// Transparent parts become white.
CBitmap fromQt(const QImage& image);

} // namespace qv
