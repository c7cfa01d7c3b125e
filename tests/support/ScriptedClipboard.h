#pragma once

#include "platform/pictures/Clipboard.h"

namespace qv {

/// A clipboard that keeps what it is given, and that a test can have held by another program. It is the current
/// clipboard while it lives.
class ScriptedClipboard final : public Clipboard {
public:
    bool open() override {
        if (heldElsewhere || m_isOpen)
            return false;
        m_isOpen = true;
        ++openings;
        return true;
    }
    void empty() override {
        bitmap.reset();
        metafile.reset();
    }
    void setBitmap(HBITMAP picture) override { bitmap = std::move(picture); }
    void setMetafile(HENHMETAFILE picture) override { metafile = std::move(picture); }
    void close() override { m_isOpen = false; }

    bool isOpen() const { return m_isOpen; }

    bool heldElsewhere = false;
    int openings = 0;
    HBITMAP bitmap;
    HENHMETAFILE metafile;

private:
    bool m_isOpen = false;
};

} // namespace qv
