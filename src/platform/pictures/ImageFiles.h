#pragma once

// The readers behind `decodeImageFile`, one for each format of image file that the library reads itself.

#include "platform/pictures/Picture.h"

#include <string_view>

namespace qv {

/// Whether the bytes begin as a file of the format does.
bool isPngFile(std::string_view bytes);
bool isJpegFile(std::string_view bytes);

/// Each answers an empty bitmap for what it cannot read, and for more than `kMostPicturePixels`.
CIcon decodePng(std::string_view bytes);
CBitmap decodeJpeg(std::string_view bytes);

} // namespace qv
