#include "qt/QtClipboard.h"

#include "qt/QtConversions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qv {

bool QtClipboard::open() {
    // Qt hands the clipboard over at once, so only a nested opening fails.
    if (m_isOpen || !QGuiApplication::clipboard())
        return false;
    m_isOpen = true;
    return true;
}

void QtClipboard::empty() {
    if (m_isOpen)
        QGuiApplication::clipboard()->clear();
}

void QtClipboard::setBitmap(HBITMAP bitmap) {
    if (m_isOpen && bitmap)
        QGuiApplication::clipboard()->setImage(imageView(*bitmap).copy());
}

void QtClipboard::setMetafile(HENHMETAFILE metafile) {
    if (!m_isOpen || !metafile)
        return;
    auto* data = new QMimeData; // the clipboard takes it over
    const std::string& bytes = metafile->bytes();
    data->setData(kMetafileType, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data);
}

void QtClipboard::close() {
    m_isOpen = false;
}

} // namespace qv
