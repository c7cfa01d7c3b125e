/*
 * Ties a resource to its key and manager, and tells the manager when the resource is marked for
 * saving and when it dies.
 */
#include "model/resources/QVEResourceHolder.h"

#include "model/resources/QVEResourceKey.h"
#include "model/resources/QVEResourceManager.h"

namespace qv {

QVEResourceHolder::QVEResourceHolder(QVEResourceKey& key, QVEResourceManager& manager)
    : m_pKey(&key), m_pManager(&manager), m_keyHash(key.hash()) {}

QVEResourceHolder::~QVEResourceHolder() {
    if (m_pManager)
        m_pManager->remove(*this);
}

QVEFactory* QVEResourceHolder::factory() const {
    return m_pManager ? m_pManager->factory() : nullptr;
}

void QVEResourceHolder::markUsed() {
    // A second mark must not give the resource another number.
    if (m_pManager && !inUse())
        m_pManager->setUsed(*this);
}

} // namespace qv
