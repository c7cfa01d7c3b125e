// Reads any bytes as an enhanced metafile. What is no whole metafile must be refused; what is accepted must play into
// a surface, at its own size and stretched, without reading outside the bytes, crashing or hanging.

#include "platform/RasterDC.h"
#include "platform/metafile/CEnhMetaFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    const HENHMETAFILE metafile = CEnhMetaFile::fromBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!metafile)
        return 0;
    (void)metafile->description();
    CBitmap bitmap(64, 48);
    RasterDC dc(bitmap);
    metafile->play(dc, bitmap.rect());
    metafile->play(dc, {-10, 4, 300, 40});
    return 0;
}
