// Reading PNG files with libpng: every colour type and depth, interlaced or not, as 8-bit colour and alpha.

#include "platform/pictures/ImageFiles.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

namespace qv {
namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr int kChannels = 4;
constexpr png_byte kOpaque = 0xFF;

/// The bytes that libpng asks for; past the end it fails, which ends in the decoder's jump.
struct Source {
    std::string_view bytes;
    std::size_t at = 0;
};

void readSource(png_structp png, png_bytep target, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->at)
        png_error(png, "truncated");
    std::memcpy(target, source->bytes.data() + source->at, length);
    source->at += length;
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// A damaged file is no picture, which says nothing on the standard error: straight to the decoder's jump.
[[noreturn]] void failQuietly(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

/// `part` of 255, rounded as the raster engine of Qt rounds it.
BYTE times(BYTE value, BYTE part) {
    const unsigned product = unsigned{value} * part;
    return static_cast<BYTE>((product + (product >> 8) + 0x80) >> 8);
}

/// A translucent pixel as it shows over white.
BYTE overWhite(BYTE channel, BYTE alpha) {
    return static_cast<BYTE>(times(channel, alpha) + times(0xFF, static_cast<BYTE>(0xFF - alpha)));
}

/// Asks libpng for 8-bit red, green, blue and alpha, whatever the file holds; answers whether it has transparency.
bool requestRgba(png_structp png, png_infop info) {
    const png_byte colorType = png_get_color_type(png, info);
    const bool hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_scale_16(png);
    if (!(colorType & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    if (!hasAlpha)
        png_set_add_alpha(png, kOpaque, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return hasAlpha;
}

/// What the reading fills in. It lives outside the frame that libpng may leave by a jump.
struct Decoded {
    std::vector<png_byte> rgba;
    std::vector<png_bytep> rows;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool hasAlpha = false;
    bool isComplete = false;
};

void readRgba(png_structp png, png_infop info, Source& source, Decoded& out) {
    if (setjmp(png_jmpbuf(png)))
        return;
    png_set_read_fn(png, &source, readSource);
    png_read_info(png, info);
    out.width = png_get_image_width(png, info);
    out.height = png_get_image_height(png, info);
    if (out.width == 0 || out.height == 0 || std::uint64_t{out.width} * out.height > kMostPicturePixels)
        return;
    out.hasAlpha = requestRgba(png, info);
    const std::size_t stride = std::size_t{out.width} * kChannels;
    if (png_get_rowbytes(png, info) != stride)
        return;
    out.rgba.resize(stride * out.height);
    out.rows.resize(out.height);
    for (png_uint_32 y = 0; y < out.height; ++y)
        out.rows[y] = out.rgba.data() + stride * y;
    png_read_image(png, out.rows.data());
    out.isComplete = true;
}

CIcon iconOf(const Decoded& decoded) {
    const auto [width, height] = std::pair(decoded.width, decoded.height);
    const bool hasAlpha = decoded.hasAlpha;
    CIcon icon{CBitmap(static_cast<int>(width), static_cast<int>(height)), std::nullopt};
    CBitmap::Pixel* const pixels = icon.bitmap.row(0);
    std::vector<BYTE> alphas;
    if (hasAlpha)
        alphas.reserve(std::size_t{width} * height);
    for (std::size_t i = 0; i < std::size_t{width} * height; ++i) {
        const png_byte* pixel = &decoded.rgba[i * kChannels];
        const BYTE alpha = pixel[3];
        pixels[i] =
            CBitmap::toPixel(RGB(overWhite(pixel[0], alpha), overWhite(pixel[1], alpha), overWhite(pixel[2], alpha)));
        if (hasAlpha)
            alphas.push_back(alpha);
    }
    if (hasAlpha)
        maskTranslucentPixels(icon, alphas);
    return icon;
}

} // namespace

bool isPngFile(std::string_view bytes) {
    return bytes.size() >= kSignatureSize &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignatureSize) == 0;
}

CIcon decodePng(std::string_view bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {};
    }
    png_set_user_limits(png, static_cast<png_uint_32>(kMostPicturePixels),
                        static_cast<png_uint_32>(kMostPicturePixels));
    Source source{bytes};
    Decoded decoded;
    readRgba(png, info, source, decoded);
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded.isComplete ? iconOf(decoded) : CIcon{};
}

} // namespace qv
