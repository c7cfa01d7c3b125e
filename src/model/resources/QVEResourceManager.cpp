/*
 * Shares resources among equal keys and numbers them for graph files. `m_holdersByHash` has plain
 * pointers, which each holder removes as it dies, while `m_used` and `m_fileTable` count as users
 * and keep their holders alive until they are cleared. In both lists the position is the file
 * number, so reading must add keys in the order in which they were written.
 */
#include "model/resources/QVEResourceManager.h"

#include "model/extensions/DescriptionString.h"
#include "model/resources/QVEResourceKey.h"
#include "platform/ClassName.h"
#include "toolkit/util/QVDList.h"
#include "toolkit/util/oml/QVOMLFile.h"

namespace qv {

QVEResourceManager::~QVEResourceManager() {
    // The two lists release their holders only after this body. With `m_pManager` null, a holder
    // that dies then does not call back into a manager that is going away.
    for (const auto& [hash, holder] : m_holdersByHash) {
        holder->m_pManager = nullptr;
        holder->m_fileID = QVEResourceHolder::kNoFileID;
    }
}

const String& QVEResourceManager::description() const {
    // The name is made on first use because `typeid` in the base constructor would not yet see the
    // derived class. `QVEPictureManager` gives the kind QVEPicture.
    if (m_description.empty()) {
        constexpr StringView suffix = u"Manager";
        StringView kind = plainClassName(typeid(*this));
        if (kind.ends_with(suffix))
            kind.remove_suffix(suffix.size());
        m_description = DescriptionString{factoryID(), kind}.text();
    }
    return m_description;
}

Ref<QVEResourceHolder> QVEResourceManager::acquire(QVEResourceKey& key) {
    for (auto [entry, end] = m_holdersByHash.equal_range(key.hash()); entry != end; ++entry) {
        // Different keys may share a hash, so each candidate is compared in full. On a match, the
        // caller's key is not kept.
        if (entry->second->key().equals(key))
            return entry->second;
    }
    Ref<QVEResourceHolder> holder = newHolder(key);
    // The holder's stored hash is used because `remove` searches by the same value.
    if (holder)
        m_holdersByHash.emplace(holder->m_keyHash, holder);
    return holder;
}

std::vector<Ref<QVEResourceHolder>> QVEResourceManager::holders() const {
    std::vector<Ref<QVEResourceHolder>> result;
    result.reserve(m_holdersByHash.size());
    for (const auto& [hash, holder] : m_holdersByHash)
        result.emplace_back(holder);
    return result;
}

void QVEResourceManager::remove(const QVEResourceHolder& holder) {
    for (auto [entry, end] = m_holdersByHash.equal_range(holder.m_keyHash); entry != end; ++entry) {
        // Others with the same hash must stay, so the holder is found by its address.
        if (entry->second == &holder) {
            m_holdersByHash.erase(entry);
            return;
        }
    }
}

void QVEResourceManager::registerGrammar(QVGrammar& grammar) const {
    grammar.addObjTypeTable(keyClassName());
    grammar.addSectionTable(sectionTable());
    grammar.addEnumTable(enumTable());
    grammar.addDefinitionTable(definitionTable());
}

void QVEResourceManager::setUsed(QVEResourceHolder& holder) {
    // The size before the append is the number: the first resource gets 0, the third gets 2.
    holder.m_fileID = static_cast<LONG>(m_used.size());
    m_used.emplace_back(&holder);
}

void QVEResourceManager::writeResources(QVOMLFile& file) const {
    for (const QVEResourceHolder* holder : m_used) {
        QVEResourceKey& key = *holder->m_pKey;
        key.ownerObject(file.topObject());
        file.beginObject(key.objectKind(), key);
        // The description goes ahead of the key's own fields, since the reader needs the kind
        // first.
        file.writeString(QVEResourceKey::kDescriptionField, description());
        key.write(file);
        file.endObject();
    }
}

void QVEResourceManager::appendKeys(QVDList& objects) const {
    for (const QVEResourceHolder* holder : m_used)
        objects.add(holder->m_pKey);
}

void QVEResourceManager::clearUsage() {
    // A number left behind would make `markUsed` skip the resource at the next save.
    for (QVEResourceHolder* holder : m_used)
        holder->m_fileID = QVEResourceHolder::kNoFileID;
    m_used.clear();
}

void QVEResourceManager::addToFileTable(QVEResourceKey& key) {
    // A null result is added too, so that the resources after it keep their numbers.
    m_fileTable.push_back(acquire(key));
}

QVEResourceHolder* QVEResourceManager::resource(LONG fileID) const {
    // A negative number turns into a huge index and so fails the range test.
    const auto index = static_cast<std::size_t>(fileID);
    return index < m_fileTable.size() ? m_fileTable[index].get() : nullptr;
}

} // namespace qv
