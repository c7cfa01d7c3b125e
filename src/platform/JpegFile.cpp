#include "platform/JpegFile.h"

#include "platform/pictures/ImageFiles.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace qv {
namespace {

/// The coder's errors end in a jump back, never in an exit of the program, and its messages are dropped. The jump's
/// target is set where the coder is used, since it must stand in that function's frame.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;

    jpeg_error_mgr* quiet() {
        jpeg_std_error(&base);
        base.error_exit = leave;
        base.emit_message = ignore;
        return &base;
    }

    [[noreturn]] static void leave(j_common_ptr info) {
        std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
    }
    static void ignore(j_common_ptr /*info*/, int /*level*/) {}
};

/// Rows from the bottom up, padded to 4 bytes; the caller has checked that the bits hold them all.
bool encode(jpeg_compress_struct& info, const Dib& dib, int quality, unsigned char*& buffer, unsigned long& size) {
    ErrorManager errors{};
    info.err = errors.quiet();
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(dib.width());
    info.image_height = static_cast<JDIMENSION>(dib.height());
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_YCbCr);
    info.comp_info[0].h_samp_factor = 4;
    info.comp_info[0].v_samp_factor = 1;
    for (const int chroma : {1, 2})
        info.comp_info[chroma].h_samp_factor = info.comp_info[chroma].v_samp_factor = 1;
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = (3 * static_cast<std::size_t>(dib.width()) + 3) / 4 * 4;
    const auto* bits = reinterpret_cast<const unsigned char*>(dib.bits().data());
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(bits + stride * (info.image_height - 1 - info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

constexpr unsigned char kStartOfImage[] = {0xFF, 0xD8, 0xFF};

/// The four inks of Adobe's files, stored inverted, as the light that they leave.
void cmykToColor(const unsigned char* inks, JDIMENSION width, CBitmap::Pixel* target) {
    const auto leave = [](unsigned ink, unsigned black) { return static_cast<BYTE>(ink * black / 255); };
    for (JDIMENSION x = 0; x < width; ++x, inks += 4)
        target[x] = CBitmap::toPixel(RGB(leave(inks[0], inks[3]), leave(inks[1], inks[3]), leave(inks[2], inks[3])));
}

void greyToColor(const unsigned char* levels, JDIMENSION width, CBitmap::Pixel* target) {
    for (JDIMENSION x = 0; x < width; ++x)
        target[x] = CBitmap::toPixel(RGB(levels[x], levels[x], levels[x]));
}

/// Rows straight into the bitmap, or through `row` for grey and CMYK. Holds nothing that needs destroying, because
/// the decoder leaves it by a jump; the bitmap is made only once the header has been read and bounded.
bool decode(jpeg_decompress_struct& info, std::string_view bytes, CBitmap& bitmap, std::vector<unsigned char>& row) {
    ErrorManager errors{};
    info.err = errors.quiet();
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (std::uint64_t{info.image_width} * info.image_height > kMostPicturePixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool isGrey = info.jpeg_color_space == JCS_GRAYSCALE;
    const bool isCmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isGrey ? JCS_GRAYSCALE : isCmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    bitmap = CBitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    row.resize(std::size_t{info.output_width} * static_cast<std::size_t>(info.output_components));
    while (info.output_scanline < info.output_height) {
        CBitmap::Pixel* target = bitmap.row(static_cast<int>(info.output_scanline));
        JSAMPROW rows[] = {isGrey || isCmyk ? row.data() : reinterpret_cast<unsigned char*>(target)};
        jpeg_read_scanlines(&info, rows, 1);
        if (isGrey)
            greyToColor(row.data(), info.output_width, target);
        else if (isCmyk)
            cmykToColor(row.data(), info.output_width, target);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

bool isJpegFile(std::string_view bytes) {
    return bytes.size() >= sizeof kStartOfImage && std::memcmp(bytes.data(), kStartOfImage, sizeof kStartOfImage) == 0;
}

CBitmap decodeJpeg(std::string_view bytes) {
    jpeg_decompress_struct info{};
    CBitmap bitmap;
    std::vector<unsigned char> row;
    if (!decode(info, bytes, bitmap, row))
        return {};
    return bitmap;
}

std::optional<std::string> jpegFile(const Dib& dib, int quality) {
    const std::size_t stride = (3 * static_cast<std::size_t>(std::max(dib.width(), 0)) + 3) / 4 * 4;
    if (dib.bitsPerPixel() != 24 || dib.compression() != DibCompression::Rgb || dib.width() <= 0 || dib.height() <= 0 ||
        dib.bits().size() < stride * static_cast<std::size_t>(dib.height()))
        return std::nullopt;
    jpeg_compress_struct info{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool written = encode(info, dib, std::clamp(quality, 0, 100), buffer, size);
    std::optional<std::string> file;
    if (written && buffer)
        file.emplace(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return file;
}

} // namespace qv
