#pragma once

#include "model/resources/QVEResourceManager.h"

#include <map>
#include <memory>

namespace qv {

/// A factory's resource managers, one for each kind. Kinds are named by description strings, such as "QVEFont".
class QVEResourceMgrMgr {
public:
    /// The section of a graph file that holds the keys of its resources.
    static constexpr StringView kSectionName = u"resourcemanager";

    explicit QVEResourceMgrMgr(QVEFactory& factory) : m_factory(factory) {}

    /// The manager of a kind, or null; it makes none.
    QVEResourceManager* find(StringView kind) const;
    /// The manager of a kind, made when it is missing; null when no extension factory knows the kind.
    QVEResourceManager* manager(StringView kind);
    /// Keeps a manager under the name `kind` and under its own description. When the description has a manager already,
    /// that one gets the further name instead, because a file can tell managers apart only by their descriptions.
    QVEResourceManager& add(StringView kind, std::unique_ptr<QVEResourceManager> manager);

    /// The shared resource for a key; null when the kind is unknown or the key is not of that kind.
    Ref<QVEResourceHolder> acquire(StringView kind, QVEResourceKey& key);

    void registerGrammar(QVGrammar& grammar) const;

    // Writing a file.

    /// One header comment for each manager.
    void writeDescriptions(QVOMLFile& file) const;
    /// The keys of the resources that are marked as used; nothing when there are none.
    void writeSection(QVOMLFile& file) const;
    void appendKeys(QVDList& objects) const;
    void clearUsage();

    // Reading a file.

    /// An empty key for the reader to fill, or null for an unknown kind.
    Ref<QVEResourceKey> newKey(StringView kind);
    /// Gives a key that has been read the next number of its kind.
    void registerReadKey(QVEResourceKey& key);
    /// The resource that the file has declared under this number, or null.
    Ref<QVEResourceHolder> resource(StringView kind, LONG fileID) const;
    /// Forgets the file's numbers; from then on only their users keep its resources alive.
    void clearFileTables();

private:
    QVEFactory& m_factory;
    /// By description, which is also their order in a file.
    std::map<String, std::unique_ptr<QVEResourceManager>, std::less<>> m_managers;
    std::map<String, QVEResourceManager*, std::less<>> m_managersByName;
};

} // namespace qv
