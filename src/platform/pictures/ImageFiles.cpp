/*
 * Picks a decoder by the leading bytes; anything neither PNG nor JPEG is tried as a bitmap.
 */
#include "platform/pictures/ImageFiles.h"

#include "platform/Dib.h"

namespace qv {

CIcon decodeImageFile(std::string_view bytes) {
    if (isPngFile(bytes))
        return decodePng(bytes);
    if (isJpegFile(bytes))
        return {decodeJpeg(bytes), std::nullopt};
    return {decodeBitmapFile(bytes), std::nullopt};
}

} // namespace qv
