/*
 * Wraps bitmaps, icons and both kinds of metafile as pictures that draw themselves into a
 * rectangle. Raster sources all pass through createRasterPicture, which refuses null and empty
 * ones, so a RasterPicture can count on having pixels. loadPicture tries the formats in turn and
 * hands the first hit to the matching createPicture. Images are read by the decoder in
 * pCurrentDecoder, which the constructors and destructors of ImageDecoder keep as a chain.
 */
#include "platform/pictures/Picture.h"

#include "platform/CDC.h"
#include "platform/RasterDC.h"
#include "platform/com/ComObject.h"

#include <algorithm>

namespace qv {
namespace {

// Not owned. Null means that loadPicture falls back on decodeImageFile.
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
        // Pixels of the given colour take on the mask colour, so that one colour covers both.
        // Working on a copy leaves the shared bitmap as it is. The replacement runs from the first
        // row to the end of the last as one range, which needs the rows to follow each other in
        // memory without gaps.
        CBitmap copy = *m_pBitmap;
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

/// A metafile of either kind, which plays its records into the rectangle.
template <class Metafile>
class VectorPicture final : public ComObject<IPictureDisp> {
public:
    explicit VectorPicture(std::shared_ptr<const Metafile> metafile) : m_pMetafile(std::move(metafile)) {}

    SIZE size() const override;

    void render(CDC& dc, const RECT& target, std::optional<COLORREF> transparentColor) const override {
        if (!transparentColor) {
            m_pMetafile->play(dc, target);
            return;
        }
        // The visible part is drawn into a picture of its own first, so that the transparent colour can be left out;
        // what the records leave empty is left out too.
        const RECT box = target.normalized();
        // Only the visible part gets pixels, but the records play over the whole box, so their
        // scale does not change. Of a box 1000 wide with 100 inside the clip, the bitmap holds
        // just those 100.
        const RECT visible = box.intersected(dc.clipRect());
        if (visible.isEmpty())
            return;
        CBitmap picture(visible.width(), visible.height());
        RasterDC offscreen(picture, visible.topLeft());
        offscreen.fillSolidRect(visible, *transparentColor);
        m_pMetafile->play(offscreen, box);
        dc.drawBitmap(picture, picture.rect(), visible, transparentColor);
    }

    const std::shared_ptr<const Metafile>& metafile() const { return m_pMetafile; }

private:
    std::shared_ptr<const Metafile> m_pMetafile;
};

template <>
SIZE VectorPicture<CEnhMetaFile>::size() const {
    return m_pMetafile->bounds().size();
}

template <>
SIZE VectorPicture<CWinMetaFile>::size() const {
    return m_pMetafile->size();
}

} // namespace

ComPtr<IPictureDisp> createPicture(HENHMETAFILE metafile) {
    if (!metafile)
        return nullptr;
    return makeComObject<VectorPicture<CEnhMetaFile>>(std::move(metafile));
}

ComPtr<IPictureDisp> createPicture(HMETAFILE metafile) {
    if (!metafile)
        return nullptr;
    return makeComObject<VectorPicture<CWinMetaFile>>(std::move(metafile));
}

HMETAFILE winMetaFileOf(const IPictureDisp& picture) {
    const auto* vector = dynamic_cast<const VectorPicture<CWinMetaFile>*>(&picture);
    return vector ? vector->metafile() : nullptr;
}

ComPtr<IPictureDisp> createPicture(HBITMAP bitmap) {
    return createRasterPicture(std::move(bitmap), std::nullopt);
}

ComPtr<IPictureDisp> createPicture(const HICON& icon) {
    // The handle points at the bitmap inside the icon but shares ownership of the whole icon, so
    // no pixels are copied.
    return icon ? createRasterPicture(HBITMAP(icon, &icon->bitmap), icon->maskColor) : nullptr;
}

// The bytes are read again after each miss, so a failed attempt must leave them whole. An image
// that cannot be decoded arrives as an empty bitmap, which createRasterPicture turns into null.
ComPtr<IPictureDisp> loadPicture(std::string bytes) {
    if (HENHMETAFILE metafile = CEnhMetaFile::takeBytes(bytes))
        return createPicture(std::move(metafile));
    if (HMETAFILE metafile = CWinMetaFile::fromBytes(bytes))
        return createPicture(std::move(metafile));
    return createPicture(
        std::make_shared<const CIcon>(pCurrentDecoder ? pCurrentDecoder->decode(bytes) : decodeImageFile(bytes)));
}

void maskTranslucentPixels(CIcon& icon, const std::vector<BYTE>& alphas) {
    constexpr BYTE kHalfOpaque = 128;
    icon.maskColor = kImageMaskColor;
    CBitmap::Pixel* const pixels = icon.bitmap.isEmpty() ? nullptr : icon.bitmap.row(0);
    const std::size_t count = std::min(alphas.size(), std::size_t(icon.bitmap.width()) * icon.bitmap.height());
    // Alpha 127 turns a pixel into the mask colour, 128 keeps it. A kept pixel that already has
    // the mask colour moves from blue 254 to 255, or it would vanish as well.
    for (std::size_t i = 0; i < count; ++i) {
        if (alphas[i] < kHalfOpaque)
            pixels[i] = CBitmap::toPixel(kImageMaskColor);
        else if (pixels[i] == CBitmap::toPixel(kImageMaskColor))
            pixels[i] = CBitmap::toPixel(kNearlyImageMaskColor);
    }
}

ImageDecoder::ImageDecoder() : m_pPrevious(std::exchange(pCurrentDecoder, this)) {}

// Decoders have to end in the reverse order of their creation, since each puts back the one that
// was current before it.
ImageDecoder::~ImageDecoder() {
    pCurrentDecoder = m_pPrevious;
}

} // namespace qv
