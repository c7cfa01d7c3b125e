/*
 * Turns raw bytes into an immutable picture and reads the description stored in them. `takeBytes`
 * hands the bytes to `checkFrame`, which tests the header and lets `checkRecords` step through the
 * chain of records; the bounds and the count found on the way go into the new object.
 * `description` relies on that check, since it limits its copy by the header's size alone.
 */
#include "platform/metafile/CEnhMetaFile.h"

#include "platform/Bytes.h"
#include "platform/metafile/EmfFormat.h"

#include <cstring>
#include <optional>

namespace qv {
namespace {

/// Where the header's fields lie.
enum HeaderOffset : std::size_t {
    kBoundsAt = 8,
    kSignatureAt = 40,
    kBytesAt = 48,
    kRecordsAt = 52,
    kDescriptionLengthAt = 60,
    kDescriptionAt = 64,
};

struct Frame {
    RECT bounds;
    DWORD records = 0;
};

/// Walks every record's type and size; false when one leaves the bytes or the last is not the end.
bool checkRecords(ByteReader& reader, std::size_t length, DWORD& records) {
    std::size_t offset = 0;
    DWORD lastType = 0;
    while (offset < length) {
        // A size of at least 8 moves every step forward, so the loop ends. Comparing with `length
        // - offset` cannot wrap, as `offset + size` could. With a 108-byte header and a 20-byte
        // final record the offsets run 0, 108, 128, and the count is 2.
        const auto size = reader.get<DWORD>(offset + 4);
        if (size < 8 || size % 4 != 0 || size > length - offset)
            return false;
        lastType = reader.get<DWORD>(offset);
        if (offset > 0 && lastType == emf::EMR_HEADER)
            return false;
        offset += size;
        ++records;
    }
    return lastType == emf::EMR_EOF && !reader.failed();
}

std::optional<Frame> checkFrame(std::string_view bytes) {
    ByteReader reader(bytes);
    const auto headerSize = reader.get<DWORD>(4);
    const auto length = reader.get<DWORD>(kBytesAt);
    if (reader.failed() || reader.get<DWORD>(0) != emf::EMR_HEADER || headerSize < emf::kMinimalHeaderSize ||
        reader.get<DWORD>(kSignatureAt) != emf::kSignature || length > bytes.size() || length < headerSize)
        return std::nullopt;
    Frame frame;
    const RECT inclusive = reader.rect(kBoundsAt);
    // A stored right edge of 99 becomes 100; one at the greatest `LONG` stays there.
    frame.bounds = {inclusive.left, inclusive.top, saturatedSum(inclusive.right, 1), saturatedSum(inclusive.bottom, 1)};
    if (!checkRecords(reader, length, frame.records))
        return std::nullopt;
    return frame;
}

} // namespace

HENHMETAFILE CEnhMetaFile::takeBytes(std::string& bytes) {
    const std::optional<Frame> frame = checkFrame(bytes);
    if (!frame)
        return nullptr;
    // What follows the final record is no part of the picture, and is not kept either.
    if (const DWORD length = ByteReader(bytes).get<DWORD>(kBytesAt); length < bytes.size()) {
        bytes.resize(length);
        bytes.shrink_to_fit();
    }
    return HENHMETAFILE(new CEnhMetaFile(std::move(bytes), frame->bounds, frame->records));
}

String CEnhMetaFile::description() const {
    ByteReader reader(m_bytes);
    const auto headerSize = reader.get<DWORD>(4);
    // Counts 16-bit units, so 5 units at offset 108 reach byte 118 and fit a 120-byte header. The
    // sum below is 64-bit, so that a huge length cannot wrap past the test.
    const auto length = reader.get<DWORD>(kDescriptionLengthAt);
    const auto offset = reader.get<DWORD>(kDescriptionAt);
    // The description lies inside the header record.
    if (length == 0 || offset < emf::kMinimalHeaderSize || std::uint64_t{offset} + 2ull * length > headerSize)
        return {};
    String text(length, u'\0');
    std::memcpy(text.data(), m_bytes.data() + offset, 2 * std::size_t{length});
    return text;
}

} // namespace qv
