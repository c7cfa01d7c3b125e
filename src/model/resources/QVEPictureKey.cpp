/*
 * Identifies a shared picture by its source and its transparent colour, and stores both in a graph
 * file. The source is a variant, so that setting one kind drops the one before. File names are
 * shortened against the document's folder on writing and resolved against it on reading.
 * `m_reportErrors` belongs neither to the identity nor to the file.
 */
#include "model/resources/QVEPictureKey.h"

#include "model/QVEFactory.h"
#include "model/QVEGraphManager.h"
#include "toolkit/util/oml/QVOMLAttribute.h"
#include "toolkit/util/oml/QVOMLFile.h"

#include <numeric>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr StringView kResourceField = u"resourceID";
constexpr StringView kFileField = u"filename";
constexpr StringView kColorField = u"transparentColor";

/// Empty when the file is no document on a disk.
fs::path folderOf(const QVOMLFile& file) {
    // With an empty folder, both helpers below hand a name back unchanged.
    const auto* const manager = dynamic_cast<const QVEGraphManager*>(file.topObject());
    return manager ? manager->documentFolder() : fs::path();
}

String nameToWrite(const String& fileName, const fs::path& documentFolder) {
    const fs::path picture = toPath(fileName);
    std::error_code error;
    // The folders are compared on the disk, not by spelling. With the document in C:\docs,
    // C:\docs\a.bmp is written as a.bmp, while D:\a.bmp stays whole. A folder that cannot be
    // examined gives false, which also keeps the full name.
    const bool isBesideDocument = fs::equivalent(picture.parent_path(), documentFolder, error);
    return isBesideDocument ? fromPath(picture.filename()) : fileName;
}

/// The name as written, unless only the document's folder has such a file. A missing picture so keeps its name.
String nameToRead(const String& written, const fs::path& documentFolder) {
    // Joining an absolute name yields that name alone, so both tests below then look at the same
    // file and the name is returned as written.
    const fs::path besideDocument = documentFolder / toPath(written);
    std::error_code error;
    const bool isBesideDocument =
        !fs::is_regular_file(toPath(written), error) && fs::is_regular_file(besideDocument, error);
    return isBesideDocument ? fromPath(besideDocument) : written;
}

std::uint32_t hashOf(const void* address) {
    // Dropping the upper bits of an address is harmless: a hash only narrows the search, and
    // `equals` decides.
    return static_cast<std::uint32_t>(std::hash<const void*>()(address));
}

} // namespace

QVEPictureKey::QVEPictureKey(QVEFactory* factory, LONG resourceID, COLORREF transparentColor)
    : QVEResourceKey(factory), m_source(resourceID), m_transparentColor(transparentColor) {}

QVEPictureKey::QVEPictureKey(QVEFactory* factory, StringView fileName, COLORREF transparentColor, bool reportErrors)
    : QVEResourceKey(factory), m_source(String(fileName)), m_transparentColor(transparentColor),
      m_reportErrors(reportErrors) {}

QVEPictureKey::QVEPictureKey(QVEFactory* factory, IPictureDisp* picture, COLORREF transparentColor)
    : QVEResourceKey(factory), m_source(ComPtr<IPictureDisp>(picture)), m_transparentColor(transparentColor) {}

QVEPictureKey::QVEPictureKey(QVEFactory* factory, HENHMETAFILE metafile, COLORREF transparentColor)
    : QVEResourceKey(factory), m_source(std::move(metafile)), m_transparentColor(transparentColor) {}

QVEPictureKey::QVEPictureKey(QVEFactory* factory, HICON icon, COLORREF transparentColor)
    : QVEResourceKey(factory), m_source(std::move(icon)), m_transparentColor(transparentColor) {}

QVEPictureKey::QVEPictureKey(QVEFactory* factory, HBITMAP bitmap, COLORREF transparentColor)
    : QVEResourceKey(factory), m_source(std::move(bitmap)), m_transparentColor(transparentColor) {}

std::uint32_t QVEPictureKey::hash() const {
    // Of these terms, those for the other kinds of source are 0.
    const String name = fileName();
    // The sum may wrap: resource 5 without a transparent colour gives 0xFFFFFFFF + 5, which is 4.
    // Names with the same letters in another order, such as ab.bmp and ba.bmp, share a hash and
    // are told apart by `equals`.
    return m_transparentColor + static_cast<std::uint32_t>(sourceOr<LONG>(0)) +
           std::accumulate(name.begin(), name.end(), std::uint32_t{0}) + hashOf(pictureDisp()) +
           hashOf(hMetaFile().get()) + hashOf(hIcon().get()) + hashOf(hBitmap().get());
}

bool QVEPictureKey::equals(const QVEResourceKey& other) const {
    const auto* const key = dynamic_cast<const QVEPictureKey*>(&other);
    // Variants are equal only when they hold the same kind of source. Keys that differ just in
    // `m_reportErrors` are equal, so the key that came first decides whether a failed load is
    // reported.
    return key && m_transparentColor == key->m_transparentColor && m_source == key->m_source;
}

void QVEPictureKey::writeAttributes(QVOMLFile& file) {
    // For any other source, only the colour is written.
    if (isResource())
        file.writeInt(kResourceField, resourceID());
    else if (isFile())
        file.writeString(kFileField, nameToWrite(fileName(), folderOf(file)));
    file.writeLong(kColorField, m_transparentColor);
}

bool QVEPictureKey::readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) {
    if (attribute.isNamed(kFileField)) {
        fileName(nameToRead(attribute.stringValue(), folderOf(file)));
        // A key made for the reader starts with reporting on, so the factory's setting has to
        // replace it here. Without a factory, reporting is off.
        m_reportErrors = factory() && factory()->showPictureErrors();
    } else if (attribute.isNamed(kResourceField)) {
        m_source = attribute.intValue();
    } else if (attribute.isNamed(kColorField)) {
        // A value of -1 becomes 0xFFFFFFFF, which is `kNoTransparentColor`.
        m_transparentColor = static_cast<COLORREF>(attribute.intValue());
    }
    return true;
}

} // namespace qv
