#pragma once

#include "model/resources/QVEResourceHolder.h"
#include "platform/String.h"
#include "platform/pictures/Picture.h"

namespace qv {

class QVEDrawInfo;
class QVEPictureKey;

/// A shared picture, for the views of hosts and extensions. Get one from `QVEFactory::acquireResource`, with
/// `QVEPictureManager::kKind` and a `QVEPictureKey`. It is loaded once; when that fails the holder stays empty.
class QVEPictureHolder : public QVEResourceHolder {
public:
    QVEPictureHolder(QVEPictureKey& key, QVEResourceManager& manager);

    const QVEPictureKey& pictureKey() const;
    bool isLoaded() const { return m_pPicture != nullptr; }
    /// In screen pixels; 40 by 40 when nothing is loaded.
    SIZE size() const;
    /// Null when nothing is loaded.
    ComPtr<IPictureDisp> pictureDispatch() const { return m_pPicture; }

    /// Stretches the picture over the rectangle, leaving out the key's transparent colour.
    void draw(QVEDrawInfo& drawInfo, const RECT& deviceRect) const;

    /// Does nothing for a picture that is neither a resource nor a file.
    void markUsed() override;

    /// Each replaces the picture. The user is told of a missing resource always, of a bad file with `reportErrors`.
    void loadFromResource(LONG resourceID);
    void loadFromFile(StringView path, bool reportErrors);
    void loadFromPictureDisp(IPictureDisp* picture) { m_pPicture = picture; }

    /// A Windows metafile picture turned into an enhanced metafile in the picture's own units, which a print preview
    /// draws in its place. Made on the first call and kept until `releasePicture`; null for every other picture.
    ComPtr<IPictureDisp> convertedPicture() const;
    /// Drops the converted picture, so that the next one is made anew.
    void releasePicture() { m_pConverted = nullptr; }

private:
    ComPtr<IPictureDisp> m_pPicture;
    mutable ComPtr<IPictureDisp> m_pConverted;
};

} // namespace qv
