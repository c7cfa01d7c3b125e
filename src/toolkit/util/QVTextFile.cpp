/*
 * Serves text one line at a time, from a disk file or from bytes in memory, through one stream
 * pointer. Opening either source clears the earlier failure and the line count and replaces the
 * stream, on which readLine then draws. Without a length limit getline takes the line whole; with
 * one, only its start is stored.
 */
#include "toolkit/util/QVTextFile.h"

#include "platform/Files.h"

#include <fstream>
#include <istream>
#include <sstream>

namespace qv {

QVTextFile::QVTextFile() = default;

// Defined here because the header only forward declares std::istream, and the unique_ptr needs the
// complete type to delete it.
QVTextFile::~QVTextFile() = default;

bool QVTextFile::open(StringView path) {
    restart();
    close();
    if (const std::error_code why = checkReadable(toPath(path)); why == std::errc::file_too_large)
        fail(QVFileResult::CannotOpen, fromUtf8(describeReadFailure(why)));
    else if (!why)
        m_pStream = std::make_unique<std::ifstream>(toPath(path), std::ios::binary);
    // After a file that was too large this changes nothing, since fail keeps the first reason.
    if (!m_pStream || !*m_pStream)
        fail(QVFileResult::CannotOpen, u"The file cannot be opened.");
    return !hasFailed();
}

void QVTextFile::openText(std::string bytes) {
    restart();
    m_pStream = std::make_unique<std::istringstream>(std::move(bytes));
}

void QVTextFile::close() {
    m_pStream.reset();
}

std::optional<String> QVTextFile::readLine(std::size_t maxLength) {
    // A character of UTF-16 takes at most three bytes, and one more character's worth keeps a cut one out of the
    // result; the rest of a long line is passed over unread.
    constexpr std::size_t kMostBytesPerCharacter = 3;
    // A limit of 10 keeps 33 bytes, 11 times 3; the bound on maxLength keeps the product from
    // wrapping around.
    const std::size_t bytesToKeep = maxLength < String::npos / kMostBytesPerCharacter - 1
                                        ? (maxLength + 1) * kMostBytesPerCharacter
                                        : std::string::npos;
    if (!m_pStream)
        return std::nullopt;
    std::string bytes;
    if (!(bytesToKeep == std::string::npos ? readWholeLine(bytes) : readLineStart(bytes, bytesToKeep)))
        return std::nullopt;
    lineNumber(lineNumber() + 1);
    if (bytes.ends_with('\r'))
        bytes.pop_back();
    String line = fromUtf8(bytes);
    if (line.size() > maxLength)
        line.resize(maxLength);
    return line;
}

bool QVTextFile::readWholeLine(std::string& bytes) {
    return static_cast<bool>(std::getline(*m_pStream, bytes));
}

bool QVTextFile::readLineStart(std::string& bytes, std::size_t bytesToKeep) {
    std::streambuf& source = *m_pStream->rdbuf();
    std::size_t length = 0;
    for (int c = source.sbumpc(); c != std::char_traits<char>::eof(); c = source.sbumpc(), ++length) {
        if (c == '\n')
            return true;
        if (bytes.size() < bytesToKeep)
            bytes.push_back(static_cast<char>(c));
    }
    // A last line without an LF still counts; the end is reported only when no byte was left.
    return length > 0;
}

} // namespace qv
