// Reads any bytes as an image file with the library's own decoders. What is no image must be refused; what is accepted
// must have no more pixels than a picture may, and draw into a surface, without reading outside the bytes, crashing or
// hanging.

#include "platform/RasterDC.h"
#include "platform/pictures/Picture.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    const CIcon icon = decodeImageFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (icon.bitmap.isEmpty())
        return 0;
    if (std::int64_t{icon.bitmap.width()} * icon.bitmap.height() > kMostPicturePixels)
        std::abort();
    CBitmap surface(64, 48);
    RasterDC dc(surface);
    dc.drawBitmap(icon.bitmap, icon.bitmap.rect(), {-10, 4, 70, 40}, icon.maskColor);
    return 0;
}
