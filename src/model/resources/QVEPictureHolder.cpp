/*
 * Loads a picture from the one source that its key names, and draws it. The constructor chooses
 * the loader, and the result lands in `m_pPicture`, which stays null when loading fails. A
 * metafile handle is not loaded at all: `draw` plays it from the key each time. For a print
 * preview, `draw` may use a converted copy, which is made on demand and kept beside the original.
 */
#include "model/resources/QVEPictureHolder.h"

#include "display/QVEDrawInfo.h"
#include "model/resources/QVEPictureKey.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/ModuleInstance.h"
#include "platform/RasterDC.h"
#include "res/StringTable.h"

namespace qv {
namespace {

constexpr SIZE kSizeWithoutPicture{40, 40};
constexpr StringView kCannotOpen = u"Unable to open the picture file %1. %2";
constexpr StringView kCannotLoad = u"The file %1 holds no picture that can be loaded.";

void warn(StringView message, StringView subject, StringView reason = {}) {
    Desktop::current().showWarning(replaceAll(replaceAll(message, u"%1", subject), u"%2", reason));
}

} // namespace

QVEPictureHolder::QVEPictureHolder(QVEPictureKey& key, QVEResourceManager& manager) : QVEResourceHolder(key, manager) {
    // The key holds one source at most, so the order of the tests does not choose between sources.
    // A key without any ends in the last branch, with a null bitmap.
    if (key.isResource())
        loadFromResource(key.resourceID());
    else if (key.isFile())
        loadFromFile(key.fileName(), key.reportErrors());
    else if (key.pictureDisp())
        loadFromPictureDisp(key.pictureDisp());
    else if (!key.hMetaFile()) // which is played as it stands
        m_pPicture = key.hIcon() ? createPicture(key.hIcon()) : createPicture(key.hBitmap());
}

const QVEPictureKey& QVEPictureHolder::pictureKey() const {
    // The cast holds because the constructor accepts no other class of key.
    return static_cast<const QVEPictureKey&>(key());
}

void QVEPictureHolder::loadFromResource(LONG resourceID) {
    std::string_view bytes;
    // The first type that has bytes under this number wins, so a bitmap goes before a metafile and
    // a metafile before an icon.
    for (const ResourceType type : {ResourceType::Bitmap, ResourceType::Metafile, ResourceType::Icon}) {
        if (bytes.empty())
            bytes = ModuleInstance::findResource(type, static_cast<WORD>(resourceID));
    }
    m_pPicture = loadPicture(std::string(bytes));
    if (!m_pPicture)
        warn(loadString(StringId::PictureResourceMissing), toString(resourceID));
}

void QVEPictureHolder::loadFromFile(StringView path, bool reportErrors) {
    // An empty name is no error: nothing is reported, and `m_pPicture` stays as it was.
    if (path.empty())
        return;
    std::error_code why;
    std::optional<std::string> bytes = readWholeFile(toPath(path), why);
    m_pPicture = bytes ? loadPicture(std::move(*bytes)) : nullptr;
    // Moving the string out leaves the optional filled, so `bytes` still tells a file that was
    // read but not understood from one that could not be opened.
    if (!m_pPicture && reportErrors)
        warn(bytes ? kCannotLoad : kCannotOpen, path, fromUtf8(describeReadFailure(why)));
}

SIZE QVEPictureHolder::size() const {
    // A key with a metafile handle also gets the fixed size, since its `m_pPicture` is null.
    return m_pPicture ? m_pPicture->size() : kSizeWithoutPicture;
}

ComPtr<IPictureDisp> QVEPictureHolder::convertedPicture() const {
    if (!m_pConverted && m_pPicture) {
        if (const HMETAFILE metafile = winMetaFileOf(*m_pPicture))
            m_pConverted = createPicture(metafile->toEnhMetaFile(metafile->bounds().size()));
    }
    return m_pConverted;
}

void QVEPictureHolder::draw(QVEDrawInfo& drawInfo, const RECT& deviceRect) const {
    const COLORREF color = pictureKey().transparentColor();
    const bool isOpaque = color == QVEPictureKey::kNoTransparentColor;
    const ComPtr<IPictureDisp> converted =
        isOpaque && drawInfo.drawTarget() == QVEDrawTarget::PrintPreview ? convertedPicture() : nullptr;
    if (converted) {
        converted->render(drawInfo.dc(), deviceRect, std::nullopt);
    } else if (m_pPicture) {
        m_pPicture->render(drawInfo.dc(), deviceRect, isOpaque ? std::nullopt : std::optional(color));
    } else if (const HENHMETAFILE& metafile = pictureKey().hMetaFile(); metafile && isOpaque) {
        metafile->play(drawInfo.dc(), deviceRect);
    } else if (metafile) {
        // The visible part is drawn into a picture of its own first, so that the transparent colour can be left out.
        const RECT visible = deviceRect.normalized().intersected(drawInfo.dc().clipRect());
        // For a rectangle (0, 0, 100, 50) and a clip of (60, 0, 200, 200), the visible part is
        // (60, 0, 100, 50) and the bitmap is 40 by 50. The metafile is still played over the full
        // rectangle, so that its scale does not depend on the clip.
        CBitmap picture(visible.width(), visible.height());
        RasterDC dc(picture, visible.topLeft());
        metafile->play(dc, deviceRect.normalized());
        drawInfo.dc().drawBitmap(picture, picture.rect(), visible, color);
    }
}

void QVEPictureHolder::markUsed() {
    // The key writes no source but a number or a file name, so any other picture gets no place in
    // the file.
    if (pictureKey().isResource() || pictureKey().isFile())
        QVEResourceHolder::markUsed();
}

} // namespace qv
