#pragma once

// Pictures that draw themselves at any size, and their loading.

#include "platform/CBitmap.h"
#include "platform/com/ComPtr.h"
#include "platform/metafile/CWinMetaFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class CDC;

/// A bitmap with see-through parts: the pixels of the mask colour, if there is one.
struct CIcon {
    CBitmap bitmap;
    std::optional<COLORREF> maskColor;
};

/// The colour that an icon made from an image leaves out where the image is transparent, and what a pixel of that
/// colour in the image becomes.
inline constexpr COLORREF kImageMaskColor = RGB(255, 0, 254);
inline constexpr COLORREF kNearlyImageMaskColor = RGB(255, 0, 255);

/// Leaves out of the icon the pixels whose alpha is below half, one alpha a pixel, row by row.
void maskTranslucentPixels(CIcon& icon, const std::vector<BYTE>& alphas);

/// Shared pictures in memory. Two handles are the same picture when they point to the same object.
using HBITMAP = std::shared_ptr<const CBitmap>;
using HICON = std::shared_ptr<const CIcon>;

/// A picture as a component, which hosts may implement too.
struct IPictureDisp : IUnknown {
    /// In screen pixels.
    virtual SIZE size() const = 0;
    /// Stretches the picture over a rectangle, leaving out what has the transparent colour.
    virtual void render(CDC& dc, const RECT& target, std::optional<COLORREF> transparentColor) const = 0;

protected:
    ~IPictureDisp() = default;
};

template <>
inline constexpr const char* kInterfaceName<IPictureDisp> = "IPictureDisp";

/// Each answers null for what is null or empty.
ComPtr<IPictureDisp> createPicture(HBITMAP bitmap);
ComPtr<IPictureDisp> createPicture(const HICON& icon);
ComPtr<IPictureDisp> createPicture(HENHMETAFILE metafile);
ComPtr<IPictureDisp> createPicture(HMETAFILE metafile);

/// The picture in the bytes of a file, which it takes over: an enhanced or a Windows metafile, or an image; null when
/// they hold none that can be read.
ComPtr<IPictureDisp> loadPicture(std::string bytes);
/// The Windows metafile that a picture of this library draws; null for every other picture.
HMETAFILE winMetaFileOf(const IPictureDisp& picture);

/// The image in a bitmap, PNG or JPEG file, which the library reads itself; an empty bitmap for anything else and for
/// more than `kMostPicturePixels`. Pixels are what the Qt decoder makes of the same file: a translucent one is blended
/// over white, and an image with an alpha channel leaves out what is more than half transparent.
CIcon decodeImageFile(std::string_view bytes);

/// Reads the usual formats of image files. One that exists is the current one and takes precedence over the library's
/// own `decodeImageFile`.
class ImageDecoder {
public:
    ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;
    virtual ~ImageDecoder();

    /// An empty bitmap for what is no image, and for an image of more than `kMostPicturePixels`, which is never
    /// unpacked.
    virtual CIcon decode(std::string_view bytes) const = 0;

private:
    ImageDecoder* m_pPrevious;
};

} // namespace qv
