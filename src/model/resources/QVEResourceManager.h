#pragma once

#include "model/resources/QVEResourceHolder.h"
#include "toolkit/util/oml/QVGrammar.h"

#include <unordered_map>
#include <vector>

namespace qv {

class QVDList;
class QVOMLFile;

/// Keeps one holder for each distinct key of one kind of resource, and numbers the resources of a graph file.
/// It belongs to a factory, which outlives it.
class QVEResourceManager {
public:
    QVEResourceManager(const QVEResourceManager&) = delete;
    QVEResourceManager& operator=(const QVEResourceManager&) = delete;
    virtual ~QVEResourceManager();

    QVEFactory* factory() const { return m_pFactory; }
    /// The description string of the kind: the class name without "Manager", after the `factoryID` and '#' if any.
    const String& description() const;
    /// The ProgID of the extension factory that makes this class; empty for the built-in managers.
    virtual StringView factoryID() const { return {}; }

    /// The holder of an equal key, or else a new one that keeps this key. Null for a key of another kind.
    Ref<QVEResourceHolder> acquire(QVEResourceKey& key);
    /// The holders that are alive, in no particular order.
    std::vector<Ref<QVEResourceHolder>> holders() const;

    /// Adds what the kind's keys need to the grammar of a graph file.
    void registerGrammar(QVGrammar& grammar) const;

    // Writing a file: views mark what they use, and resources are numbered in the order of their marking.

    bool isUsed() const { return !m_used.empty(); }
    void writeResources(QVOMLFile& file) const;
    /// Appends the keys that were written, which the file then tells of its end.
    void appendKeys(QVDList& objects) const;
    void clearUsage();

    // Reading a file: the table holds the resources read so far, under their numbers.

    /// An empty key for the reader to fill.
    virtual Ref<QVEResourceKey> newKey() = 0;
    void addToFileTable(QVEResourceKey& key);
    /// Null for a number that the file has not declared.
    QVEResourceHolder* resource(LONG fileID) const;
    void clearFileTable() { m_fileTable.clear(); }

protected:
    explicit QVEResourceManager(QVEFactory* factory) : m_pFactory(factory) {}

    /// Null for a key of another kind.
    virtual Ref<QVEResourceHolder> newHolder(QVEResourceKey& key) = 0;

    /// The kind's additions to the grammar: the class names of its keys, and the other three tables.
    virtual QVGrammar::NameTable keyClassName() const { return {}; }
    virtual QVGrammar::NameTable sectionTable() const { return {}; }
    virtual QVGrammar::EnumTable enumTable() const { return {}; }
    virtual QVGrammar::NameTable definitionTable() const { return {}; }

private:
    friend class QVEResourceHolder;

    void remove(const QVEResourceHolder& holder);
    void setUsed(QVEResourceHolder& holder);

    QVEFactory* m_pFactory;
    mutable String m_description;
    std::unordered_multimap<std::uint32_t, QVEResourceHolder*> m_holdersByHash;
    std::vector<Ref<QVEResourceHolder>> m_used;
    std::vector<Ref<QVEResourceHolder>> m_fileTable;
};

} // namespace qv
