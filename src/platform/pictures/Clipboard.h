#pragma once

#include "platform/metafile/CEnhMetaFile.h"
#include "platform/pictures/Picture.h"

namespace qv {

/// The system's clipboard, for pictures. The one that exists is the current one; without any, it cannot be opened.
///
/// Whoever opens it puts its pictures in and closes it again; what is put in belongs to the clipboard from then on.
class Clipboard {
public:
    Clipboard();
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;
    virtual ~Clipboard();

    /// Null when there is none.
    static Clipboard* current();

    /// False when another program holds it.
    virtual bool open() = 0;
    /// Takes out what it held, from this program or another.
    virtual void empty() = 0;
    virtual void setBitmap(HBITMAP bitmap) = 0;
    virtual void setMetafile(HENHMETAFILE metafile) = 0;
    virtual void close() = 0;

private:
    Clipboard* m_pPrevious;
};

/// Opens the current clipboard, if there is one, until the end of the scope.
class OpenClipboard {
public:
    OpenClipboard() : m_pClipboard(Clipboard::current()) {
        if (m_pClipboard && !m_pClipboard->open())
            m_pClipboard = nullptr;
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;
    ~OpenClipboard() {
        if (m_pClipboard)
            m_pClipboard->close();
    }

    /// Null when it could not be opened.
    Clipboard* clipboard() const { return m_pClipboard; }

private:
    Clipboard* m_pClipboard;
};

} // namespace qv
