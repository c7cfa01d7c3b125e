#include "model/data/QVEFileDataManager.h"

#include "model/QVEFactory.h"
#include "model/data/QVEData.h"
#include "model/resources/QVEResourceMgrMgr.h"
#include "toolkit/util/oml/QVOMLFile.h"

#include <limits>

namespace qv {
namespace {

constexpr StringView kBoolSuffix = u"__b";
constexpr StringView kColorSuffix = u"__c";
constexpr StringView kResourceSuffix = u"__r";

/// The name without the suffix, provided that the suffix's first occurrence, in either case, ends the name.
std::optional<StringView> stemOf(StringView name, StringView suffix) {
    for (std::size_t start = 0; start + suffix.size() <= name.size(); ++start) {
        if (equalsIgnoringCase(name.substr(start, suffix.size()), suffix))
            return start + suffix.size() == name.size() ? std::optional(name.substr(0, start)) : std::nullopt;
    }
    return std::nullopt;
}

Ref<QVEData> integerData(StringView name, LONG value) {
    if (const auto stem = stemOf(name, kColorSuffix))
        return makeRef<QVEData>(*stem, static_cast<COLORREF>(value));
    if (const auto stem = stemOf(name, kBoolSuffix))
        return makeRef<QVEData>(*stem, value != 0);
    return makeRef<QVEData>(name, value);
}

Ref<QVEData> stringData(StringView name, StringView value, QVEFactory* factory) {
    const auto stem = stemOf(name, kResourceSuffix);
    if (!stem)
        return makeRef<QVEData>(name, value);
    const Ref<QVEFontHolder> font = refCast<QVEFontHolder>(QVEFileDataManager::resourceOf(value, factory));
    return font ? makeRef<QVEData>(*stem, font.get()) : nullptr;
}

} // namespace

Ref<QVEData> QVEFileDataManager::dataOf(const QVOMLAttribute& attribute, QVEFactory* factory) {
    switch (attribute.valueType()) {
    case QVOMLValueType::Integer: return integerData(attribute.name(), attribute.intValue());
    case QVOMLValueType::Real: return makeRef<QVEData>(attribute.name(), attribute.doubleValue());
    case QVOMLValueType::String: return stringData(attribute.name(), attribute.stringValue(), factory);
    case QVOMLValueType::Reference: break;
    }
    return nullptr;
}

Ref<QVEResourceHolder> QVEFileDataManager::resourceOf(StringView reference, QVEFactory* factory) {
    reference = trimmed(reference);
    const std::size_t blank = reference.rfind(u' ');
    if (!factory || blank == StringView::npos)
        return nullptr;
    const std::optional<std::int64_t> fileID = parseInteger(reference.substr(blank + 1));
    const StringView kind = trimmed(reference.substr(0, blank));
    return fileID ? factory->resourceMgrMgr().resource(kind, saturate(*fileID)) : nullptr;
}

String QVEFileDataManager::referenceTo(const QVEResourceHolder* resource) const {
    if (!resource || !resource->manager() || resource->factory() != m_pFactory)
        return {};
    return resource->manager()->description() + u' ' + toString(resource->fileID());
}

StringView QVEFileDataManager::suffixed(StringView name, StringView suffix) {
    return m_nameBuffer.assign(name).append(suffix);
}

void QVEFileDataManager::writeInteger(StringView name, std::int64_t value) {
    if (m_pFile)
        m_pFile->writeLong(name, value);
}

void QVEFileDataManager::writeResource(StringView name, const QVEResourceHolder* resource) {
    writeString(name, referenceTo(resource), StringId::None, false);
}

void QVEFileDataManager::writeLong(StringView name, LONG value, StringId, LONG, LONG) {
    writeInteger(name, value);
}

void QVEFileDataManager::writeDouble(StringView name, double value, StringId, double, double) {
    if (m_pFile)
        m_pFile->writeDouble(name, value);
}

void QVEFileDataManager::writeString(StringView name, StringView value, StringId, bool) {
    if (m_pFile)
        m_pFile->writeString(name, value);
}

void QVEFileDataManager::writeCustomString(StringView name, StringView value, StringId label, int,
                                           const EditCustomString&) {
    writeString(name, value, label, false);
}

void QVEFileDataManager::writeBool(StringView name, bool value, StringId) {
    writeInteger(suffixed(name, kBoolSuffix), value ? 1 : 0);
}

void QVEFileDataManager::writeColor(StringView name, COLORREF color, StringId) {
    writeInteger(suffixed(name, kColorSuffix), color);
}

void QVEFileDataManager::writeFont(StringView name, QVEFontHolder* font, StringId) {
    writeResource(suffixed(name, kResourceSuffix), font);
}

void QVEFileDataManager::writeFontAndColor(StringView name, QVEFontHolder* font, COLORREF color, StringId) {
    writeFont(name, font, StringId::None);
    if (color != kNoColor)
        writeColor(name, color, StringId::None);
}

void QVEFileDataManager::writeChoice(StringView name, int index, StringId, Choices) {
    writeInteger(name, index);
}

void QVEFileDataManager::writeDrawnChoice(StringView name, LONG index, StringId, int, DrawChoice) {
    writeInteger(name, index);
}

void QVEFileDataManager::writeReadOnlyLong(StringView name, LONG value, StringId) {
    using Limits = std::numeric_limits<LONG>;
    writeLong(name, value, StringId::None, Limits::min(), Limits::max());
}

void QVEFileDataManager::writeReadOnlyDouble(StringView name, double value, StringId) {
    using Limits = std::numeric_limits<double>;
    writeDouble(name, value, StringId::None, Limits::min(), Limits::max());
}

void QVEFileDataManager::writeReadOnlyString(StringView name, StringView value, StringId) {
    writeString(name, value, StringId::None, true);
}

void QVEFileDataManager::writeReadOnlyBool(StringView name, bool value, StringId label) {
    writeBool(name, value, label);
}

void QVEFileDataManager::writeReadOnlyColor(StringView name, COLORREF color, StringId label) {
    writeColor(name, color, label);
}

void QVEFileDataManager::writeReadOnlyFontAndColor(StringView name, QVEFontHolder* font, COLORREF color,
                                                   StringId label) {
    writeFontAndColor(name, font, color, label);
}

void QVEFileDataManager::writeReadOnlyChoice(StringView name, int index, StringId label, Choices choices) {
    writeChoice(name, index, label, choices);
}

void QVEFileDataManager::writeReadOnlyDrawnChoice(StringView name, LONG index, StringId label, int count,
                                                  DrawChoice draw) {
    writeDrawnChoice(name, index, label, count, draw);
}

} // namespace qv
