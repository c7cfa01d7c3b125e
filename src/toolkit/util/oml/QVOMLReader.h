#pragma once

#include "toolkit/util/oml/QVGrammar.h"
#include "toolkit/util/oml/QVOMLLine.h"
#include "toolkit/util/oml/QVOMLObject.h"

#include <unordered_map>
#include <vector>

namespace qv {

/// One reading of a grammar-driven file, for `QVOMLFile`: it checks the lines against the grammar and hands them to the
/// objects. It does not recurse, and takes time in proportion to the text.
class QVOMLReader {
public:
    QVOMLReader(QVOMLFile& file, const QVGrammar& grammar, std::string_view text);

    void read(QVOMLObject& top);

private:
    /// An open object or section. One that is passed over has no object.
    struct Block {
        QVOMLObject* object = nullptr;
        const QVGrammar::Body* body = nullptr;
        StringView sectionName;
        bool isSection = false;
    };

    struct NumberedObject {
        Ref<QVOMLObject> object;
        const QVGrammar::Body* kind = nullptr;
    };

    struct Reference {
        QVOMLAttribute attribute;
        QVOMLObject* holder;
        const QVGrammar::Field* declaration;
        DWORD number;
        std::int64_t line;
    };

    struct FinishedObject {
        QVOMLObject* object;
        std::int64_t line;
    };

    bool readFirstLine();
    void readLine();
    void readWordField();
    void readField();
    bool conformsTo(const QVGrammar::Field& declaration);
    void resolve(Reference& reference);
    void openSection();
    void openTopObject();
    void openHeldObject();
    void openObject(Ref<QVOMLObject> object, const QVGrammar::Body* kind);
    void openBlock(const Block& block);
    void closeBlock();
    void finish();
    bool isDropped(const QVOMLObject& object) const;
    void rejectAbout(StringView name, StringView complaint);

    QVOMLFile& m_file;
    const QVGrammar& m_grammar;
    std::string_view m_rest;
    QVOMLLine m_line;
    QVOMLObject* m_pUnreadTop = nullptr;
    std::vector<Block> m_blocks;
    std::unordered_map<DWORD, NumberedObject> m_objects;
    std::vector<Reference> m_forwardReferences;
    std::vector<FinishedObject> m_finished;
};

} // namespace qv
