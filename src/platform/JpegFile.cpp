#include "platform/JpegFile.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace qv {
namespace {

/// The encoder's errors end in a jump back, never in an exit of the program.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void leave(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void ignore(j_common_ptr /*info*/, int /*level*/) {}

/// Rows from the bottom up, padded to 4 bytes; the caller has checked that the bits hold them all.
bool encode(jpeg_compress_struct& info, const Dib& dib, int quality, unsigned char*& buffer, unsigned long& size) {
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leave;
    errors.base.emit_message = ignore;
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

} // namespace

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
