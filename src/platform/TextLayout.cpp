#include "platform/TextLayout.h"

#include "platform/CFont.h"
#include "platform/FontFace.h"

#include <algorithm>
#include <limits>

namespace qv {

namespace {

constexpr StringView ellipsis = u"...";

bool isLineEnd(char16_t unit) {
    return unit == u'\r' || unit == u'\n';
}

std::size_t firstCharacterLength(StringView text) {
    return static_cast<std::size_t>(std::find_if_not(text.begin() + 1, text.end(), continuesCharacter) - text.begin());
}

} // namespace

TextLayout::Line TextLayout::nextLine() {
    const StringView paragraph = currentParagraph();
    const bool wraps = (m_format & DT_WORDBREAK) && !paragraph.empty();
    const StringView text = wraps ? paragraph.substr(0, wrappedLength(paragraph)) : paragraph;
    m_rest.remove_prefix(text.size());
    skipSeparator();
    return {text, m_face.advance(text)};
}

SIZE TextLayout::measure() {
    const int lineHeight = m_face.metrics().lineHeight();
    int width = 0;
    std::int64_t height = 0;
    for (; !atEnd(); height += lineHeight)
        width = std::max(width, nextLine().width);
    if (m_format & DT_END_ELLIPSIS)
        width = std::min(width, std::max(m_width, 0));
    return {width, saturate(height)};
}

LONG TextLayout::height(LONG most) {
    const int lineHeight = m_face.metrics().lineHeight();
    std::int64_t height = 0;
    for (; !atEnd() && height < most; height += lineHeight)
        nextLine();
    return saturate(std::min<std::int64_t>(height, most));
}

bool TextLayout::fits(SIZE room) {
    const int widest = (m_format & DT_END_ELLIPSIS) ? std::max(m_width, 0) : std::numeric_limits<int>::max();
    const int lineHeight = m_face.metrics().lineHeight();
    std::int64_t height = 0;
    for (; !atEnd() && height <= room.cy; height += lineHeight) {
        if (std::min(nextLine().width, widest) > room.cx)
            return false;
    }
    return atEnd() && height <= room.cy;
}

String TextLayout::withEllipsis(StringView line) const {
    const int room = std::max(m_width, 0) - m_face.advance(ellipsis);
    return String(line.substr(0, fittingLength(line, room))).append(ellipsis);
}

/// The length of the longest run of whole characters at the start of `text` that is no wider than `width`.
std::size_t TextLayout::fittingLength(StringView text, int width) const {
    // Letters that stand alone add up, so that such a line is found in one walk over it; a line in which letters are
    // shaped together is searched for.
    if (const FontFace::Fit fit = m_face.fittingLetters(text, width); !fit.metShaping)
        return fit.length;
    return searchedFittingLength(text, width);
}

std::size_t TextLayout::searchedFittingLength(StringView text, int width) const {
    const auto fits = [&](std::size_t length) { return m_face.advance(text.substr(0, length)) <= width; };
    std::size_t fitting = 0;
    // Doubling keeps the cost in proportion to the line, however long the paragraph is.
    std::size_t tooLong = std::min<std::size_t>(text.size(), 16);
    while (fits(tooLong)) {
        if (tooLong == text.size())
            return tooLong;
        fitting = tooLong;
        tooLong = std::min(text.size(), 2 * tooLong);
    }
    while (tooLong - fitting > 1) {
        const std::size_t middle = (fitting + tooLong) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    while (fitting > 0 && continuesCharacter(text[fitting]))
        --fitting;
    return fitting;
}

/// The length of the paragraph's first line; never 0.
std::size_t TextLayout::wrappedLength(StringView paragraph) const {
    const std::size_t fitting = fittingLength(paragraph, m_width);
    if (fitting == paragraph.size())
        return fitting;
    if (const std::size_t gap = paragraph.rfind(u' ', fitting); gap != StringView::npos) {
        if (const std::size_t wordEnd = paragraph.find_last_not_of(u' ', gap); wordEnd != StringView::npos)
            return wordEnd + 1;
    }
    if (m_format & DT_EDITCONTROL)
        return fitting > 0 ? fitting : firstCharacterLength(paragraph);
    return std::min(paragraph.find(u' ', paragraph.find_first_not_of(u' ')), paragraph.size());
}

/// The rest of the paragraph that the next line starts in.
StringView TextLayout::currentParagraph() {
    if (m_pParagraphEnd < m_rest.data())
        m_pParagraphEnd = std::find_if(m_rest.begin(), m_rest.end(), isLineEnd);
    return {m_rest.data(), m_pParagraphEnd};
}

/// Skips the spaces at which a line was wrapped, and one line end.
void TextLayout::skipSeparator() {
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(u' '), m_rest.size()));
    if (m_rest.starts_with(u'\r'))
        m_rest.remove_prefix(1);
    if (m_rest.starts_with(u'\n'))
        m_rest.remove_prefix(1);
}

} // namespace qv
