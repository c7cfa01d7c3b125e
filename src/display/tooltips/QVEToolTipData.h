#pragma once

#include "platform/LogFont.h"

#include <optional>
#include <vector>

namespace qv {

/// The bits of a hover tooltip's style. Each has a twin 16 bits higher, which only the preferences can set.
enum QVEToolTipStyle : DWORD {
    SquareToolTip = 0x1,
    StemlessToolTip = 0x2,
};

struct QVETipArrayItem {
    String name;
    String value;
};

/// What a view offers for its object's hover tooltip: a title, and rows of a name and a value.
class QVEToolTipData {
public:
    static constexpr COLORREF kSystemColor = 0xFFFFFFFF;

    virtual ~QVEToolTipData() = default;

    String title;
    /// Also the colour of the frame.
    COLORREF textColor = kSystemColor;
    COLORREF backgroundColor = kSystemColor;

    void addItem(StringView name, StringView value) { m_items.push_back({String(name), String(value)}); }
    const std::vector<QVETipArrayItem>& items() const { return m_items; }
    int itemCount() const { return static_cast<int>(m_items.size()); }
    /// Empty for an index that no row has.
    String itemName(int index) const { return hasItem(index) ? m_items[index].name : String(); }
    String itemValue(int index) const { return hasItem(index) ? m_items[index].value : String(); }

    /// Changes the display's style for this tooltip: a modifier's high half clears bits, and its low half sets them.
    void style(DWORD modifier) { m_styleModifier = (m_styleModifier & ~(modifier >> 16)) | modifier; }
    DWORD appliedTo(DWORD displayStyle) const {
        return (displayStyle & ~(m_styleModifier >> 16)) | (m_styleModifier & 0xFFFF);
    }

    /// A description takes precedence over a face and a size, which count only when the size is positive.
    void textFont(const LOGFONTW& description) { m_description = description; }
    void textFont(StringView face, int size) {
        m_fontFace = face;
        m_fontSize = size;
    }
    LOGFONTW textFont() const;
    LOGFONTW titleFont() const;

private:
    bool hasItem(int index) const { return index >= 0 && index < itemCount(); }

    std::vector<QVETipArrayItem> m_items;
    DWORD m_styleModifier = 0;
    std::optional<LOGFONTW> m_description;
    String m_fontFace;
    int m_fontSize = -1;
};

} // namespace qv
