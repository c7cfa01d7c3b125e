#pragma once

#include "toolkit/util/oml/QVOMLObject.h"

#include <cstdint>

namespace qv {

class QVEFactory;

/// Describes a shared resource, and is what a graph file stores of it. Equal keys share one resource.
class QVEResourceKey : public QVOMLObject {
public:
    /// The field that names the key's kind. It comes first, so that the reader knows which key to make.
    static constexpr StringView kDescriptionField = u"resourceDescriptionString";

    /// Equal keys have equal hashes.
    virtual std::uint32_t hash() const = 0;
    /// False for a key of another class.
    virtual bool equals(const QVEResourceKey& other) const = 0;
    bool operator==(const QVEResourceKey& other) const { return equals(other); }

    /// Null once the factory is gone.
    QVEFactory* factory() const { return m_pFactory; }

    /// The top object of the file that the key was last written to; null before, and once that object is gone.
    QVOMLObject* ownerObject() const { return m_pOwnerObject; }
    void ownerObject(QVOMLObject* object) { m_pOwnerObject = object; }

    /// The kind under which a key that is being read will be registered.
    void description(StringView description) { m_description = description; }
    String takeDescription() { return std::exchange(m_description, {}); }

    /// The plain name of the key's class.
    StringView objectKind() const override;
    /// Registers the key with the factory's resource managers.
    void vPostRead(QVOMLFile& file) override;

protected:
    explicit QVEResourceKey(QVEFactory* factory);
    QVEResourceKey(const QVEResourceKey& other);
    QVEResourceKey& operator=(const QVEResourceKey& other);

private:
    WeakRef<QVEFactory> m_pFactory;
    WeakRef<QVOMLObject> m_pOwnerObject;
    String m_description;
};

} // namespace qv
