#pragma once

#include "platform/String.h"
#include "platform/Types.h"

namespace qv {

class FontFace;

/// Breaks a text into lines, one at a time and without allocating. The text must outlive the layout.
class TextLayout {
public:
    struct Line {
        StringView text;
        int width = 0;
    };

    /// `format` holds `TextFormat` bits.
    TextLayout(FontFace& face, StringView text, int width, UINT format)
        : m_face(face), m_rest(text), m_width(width), m_format(format) {}

    /// Each line costs what it holds: the text is read once, however many lines it makes.

    bool atEnd() const { return m_rest.empty(); }
    Line nextLine();
    /// The size of the block that the remaining lines make; uses them up.
    SIZE measure();
    /// The height of the block that the remaining lines make, or `most` where that is less; reads no further than the
    /// lines that fill `most`, and uses them up.
    LONG height(LONG most);
    /// Whether the block that the remaining lines make fits `room`; reads no further than the lines that fit, and uses
    /// them up.
    bool fits(SIZE room);
    /// As much of `line` as fits the width together with a trailing "...".
    String withEllipsis(StringView line) const;

private:
    std::size_t fittingLength(StringView text, int width) const;
    std::size_t searchedFittingLength(StringView text, int width) const;
    std::size_t wrappedLength(StringView paragraph) const;
    StringView currentParagraph();
    void skipSeparator();

    FontFace& m_face;
    StringView m_rest;
    /// Where the paragraph that `m_rest` starts in ends; found once for each paragraph.
    const char16_t* m_pParagraphEnd = nullptr;
    int m_width;
    UINT m_format;
};

} // namespace qv
