/*
 * Sends each request to the manager of its kind, and runs the steps of saving and loading over all
 * managers. `m_managers` owns them by description, and `m_managersByName` points to them by
 * description and by the kind given to `add`. For a save, views mark their resources before
 * `writeSection`, and `clearUsage` ends the round. For a load, keys fill the file tables,
 * `resource` looks numbers up, and `clearFileTables` lets go of them.
 */
#include "model/resources/QVEResourceMgrMgr.h"

#include "model/QVEFactory.h"
#include "model/resources/QVEResourceKey.h"
#include "toolkit/util/oml/QVOMLFile.h"

#include <algorithm>

namespace qv {

QVEResourceManager* QVEResourceMgrMgr::find(StringView kind) const {
    const auto entry = m_managersByName.find(kind);
    return entry != m_managersByName.end() ? entry->second : nullptr;
}

QVEResourceManager* QVEResourceMgrMgr::manager(StringView kind) {
    // The factory answers here, whereas `find` knows only the managers that `add` has registered.
    return m_factory.newResourceManager(kind);
}

QVEResourceManager& QVEResourceMgrMgr::add(StringView kind, std::unique_ptr<QVEResourceManager> manager) {
    const String description = manager->description();
    // When the description is already taken, the earlier manager stays and the new one is
    // destroyed on return. Callers must therefore go on with the returned reference.
    QVEResourceManager& kept = *m_managers.try_emplace(description, std::move(manager)).first->second;
    m_managersByName.emplace(description, &kept);
    // A kind equal to the description, such as QVEPicture, adds no second entry.
    m_managersByName.emplace(kind, &kept);
    return kept;
}

Ref<QVEResourceHolder> QVEResourceMgrMgr::acquire(StringView kind, QVEResourceKey& key) {
    QVEResourceManager* const found = manager(kind);
    return found ? found->acquire(key) : nullptr;
}

void QVEResourceMgrMgr::registerGrammar(QVGrammar& grammar) const {
    for (const auto& [description, manager] : m_managers)
        manager->registerGrammar(grammar);
}

void QVEResourceMgrMgr::writeDescriptions(QVOMLFile& file) const {
    // Every registered kind is listed, whether or not a resource of it is used.
    for (const auto& [description, manager] : m_managers)
        file.writeString(u"comment", description);
}

void QVEResourceMgrMgr::writeSection(QVOMLFile& file) const {
    // Without a marked resource, no empty section is written.
    if (std::none_of(m_managers.begin(), m_managers.end(), [](const auto& entry) { return entry.second->isUsed(); }))
        return;
    file.beginSection(kSectionName);
    for (const auto& [description, manager] : m_managers)
        manager->writeResources(file);
    file.endSection();
}

void QVEResourceMgrMgr::appendKeys(QVDList& objects) const {
    for (const auto& [description, manager] : m_managers)
        manager->appendKeys(objects);
}

void QVEResourceMgrMgr::clearUsage() {
    for (const auto& [description, manager] : m_managers)
        manager->clearUsage();
}

Ref<QVEResourceKey> QVEResourceMgrMgr::newKey(StringView kind) {
    QVEResourceManager* const found = manager(kind);
    return found ? found->newKey() : nullptr;
}

void QVEResourceMgrMgr::registerReadKey(QVEResourceKey& key) {
    // A key whose kind has no registered manager is passed over and takes no number in any table.
    if (QVEResourceManager* const found = find(key.takeDescription()))
        found->addToFileTable(key);
}

Ref<QVEResourceHolder> QVEResourceMgrMgr::resource(StringView kind, LONG fileID) const {
    const QVEResourceManager* const found = find(kind);
    // The result counts as a user, so it outlives the clearing of the table.
    return found ? found->resource(fileID) : nullptr;
}

void QVEResourceMgrMgr::clearFileTables() {
    // Resources that nobody took from the tables die here and leave their managers.
    for (const auto& [description, manager] : m_managers)
        manager->clearFileTable();
}

} // namespace qv
