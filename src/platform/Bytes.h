#pragma once

// Little-endian numbers in byte strings, for the binary formats that the library writes and reads.

#include "platform/Types.h"

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv {

/// Appends little-endian numbers to a byte string.
class ByteWriter {
public:
    explicit ByteWriter(std::string& bytes) : m_bytes(bytes) {}

    template <class T>
    void put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        m_bytes.append(raw, sizeof(T));
    }
    void putRect(const RECT& rect) {
        put(rect.left);
        put(rect.top);
        put(rect.right);
        put(rect.bottom);
    }
    void putPoint(POINT point) {
        put(point.x);
        put(point.y);
    }
    void append(std::string_view bytes) { m_bytes.append(bytes); }
    void padToFour() { m_bytes.append((4 - m_bytes.size() % 4) % 4, '\0'); }

private:
    std::string& m_bytes;
};

/// Reads little-endian numbers at offsets of a byte string; what lies outside reads as 0 and marks the reader failed.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }
    bool failed() const { return m_failed; }
    bool holds(std::size_t offset, std::size_t length) const {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }

    template <class T>
    T get(std::size_t offset) {
        T value{};
        if (!holds(offset, sizeof(T))) {
            m_failed = true;
            return value;
        }
        std::memcpy(&value, m_bytes.data() + offset, sizeof(T));
        return value;
    }
    RECT rect(std::size_t offset) {
        return {get<LONG>(offset), get<LONG>(offset + 4), get<LONG>(offset + 8), get<LONG>(offset + 12)};
    }
    POINT point(std::size_t offset) { return {get<LONG>(offset), get<LONG>(offset + 4)}; }
    std::string_view bytes(std::size_t offset, std::size_t length) {
        if (!holds(offset, length)) {
            m_failed = true;
            return {};
        }
        return m_bytes.substr(offset, length);
    }

private:
    std::string_view m_bytes;
    bool m_failed = false;
};

} // namespace qv
