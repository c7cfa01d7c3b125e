#pragma once

#include "toolkit/util/Ref.h"

#include <cstdint>

namespace qv {

class QVEFactory;
class QVEResourceKey;
class QVEResourceManager;

/// One shared resource with its key. It leaves its manager when the last user releases it, and stays usable when it
/// outlives the manager.
class QVEResourceHolder : public QVCounted {
public:
    /// The `fileID` of a resource that is in no file.
    static constexpr LONG kNoFileID = -1;

    QVEResourceHolder(const QVEResourceHolder&) = delete;
    QVEResourceHolder& operator=(const QVEResourceHolder&) = delete;
    ~QVEResourceHolder() override;

    const QVEResourceKey& key() const { return *m_pKey; }
    /// Both are null once the factory is gone.
    QVEResourceManager* manager() const { return m_pManager; }
    QVEFactory* factory() const;

    /// Has the resource written to the graph file that is about to be saved.
    virtual void markUsed();
    bool inUse() const { return m_fileID != kNoFileID; }
    /// The number by which properties refer to the resource in the file that is being written.
    LONG fileID() const { return m_fileID; }

protected:
    QVEResourceHolder(QVEResourceKey& key, QVEResourceManager& manager);

private:
    friend class QVEResourceManager;

    Ref<QVEResourceKey> m_pKey;
    QVEResourceManager* m_pManager;
    std::uint32_t m_keyHash;
    LONG m_fileID = kNoFileID;
};

} // namespace qv
