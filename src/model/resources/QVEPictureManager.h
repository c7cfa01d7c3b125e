#pragma once

#include "model/resources/QVEResourceManager.h"

namespace qv {

/// Keeps a factory's shared pictures.
class QVEPictureManager : public QVEResourceManager {
public:
    static constexpr StringView kKind = u"QVEPicture";

    explicit QVEPictureManager(QVEFactory* factory) : QVEResourceManager(factory) {}

    Ref<QVEResourceKey> newKey() override;
    /// Has every holder drop what it made of its picture for a printer, so that the next print makes it anew.
    void releasePictures();

protected:
    Ref<QVEResourceHolder> newHolder(QVEResourceKey& key) override;
    QVGrammar::NameTable keyClassName() const override;
    QVGrammar::NameTable definitionTable() const override;
};

} // namespace qv
