#include "model/data/QVEDataManager.h"

namespace qv {

void QVEDataManager::writeCustomString(StringView, StringView, StringId, int, const EditCustomString&) {}
void QVEDataManager::writeBool(StringView, bool, StringId) {}
void QVEDataManager::writeColor(StringView, COLORREF, StringId) {}
void QVEDataManager::writeFont(StringView, QVEFontHolder*, StringId) {}
void QVEDataManager::writeFontAndColor(StringView, QVEFontHolder*, COLORREF, StringId) {}
void QVEDataManager::writeChoice(StringView, int, StringId, Choices) {}
void QVEDataManager::writeDrawnChoice(StringView, LONG, StringId, int, DrawChoice) {}
void QVEDataManager::writeReadOnlyLong(StringView, LONG, StringId) {}
void QVEDataManager::writeReadOnlyDouble(StringView, double, StringId) {}
void QVEDataManager::writeReadOnlyString(StringView, StringView, StringId) {}
void QVEDataManager::writeReadOnlyBool(StringView, bool, StringId) {}
void QVEDataManager::writeReadOnlyColor(StringView, COLORREF, StringId) {}
void QVEDataManager::writeReadOnlyFontAndColor(StringView, QVEFontHolder*, COLORREF, StringId) {}
void QVEDataManager::writeReadOnlyChoice(StringView, int, StringId, Choices) {}
void QVEDataManager::writeReadOnlyDrawnChoice(StringView, LONG, StringId, int, DrawChoice) {}

} // namespace qv
