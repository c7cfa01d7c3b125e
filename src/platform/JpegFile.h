#pragma once

#include "platform/Dib.h"

#include <optional>
#include <string>

namespace qv {

/// The baseline JPEG file of a bitmap with 24 bits per pixel and no compression, in YCbCr colour with four luminance
/// blocks to each pair of chrominance blocks (each of those covers 2 × 2 pixels). `quality` runs from 0 to 100.
/// Nothing for any other bitmap, or when the encoder fails.
std::optional<std::string> jpegFile(const Dib& dib, int quality);

} // namespace qv
