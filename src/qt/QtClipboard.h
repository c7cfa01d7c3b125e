#pragma once

#include "platform/pictures/Clipboard.h"

namespace qv {

/// The application's clipboard: a bitmap as an image, a metafile as its bytes in the type "image/x-emf".
class QtClipboard final : public Clipboard {
public:
    static constexpr const char* kMetafileType = "image/x-emf";

    bool open() override;
    void empty() override;
    void setBitmap(HBITMAP bitmap) override;
    void setMetafile(HENHMETAFILE metafile) override;
    void close() override;

private:
    bool m_isOpen = false;
};

} // namespace qv
