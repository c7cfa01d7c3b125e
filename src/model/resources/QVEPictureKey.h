#pragma once

#include "model/resources/QVEResourceKey.h"
#include "platform/metafile/CEnhMetaFile.h"
#include "platform/pictures/Picture.h"

#include <variant>

namespace qv {

/// Describes a shared picture: where it comes from, and which of its colours is transparent. Only a picture from a
/// resource or a file can be saved.
class QVEPictureKey : public QVEResourceKey {
public:
    static constexpr COLORREF kNoTransparentColor = 0xFFFFFFFF;

    /// A key without a picture, for the file reader.
    explicit QVEPictureKey(QVEFactory* factory) : QVEResourceKey(factory) {}
    /// A picture of the resource chain: see `ModuleInstance`.
    QVEPictureKey(QVEFactory* factory, LONG resourceID, COLORREF transparentColor = kNoTransparentColor);
    /// With `reportErrors`, the user is told when the file cannot be read.
    QVEPictureKey(QVEFactory* factory, StringView fileName, COLORREF transparentColor = kNoTransparentColor,
                  bool reportErrors = true);
    QVEPictureKey(QVEFactory* factory, IPictureDisp* picture, COLORREF transparentColor = kNoTransparentColor);
    /// The metafile is drawn as it stands, at any size.
    QVEPictureKey(QVEFactory* factory, HENHMETAFILE metafile, COLORREF transparentColor = kNoTransparentColor);
    QVEPictureKey(QVEFactory* factory, HICON icon, COLORREF transparentColor = kNoTransparentColor);
    QVEPictureKey(QVEFactory* factory, HBITMAP bitmap, COLORREF transparentColor = kNoTransparentColor);

    /// Each answers -1, empty or null for a picture from another kind of source.
    LONG resourceID() const { return sourceOr<LONG>(-1); }
    String fileName() const { return sourceOr<String>({}); }
    IPictureDisp* pictureDisp() const { return sourceOr<ComPtr<IPictureDisp>>({}); }
    HENHMETAFILE hMetaFile() const { return sourceOr<HENHMETAFILE>({}); }
    HICON hIcon() const { return sourceOr<HICON>({}); }
    HBITMAP hBitmap() const { return sourceOr<HBITMAP>({}); }
    bool isResource() const { return std::holds_alternative<LONG>(m_source); }
    bool isFile() const { return std::holds_alternative<String>(m_source); }

    /// Makes the source a file, whatever it was.
    void fileName(StringView name) { m_source = String(name); }

    COLORREF transparentColor() const { return m_transparentColor; }
    bool reportErrors() const { return m_reportErrors; }

    std::uint32_t hash() const override;
    /// The case of a file name counts.
    bool equals(const QVEResourceKey& other) const override;

    /// A picture in the graph file's own folder goes by its bare name, so that the two can move together.
    void writeAttributes(QVOMLFile& file) override;
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;

protected:
    void hMetaFile(HENHMETAFILE metafile) { m_source = std::move(metafile); }
    void hIcon(HICON icon) { m_source = std::move(icon); }
    void hBitmap(HBITMAP bitmap) { m_source = std::move(bitmap); }

private:
    using Source = std::variant<std::monostate, LONG, String, ComPtr<IPictureDisp>, HENHMETAFILE, HICON, HBITMAP>;

    template <class T>
    T sourceOr(T fallback) const {
        const T* const source = std::get_if<T>(&m_source);
        return source ? *source : fallback;
    }

    Source m_source;
    COLORREF m_transparentColor = kNoTransparentColor;
    bool m_reportErrors = true;
};

} // namespace qv
