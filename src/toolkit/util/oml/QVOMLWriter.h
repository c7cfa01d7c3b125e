#pragma once

#include "platform/String.h"

#include <functional>
#include <unordered_map>

namespace qv {

class QVOMLObject;

/// Spells the lines of a grammar-driven file, for `QVOMLFile`.
class QVOMLWriter {
public:
    using Sink = std::function<void(std::string_view bytes)>;

    explicit QVOMLWriter(Sink sink);

    void stringField(StringView name, StringView value);
    void integerField(StringView name, std::int64_t value);
    void realField(StringView name, double value);
    void referenceField(StringView name, const QVOMLObject& object);

    /// Opens an object or, without one, a section.
    void openBlock(StringView name, const QVOMLObject* object);
    void closeBlock();
    std::size_t depth() const { return m_depth; }

    void flush();

private:
    void beginLine(StringView name, std::string_view separator);
    void endLine();
    void appendQuoted(StringView text);
    void appendEscape(char16_t c);
    void appendNumberOf(const QVOMLObject& object);

    Sink m_sink;
    std::string m_buffer;
    std::size_t m_depth = 0;
    std::unordered_map<const QVOMLObject*, std::size_t> m_numbers; ///< In the order of first mention.
};

} // namespace qv
