/*
 * Holds what all resource keys share: weak links to the factory and the file's top object, a kind
 * name taken from the class, and the registration after reading.
 */
#include "model/resources/QVEResourceKey.h"

#include "model/QVEFactory.h"
#include "model/resources/QVEResourceMgrMgr.h"
#include "platform/ClassName.h"

namespace qv {

QVEResourceKey::QVEResourceKey(QVEFactory* factory) : m_pFactory(factory) {}

// `m_description` is not copied, since it serves only the key being read.
QVEResourceKey::QVEResourceKey(const QVEResourceKey& other)
    : QVOMLObject(other), m_pFactory(other.m_pFactory), m_pOwnerObject(other.m_pOwnerObject) {}

QVEResourceKey& QVEResourceKey::operator=(const QVEResourceKey& other) {
    QVOMLObject::operator=(other);
    m_pFactory = other.m_pFactory;
    m_pOwnerObject = other.m_pOwnerObject;
    return *this;
}

StringView QVEResourceKey::objectKind() const {
    return plainClassName(typeid(*this));
}

void QVEResourceKey::vPostRead(QVOMLFile& /*file*/) {
    // Registering hashes the key, so its fields must be filled by now.
    if (m_pFactory)
        m_pFactory->resourceMgrMgr().registerReadKey(*this);
}

} // namespace qv
