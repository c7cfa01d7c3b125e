// Reads any bytes as an enhanced metafile and as a Windows metafile. What is no whole metafile must be refused; what
// is accepted must play into a surface, at its own size and stretched, without reading outside the bytes, crashing or
// hanging, and a Windows metafile must also turn into an enhanced one.

#include "platform/RasterDC.h"
#include "platform/metafile/CEnhMetaFile.h"
#include "platform/metafile/CWinMetaFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CBitmap bitmap(64, 48);
    RasterDC dc(bitmap);
    if (const HENHMETAFILE metafile = CEnhMetaFile::fromBytes(bytes)) {
        (void)metafile->description();
        metafile->play(dc, bitmap.rect());
        metafile->play(dc, {-10, 4, 300, 40});
    }
    if (const HMETAFILE metafile = CWinMetaFile::fromBytes(bytes)) {
        metafile->play(dc, bitmap.rect());
        metafile->play(dc, {-10, 4, 300, 40});
        if (const HENHMETAFILE converted = metafile->toEnhMetaFile({64, 48}))
            converted->play(dc, bitmap.rect());
    }
    return 0;
}
