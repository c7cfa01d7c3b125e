/*
 * Plugs pictures into the scheme of shared resources, with empty keys for the reader, holders for
 * filled keys and the grammar of the key's fields. It can also make the living holders drop their
 * converted pictures.
 */
#include "model/resources/QVEPictureManager.h"

#include "model/resources/QVEPictureHolder.h"
#include "model/resources/QVEPictureKey.h"

namespace qv {

Ref<QVEResourceKey> QVEPictureManager::newKey() {
    return makeRef<QVEPictureKey>(factory());
}

Ref<QVEResourceHolder> QVEPictureManager::newHolder(QVEResourceKey& key) {
    auto* const pictureKey = dynamic_cast<QVEPictureKey*>(&key);
    // The holder loads its picture while it is being made. A failed load still gives a holder, so
    // the source is not tried again for equal keys while that holder lives.
    return pictureKey ? makeRef<QVEPictureHolder>(*pictureKey, *this) : nullptr;
}

void QVEPictureManager::releasePictures() {
    for (const Ref<QVEResourceHolder>& holder : holders()) {
        if (auto* const picture = dynamic_cast<QVEPictureHolder*>(holder.get()))
            picture->releasePicture();
    }
}

QVGrammar::NameTable QVEPictureManager::keyClassName() const {
    static constexpr StringView names[] = {u"QVEPictureKey"};
    return names;
}

// The field names must match the constants that `QVEPictureKey` reads and writes by.
QVGrammar::NameTable QVEPictureManager::definitionTable() const {
    // clang-format off
    static constexpr StringView lines[] = {
        u"O graph", u"{", u"S resourcemanager", u"{", u"T QVEPictureKey", u"}", u"}",
        u"O graphmanager", u"{", u"S resourcemanager", u"{", u"T QVEPictureKey", u"}", u"}",
        u"O QVEPictureKey", u"{",
            u"F resourceDescriptionString S",
            u"F resourceID I", u"F filename S", u"F transparentColor I",
        u"}",
    };
    // clang-format on
    return lines;
}

} // namespace qv
