#pragma once

#include "platform/CDC.h"
#include "platform/metafile/CEnhMetaFile.h"

#include <optional>
#include <string>

namespace qv {

/// Records what is drawn on it as an enhanced metafile: shapes, lines and text as vector records, bitmaps as device-
/// independent bitmaps. Pen, brush, font and clip become objects and clip regions only when a drawing needs them.
/// It cannot be read back, so what inverts pixels draws nothing on it.
class MetafileDC final : public CDC {
public:
    /// The picture covers `bounds`. Its description is the two strings, each ended by a NUL; none when both are empty.
    MetafileDC(const RECT& bounds, StringView application, StringView title);

    void polyline(std::span<const POINT> points) override;
    void polygon(std::span<const POINT> points) override;
    void rectangle(const RECT& box) override;
    void ellipse(const RECT& box) override;
    void fillSolidRect(const RECT& box, COLORREF color) override;
    void drawBitmap(const CBitmap& bitmap, const RECT& source, const RECT& target,
                    std::optional<COLORREF> transparentColor) override;
    void textOut(POINT origin, StringView line) override;

    /// Ends the records and hands out the metafile; later drawing is lost. Null when it has been closed before.
    HENHMETAFILE close();

private:
    /// Slots of the object table: each kind alternates between two, so that the new one is selected before the old
    /// one is deleted.
    enum Slot : DWORD { kFirstPenSlot = 1, kFirstBrushSlot = 3, kFirstFontSlot = 5, kSlotCount = 7 };

    void record(DWORD type, const std::string& body);
    /// False when the clip leaves nothing to draw.
    bool prepare(bool withPen, bool withBrush);
    void selectClip();
    void selectPen();
    void selectBrush();
    void selectFont();
    void selectTextColor();
    /// Makes an object in the free one of a kind's two slots, selects it and deletes the previous one.
    void replaceObject(DWORD& slot, DWORD firstSlot, DWORD type, const std::string& definition);
    void selectStock(DWORD& slot, DWORD stockObject);
    void box(DWORD type, const RECT& box);
    void points(DWORD type, std::span<const POINT> points);
    std::string header() const;

    String m_description;
    std::string m_records;
    DWORD m_recordCount = 0;
    bool m_isClosed = false;
    // What the records have selected so far.
    std::optional<RECT> m_recordedClip;
    std::optional<CPen> m_recordedPen;
    std::optional<CBrush> m_recordedBrush;
    std::optional<LOGFONTW> m_recordedFont;
    std::optional<COLORREF> m_recordedTextColor;
    DWORD m_penSlot = 0;
    DWORD m_brushSlot = 0;
    DWORD m_fontSlot = 0;
};

} // namespace qv
