#pragma once

#include "platform/Dib.h"

#include <optional>
#include <string>

namespace qv {

/// The baseline JPEG file of a bitmap with 24 bits per pixel and no compression, in YCbCr colour subsampled 4:1:1: each
/// chrominance sample covers four pixels side by side in a row. `quality` runs from 0 to 100.
/// Nothing for any other bitmap, or when the encoder fails.
std::optional<std::string> jpegFile(const Dib& dib, int quality);

} // namespace qv
