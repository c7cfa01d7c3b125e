/*
 * Turns bitmaps, icons and encoded bytes into pictures that draw themselves on a device context.
 * All of them end in one factory, which answers null for a missing or empty bitmap. Encoded bytes
 * first pass through the current decoder, and without one there is no picture.
 */
#include "platform/Picture.h"

#include "platform/CDC.h"
#include "platform/com/ComObject.h"

#include <algorithm>

namespace qv {
namespace {

ImageDecoder* pCurrentDecoder = nullptr;

class RasterPicture final : public ComObject<IPictureDisp> {
public:
    RasterPicture(HBITMAP bitmap, std::optional<COLORREF> maskColor)
        : m_pBitmap(std::move(bitmap)), m_maskColor(maskColor) {}

    SIZE size() const override { return m_pBitmap->rect().size(); }

    void render(CDC& dc, const RECT& target, std::optional<COLORREF> transparentColor) const override {
        if (transparentColor && m_maskColor)
            dc.drawBitmap(alsoMasking(*transparentColor), m_pBitmap->rect(), target, m_maskColor);
        else
            dc.drawBitmap(*m_pBitmap, m_pBitmap->rect(), target, m_maskColor ? m_maskColor : transparentColor);
    }

private:
    /// A device leaves out one colour only.
    CBitmap alsoMasking(COLORREF color) const {
        // The bitmap may be shared, so the extra colour is turned into the mask colour in a copy;
        // leaving out the mask colour then leaves out both.
        CBitmap copy = *m_pBitmap;
        // One range from the first row to the end of the last relies on rows that follow each
        // other in memory without gaps.
        std::replace(copy.row(0), copy.row(copy.height() - 1) + copy.width(), CBitmap::toPixel(color),
                     CBitmap::toPixel(*m_maskColor));
        return copy;
    }

    HBITMAP m_pBitmap;
    std::optional<COLORREF> m_maskColor;
};

ComPtr<IPictureDisp> createRasterPicture(HBITMAP bitmap, std::optional<COLORREF> maskColor) {
    if (!bitmap || bitmap->isEmpty())
        return {};
    return makeComObject<RasterPicture>(std::move(bitmap), maskColor);
}

} // namespace

ComPtr<IPictureDisp> createPicture(HBITMAP bitmap) {
    return createRasterPicture(std::move(bitmap), std::nullopt);
}

ComPtr<IPictureDisp> createPicture(HICON icon) {
    // The bitmap pointer shares ownership of the whole icon, which therefore lives as long as the
    // picture.
    return icon ? createRasterPicture(HBITMAP(icon, &icon->bitmap), icon->maskColor) : nullptr;
}

ComPtr<IPictureDisp> loadPicture(std::string_view bytes) {
    return pCurrentDecoder ? createPicture(std::make_shared<const CIcon>(pCurrentDecoder->decode(bytes))) : nullptr;
}

ImageDecoder::ImageDecoder() : m_pPrevious(std::exchange(pCurrentDecoder, this)) {}

ImageDecoder::~ImageDecoder() {
    // Decoders nest like a stack, so they have to be destroyed in the reverse order of their
    // construction.
    pCurrentDecoder = m_pPrevious;
}

} // namespace qv
