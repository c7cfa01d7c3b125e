#pragma once

#include "model/resources/QVEResourceKey.h"
#include "platform/LogFont.h"

namespace qv {

/// Describes a shared font. The case of the face name does not count.
class QVEFontKey : public QVEResourceKey {
public:
    /// An empty key, for the file reader.
    explicit QVEFontKey(QVEFactory* factory) : QVEResourceKey(factory) {}
    /// A height of 0 becomes -10.
    QVEFontKey(QVEFactory* factory, const LOGFONTW& font);

    const LOGFONTW& logFont() const { return m_logFont; }

    std::uint32_t hash() const override;
    bool equals(const QVEResourceKey& other) const override;

    void writeAttributes(QVOMLFile& file) override;
    bool readAttribute(const QVOMLAttribute& attribute, QVOMLFile& file) override;

private:
    LOGFONTW m_logFont;
};

} // namespace qv
